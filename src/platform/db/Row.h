#pragma once
// One row of a forward read, seen where the engine holds it: by position, or by name in any
// letter case, with the conversions of a result set. A row is valid until its read moves on;
// copy what must outlive it (GetText, Get).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/ResultSet.h"
#include "platform/db/Value.h"

namespace qv::db {

class Row {
  public:
    virtual ~Row() = default;
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    // The statement's columns: known as soon as the read is open, before its first row.
    std::size_t ColumnCount() const { return columns_->names.size(); }
    const std::string& ColumnName(std::size_t col) const;
    bool HasColumn(std::string_view name) const { return columns_->Find(name) >= 0; }
    // Position of a column; an unknown name throws. Resolve once, then read by position.
    std::size_t ColumnIndex(std::string_view name) const {
        return lookup_.Index(columns_.get(), name);
    }

    // The cell as the engine holds it; its text is valid until the read moves on.
    CellView Cell(std::size_t col) const {
        if (!onRow_ || col >= ColumnCount()) RefuseCell(col);
        return CellAt(col);
    }
    bool IsNull(std::size_t col) const { return Cell(col).kind == CellView::Kind::Null; }
    std::int64_t GetLong(std::size_t col, std::int64_t def = 0) const {
        return ToInt64(Cell(col), def);
    }
    double GetDouble(std::size_t col, double def = 0.0) const { return ToDouble(Cell(col), def); }
    std::string GetText(std::size_t col, const std::string& def = "") const {
        return ToText(Cell(col), def);
    }
    Value Get(std::size_t col) const { return ToValue(Cell(col)); }

    bool IsNull(std::string_view name) const { return IsNull(ColumnIndex(name)); }
    std::int64_t GetLong(std::string_view name, std::int64_t def = 0) const {
        return GetLong(ColumnIndex(name), def);
    }
    double GetDouble(std::string_view name, double def = 0.0) const {
        return GetDouble(ColumnIndex(name), def);
    }
    std::string GetText(std::string_view name, const std::string& def = "") const {
        return GetText(ColumnIndex(name), def);
    }
    Value Get(std::string_view name) const { return Get(ColumnIndex(name)); }

  protected:
    explicit Row(std::shared_ptr<const ColumnSet> columns) : columns_(std::move(columns)) {}
    // The engine's cell at a checked position of the current row.
    virtual CellView CellAt(std::size_t col) const = 0;

    bool onRow_ = false;  // a row is current

  private:
    [[noreturn]] void RefuseCell(std::size_t col) const;

    std::shared_ptr<const ColumnSet> columns_;
    ColumnLookup lookup_;
};

}  // namespace qv::db

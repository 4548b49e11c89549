#pragma once
// A static, fully read result: columns found by name (any letter case) or position.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Value.h"

namespace qv::db {

// Column names of one statement, with the lower-cased lookup map built once.
struct ColumnSet {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    std::vector<std::string> names;
    // lower-cased name -> position; looked up without building a string
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index;

    explicit ColumnSet(std::vector<std::string> columnNames);
    // Position of a column, or -1 when the statement has no such column.
    long Find(std::string_view name) const;
};

class ResultSet {
  public:
    ResultSet() = default;
    // cells holds the rows one after the other, ColumnCount() values each.
    ResultSet(std::shared_ptr<const ColumnSet> columns, std::vector<Value> cells);

    std::size_t RowCount() const { return rowCount_; }
    std::size_t ColumnCount() const { return columns_ ? columns_->names.size() : 0; }
    bool Empty() const { return rowCount_ == 0; }
    const std::string& ColumnName(std::size_t col) const;
    bool HasColumn(std::string_view name) const;
    // Position of a column by name, in any letter case (the first of a repeated name);
    // UsageError when the statement has no such column. Find it once, read by position.
    std::size_t ColumnIndex(std::string_view name) const;

    // Cursor in the style of a forward-read record set: starts on the first row.
    bool Eof() const { return cursor_ >= rowCount_; }
    void MoveNext() { ++cursor_; }
    void MoveFirst() { cursor_ = 0; }
    std::size_t CurrentRow() const { return cursor_; }

    // Values of the current row; an unknown column name or position throws UsageError.
    const Value& At(std::string_view name) const;
    const Value& At(std::size_t col) const;
    bool IsNull(std::string_view name) const { return db::IsNull(At(name)); }
    std::int64_t GetLong(std::string_view name, std::int64_t def = 0) const;
    double GetDouble(std::string_view name, double def = 0.0) const;
    std::string GetText(std::string_view name, const std::string& def = "") const;
    std::int64_t GetLong(std::size_t col, std::int64_t def = 0) const;
    double GetDouble(std::size_t col, double def = 0.0) const;
    std::string GetText(std::size_t col, const std::string& def = "") const;

    // Any row, without moving the cursor.
    const Value& ValueAt(std::size_t row, std::size_t col) const;
    const Value& ValueAt(std::size_t row, std::string_view name) const;

  private:
    const Value* Current() const;

    // Callers read the same few names on every row: remember where each name, spelled
    // exactly so, was found, so reading a row costs no hashing.
    struct NameHit {
        std::array<char, 40> name{};
        std::size_t size = 0;  // 0: unused
        std::size_t col = 0;
    };
    mutable std::array<NameHit, 16> hits_{};
    mutable std::size_t nextHit_ = 0;

    std::shared_ptr<const ColumnSet> columns_;
    std::vector<Value> cells_;
    std::size_t rowCount_ = 0;
    std::size_t cursor_ = 0;
};

}  // namespace qv::db

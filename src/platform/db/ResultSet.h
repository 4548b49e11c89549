#pragma once
// A static, fully read result: columns found by name (any letter case) or position.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Value.h"

namespace qv::db {

// Column names of one statement, with the lower-cased lookup map built once.
struct ColumnSet {
    std::vector<std::string> names;
    std::unordered_map<std::string, std::size_t> index;  // lower-cased name -> position

    explicit ColumnSet(std::vector<std::string> columnNames);
    // Position of a column, or -1 when the statement has no such column.
    long Find(std::string_view name) const;
};

class ResultSet {
  public:
    ResultSet() = default;
    ResultSet(std::shared_ptr<const ColumnSet> columns, std::vector<std::vector<Value>> rows);

    std::size_t RowCount() const { return rows_.size(); }
    std::size_t ColumnCount() const { return columns_ ? columns_->names.size() : 0; }
    bool Empty() const { return rows_.empty(); }
    const std::string& ColumnName(std::size_t col) const;
    bool HasColumn(std::string_view name) const;

    // Cursor in the style of a forward-read record set: starts on the first row.
    bool Eof() const { return cursor_ >= rows_.size(); }
    void MoveNext() { ++cursor_; }
    void MoveFirst() { cursor_ = 0; }
    std::size_t CurrentRow() const { return cursor_; }

    // Values of the current row; an unknown column name throws DbError.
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
    const std::vector<std::vector<Value>>& Rows() const { return rows_; }

  private:
    std::size_t ColumnIndex(std::string_view name) const;
    const std::vector<Value>& Current() const;

    std::shared_ptr<const ColumnSet> columns_;
    std::vector<std::vector<Value>> rows_;
    std::size_t cursor_ = 0;
};

}  // namespace qv::db

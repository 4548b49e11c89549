#pragma once
// The columns of one row the store writes, in the order they were set, and the statements that
// insert or update such a row. Column and table names are the store's own constants; every
// value is bound.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"

namespace qv::store {

class RowValues {
  public:
    // Sets a column (a column set twice keeps its first place and takes the new value).
    void Set(const char* column, db::Value value);
    void Set(const char* column, std::int64_t value) { Set(column, db::Value{value}); }
    void Set(const char* column, int value) { Set(column, db::Value{std::int64_t{value}}); }
    void Set(const char* column, double value) { Set(column, db::Value{value}); }
    void Set(const char* column, std::string value) { Set(column, db::Value{std::move(value)}); }
    // The value of a column set before (nullptr when it was not set).
    const db::Value* Find(const char* column) const;
    const std::vector<std::pair<const char*, db::Value>>& Columns() const { return columns_; }
    // Empties the row. The next row set in the same order (the lines of a bill) is set without
    // looking for each column among the others.
    void Clear();

  private:
    std::vector<std::pair<const char*, db::Value>> columns_;
    // A short hash of each column's name, beside columns_, so that a column is looked for
    // among the others without comparing every name.
    std::vector<std::uint32_t> keys_;
    // The columns of the last row cleared, in order, each set once.
    std::vector<const char*> layout_;
    std::vector<std::uint32_t> layoutKeys_;
    // Every column so far was set in the place the last row had it.
    bool inLayout_ = true;
};

// INSERT INTO table (columns) VALUES ($1, …).
void InsertRow(db::Connection& conn, const char* table, const RowValues& row);

// Inserts many rows into one table (the lines of a bill) through the connection's bulk insert
// (see db::Connection::InsertInto), while the rows set the same columns in the same order; a
// row of other columns starts another.
class RowInserter {
  public:
    RowInserter(db::Connection& conn, const char* table) : conn_(conn), table_(table) {}
    void Insert(const RowValues& row);

  private:
    db::Connection& conn_;
    const char* table_;
    std::vector<const char*> columns_;  // the columns of the rows going in, in order
    std::unique_ptr<db::RowInsert> insert_;
    db::Params params_;
};
// UPDATE table SET column = $n, … WHERE keyColumn = $k; the number of rows changed.
std::int64_t UpdateRow(db::Connection& conn, const char* table, const RowValues& row,
                       const char* keyColumn, std::int64_t key);

}  // namespace qv::store

#include "store/RowValues.h"

#include <cstring>

#include "platform/db/Portable.h"

namespace qv::store {

void RowValues::Set(const char* column, db::Value value) {
    for (auto& [name, v] : columns_)
        if (std::strcmp(name, column) == 0) {
            v = std::move(value);
            return;
        }
    columns_.emplace_back(column, std::move(value));
}

const db::Value* RowValues::Find(const char* column) const {
    for (const auto& [name, v] : columns_)
        if (std::strcmp(name, column) == 0) return &v;
    return nullptr;
}

namespace {

db::Params Params(const RowValues& row) {
    db::Params params;
    params.reserve(row.Columns().size() + 1);
    for (const auto& column : row.Columns()) params.push_back(column.second);
    return params;
}

}  // namespace

void InsertRow(db::Connection& conn, const char* table, const RowValues& row) {
    std::string sql = "INSERT INTO ";
    sql.append(table).append(" (");
    std::string marks;
    std::size_t n = 0;
    for (const auto& column : row.Columns()) {
        if (n++ != 0) {
            sql.append(", ");
            marks.append(", ");
        }
        sql.append(column.first);
        marks.append("$").append(std::to_string(n));
    }
    sql.append(") VALUES (").append(marks).append(")");
    // Nothing waits for the answer: many lines of a save travel together.
    db::Write(conn, sql, Params(row));
}

std::int64_t UpdateRow(db::Connection& conn, const char* table, const RowValues& row,
                       const char* keyColumn, std::int64_t key) {
    std::string sql = "UPDATE ";
    sql.append(table).append(" SET ");
    std::size_t n = 0;
    for (const auto& column : row.Columns()) {
        if (n++ != 0) sql.append(", ");
        sql.append(column.first).append(" = $").append(std::to_string(n));
    }
    sql.append(" WHERE ").append(keyColumn).append(" = $").append(std::to_string(n + 1));
    db::Params params = Params(row);
    params.emplace_back(key);
    return conn.Execute(sql, params);
}

}  // namespace qv::store

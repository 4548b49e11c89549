/*
 * Collects a row's values in set order, each beside a hash of its column name, and builds INSERT
 * and UPDATE statements that bind them as $1, $2, … in that same order. Clear remembers the
 * finished row's column order, so a next row set in that order skips hashing and searching.
 * RowInserter reuses one bulk insert while rows repeat the same columns.
 */
#include "store/RowValues.h"

#include <algorithm>
#include <cstring>

#include "platform/db/Portable.h"

namespace qv::store {

namespace {

// Xors in each byte, then multiplies, wrapping at 32 bits; different names can share a key, so
// every lookup confirms with strcmp.
std::uint32_t KeyOf(const char* name) {
    std::uint32_t h = 2166136261u;
    for (; *name; ++name) h = (h ^ static_cast<unsigned char>(*name)) * 16777619u;
    return h;
}

}  // namespace

void RowValues::Clear() {
    // Rebuilds the layout only when the row left it or stopped short of it; e.g. layout {a, b} and
    // a row set a then c gives {a, c}, and a row of only a gives {a}.
    if (!inLayout_ || columns_.size() != layout_.size()) {
        layout_.clear();
        for (const auto& column : columns_) layout_.push_back(column.first);
        layoutKeys_ = keys_;
    }
    columns_.clear();
    keys_.clear();
    inLayout_ = true;
}

void RowValues::Set(const char* column, db::Value value) {
    // The same column (the same name) in the same place as in the last row: not set before.
    const std::size_t next = columns_.size();
    // Compares pointers, not text: only the same name constant in the same place takes the
    // remembered key instead of a fresh hash.
    if (inLayout_ && next < layout_.size() && layout_[next] == column) {
        columns_.emplace_back(column, std::move(value));
        keys_.push_back(layoutKeys_[next]);
        return;
    }
    // The row stays on the searching path until Clear, even if later columns match the layout
    // again.
    inLayout_ = false;
    const std::uint32_t key = KeyOf(column);
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key && std::strcmp(columns_[i].first, column) == 0) {
            columns_[i].second = std::move(value);
            return;
        }
    columns_.emplace_back(column, std::move(value));
    keys_.push_back(key);
}

const db::Value* RowValues::Find(const char* column) const {
    const std::uint32_t key = KeyOf(column);
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key && std::strcmp(columns_[i].first, column) == 0)
            return &columns_[i].second;
    return nullptr;
}

namespace {

db::Params Params(const RowValues& row) {
    db::Params params;
    // One spare slot for the key that UpdateRow appends after the columns.
    params.reserve(row.Columns().size() + 1);
    for (const auto& column : row.Columns()) params.push_back(column.second);
    return params;
}

std::string InsertSql(const char* table, const RowValues& row) {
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
        // Numbers start at 1, so columns a, b give (a, b) VALUES ($1, $2).
        marks.append("$").append(std::to_string(n));
    }
    sql.append(") VALUES (").append(marks).append(")");
    return sql;
}

}  // namespace

void InsertRow(db::Connection& conn, const char* table, const RowValues& row) {
    // Nothing waits for the answer: many lines of a save travel together.
    db::Write(conn, InsertSql(table, row), Params(row));
}

void RowInserter::Insert(const RowValues& row) {
    const auto& columns = row.Columns();
    const bool same =
        insert_ && columns.size() == columns_.size() &&
        std::equal(columns.begin(), columns.end(), columns_.begin(),
                   [](const auto& column, const char* name) { return column.first == name; });
    // Same means the same name pointers in the same order; any difference opens a new bulk insert
    // over the new column list.
    if (!same) {
        columns_.clear();
        for (const auto& column : columns) columns_.push_back(column.first);
        insert_ =
            conn_.InsertInto(table_, std::vector<std::string>(columns_.begin(), columns_.end()));
    }
    params_.resize(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) params_[i] = columns[i].second;
    insert_->Insert(params_);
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
    // The key's placeholder follows the last column: columns a, b give SET a = $1, b = $2 WHERE id
    // = $3, matching the key appended last to the params.
    sql.append(" WHERE ").append(keyColumn).append(" = $").append(std::to_string(n + 1));
    db::Params params = Params(row);
    params.emplace_back(key);
    return conn.Execute(sql, params);
}

}  // namespace qv::store

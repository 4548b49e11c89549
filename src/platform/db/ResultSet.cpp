#include "platform/db/ResultSet.h"

#include <algorithm>
#include <cctype>

#include "platform/db/DbError.h"

namespace qv::db {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

ColumnSet::ColumnSet(std::vector<std::string> columnNames) : names(std::move(columnNames)) {
    // The first column of a name wins, as a join that repeats a name reads the first.
    for (std::size_t i = 0; i < names.size(); ++i) index.emplace(Lower(names[i]), i);
}

long ColumnSet::Find(std::string_view name) const {
    const auto it = index.find(Lower(name));
    return it == index.end() ? -1 : static_cast<long>(it->second);
}

ResultSet::ResultSet(std::shared_ptr<const ColumnSet> columns, std::vector<std::vector<Value>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {}

const std::string& ResultSet::ColumnName(std::size_t col) const {
    if (!columns_ || col >= columns_->names.size())
        throw DbError(0, kErrOther, "column position " + std::to_string(col) + " out of range");
    return columns_->names[col];
}

bool ResultSet::HasColumn(std::string_view name) const {
    return columns_ && columns_->Find(name) >= 0;
}

std::size_t ResultSet::ColumnIndex(std::string_view name) const {
    const long i = columns_ ? columns_->Find(name) : -1;
    if (i < 0) throw DbError(0, kErrOther, "no column named " + std::string(name));
    return static_cast<std::size_t>(i);
}

const std::vector<Value>& ResultSet::Current() const {
    if (Eof()) throw DbError(0, kErrOther, "no current row");
    return rows_[cursor_];
}

const Value& ResultSet::At(std::string_view name) const {
    return Current()[ColumnIndex(name)];
}

const Value& ResultSet::At(std::size_t col) const {
    const auto& row = Current();
    if (col >= row.size())
        throw DbError(0, kErrOther, "column position " + std::to_string(col) + " out of range");
    return row[col];
}

std::int64_t ResultSet::GetLong(std::string_view name, std::int64_t def) const {
    return ToInt64(At(name), def);
}
double ResultSet::GetDouble(std::string_view name, double def) const {
    return ToDouble(At(name), def);
}
std::string ResultSet::GetText(std::string_view name, const std::string& def) const {
    return ToText(At(name), def);
}
std::int64_t ResultSet::GetLong(std::size_t col, std::int64_t def) const {
    return ToInt64(At(col), def);
}
double ResultSet::GetDouble(std::size_t col, double def) const {
    return ToDouble(At(col), def);
}
std::string ResultSet::GetText(std::size_t col, const std::string& def) const {
    return ToText(At(col), def);
}

const Value& ResultSet::ValueAt(std::size_t row, std::size_t col) const {
    if (row >= rows_.size() || col >= rows_[row].size())
        throw DbError(0, kErrOther, "cell out of range");
    return rows_[row][col];
}

const Value& ResultSet::ValueAt(std::size_t row, std::string_view name) const {
    return ValueAt(row, ColumnIndex(name));
}

}  // namespace qv::db

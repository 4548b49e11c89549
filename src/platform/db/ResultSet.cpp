#include "platform/db/ResultSet.h"

#include <algorithm>
#include <cctype>
#include <cstring>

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
    // Column names are short: lower-case them on the stack, not in a new string.
    char buf[128];
    if (name.size() > sizeof buf) {
        const auto it = index.find(Lower(name));
        return it == index.end() ? -1 : static_cast<long>(it->second);
    }
    for (std::size_t i = 0; i < name.size(); ++i)
        buf[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    const auto it = index.find(std::string_view(buf, name.size()));
    return it == index.end() ? -1 : static_cast<long>(it->second);
}

ResultSet::ResultSet(std::shared_ptr<const ColumnSet> columns, std::vector<Value> cells)
    : columns_(std::move(columns)), cells_(std::move(cells)) {
    const std::size_t n = ColumnCount();
    rowCount_ = n == 0 ? 0 : cells_.size() / n;
}

const std::string& ResultSet::ColumnName(std::size_t col) const {
    if (!columns_ || col >= columns_->names.size())
        throw UsageError("column position " + std::to_string(col) + " out of range");
    return columns_->names[col];
}

bool ResultSet::HasColumn(std::string_view name) const {
    return columns_ && columns_->Find(name) >= 0;
}

std::size_t ResultSet::ColumnIndex(std::string_view name) const {
    for (const NameHit& h : hits_)
        if (h.size == name.size() && std::memcmp(h.name.data(), name.data(), h.size) == 0)
            return h.col;
    const long i = columns_ ? columns_->Find(name) : -1;
    if (i < 0) throw UsageError("no column named " + std::string(name));
    if (!name.empty() && name.size() <= NameHit{}.name.size()) {
        NameHit& h = hits_[nextHit_];
        std::memcpy(h.name.data(), name.data(), name.size());
        h.size = name.size();
        h.col = static_cast<std::size_t>(i);
        nextHit_ = (nextHit_ + 1) % hits_.size();
    }
    return static_cast<std::size_t>(i);
}

const Value* ResultSet::Current() const {
    if (Eof()) throw DbError(0, kErrOther, "no current row");
    return cells_.data() + cursor_ * ColumnCount();
}

const Value& ResultSet::At(std::string_view name) const {
    return Current()[ColumnIndex(name)];
}

const Value& ResultSet::At(std::size_t col) const {
    const Value* row = Current();
    if (col >= ColumnCount())
        throw UsageError("column position " + std::to_string(col) + " out of range");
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
    if (row >= rowCount_) throw DbError(0, kErrOther, "no row " + std::to_string(row));
    if (col >= ColumnCount())
        throw UsageError("column position " + std::to_string(col) + " out of range");
    return cells_[row * ColumnCount() + col];
}

const Value& ResultSet::ValueAt(std::size_t row, std::string_view name) const {
    return ValueAt(row, ColumnIndex(name));
}

}  // namespace qv::db

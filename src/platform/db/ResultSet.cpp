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

namespace {
// Case-insensitive equality of a column's name and the name a caller spelled.
bool SameName(std::string_view column, std::string_view asked) {
    if (column.size() != asked.size()) return false;
    if (std::memcmp(column.data(), asked.data(), asked.size()) == 0) return true;
    for (std::size_t i = 0; i < asked.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(column[i])) !=
            std::tolower(static_cast<unsigned char>(asked[i])))
            return false;
    return true;
}
}  // namespace

std::size_t ColumnLookup::Search(const ColumnSet* columns, std::string_view name) const {
    std::size_t slot = next_;
    for (std::size_t k = 0; k < used_; ++k) {
        if (slot >= used_) slot = 0;
        const Found& f = found_[slot];
        // A name the set has twice resolves to its first column both ways, so comparing with
        // the column's own name finds exactly the names Find would.
        if (SameName(std::string_view(f.name, f.size), name)) {
            next_ = static_cast<std::uint8_t>(slot + 1);
            return f.col;
        }
        ++slot;
    }
    const long i = columns ? columns->Find(name) : -1;
    if (i < 0) throw UsageError("no column named " + std::string(name));
    const std::size_t col = static_cast<std::size_t>(i);
    // Once every slot is taken, new names take the slots from the first again.
    const std::size_t to = used_ < found_.size() ? used_++ : next_ % found_.size();
    const std::string& known = columns->names[col];
    found_[to] = {known.data(), static_cast<std::uint32_t>(known.size()),
                  static_cast<std::uint32_t>(col)};
    next_ = static_cast<std::uint8_t>(to + 1);
    return col;
}

ResultSet::ResultSet(std::shared_ptr<const ColumnSet> columns, std::vector<Value> cells)
    : columns_(std::move(columns)), cells_(std::move(cells)) {
    columnCount_ = columns_ ? columns_->names.size() : 0;
    rowCount_ = columnCount_ == 0 ? 0 : cells_.size() / columnCount_;
}

const std::string& ResultSet::ColumnName(std::size_t col) const {
    if (!columns_ || col >= columns_->names.size())
        throw UsageError("column position " + std::to_string(col) + " out of range");
    return columns_->names[col];
}

bool ResultSet::HasColumn(std::string_view name) const {
    return columns_ && columns_->Find(name) >= 0;
}

void ResultSet::NoCurrentRow() {
    throw DbError(0, kErrOther, "no current row");
}

const Value& ResultSet::At(std::size_t col) const {
    const Value* row = Current();
    if (col >= ColumnCount())
        throw UsageError("column position " + std::to_string(col) + " out of range");
    return row[col];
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

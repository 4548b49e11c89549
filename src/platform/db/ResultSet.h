#pragma once
// A static, fully read result: columns found by name (any letter case) or position.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/Value.h"

namespace qv::db {

// Hash of a text key that a map finds by std::string_view, without building a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Column names of one statement, with the lower-cased lookup map built once.
struct ColumnSet {
    std::vector<std::string> names;
    // lower-cased name -> position; looked up without building a string
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> index;

    explicit ColumnSet(std::vector<std::string> columnNames);
    // Position of a column, or -1 when the statement has no such column.
    long Find(std::string_view name) const;
};

// Where the names one reader asks for were found. Readers ask the same few names in the same
// order on every row, so the column after the last one found is tried first: reading a row by
// names costs a short compare per name, not a lower-casing and a hash.
class ColumnLookup {
  public:
    // Position of a column of the set; a name the set lacks throws.
    std::size_t Index(const ColumnSet* columns, std::string_view name) const {
        const Found& f = found_[next_ < used_ ? next_ : 0];
        if (f.size == name.size() && used_ != 0 &&
            std::memcmp(f.name, name.data(), name.size()) == 0) {
            next_ = static_cast<std::uint8_t>(&f - found_.data() + 1);
            return f.col;
        }
        return Search(columns, name);
    }

  private:
    std::size_t Search(const ColumnSet* columns, std::string_view name) const;

    // A column found, with its name as the set spells it (the set outlives the reader's use).
    struct Found {
        const char* name = nullptr;
        std::uint32_t size = 0;
        std::uint32_t col = 0;
    };
    mutable std::array<Found, 16> found_{};  // in the order first asked
    mutable std::uint8_t used_ = 0;
    mutable std::uint8_t next_ = 0;  // slot to try first
};

class ResultSet {
  public:
    ResultSet() = default;
    // cells holds the rows one after the other, ColumnCount() values each.
    ResultSet(std::shared_ptr<const ColumnSet> columns, std::vector<Value> cells);

    std::size_t RowCount() const { return rowCount_; }
    std::size_t ColumnCount() const { return columnCount_; }
    bool Empty() const { return rowCount_ == 0; }
    const std::string& ColumnName(std::size_t col) const;
    bool HasColumn(std::string_view name) const;
    // Position of a column by name, in any letter case (the first of a repeated name);
    // UsageError when the statement has no such column. Find it once, read by position.
    std::size_t ColumnIndex(std::string_view name) const {
        return lookup_.Index(columns_.get(), name);
    }

    // Cursor in the style of a forward-read record set: starts on the first row.
    bool Eof() const { return cursor_ >= rowCount_; }
    void MoveNext() { ++cursor_; }
    void MoveFirst() { cursor_ = 0; }
    std::size_t CurrentRow() const { return cursor_; }

    // Values of the current row; an unknown column name or position throws UsageError.
    const Value& At(std::string_view name) const { return Current()[ColumnIndex(name)]; }
    const Value& At(std::size_t col) const;
    bool IsNull(std::string_view name) const { return db::IsNull(At(name)); }
    std::int64_t GetLong(std::string_view name, std::int64_t def = 0) const {
        return ToInt64(At(name), def);
    }
    double GetDouble(std::string_view name, double def = 0.0) const {
        return ToDouble(At(name), def);
    }
    std::string GetText(std::string_view name, const std::string& def = "") const {
        return ToText(At(name), def);
    }
    std::int64_t GetLong(std::size_t col, std::int64_t def = 0) const;
    double GetDouble(std::size_t col, double def = 0.0) const;
    std::string GetText(std::size_t col, const std::string& def = "") const;

    // Any row, without moving the cursor.
    const Value& ValueAt(std::size_t row, std::size_t col) const;
    const Value& ValueAt(std::size_t row, std::string_view name) const;

  private:
    const Value* Current() const {
        if (Eof()) NoCurrentRow();
        return cells_.data() + cursor_ * columnCount_;
    }
    [[noreturn]] static void NoCurrentRow();

    ColumnLookup lookup_;
    std::shared_ptr<const ColumnSet> columns_;
    std::vector<Value> cells_;
    std::size_t columnCount_ = 0;
    std::size_t rowCount_ = 0;
    std::size_t cursor_ = 0;
};

}  // namespace qv::db

#pragma once
// Incremental search in a sorted list column: the text an operator types (a character within
// half a second of the previous one adds to it, a later one starts it over) and the halving
// search for it in the column, in the column's sort direction.
#include <chrono>
#include <functional>
#include <string>

namespace qv::sourcing {

// Where the search reads the time; tests set their own.
using SearchClock = std::function<std::chrono::steady_clock::time_point()>;

class SearchText {
  public:
    static constexpr std::chrono::milliseconds kPause{500};

    explicit SearchText(SearchClock clock = {});
    void SetClock(SearchClock clock);

    // Takes a typed character (UTF-8) and returns the search text it makes.
    const std::string& Type(const std::string& character);
    const std::string& Text() const { return text_; }
    void Reset() { text_.clear(); }

  private:
    SearchClock clock_;
    std::string text_;
    std::chrono::steady_clock::time_point last_{};
};

// The column's cell in a row.
using CellText = std::function<const std::string&(long row)>;

// The first row of first..last that the key finds in a column sorted ascending (or
// descending): for a text column the first row whose text starts with the key, letter case
// ignored; for a number column the first row not before the key's value in the sort order.
// -1 when nothing is found, also for a number column and a key that is not a number.
long FindInSortedColumn(const CellText& cell, long first, long last, const std::string& key,
                        bool numeric, bool descending);

// The text is a number as an operator writes it (blanks and grouping commas allowed).
bool IsNumberText(const std::string& text);

}  // namespace qv::sourcing

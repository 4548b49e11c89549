/*
 * `SearchText` builds an incremental-search string from typed characters and starts it over after
 * a pause longer than `kPause`. `FindInSortedColumn` halves the range `first..last` and reads each
 * cell through the `CellText` callback. It compares either a case-insensitive prefix or a numeric
 * value, and handles descending columns by negating each comparison. `IsNumberText` checks a key
 * before a numeric search.
 */
#include "sourcing/IncrementalSearch.h"

#include <cctype>
#include <cstdlib>

#include "platform/text/TextConvert.h"

namespace qv::sourcing {

SearchText::SearchText(SearchClock clock) {
    SetClock(std::move(clock));
}

void SearchText::SetClock(SearchClock clock) {
    clock_ =
        clock ? std::move(clock) : SearchClock([] { return std::chrono::steady_clock::now(); });
}

const std::string& SearchText::Type(const std::string& character) {
    const auto now = clock_();
    // The pause is measured from the previous character. For example, characters typed at 0 ms and
    // 300 ms make "ab"; one at 900 ms comes 600 ms later and starts a new text.
    if (text_.empty() || now - last_ > kPause) text_.clear();
    text_ += character;
    last_ = now;
    return text_;
}

bool IsNumberText(const std::string& text) {
    const std::string plain = text::Trim(text::RemoveChar(text, ","));
    if (plain.empty()) return false;
    char* end = nullptr;
    // The whole trimmed text must be consumed. "1,234.5" passes; "12a" fails.
    std::strtod(plain.c_str(), &end);
    return end == plain.c_str() + plain.size();
}

namespace {

// The cell's first bytes against the key, letter case ignored, in the order the grid's text
// sort uses: negative, zero or positive.
int ComparePrefix(const std::string& cell, const std::string& key) {
    const std::size_t n = std::min(cell.size(), key.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int a = std::tolower(static_cast<unsigned char>(cell[i]));
        const int b = std::tolower(static_cast<unsigned char>(key[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    // A cell that equals the key's start but is shorter sorts before the key. Equal prefixes give
    // 0, which counts as a match.
    return cell.size() < key.size() ? -1 : 0;
}

int CompareNumber(const std::string& cell, double key) {
    const double v = text::TextToDbl(cell);
    return v < key ? -1 : (v > key ? 1 : 0);
}

}  // namespace

long FindInSortedColumn(const CellText& cell, long first, long last, const std::string& key,
                        bool numeric, bool descending) {
    if (first > last || key.empty()) return -1;
    if (numeric && !IsNumberText(key)) return -1;
    const double value = numeric ? text::TextToDbl(key) : 0.0;
    const auto compare = [&](long row) {
        const int c = numeric ? CompareNumber(cell(row), value) : ComparePrefix(cell(row), key);
        return descending ? -c : c;
    };
    // Halving: the first row that does not come before the key.
    long lo = first;
    // `hi` is one past `last`, so a key after every row leaves `lo` at `last + 1`.
    long hi = last + 1;
    while (lo < hi) {
        const long mid = lo + (hi - lo) / 2;
        if (compare(mid) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo > last) return -1;
    // A text column's row must start with the key. A number column returns the first row not
    // before the value, even when it is not equal.
    if (!numeric && compare(lo) != 0) return -1;
    return lo;
}

}  // namespace qv::sourcing

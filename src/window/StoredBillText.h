#pragma once
// How numbers of a stored bill read on screen: the bill number, the numbers of the source
// bills a line came from, and the free numbers of a line.
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The prefix without leading blanks, then the sequence number padded to four digits.
std::string BillNumberText(std::string_view strReceiptNo, std::int64_t lngReceiptNo);

// A source bill's number from its header texts as read: the year, the period padded to two
// digits, "-", the trimmed prefix, the sequence number padded to four digits ("202612-JH0001").
// An empty text stays empty, so a line whose source header is gone reads "".
std::string SourceBillNumber(std::string_view strYear, std::string_view strPeriod,
                             std::string_view strReceiptNo, std::string_view strNumber);

// A source bill's number as a selection of source lines writes it: the year padded to four
// digits, the period to two, "-", then the trimmed prefix, one space and the sequence number
// padded to four digits, trimmed together ("202612-QG 0001"; a blank prefix: "202612-0001").
std::string SelectedSourceNumber(std::int64_t intYear, std::int64_t bytPeriod,
                                 std::string_view strReceiptNo, std::int64_t lngReceiptNo);

// A free number of a line: its shortest text, a magnitude below 1 with its leading zero
// ("0.25", "-0.25").
std::string FreeNumberText(double value);

// A stored quantity (per base unit) as its line shows it: the value as stored to ten
// decimals, divided by the unit's factor (0 counts as 1) and rounded half away from zero to
// the unit's digits, shown with the line's digits without grouping. Every step rounds the
// number itself, so the text is formatted once.
std::string LineQuantityText(double dblStored, double dblUnitFactor, int bytUnitDigit,
                             int bytLineDigit);

}  // namespace qv

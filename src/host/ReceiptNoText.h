#pragma once
// A bill number is a text prefix followed by a sequence number written with at least four
// digits: "XJ0012" is prefix "XJ" and number 12.
#include <string>
#include <string_view>

namespace qv::host {

// Longest prefix a number may carry, in characters.
inline constexpr std::size_t kMaxPrefixChars = 6;

// The text before the trailing run of digits (trailing blanks ignored).
std::string ReceiptNoPrefix(std::string_view receiptNo);
// The trailing run of digits; "" when the number ends in something else.
std::string ReceiptNoNumber(std::string_view receiptNo);
// A prefix as the books keep it: cut to six characters, a single blank when empty.
std::string NormalizePrefix(std::string_view prefix);
// The prefix followed by the number padded to four digits.
std::string MakeReceiptNo(std::string_view prefix, long number);

}  // namespace qv::host

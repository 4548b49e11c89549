#pragma once
// Operator text to numbers, and the text helpers every caller shares. Never throws on
// operator input.
#include <string>
#include <string_view>

namespace qv::text {

// Removes blanks (U+0020 only) at both ends, or at the left or right end.
std::string Trim(std::string_view text);
// The part of text that Trim keeps, without copying it.
std::string_view TrimmedView(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// The leading number of the trimmed text after removing grouping commas: an optional sign,
// digits with an optional decimal point, an optional exponent. Anything else counts as 0.
double TextToDbl(std::string_view text);
// TextToDbl rounded half away from zero and kept within the range of long.
long TextToLng(std::string_view text);

// The text without any occurrence of `what` (nothing removed when `what` is empty).
std::string RemoveChar(std::string_view text, std::string_view what);

// The first n characters (not bytes) of a UTF-8 text; invalid bytes count as one character.
std::string Utf8Left(std::string_view text, std::size_t n);

// Texts are never stored empty: an empty or blank text becomes a single blank.
std::string NonEmpty(std::string_view text);

}  // namespace qv::text

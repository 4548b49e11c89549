#pragma once
// Number patterns and the one formatting routine every number on screen goes through.
// Rounding is half away from zero on the number as written in decimal (1.005 → 1.01).
#include <string>
#include <string_view>

namespace qv::text {

// A number pattern read once: how many integer digits at least, how many decimals at least and
// at most, and whether thousands are grouped. Formatting many numbers with one pattern reads it
// once.
struct NumberPattern {
    unsigned minInt = 1;
    unsigned minFrac = 0;
    unsigned maxFrac = 0;
    bool grouping = false;
    bool operator==(const NumberPattern&) const = default;
};
NumberPattern ParsePattern(std::string_view pattern);
// What strDecFormat(decimals, grouping) reads as.
NumberPattern DecimalsPattern(int decimals, bool grouping = true);
// What PlainNumber(value, maxDecimals) formats with.
NumberPattern PlainPattern(int maxDecimals = 10);

// The pattern for a count of decimals: "#,##0.00" for 2 with grouping (prices, amounts),
// "0.00" without (quantities); no decimal point for 0 or less.
std::string strDecFormat(int decimals, bool grouping = true);

// Formats a value with a pattern of the kinds strDecFormat gives, plus leading zeros
// ("0000" pads to four digits) and optional decimals ("0.0###": one to four). "," anywhere
// in the integer part asks for thousands grouping. Zero never shows a minus sign.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(double value, const NumberPattern& pattern);

// The value rounded half away from zero to a count of decimals.
double RoundHalfAway(double value, int decimals);

// Shortest plain decimal text of a value with at most maxDecimals decimals, no grouping and
// no trailing zeros ("1.5", "-3", "0.25").
std::string PlainNumber(double value, int maxDecimals = 10);

}  // namespace qv::text

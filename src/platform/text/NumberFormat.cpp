#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace qv::text {

namespace {

// A magnitude that is a whole number every double below it can tell apart from its
// neighbours (below 2^53): its digits come from the integer.
bool IsWhole(double magnitude) {
    return magnitude < 9007199254740992.0 && magnitude == std::trunc(magnitude);
}

// A value's shortest fixed-point digits (what a person sees), rounded half away from zero to a
// count of decimals, in a buffer of its own: the integer digits, then the decimals.
struct Rounded {
    char buf[400];
    char* digits = nullptr;  // first integer digit
    std::size_t intLen = 0;
    std::size_t fracLen = 0;
    bool negative = false;

    bool cut = false;  // decimals were dropped (the value was rounded)

    Rounded(double value, int decimals) {
        if (!std::isfinite(value)) value = 0.0;
        negative = std::signbit(value);
        // One place in front for a carry that adds a digit.
        char* p = buf + 1;
        const double magnitude = std::fabs(value);
        if (IsWhole(magnitude)) {
            // A whole number's shortest digits are its integer digits: nothing to round.
            const auto res =
                std::to_chars(p, buf + sizeof buf, static_cast<std::uint64_t>(magnitude));
            digits = p;
            intLen = static_cast<std::size_t>(res.ptr - p);
            return;
        }
        const auto res = std::to_chars(p, buf + sizeof buf, magnitude, std::chars_format::fixed);
        char* end = res.ptr;
        char* dot = std::find(p, end, '.');
        intLen = static_cast<std::size_t>(dot - p);
        if (dot != end) {
            fracLen = static_cast<std::size_t>(end - dot - 1);
            std::memmove(dot, dot + 1, fracLen);
        }
        digits = p;
        const std::size_t keep = decimals < 0 ? 0 : static_cast<std::size_t>(decimals);
        if (fracLen <= keep) return;
        cut = true;
        const bool up = digits[intLen + keep] >= '5';
        fracLen = keep;
        if (!up) return;
        std::size_t i = intLen + keep;
        for (; i > 0; --i) {
            char& d = digits[i - 1];
            if (d == '9') {
                d = '0';
            } else {
                ++d;
                break;
            }
        }
        if (i == 0) {
            *--digits = '1';
            ++intLen;
        }
    }
    const char* Frac() const { return digits + intLen; }
    bool IsZero() const {
        for (std::size_t i = 0; i < intLen + fracLen; ++i)
            if (digits[i] != '0') return false;
        return true;
    }
};

}  // namespace

std::string strDecFormat(int decimals, bool grouping) {
    std::string pattern = grouping ? "#,##0" : "0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return pattern;
}

NumberPattern ParsePattern(std::string_view pattern) {
    const auto dot = pattern.find('.');
    const std::string_view intPattern = pattern.substr(0, dot);
    const std::string_view fracPattern =
        dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    NumberPattern p;
    p.grouping = intPattern.find(',') != std::string_view::npos;
    p.minInt = 0;
    for (char c : intPattern) p.minInt += c == '0';
    for (char c : fracPattern) {
        if (c == '0') ++p.minFrac, ++p.maxFrac;
        if (c == '#') ++p.maxFrac;
    }
    return p;
}

NumberPattern DecimalsPattern(int decimals, bool grouping) {
    const unsigned n = decimals > 0 ? static_cast<unsigned>(decimals) : 0;
    return NumberPattern{1, n, n, grouping};
}

NumberPattern PlainPattern(int maxDecimals) {
    return NumberPattern{1, 0, maxDecimals > 0 ? static_cast<unsigned>(maxDecimals) : 0, false};
}

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatNumber(value, ParsePattern(pattern));
}

std::string FormatNumber(double value, const NumberPattern& pattern) {
    const bool grouping = pattern.grouping;
    const std::size_t minInt = pattern.minInt;
    const std::size_t minFrac = pattern.minFrac;
    const std::size_t maxFrac = pattern.maxFrac;

    const Rounded d(value, static_cast<int>(maxFrac));
    // Decimals: at least minFrac, without trailing zeros beyond them.
    std::size_t fracShown = d.fracLen;
    while (fracShown > minFrac && d.Frac()[fracShown - 1] == '0') --fracShown;
    if (fracShown < minFrac) fracShown = minFrac;
    // Integer digits: no leading zeros beyond what the pattern asks for.
    std::size_t lead = 0;
    while (lead < d.intLen && d.digits[lead] == '0') ++lead;
    const std::size_t count = d.intLen - lead;
    const std::size_t pad = count < minInt ? minInt - count : 0;
    const std::size_t intDigits = pad + count;

    std::string out;
    out.reserve(intDigits + intDigits / 3 + fracShown + 3);
    if (d.negative && !d.IsZero()) out += '-';
    for (std::size_t i = 0; i < intDigits; ++i) {
        if (grouping && i > 0 && (intDigits - i) % 3 == 0) out += ',';
        out += i < pad ? '0' : d.digits[lead + i - pad];
    }
    if (fracShown > 0) {
        out += '.';
        for (std::size_t i = 0; i < fracShown; ++i) out += i < d.fracLen ? d.Frac()[i] : '0';
    }
    if (out.empty() || out == "-") out += '0';
    return out;
}

double RoundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return 0.0;
    // A whole number, or one with no more decimals than asked, is its own rounding.
    if (IsWhole(std::fabs(value))) return value;
    const Rounded d(value, decimals);
    if (!d.cut) return value;
    char text[sizeof d.buf + 3];
    std::size_t n = 0;
    if (d.negative) text[n++] = '-';
    std::memcpy(text + n, d.digits, d.intLen);
    n += d.intLen;
    if (d.fracLen > 0) {
        text[n++] = '.';
        std::memcpy(text + n, d.Frac(), d.fracLen);
        n += d.fracLen;
    }
    text[n] = '\0';
    return std::strtod(text, nullptr);
}

std::string PlainNumber(double value, int maxDecimals) {
    return FormatNumber(value, PlainPattern(maxDecimals));
}

}  // namespace qv::text

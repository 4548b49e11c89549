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

// Powers of ten a double holds exactly.
constexpr double kPow10[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                             1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
constexpr int kMostDecimals = 17;
std::uint64_t WholePow10(int k) {
    std::uint64_t p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// Rounding half away from zero is decided by the value's shortest decimal text, which differs
// from the double by less than a unit in its last place. Two ways find the rounded digits of
// most values without writing that text; a value neither settles has its text written out.
//
// Scaled: the magnitude times 10^decimals, when it is far enough from a half that the text
// cannot lie on the other side of it (the text and the product each stray by less than
// 2^-52 of it). Only a half decides rounding, so the product's whole part, rounded, is the
// text's. Below 2^44 the product's whole part and fraction are exact.
constexpr double kScaledLimit = 17592186044416.0;  // 2^44
bool ScaledDigits(double magnitude, int decimals, std::uint64_t& n) {
    if (decimals > kMostDecimals) return false;
    const double x = magnitude * kPow10[decimals];
    if (!(x < kScaledLimit)) return false;
    const auto whole = static_cast<std::uint64_t>(x);
    const double fraction = x - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= x * 0x1p-48) return false;
    n = whole + (fraction > 0.5 ? 1 : 0);
    return true;
}

// Short: the magnitude's shortest text is a whole number n with k decimals (quantities, prices
// and rates are). n / 10^k worked out in doubles is rounded as reading that text is, so the
// magnitude equals it exactly when the text reads back as the magnitude, and the first k that
// does gives the shortest text. Below 2^50 only one whole number of k decimals can read back.
constexpr double kShortLimit = 1125899906842624.0;  // 2^50
struct ShortDigits {
    std::uint64_t n = 0;  // the digits, rounded
    int k = 0;            // decimals of n
    bool cut = false;     // decimals were dropped

    bool Read(double magnitude, int decimals) {
        for (k = 1; k <= kMostDecimals; ++k) {
            const double scaled = magnitude * kPow10[k];
            if (!(scaled < kShortLimit)) return false;
            const auto whole = static_cast<std::uint64_t>(scaled + 0.5);
            if (static_cast<double>(whole) / kPow10[k] != magnitude) continue;
            n = whole;
            if (k > decimals) {
                cut = true;
                const std::uint64_t q = WholePow10(k - decimals);
                const std::uint64_t dropped = n % q;
                n = n / q + (dropped >= q - dropped ? 1 : 0);
                k = decimals;
            }
            return true;
        }
        return false;
    }
};

// A value's shortest fixed-point digits (what a person sees), rounded half away from zero to a
// count of decimals, in a buffer of its own: the integer digits, then the decimals. Digits
// found by scaling may carry zeros at the end of the decimals, which a format drops.
struct Rounded {
    char buf[400];
    char* digits = nullptr;  // first integer digit
    std::size_t intLen = 0;
    std::size_t fracLen = 0;
    bool negative = false;

    bool cut = false;  // decimals were dropped (the value was rounded); kept only without scaling

    Rounded(double value, int decimals, bool scaling = true) {
        if (!std::isfinite(value)) value = 0.0;
        negative = std::signbit(value);
        const int keep = decimals < 0 ? 0 : decimals;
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
        if (std::uint64_t n = 0; scaling && ScaledDigits(magnitude, keep, n)) {
            SetDigits(n, keep);
            return;
        }
        if (ShortDigits d; d.Read(magnitude, keep)) {
            SetDigits(d.n, d.k);
            cut = d.cut;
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
        if (fracLen <= static_cast<std::size_t>(keep)) return;
        cut = true;
        const bool up = digits[intLen + static_cast<std::size_t>(keep)] >= '5';
        fracLen = static_cast<std::size_t>(keep);
        if (!up) return;
        std::size_t i = intLen + fracLen;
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
    // The digits of n with k decimals, with zeros in front up to one integer digit.
    void SetDigits(std::uint64_t n, int k) {
        char text[24];
        const auto res = std::to_chars(text, text + sizeof text, n);
        const auto len = static_cast<std::size_t>(res.ptr - text);
        const auto decimals = static_cast<std::size_t>(k);
        const std::size_t zeros = len <= decimals ? decimals + 1 - len : 0;
        digits = buf + 1;
        std::memset(digits, '0', zeros);
        std::memcpy(digits + zeros, text, len);
        intLen = zeros + len - decimals;
        fracLen = decimals;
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

    // The text is written into a string of its final length.
    const bool minus = d.negative && !d.IsZero();
    const std::size_t commas = grouping && intDigits > 0 ? (intDigits - 1) / 3 : 0;
    const bool zero = intDigits == 0 && fracShown == 0;  // nothing to show: "0"
    std::string out(static_cast<std::size_t>(minus) + intDigits + commas +
                        (fracShown > 0 ? fracShown + 1 : 0) + static_cast<std::size_t>(zero),
                    '0');
    char* o = out.data();
    if (minus) *o++ = '-';
    for (std::size_t i = 0; i < intDigits; ++i) {
        if (grouping && i > 0 && (intDigits - i) % 3 == 0) *o++ = ',';
        *o++ = i < pad ? '0' : d.digits[lead + i - pad];
    }
    if (fracShown > 0) {
        *o++ = '.';
        std::memcpy(o, d.Frac(), std::min(fracShown, d.fracLen));
    }
    return out;
}

double RoundHalfAway(double value, int decimals) {
    if (!std::isfinite(value)) return 0.0;
    // A whole number, or one with no more decimals than asked, is its own rounding.
    const double magnitude = std::fabs(value);
    if (IsWhole(magnitude)) return value;
    const int keep = decimals < 0 ? 0 : decimals;
    // Digits found by scaling read back as the value itself when it has no more decimals than
    // asked: n / 10^keep is rounded as reading their text is.
    if (std::uint64_t n = 0; ScaledDigits(magnitude, keep, n)) {
        const double rounded = static_cast<double>(n) / kPow10[keep];
        return std::signbit(value) ? -rounded : rounded;
    }
    const Rounded d(value, decimals, false);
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

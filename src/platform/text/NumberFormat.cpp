#include "platform/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qv::text {

namespace {

// A non-negative decimal number as its digits: intPart and fracPart hold digit characters.
struct Decimal {
    bool negative = false;
    std::string intPart;
    std::string fracPart;
};

// The shortest fixed-point text that reads back as the value: what a person sees.
Decimal ToDecimal(double value) {
    Decimal d;
    if (!std::isfinite(value)) value = 0.0;
    d.negative = std::signbit(value);
    char buf[400];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    const std::string text(buf, res.ptr);
    const auto dot = text.find('.');
    d.intPart = text.substr(0, dot);
    if (dot != std::string::npos) d.fracPart = text.substr(dot + 1);
    return d;
}

// Rounds half away from zero to `decimals` places (the sign is kept aside).
void RoundDecimal(Decimal& d, int decimals) {
    if (decimals < 0) decimals = 0;
    const auto keep = static_cast<std::size_t>(decimals);
    if (d.fracPart.size() <= keep) return;
    const bool up = d.fracPart[keep] >= '5';
    d.fracPart.resize(keep);
    if (!up) return;
    std::string digits = d.intPart + d.fracPart;
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            break;
        }
    }
    if (i < 0) digits.insert(digits.begin(), '1');
    d.intPart = digits.substr(0, digits.size() - keep);
    d.fracPart = digits.substr(digits.size() - keep);
}

bool IsZero(const Decimal& d) {
    return d.intPart.find_first_not_of('0') == std::string::npos &&
           d.fracPart.find_first_not_of('0') == std::string::npos;
}

std::string Group(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string strDecFormat(int decimals, bool grouping) {
    std::string pattern = grouping ? "#,##0" : "0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return pattern;
}

std::string FormatNumber(double value, std::string_view pattern) {
    const auto dot = pattern.find('.');
    const std::string_view intPattern = pattern.substr(0, dot);
    const std::string_view fracPattern =
        dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    const bool grouping = intPattern.find(',') != std::string_view::npos;
    std::size_t minInt = 0;
    for (char c : intPattern) minInt += c == '0';
    std::size_t minFrac = 0;
    std::size_t maxFrac = 0;
    for (char c : fracPattern) {
        if (c == '0') ++minFrac, ++maxFrac;
        if (c == '#') ++maxFrac;
    }

    Decimal d = ToDecimal(value);
    RoundDecimal(d, static_cast<int>(maxFrac));
    while (d.fracPart.size() < minFrac) d.fracPart += '0';
    while (d.fracPart.size() > minFrac && d.fracPart.back() == '0') d.fracPart.pop_back();
    // Integer digits: no leading zeros beyond what the pattern asks for.
    std::size_t lead = d.intPart.find_first_not_of('0');
    std::string intDigits = lead == std::string::npos ? "" : d.intPart.substr(lead);
    while (intDigits.size() < minInt) intDigits.insert(intDigits.begin(), '0');

    std::string out;
    if (d.negative && !IsZero(d)) out += '-';
    out += grouping ? Group(intDigits) : intDigits;
    if (!d.fracPart.empty()) out += "." + d.fracPart;
    if (out.empty() || out == "-") out += '0';
    return out;
}

double RoundHalfAway(double value, int decimals) {
    Decimal d = ToDecimal(value);
    RoundDecimal(d, decimals);
    std::string text = (d.negative ? "-" : "") + d.intPart;
    if (!d.fracPart.empty()) text += "." + d.fracPart;
    return std::strtod(text.c_str(), nullptr);
}

std::string PlainNumber(double value, int maxDecimals) {
    std::string pattern = "0";
    if (maxDecimals > 0) pattern += "." + std::string(static_cast<std::size_t>(maxDecimals), '#');
    return FormatNumber(value, pattern);
}

}  // namespace qv::text

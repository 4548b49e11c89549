#include "platform/text/TextConvert.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qv::text {

std::string LTrim(std::string_view text) {
    std::size_t b = 0;
    while (b < text.size() && text[b] == ' ') ++b;
    return std::string(text.substr(b));
}

std::string RTrim(std::string_view text) {
    std::size_t e = text.size();
    while (e > 0 && text[e - 1] == ' ') --e;
    return std::string(text.substr(0, e));
}

std::string_view TrimmedView(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    return text.substr(b, e - b);
}

std::string Trim(std::string_view text) {
    return std::string(TrimmedView(text));
}

namespace {

// The number at the start of s (no spaces, no thousands separators): an optional sign, digits
// with an optional decimal part, and an exponent only when digits follow it; 0 without digits
// or when the number is out of range.
double LeadingNumber(std::string_view s) {
    std::size_t i = 0;
    auto digit = [&](std::size_t k) {
        return k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]));
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (digit(k)) {
            while (digit(k)) ++k;
            i = k;
        }
    }
    // from_chars reads the same decimal text as the C library, without a leading plus.
    const std::size_t from = s[0] == '+' ? 1 : 0;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(s.data() + from, s.data() + i, v);
    if (ec != std::errc() || end != s.data() + i) return 0.0;
    return std::isfinite(v) ? v : 0.0;
}

// A text of plain digits short enough to be a whole double exactly (ids and most quantities
// in the grid): its value, read without the decimal reader. False for any other text.
bool PlainDigits(std::string_view text, long& value) {
    if (text.empty() || text.size() > 15) return false;
    long v = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
    }
    value = v;
    return true;
}

}  // namespace

double TextToDbl(std::string_view text) {
    if (long v = 0; PlainDigits(text, v)) return static_cast<double>(v);
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && text[e - 1] == ' ') --e;
    // Numbers are read many times per line: short ones without a heap copy.
    char buffer[64];
    std::size_t n = 0;
    for (std::size_t k = b; k < e; ++k) {
        if (text[k] == ',') continue;
        if (n == sizeof buffer) return LeadingNumber(RemoveChar(text.substr(b, e - b), ","));
        buffer[n++] = text[k];
    }
    return LeadingNumber(std::string_view(buffer, n));
}

long TextToLng(std::string_view text) {
    if (long v = 0; PlainDigits(text, v)) return v;
    const double v = std::round(TextToDbl(text));  // std::round: half away from zero
    if (v >= static_cast<double>(std::numeric_limits<long>::max()))
        return std::numeric_limits<long>::max();
    if (v <= static_cast<double>(std::numeric_limits<long>::min()))
        return std::numeric_limits<long>::min();
    return static_cast<long>(v);
}

std::string RemoveChar(std::string_view text, std::string_view what) {
    if (what.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.substr(pos, what.size()) == what) {
            pos += what.size();
        } else {
            out += text[pos++];
        }
    }
    return out;
}

std::string Utf8Left(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t count = 0; count < n && pos < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        std::size_t len = 1;
        if (lead >= 0xF0 && lead < 0xF8) {
            len = 4;
        } else if (lead >= 0xE0) {
            len = 3;
        } else if (lead >= 0xC0) {
            len = 2;
        }
        // A sequence cut short or with a stray byte counts one byte as one character.
        bool whole = pos + len <= text.size();
        for (std::size_t k = 1; whole && k < len; ++k) {
            whole = (static_cast<unsigned char>(text[pos + k]) & 0xC0) == 0x80;
        }
        pos += whole ? len : 1;
    }
    return std::string(text.substr(0, pos));
}

std::string NonEmpty(std::string_view text) {
    return Trim(text).empty() ? std::string(" ") : std::string(text);
}

}  // namespace qv::text

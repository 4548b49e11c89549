/*
 * Strict readers of what the operator types. WholeNumber parses and range-checks one number;
 * NumberOrMalformed turns its failure into a malformed CommandError naming the option and the
 * range; ParseWindowSize reads two such numbers around a separator; and Shown makes any text fit
 * to quote in a message.
 */
#include "CommandText.h"

#include <charconv>
#include <limits>

#include "CommandError.h"
#include "Commands.h"
#include "platform/db/Portable.h"
#include "platform/ui/Utf8Text.h"

namespace askprice {

std::optional<long> WholeNumber(std::string_view text, long min, long max) {
    std::string_view digits = text;
    // std::from_chars accepts a leading '-' but not '+', so one '+' is stripped here ("+5" reads
    // 5) and "+-5" is refused rather than read as negative.
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus) digits.remove_prefix(1);
    if (digits.empty() || (plus && digits.front() == '-')) return std::nullopt;
    long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used: "12a" stops at 'a' and is refused, and a value beyond long
    // fails with result_out_of_range.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

long NumberOrMalformed(std::string_view text, long min, long max, const std::string& name) {
    if (const auto n = WholeNumber(text, min, max)) return *n;
    std::string range;
    // The wording follows the range: [1, LONG_MAX] is 正整数, and any other range is spelt out, e.g.
    // 1 and 10 give " 1 到 10 之间的整数".
    if (min == 1 && max == std::numeric_limits<long>::max())
        range = "正整数";
    else if (min == std::numeric_limits<long>::min() && max == std::numeric_limits<long>::max())
        range = "整数，或超出范围";
    else
        range = " " + std::to_string(min) + " 到 " + std::to_string(max) + " 之间的整数";
    throw CommandError(kExitMalformed, name + ": " + Shown(text) + " 不是" + range);
}

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    // The first separator found splits the text, so "800x600" gives 800 and 600; at + sep.size()
    // skips the whole separator, however many bytes "×" takes.
    for (const std::string_view sep : {"x", "X", "×"}) {
        const auto at = text.find(sep);
        if (at == std::string_view::npos) continue;
        const auto w = WholeNumber(text.substr(0, at), 1, kMaxWindowTwips);
        const auto h = WholeNumber(text.substr(at + sep.size()), 1, kMaxWindowTwips);
        // A bad side ends the search at once; later separators are not tried.
        if (!w || !h) return std::nullopt;
        return WindowSize{static_cast<int>(*w), static_cast<int>(*h)};
    }
    return std::nullopt;
}

std::string Shown(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // A server's connection string is never shown with its password.
    for (const char ch : qv::ui::ValidUtf8(qv::db::MaskedTarget(std::string(text)))) {
        const auto c = static_cast<unsigned char>(ch);
        // Masking comes first and UTF-8 repair second, then control bytes are escaped: a tab shows
        // as \x09 and DEL as \x7F, while bytes from 0x80 up pass through.
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace askprice

/*
 * Converts between UTF-8 and code points. Every UTF-8 input is first passed through ValidUtf8, so
 * malformed bytes become U+FFFD instead of failing the conversion. CharCount counts the code
 * points of that repaired text.
 */
#include "platform/ui/Utf8Text.h"

#include <utf8cpp/utf8.h>
#include <iterator>

namespace qv::ui {

std::string ValidUtf8(std::string_view text) {
    if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return valid;
}

std::u32string ToU32(std::string_view utf8) {
    const std::string valid = ValidUtf8(utf8);
    std::u32string out;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string ToU8(std::u32string_view text) {
    std::string out;
    for (char32_t ch : text) {
        // Values above U+10FFFF and surrogate values cannot be encoded, so each one is written as
        // U+FFFD.
        if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = 0xFFFD;
        utf8::append(ch, std::back_inserter(out));
    }
    return out;
}

std::string ToU8(char32_t ch) {
    return ToU8(std::u32string_view(&ch, 1));
}

std::size_t CharCount(std::string_view utf8) {
    return ToU32(utf8).size();
}

}  // namespace qv::ui

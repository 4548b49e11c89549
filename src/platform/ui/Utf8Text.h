#pragma once
// Editing works on characters, never on bytes: text is UTF-8 outside and code points inside.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv::ui {

std::u32string ToU32(std::string_view utf8);
std::string ToU8(std::u32string_view text);
std::string ToU8(char32_t ch);
std::size_t CharCount(std::string_view utf8);
// The text with each byte sequence that is not UTF-8 replaced by U+FFFD, so that text read
// from anywhere (a partner name stored in another encoding) can be shown.
std::string ValidUtf8(std::string_view text);

}  // namespace qv::ui

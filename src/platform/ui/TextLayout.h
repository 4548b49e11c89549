#pragma once
// Lines of a caption as a view shows them: mnemonic ampersands removed, broken at line feeds,
// and (with word wrap) broken to a width by the measured width of the text.
#include <string>
#include <string_view>
#include <vector>

namespace qv::ui {

// "待打印(&P)" shows as "待打印(P)"; "&&" shows one ampersand.
std::string VisibleCaption(std::string_view caption, bool useMnemonic = true);
// The mnemonic letter of a caption (upper case), 0 when it has none.
char MnemonicOf(std::string_view caption);
// Breaks a text into lines; with wrap, lines no wider than `width` twips (a word or a
// character that is wider still gets a line of its own).
std::vector<std::string> WrapLines(std::string_view text, int width, double fontSize, bool wrap);

}  // namespace qv::ui

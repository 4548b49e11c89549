#pragma once
// Text measurement without a font engine: a wide (CJK, full-width) character is one em, any
// other character half an em, both rounded to whole pixels. Deterministic, and close enough to
// the desktop's bitmap fonts for layout decisions that depend on text width.
#include <string_view>

namespace qv::ui {

bool IsWideChar(char32_t ch);
int EmPixels(double fontSize);  // em of a point size, in pixels
int TextWidthTwips(std::string_view utf8, double fontSize);
int TextHeightTwips(double fontSize);  // one line

}  // namespace qv::ui

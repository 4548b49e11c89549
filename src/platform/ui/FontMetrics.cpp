/*
 * Estimates text size in twips from the point size alone, counting each character as one em or
 * half an em.
 */
#include "platform/ui/FontMetrics.h"

#include <cmath>

#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/Utf8Text.h"

namespace qv::ui {

bool IsWideChar(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int EmPixels(double fontSize) {
    // 96 dots per inch: a point is 4/3 pixel.
    return static_cast<int>(std::lround(fontSize * 4.0 / 3.0));
}

int TextWidthTwips(std::string_view utf8, double fontSize) {
    const int em = EmPixels(fontSize);
    // Half an em rounds up: a 9-point em is 12 pixels, half 6, and an 11-pixel em also gives 6.
    const int half = (em + 1) / 2;
    int pixels = 0;
    for (char32_t ch : ToU32(utf8)) pixels += IsWideChar(ch) ? em : half;
    return pixels * Screen().twipsPerPixelX;
}

int TextHeightTwips(double fontSize) {
    const int em = EmPixels(fontSize);
    // A line is 5/4 em, rounded to nearest: 12 pixels give 62/4 = 15.
    return ((em * 5 + 2) / 4) * Screen().twipsPerPixelY;
}

}  // namespace qv::ui

#pragma once
// Colours as Windows stores them: a long with red in the low byte (RGB(255, 0, 0) is 255),
// or a system colour 0x800000nn that stands for the desktop's colour of that kind.
#include <cstdio>
#include <string>

namespace qv::ui {

using Color = long;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>(r & 0xFF) | (static_cast<Color>(g & 0xFF) << 8) |
           (static_cast<Color>(b & 0xFF) << 16);
}

namespace colors {
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kGray = Rgb(128, 128, 128);
constexpr Color kDarkGreen = Rgb(0, 128, 0);
// System colours.
constexpr Color kScrollBars = 0x80000000L;
constexpr Color kAppWorkspace = 0x8000000CL;
constexpr Color kWindowBackground = 0x80000005L;
constexpr Color kWindowFrame = 0x80000006L;
constexpr Color kWindowText = 0x80000008L;
constexpr Color kHighlight = 0x8000000DL;
constexpr Color kHighlightText = 0x8000000EL;
constexpr Color kButtonFace = 0x8000000FL;
constexpr Color kButtonShadow = 0x80000010L;
constexpr Color kGrayText = 0x80000011L;
constexpr Color kButtonText = 0x80000012L;
}  // namespace colors

// The concrete colour of a system colour on our fixed desktop; other colours pass unchanged.
inline Color ResolveColor(Color c) {
    if ((c & 0x80000000L) == 0) return c & 0xFFFFFF;
    switch (c & 0xFF) {
        case 0x00:
            return Rgb(200, 200, 200);  // scroll bars
        case 0x05:
            return Rgb(255, 255, 255);  // window background
        case 0x06:
            return Rgb(100, 100, 100);  // window frame
        case 0x08:
            return Rgb(0, 0, 0);  // window text
        case 0x0C:
            return Rgb(171, 171, 171);  // application workspace
        case 0x0D:
            return Rgb(0, 120, 215);  // highlight
        case 0x0E:
            return Rgb(255, 255, 255);  // highlight text
        case 0x0F:
            return Rgb(240, 240, 240);  // button face
        case 0x10:
            return Rgb(160, 160, 160);  // button shadow
        case 0x11:
            return Rgb(109, 109, 109);  // grey text
        case 0x12:
            return Rgb(0, 0, 0);  // button text
        default:
            return Rgb(240, 240, 240);
    }
}

// "#rrggbb" for SVG and HTML.
inline std::string CssColor(Color c) {
    Color v = ResolveColor(c);
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", static_cast<int>(v & 0xFF),
                  static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
    return buf;
}

}  // namespace qv::ui

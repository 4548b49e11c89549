/*
 * Maps key names to key codes and back, and key codes with a shift state to the character they
 * type. KeyCodeFromName and KeyName share the kNames table and then fall back to letters, digits
 * and F1 to F12. CharOfKey gives 0 when a key with that shift state makes no character, and Press
 * and KeyForChar in the input code rely on that 0.
 */
#include "platform/ui/Keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace qv::ui {

namespace {

// Several names share one code, so KeyName returns the first one listed: kBack gives "Backspace",
// kPageUp gives "PageUp" and kApps gives "Apps".
constexpr std::array<std::pair<std::string_view, int>, 27> kNames{{
    {"Backspace", keys::kBack},    {"Back", keys::kBack},     {"Tab", keys::kTab},
    {"Enter", keys::kReturn},      {"Return", keys::kReturn}, {"Shift", keys::kShift},
    {"Ctrl", keys::kControl},      {"Alt", keys::kMenu},      {"Escape", keys::kEscape},
    {"Esc", keys::kEscape},        {"Space", keys::kSpace},   {"PageUp", keys::kPageUp},
    {"PageDown", keys::kPageDown}, {"End", keys::kEnd},       {"Home", keys::kHome},
    {"Left", keys::kLeft},         {"Up", keys::kUp},         {"Right", keys::kRight},
    {"Down", keys::kDown},         {"Insert", keys::kInsert}, {"Delete", keys::kDelete},
    {"Del", keys::kDelete},        {"PgUp", keys::kPageUp},   {"PgDn", keys::kPageDown},
    {"Apps", keys::kApps},         {"Context", keys::kApps},  {"ContextMenu", keys::kApps},
}};

// Compares ASCII letters without regard to case, so "esc" and "ESC" both match "Esc".
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

int KeyCodeFromName(std::string_view name) {
    for (const auto& [n, code] : kNames) {
        if (SameNoCase(n, name)) return code;
    }
    if (name.size() == 1) {
        // A single letter or digit is its uppercase character code, so "a" and "A" both give 'A'.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    // An F followed by one or two digits in the range 1 to 12 is accepted, so "F10" gives kF1 + 9,
    // while "F0", "F13" and "F1x" give 0.
    if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (std::size_t i = 1; i < name.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
            n = n * 10 + (name[i] - '0');
        }
        if (n >= 1 && n <= 12) return keys::kF1 + n - 1;
    }
    return 0;
}

std::string KeyName(int keyCode) {
    for (const auto& [n, code] : kNames) {
        if (code == keyCode) return std::string(n);
    }
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        return std::string(1, static_cast<char>(keyCode));
    if (keyCode >= keys::kF1 && keyCode < keys::kF1 + 12)
        return "F" + std::to_string(keyCode - keys::kF1 + 1);
    // KeyCodeFromName does not parse this fallback name back; it gives 0 for it.
    return "Key" + std::to_string(keyCode);
}

int CharOfKey(int keyCode, int shift) {
    if (shift & kAltMask) return 0;  // Alt combinations make system characters, not key presses
    const bool shifted = (shift & kShiftMask) != 0;
    if (keyCode >= 'A' && keyCode <= 'Z') {
        // Ctrl with a letter gives 1 to 26; for example, Ctrl+C gives 3. Ctrl with any other key
        // gives 0.
        if (shift & kCtrlMask) return keyCode - 'A' + 1;
        return shifted ? keyCode : keyCode - 'A' + 'a';
    }
    if (shift & kCtrlMask) return 0;
    if (keyCode >= '0' && keyCode <= '9') {
        static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
        // The digit indexes the string, so a shifted '1' gives '!' and a shifted '0' gives ')'.
        return shifted ? kShiftedDigits[keyCode - '0'] : keyCode;
    }
    // These ten codes give digits whatever the shift state.
    if (keyCode >= keys::kNumpad0 && keyCode <= keys::kNumpad0 + 9)
        return '0' + keyCode - keys::kNumpad0;
    // Shift changes the result only for the codes 186 to 222.
    switch (keyCode) {
        case keys::kBack:
            return 8;
        case keys::kReturn:
            return 13;
        case keys::kEscape:
            return 27;
        case keys::kSpace:
            return ' ';
        case 106:
            return '*';
        case 107:
            return '+';
        case 109:
            return '-';
        case 110:
            return '.';
        case 111:
            return '/';
        case 186:
            return shifted ? ':' : ';';
        case 187:
            return shifted ? '+' : '=';
        case 188:
            return shifted ? '<' : ',';
        case 189:
            return shifted ? '_' : '-';
        case 190:
            return shifted ? '>' : '.';
        case 191:
            return shifted ? '?' : '/';
        case 192:
            return shifted ? '~' : '`';
        case 219:
            return shifted ? '{' : '[';
        case 220:
            return shifted ? '|' : '\\';
        case 221:
            return shifted ? '}' : ']';
        case 222:
            return shifted ? '"' : '\'';
        default:
            return 0;
    }
}

}  // namespace qv::ui

#pragma once
// Key codes are the Windows virtual-key numbers; shift states and mouse buttons are the Windows
// bit sets, the numbers the component's key and mouse handlers compare with.
#include <string>
#include <string_view>

namespace qv::ui {

namespace keys {
constexpr int kBack = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kMenu = 18;  // Alt
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int k0 = 48;     // '0'..'9' are 48..57
constexpr int kA = 65;     // 'A'..'Z' are 65..90
constexpr int kApps = 93;  // the context-menu key
constexpr int kNumpad0 = 96;
constexpr int kF1 = 112;  // F1..F12 are 112..123
constexpr int kF2 = 113;
constexpr int kF4 = 115;
constexpr int kPacket = 231;  // a typed character that has no key of its own
}  // namespace keys

// Shift state bits.
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// Mouse buttons.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// "Enter", "Tab", "Esc", "F2", "PageDown", "Apps" (the context-menu key), "A", "7", ... (any
// letter case); 0 when unknown.
int KeyCodeFromName(std::string_view name);
// The name KeyCodeFromName reads back; "Key<n>" for codes without a name.
std::string KeyName(int keyCode);
// The character a key makes with a shift state, as the keyboard translates it; 0 for none.
int CharOfKey(int keyCode, int shift);

}  // namespace qv::ui

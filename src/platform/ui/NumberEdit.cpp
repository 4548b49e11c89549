/*
 * Numeric edit box built on the shared text edit. It reads and writes its text as a number with a
 * fixed count of decimals, filters typed characters down to a signed decimal, and opens or closes
 * a drop-down flag from the keyboard.
 */
#include "platform/ui/NumberEdit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/Keys.h"
#include "platform/ui/Utf8Text.h"

namespace qv::ui {

NumberEdit::NumberEdit() : TextEditBase(ControlKind::NumberEdit) {
    SetAlignment(1);
}

double NumberEdit::Value() const {
    std::string plain;
    for (char c : Text()) {
        if (c != ',') plain += c;
    }
    const char* s = plain.c_str();
    while (*s == ' ') ++s;
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    if (end == s || !std::isfinite(v)) return 0.0;
    return v;
}

void NumberEdit::SetValue(double v) {
    const double scale = std::pow(10.0, digits_);
    // Half away from zero on the decimal value: 2.675 is stored as 2.67499..., so the scaled
    // value is nudged by a few units in its last place before rounding.
    const double x = v * scale;
    const double rounded = std::round(x + std::copysign(std::abs(x) * 1e-12, x)) / scale;
    char buf[64];
    // A result of -0 is written as 0, so -0.001 with two Digits shows "0.00", not "-0.00".
    std::snprintf(buf, sizeof buf, "%.*f", digits_, rounded == 0.0 ? 0.0 : rounded);
    SetText(buf);
}

void NumberEdit::DefaultKeyDown(int keyCode, int shift) {
    if (keyCode == keys::kF4 || (keyCode == keys::kDown && (shift & kAltMask))) {
        dropDownShown_ = !dropDownShown_;
        return;
    }
    // Escape closes an open drop-down and nothing else; when the drop-down is closed, Escape goes
    // on to the base handling.
    if (keyCode == keys::kEscape && dropDownShown_) {
        dropDownShown_ = false;
        return;
    }
    TextEditBase::DefaultKeyDown(keyCode, shift);
}

bool NumberEdit::AcceptChar(char32_t ch) const {
    const std::u32string t = ToU32(Text());
    const std::size_t caret = static_cast<std::size_t>(SelStart());
    const std::size_t selEnd = caret + static_cast<std::size_t>(SelLength());
    // The text as it would stay around the insertion.
    std::u32string kept = t.substr(0, caret) + t.substr(selEnd);
    if (ch == U'-') return caret == 0 && kept.find(U'-') == std::u32string::npos;
    if (ch == U'.') return digits_ > 0 && kept.find(U'.') == std::u32string::npos;
    if (ch < U'0' || ch > U'9') return false;
    const std::size_t point = kept.find(U'.');
    if (point != std::u32string::npos && caret > point) {
        const std::size_t decimals = kept.size() - point - 1;
        // Only the digits after the point are limited: with "12.34", two Digits and the caret at
        // the end, a digit is refused, but with the "4" selected the new digit replaces it.
        if (static_cast<int>(decimals) >= digits_) return false;
    }
    return true;
}

}  // namespace qv::ui

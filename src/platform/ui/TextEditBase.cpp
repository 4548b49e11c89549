/*
 * Gives the floating editors single-line text editing with the caret and selection counted in
 * characters. The text is kept as UTF-8 and converted to UTF-32 for each edit. Every edit, whether
 * by code or by key, ends in SetText or ReplaceText. These are the only places that store the
 * text, clamp the caret, call TextChanged and fire OnChange, and they do so only when the text
 * actually differs.
 */
#include "platform/ui/TextEditBase.h"

#include <algorithm>

#include "platform/ui/Keys.h"
#include "platform/ui/Utf8Text.h"

namespace qv::ui {

TextEditBase::TextEditBase(ControlKind kind) : Control(kind) {
    SetBorderStyle(1);
    // Each editor starts with a border and a default size of 1215 by 285.
    Move(0, 0, 1215, 285);
}

int TextEditBase::TextLength() const {
    return static_cast<int>(CharCount(text_));
}

void TextEditBase::SetText(std::string v) {
    // The caret is reset even when the text is unchanged and no event fires.
    selStart_ = 0;
    selLength_ = 0;
    if (v == text_) return;
    text_ = std::move(v);
    TextChanged(false);
    Fire(OnChange);
}

void TextEditBase::SetSelStart(int v) {
    selStart_ = std::clamp(v, 0, TextLength());
    selLength_ = 0;
}

void TextEditBase::SetSelLength(int v) {
    // The selection may not run past the end. For example, with "abc" and SelStart 1,
    // SetSelLength(5) gives 2.
    selLength_ = std::clamp(v, 0, TextLength() - selStart_);
}

std::string TextEditBase::SelText() const {
    const std::u32string t = ToU32(text_);
    return ToU8(
        t.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

void TextEditBase::SetSelText(const std::string& v) {
    std::u32string t = ToU32(text_);
    const std::u32string ins = ToU32(v);
    t.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), ins);
    // The caret lands just after the inserted text. For example, inserting "xy" at 2 puts it at 4.
    ReplaceText(t, selStart_ + static_cast<int>(ins.size()), false);
}

void TextEditBase::ReplaceText(const std::u32string& text, int caret, bool byUser) {
    std::string v = ToU8(text);
    // The caret is clamped to the new length in characters, not in bytes.
    selStart_ = std::clamp(caret, 0, static_cast<int>(text.size()));
    selLength_ = 0;
    if (v == text_) return;
    text_ = std::move(v);
    TextChanged(byUser);
    Fire(OnChange);
}

void TextEditBase::DefaultKeyDown(int keyCode, int shift) {
    const int len = TextLength();
    const bool extend = (shift & kShiftMask) != 0;
    switch (keyCode) {
        case keys::kLeft:
            if (extend) {
                if (selStart_ > 0) {
                    --selStart_;
                    ++selLength_;
                }
            } else {
                // With a selection, Left collapses it to its start without moving. Otherwise it
                // moves the caret one character, stopping at 0.
                selStart_ = selLength_ > 0 ? selStart_ : std::max(0, selStart_ - 1);
                selLength_ = 0;
            }
            break;
        case keys::kRight:
            if (extend) {
                if (selStart_ + selLength_ < len) ++selLength_;
            } else {
                selStart_ = selLength_ > 0 ? selStart_ + selLength_ : std::min(len, selStart_ + 1);
                selLength_ = 0;
            }
            break;
        case keys::kHome:
            // Shift+Home selects from 0 to the old end of the selection.
            selLength_ = extend ? selStart_ + selLength_ : 0;
            selStart_ = 0;
            break;
        case keys::kEnd:
            if (extend) {
                selLength_ = len - selStart_;
            } else {
                selStart_ = len;
                selLength_ = 0;
            }
            break;
        case keys::kDelete: {
            // A locked editor still moves the caret but never deletes.
            if (locked_) break;
            std::u32string t = ToU32(text_);
            if (selLength_ > 0)
                t.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
            else if (selStart_ < len)
                t.erase(static_cast<std::size_t>(selStart_), 1);
            // When there is nothing to delete, the text stays the same, so only the caret is
            // re-clamped and no event fires.
            ReplaceText(t, selStart_, true);
            break;
        }
        default:
            break;
    }
}

void TextEditBase::DefaultKeyPress(int charCode) {
    if (locked_) return;
    std::u32string t = ToU32(text_);
    if (charCode == 8) {  // Backspace
        if (selLength_ > 0) {
            t.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
            ReplaceText(t, selStart_, true);
        } else if (selStart_ > 0) {
            t.erase(static_cast<std::size_t>(selStart_ - 1), 1);
            ReplaceText(t, selStart_ - 1, true);
        }
        return;
    }
    // Control characters and DEL are ignored, since a single line has no use for them.
    if (charCode < 32 || charCode == 127) return;  // single line: Enter, Tab, Escape do nothing
    const char32_t ch = static_cast<char32_t>(charCode);
    if (!AcceptChar(ch)) return;
    const int kept = static_cast<int>(t.size()) - selLength_;
    // The selection being replaced frees its room. For example, with MaxLength 5, five characters
    // and two of them selected, typing one character leaves four.
    if (maxLength_ > 0 && kept + 1 > maxLength_) return;
    t.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), 1, ch);
    ReplaceText(t, selStart_ + 1, true);
}

}  // namespace qv::ui

/*
 * Sets button colours, throws UiError for a value outside 0 to 2, and clicks on a space key
 * release without shift.
 */
#include "platform/ui/CheckBox.h"

#include "platform/ui/Keys.h"
#include "platform/ui/UiError.h"

namespace qv::ui {

CheckBox::CheckBox() : Control(ControlKind::CheckBox) {
    SetBackColor(colors::kButtonFace);
    SetForeColor(colors::kButtonText);
}

void CheckBox::SetValue(int v) {
    if (v < 0 || v > 2)
        throw UiError(uierr::kInvalidCall, DisplayName() + ": value must be 0 to 2");
    // No OnClick for an unchanged value.
    if (v == value_) return;
    value_ = v;
    Fire(OnClick);
}

void CheckBox::DefaultKeyUp(int keyCode, int shift) {
    if (keyCode == keys::kSpace && shift == 0) DefaultClick();
}

}  // namespace qv::ui

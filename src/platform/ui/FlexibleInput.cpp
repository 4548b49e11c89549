#include "platform/ui/FlexibleInput.h"

#include "platform/ui/Keys.h"

namespace qv::ui {

void FlexibleInput::DefaultKeyDown(int keyCode, int shift) {
    if (keyCode == keys::kF4 || (keyCode == keys::kDown && (shift & kAltMask))) {
        panelShown_ = !panelShown_;
        return;
    }
    if (keyCode == keys::kEscape && panelShown_) {
        panelShown_ = false;
        return;
    }
    TextEditBase::DefaultKeyDown(keyCode, shift);
}

}  // namespace qv::ui

/*
 * Gives a button its face colours and its 1215 x 350 twip size, and clicks it on Enter pressed or
 * Space released, each with no modifier.
 */
#include "platform/ui/CommandButton.h"

#include "platform/ui/Keys.h"

namespace qv::ui {

CommandButton::CommandButton() : Control(ControlKind::CommandButton) {
    SetBackColor(colors::kButtonFace);
    SetForeColor(colors::kButtonText);
    Move(0, 0, 1215, 350);
}

void CommandButton::DefaultKeyDown(int keyCode, int shift) {
    if (keyCode == keys::kReturn && shift == 0) DefaultClick();
}

void CommandButton::DefaultKeyUp(int keyCode, int shift) {
    // Space clicks on key up, not on key down.
    if (keyCode == keys::kSpace && shift == 0) DefaultClick();
}

}  // namespace qv::ui

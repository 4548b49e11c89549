// The bill window's key events: it previews every key and hands it to its controller; every
// key release goes to the host main window first and then serves the window's shortcuts.
// While the host shows a pop-up menu for the window the keys are the menu's.
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageQueue.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace keys = qv::ui::keys;

void FrmAskPrice::WireKeyEvents() {
    CAskPrice* c = controller_.get();
    form_.OnKeyDown = [c](int& keyCode, int shift) {
        if (!c->MenuVisible) c->Form_KeyDown(keyCode, shift);
    };
    form_.OnKeyUp = [this](int& keyCode, int shift) { Form_KeyUp(keyCode, shift); };
    // Escape on the first button closes the window once the key's own handling is over (the
    // controller goes with the window).
    c->OnCloseWindow = [this] { qv::ui::MessageQueue::Post([this] { form_.Unload(); }); };
}

void FrmAskPrice::Form_KeyUp(int KeyCode, int Shift) {
    if (ctx_.mainForm) shell::IgnoreFailure([&] { ctx_.mainForm->sendkey(KeyCode, Shift); });
    if (!controller_ || controller_->MenuVisible) return;
    controller_->Form_KeyUp(KeyCode, Shift);
    if (KeyCode == keys::kApps) return ShowContextMenu();
    if (!(Shift & qv::ui::kCtrlMask)) return;
    switch (KeyCode) {
        case keys::kPageUp:
            cmdButton_Click(button::kPrevious);
            break;
        case keys::kPageDown:
            cmdButton_Click(button::kNext);
            break;
        case keys::kReturn:
            ButtonShortcut(button::kMakeOrders);
            break;
        default:
            break;
    }
}

void FrmAskPrice::ShowContextMenu() {
    if (!controller_) return;
    const CAskPrice& c = *controller_;
    const bool inGrid = form_.ActiveControl() == &Ui().Grid() || c.bytRegion == region::kGrid ||
                        c.bytRegion == region::kGridNoEditor;
    if (inGrid)
        ShowLineMenu();
    else
        ShowEditMenu();
}

}  // namespace qv

// The bill window's key events: it previews every key and hands it to its controller; every
// key release goes to the host main window first.
#include "commands/FrmAskPrice.h"
#include "platform/ui/MessageQueue.h"
#include "shell/IgnoreFailure.h"

namespace qv {

void FrmAskPrice::WireKeyEvents() {
    CAskPrice* c = controller_.get();
    form_.OnKeyDown = [c](int& keyCode, int shift) { c->Form_KeyDown(keyCode, shift); };
    form_.OnKeyUp = [this](int& keyCode, int shift) { Form_KeyUp(keyCode, shift); };
    // Escape on the first button closes the window once the key's own handling is over (the
    // controller goes with the window).
    c->OnCloseWindow = [this] { qv::ui::MessageQueue::Post([this] { form_.Unload(); }); };
}

void FrmAskPrice::Form_KeyUp(int KeyCode, int Shift) {
    if (ctx_.mainForm) shell::IgnoreFailure([&] { ctx_.mainForm->sendkey(KeyCode, Shift); });
    if (controller_) controller_->Form_KeyUp(KeyCode, Shift);
}

}  // namespace qv

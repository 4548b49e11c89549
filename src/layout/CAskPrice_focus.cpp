// Giving the focus to the cursor's place: after a command or a message box, to a check box,
// to the open grid editor, and the window's tab order of the button column.
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

// The control can take the focus now (a hidden or disabled one, or one on a window that is
// hidden or disabled, cannot).
bool Focusable(const qv::ui::Control& c) {
    const qv::ui::Form* form = c.Parent();
    return form && form->Visible() && form->Enabled() && c.Visible() && c.Enabled();
}

void FocusFirst(qv::ui::Control& c) {
    if (c.TabIndex() != 0) c.SetTabIndex(0);
    if (Focusable(c)) c.SetFocus();
}

}  // namespace

void CAskPrice::ReSetFocus() {
    if (!frm_) return;
    if (ctx_.mainForm && ctx_.mainForm->ActiveForm() != frm_) return;
    BillControls& ui = Ui();
    shell::IgnoreFailure([&] {
        if (bytRegion == region::kButton && bytIndex >= 0 && bytIndex < button::kCount)
            return FocusFirst(ui.Button(bytIndex));
        if (bytRegion == region::kCheck && bytIndex >= 0 && bytIndex < check::kCount)
            return FocusFirst(ui.Check(bytIndex));
        if (ctrInput_ && ctrInput_->Left() > 0) {
            FocusFirst(*ctrInput_);
            if (bytRegion == region::kGrid && ctrInput_->IsParked())
                ButtonLocal(lngOldRow, lngOldCol, false);
            return;
        }
        bytRegion = region::kButton;
        bytIndex = button::kNext;
        FocusFirst(ui.Button(button::kNext));
    });
}

void CAskPrice::SetButtonFocus() {
    if (!frm_ || !ctrInput_) return;
    const int col = Ui().Grid().Col();
    if (col >= gridcol::kItem && col < kColumnCount && Focusable(*ctrInput_))
        shell::IgnoreFailure([&] { ctrInput_->SetFocus(); });
}

void CAskPrice::ChkSetFocus(int intIndex) {
    if (!frm_ || intIndex < 0 || intIndex >= check::kCount) return;
    auto& box = Ui().Check(intIndex);
    if (!box.Visible() || !box.Enabled()) return;
    bytRegion = region::kCheck;
    bytIndex = intIndex;
    if (Focusable(box)) shell::IgnoreFailure([&] { box.SetFocus(); });
}

void CAskPrice::colButton_GotFocus(int intColNo) {
    if (!frm_) return;
    const auto unbound = shell::Restore(blnCtrlBinding, false);
    Ui().Grid().SetCol(intColNo);
}

void CAskPrice::FixButtonTabOrder() {
    if (!frm_) return;
    BillControls& ui = Ui();
    // Tab indexes close up behind one that is set, so they are set from the lowest.
    int next = 0;
    ui.Check(check::kClosed).SetTabIndex(next++);
    for (auto* b : ui.Buttons()) b->SetTabIndex(next++);
    ui.Check(check::kToPrint).SetTabIndex(next++);
    ui.Check(check::kVoid).SetTabIndex(next++);
}

}  // namespace qv

// Print and edit rights of the controller.
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "shell/BillConstants.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

// Takes the three printed-bill rights when a rights object is present (otherwise the earlier flags
// stand), enables source selection and the host's print entries, then calls SetPrintButton last so
// it can narrow them for a printed bill.
void CAskPrice::SetRight() {
    if (ctx_.clsRight) {
        blnDeletePrintedBill_ = ctx_.clsRight->blnHasRight(right::kDeletePrinted);
        blnModifyPrintedBill_ = ctx_.clsRight->blnHasRight(right::kModifyPrinted);
        blnPrintPrintedBill_ = ctx_.clsRight->blnHasRight(right::kPrintPrinted);
    }
    SetcmdButtonEnabled(button::kSelectSources, true);
    if (ctx_.mainForm) {
        ctx_.mainForm->MenuItem("mnuFilePrint").blnEnabled = true;
        ctx_.mainForm->SetToolBar(true);
    }
    SetPrintButton();
}

void CAskPrice::SetPrintButton() {
    // An unprinted bill keeps everything SetRight enabled.
    if (!blnIsPrinted_) return;
    if (!blnPrintPrintedBill_) {
        SetcmdButtonEnabled(button::kApproval, false);
        if (ctx_.mainForm) {
            ctx_.mainForm->MenuItem("mnuFilePrint").blnEnabled = false;
            ctx_.mainForm->SetToolBar(true);
        }
    }
    // Without the modify right a printed bill stops being editable and its void box is locked.
    if (!blnModifyPrintedBill_) {
        mblnEdit_ = false;
        if (ui_) ui_->Check(check::kVoid).SetEnabled(false);
    }
}

}  // namespace qv

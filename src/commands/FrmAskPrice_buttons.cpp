// The window's command buttons: the click gate, the cursor on the button, and each button's
// action.
#include <algorithm>
#include <cctype>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MessageQueue.h"
#include "shell/BillConstants.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace {

// A case-insensitive comparison that also needs equal lengths: "FrmAskPrice" matches
// "frmaskprice", but not "FrmAskPrice2".
bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// With a host present, a null active form counts as not active.
bool FrmAskPrice::IsHostActiveWindow() const {
    if (!ctx_.mainForm) return true;  // no host that could have another window active
    const qv::ui::Form* active = ctx_.mainForm->ActiveForm();
    return active && SameName(active->Name(), form_.Name());
}

// Shared by clicks and shortcuts. It checks the index range, that this window is active, that no
// command is already running, and the controller's own enabled state for the button.
bool FrmAskPrice::ButtonMayRun(int intIndex) const {
    if (!controller_ || intIndex < 0 || intIndex >= button::kCount) return false;
    if (!IsHostActiveWindow() || blnCommandBusy) return false;
    // A button the window has disabled does nothing, whoever sends the click.
    return controller_->cmdButtonEnabled(intIndex);
}

void FrmAskPrice::cmdButton_Click(int intIndex) {
    if (!ButtonMayRun(intIndex)) return;
    // Set before any work and cleared by the guard on every way out, so a click that arrives while
    // this one runs is refused by ButtonMayRun.
    blnCommandBusy = true;
    shell::OnExit idle([this] { blnCommandBusy = false; });
    // The controller sees every click except Close before the window's action runs.
    if (intIndex != button::kClose) controller_->cmdButton_Click(intIndex);
    RunButton(intIndex);
    // The execution status window keeps the focus it took.
    if (intIndex == button::kExecution || !controller_) return;
    // Pending messages run before focus is restored. controller_ is checked again afterwards.
    qv::ui::DoEvents();
    if (controller_) controller_->ReSetFocus();
}

// Same gate and busy flag as a click, but the controller's click handler and the focus reset are
// skipped.
void FrmAskPrice::ButtonShortcut(int intIndex) {
    if (!ButtonMayRun(intIndex)) return;
    blnCommandBusy = true;
    shell::OnExit idle([this] { blnCommandBusy = false; });
    RunButton(intIndex);
}

void FrmAskPrice::RunButton(int intIndex) {
    switch (intIndex) {
        case button::kNext:
            ShowNextBill();
            break;
        case button::kPrevious:
            ShowPreviousBill();
            break;
        case button::kSave:
            // The window unloads only when the save reports success.
            if (SaveBill()) form_.Unload();
            break;
        case button::kClose:
            CloseWithoutSaving();
            break;
        case button::kMakeOrders:
            MakeOrders();
            break;
        case button::kExecution:
            ShowExecutionWindow();
            break;
        case button::kPrint:
            PrintBill();
            break;
        case button::kApproval:
            ApprovalCommand();
            break;
        case button::kSelectSources:
            controller_->AskPriceSelectReceipt();
            break;
        default:
            break;
    }
}

// Passes the shown bill's id, which is 0 for an unsaved bill.
void FrmAskPrice::MakeOrders() {
    if (!controller_ || !ctx_.mainForm) return;
    ctx_.mainForm->mclsDllInterface().ShowWizard(Ui().ReceiptType(), controller_->lngNowID);
}

// ---- the bill menu's routes to the actions of other subsystems ---------------------------

void FrmAskPrice::DeleteBillFromMenu() {
    DeleteShownBill();
}

// Copy and paste work through the controller's bill clipboard and do nothing without a controller.
void FrmAskPrice::CopyWholeBill() {
    if (controller_) controller_->SaveBillToCollection();
}

void FrmAskPrice::PasteWholeBill() {
    if (controller_) controller_->LoadBillFromCollection();
}

}  // namespace qv

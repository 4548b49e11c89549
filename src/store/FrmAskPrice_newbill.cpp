// Opening a new bill in the window, clearing the window, and moving between bills.
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/BillConstants.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"

namespace qv {

// Gives false when there is no account base; otherwise it gives the current organization's
// blnIsEntry flag.
bool FrmAskPrice::OrganizationMayEnter() const {
    return ctx_.clsAccountBase && ctx_.clsAccountBase->CurrentOrganization().blnIsEntry;
}

// Sets the edit flag only when the operator has the edit right and the organization may enter
// bills. The query flag needs only the right to query others. Without a rights object both flags
// are false. Callers read blnMayEdit and blnMayQuery only after this call.
void FrmAskPrice::TakeRightFlags() {
    const bool entry = OrganizationMayEnter();
    blnMayEdit = ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kEdit) && entry;
    blnMayQuery = ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kQueryOthers);
}

// The long argument is ignored. The window is reset first, and then one right decides the path.
// With the edit right a new bill opens. With only the query right the controller shows the newest
// bill, and the window unloads if there is none. With neither right the window always unloads, and
// the message shows only for an organization that may enter bills.
void FrmAskPrice::ShowANewBill(long, bool blnGetBillNo) {
    EnsureLoaded();
    PrepareForNewBill();
    if (blnMayEdit) {
        OpenNewBill(blnGetBillNo);
        return;
    }
    // An operator who may only query sees the newest bill of the period.
    if (blnMayQuery) {
        if (!controller_->ShowBillForViwer()) {
            SayOnWindow("对不起，您无新增本单据权限，并且系统中无可查询单据！",
                        msgflag::kOkExclamation, "查询单据");
            form_.Unload();
        }
        return;
    }
    // Neither right.
    if (OrganizationMayEnter())
        SayOnWindow("本期没有询价单可供查询！", msgflag::kOkExclamation, "查询单据");
    form_.Unload();
}

// Resets the window's hints and the approval button before a new bill opens. The right flags are
// taken here, so the controller's edit mode follows the flags taken just before.
void FrmAskPrice::PrepareForNewBill() {
    using namespace qv::ui;
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    mblnNotCodeQueryRight = false;
    ui.NoQuery().SetVisible(false);
    ui.NoRight().SetVisible(false);
    c.SetcmdButtonEnabled(button::kExecution, true);
    // A minimized window is restored so the new bill can be seen.
    if (form_.GetWindowState() == WindowState::Minimized) form_.SetWindowState(WindowState::Normal);
    TakeRightFlags();
    c.SetmblnEdit(blnMayEdit);
    c.blnQuantityTotal = true;
    ui.SetStatus(status::kNone);
    auto& approval = ui.Button(button::kApproval);
    approval.SetEnabled(true);
    approval.SetCaption("申请审批(&S)");

    // The organization; the boxes it allows.
    if (ctx_.clsAccountBase) {
        const auto org = ctx_.clsAccountBase->CurrentOrganization();
        ui.Field(field::kOrganization)
            .SetCaption(org.strOrganizationCode + " " + org.strOrganizationName);
    }
    // With no stored bill (lngNowID 0) the void box stays disabled.
    if (c.lngNowID == 0) ui.Check(check::kVoid).SetEnabled(false);
    // For an organization that may not enter bills, this disables every box, including any box
    // enabled above.
    if (!OrganizationMayEnter())
        for (CheckBox* b : ui.Checks()) b->SetEnabled(false);
}

void FrmAskPrice::OpenNewBill(bool blnGetBillNo) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    if (ctx_.clsBaseClass) ctx_.clsBaseClass->WaitWindow().PleaseWait();
    if (!mclsMainControl) RegisterWithHost();
    // Prefix, receipt type and template of the bill shown, or the defaults.
    std::string prefix;
    const long receiptType = ui.ReceiptType();
    long templateId = 0;
    // When a stored bill is shown, the new bill takes that bill's prefix and template. The prefix
    // is cut to its first 6 characters. With no stored bill, the default prefix is fetched only if
    // blnGetBillNo is set.
    if (c.lngNowID > 0) {
        if (ctx_.clsBusinessPub)
            prefix = text::Utf8Left(
                ctx_.clsBusinessPub->strReceiptPrefix(ui.Field(field::kBillNo).Caption()), 6);
        templateId = ui.TemplateId();
    } else if (blnGetBillNo && ctx_.clsBusinessPub) {
        ctx_.clsBusinessPub->GetDefaultPrefix(receiptType, 0, prefix, 1);
    }
    // The bill shown so far may have to be saved first, as it is: its own date included.
    if (!AskSaveOnClose()) {
        form_.SetEnabled(true);
        CloseWaitWindow();
        return;
    }
    // The date is set only after the save prompt, so a bill that is saved keeps its own date.
    if (ctx_.clsAccountBase)
        ui.Field(field::kDate).SetCaption(ctx_.clsAccountBase->PeriodCalendar().strCurrentDate());
    // The form stays disabled while the controller builds the new bill. Every path re-enables it.
    form_.SetEnabled(false);
    c.GetANewBill(templateId, receiptType, prefix, blnGetBillNo);
    // Lines and replaced proposals from the previous bill must not carry over to the new one.
    ForgetShownLines();
    replacedProposals_.clear();
    form_.SetEnabled(true);
    if (!form_.Visible()) form_.Show(false, ctx_.frameForm ? ctx_.frameForm->FrameForm() : nullptr);
    CloseWaitWindow();
    ui.Note(note::kText).SetCaption("");
    // With the host's system service the window comes forward with the new bill unchanged and
    // remembers the number it proposed.
    if (ctx_.clsSys) {
        // The changed flag is cleared after moving to the first field. The shown number, date,
        // year and period are remembered as a proposal. On a stored bill blnNumberProposed is
        // false instead.
        if (blnMayEdit) c.GotoFirstVisibleField();
        form_.Activate();
        ui.Check(check::kVoid).SetEnabled(false);
        c.blnIsChanged = false;
        strNewReceiptNO = ui.Field(field::kBillNo).Caption();
        NewReceiptDate = ui.Field(field::kDate).Caption();
        blnNumberProposed = true;
        intProposedYear = c.intAccountYear;
        bytProposedPeriod = c.bytAccountPeriod;
        ui.Memo(memo::kStatus).SetForeColor(qv::ui::Rgb(255, 0, 0));
        IdToOther(c.lngNowID);
    }
    // A number refused while the window was still hidden is told over the shown window.
    c.TellNumberRefusal();
}

void FrmAskPrice::ClearBillWindow() {
    using namespace qv::ui;
    BillControls& ui = Ui();
    ui.SetPartnerId(0);
    ui.Head(head::kPartner).SetCaption("");
    ui.Memo(memo::kNote).SetCaption("");
    ui.Note(note::kText).SetCaption("");
    for (Label* l : ui.Fields())
        if (l) l->SetCaption("");
    // Only buttons from kPrint up to kCount are disabled. Buttons below kPrint keep their state.
    for (int i = button::kPrint; i < button::kCount; ++i) ui.Button(i).SetEnabled(false);
    {
        // Clearing the boxes is no change of the operator's.
        const auto quiet = shell::Restore(controller_->blnChangeEvent, false);
        // blnChangeEvent goes back to its earlier value when this block ends.
        for (CheckBox* b : ui.Checks()) {
            b->SetValue(0);
            b->SetEnabled(false);
        }
    }
    for (Label* l : ui.Totals())
        if (l) l->SetCaption("");
    ui.SetStatus(status::kNone);
    if (ctx_.clsBusinessPub)
        ui.Memo(memo::kStatus).SetCaption(ctx_.clsBusinessPub->strConfirmText(status::kNone));
    auto& grid = ui.Grid();
    // Cutting the grid to its fixed rows removes every data row and keeps the header.
    grid.SetRows(grid.FixedRows());
}

void FrmAskPrice::ShowPreviousBill() {
    if (!controller_ || !ctx_.clsBusinessPub || !ctx_.clsAccountBase) return;
    BillControls& ui = Ui();
    // Maker 0 matches bills of any maker. Without the query right, only the shown maker's bills
    // are searched.
    const long maker = blnMayQuery ? 0 : ui.MakerId();
    const long id = ctx_.clsBusinessPub->lngNeighbourBill(
        ui.ReceiptType(), ui.Field(field::kDate).Caption(), ui.Field(field::kBillNo).Caption(), 0,
        maker, 0, 0, ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID);
    // An id of 0 means there is no earlier bill, and the window stays unchanged.
    if (id == 0) return;
    UpdateMainEditMenu();
    if (ctx_.mainForm) ctx_.mainForm->SetToolBar(true);
    ShowAOldBill(id);
}

void FrmAskPrice::ShowNextBill() {
    if (!controller_ || !ctx_.clsBusinessPub || !ctx_.clsAccountBase || !ctx_.clsRight) return;
    CAskPrice& c = *controller_;
    if (c.lngNowID > 0) {
        // Unsaved changes are saved first. If the save fails, the shown bill stays.
        if (c.blnIsChanged && !SaveBill()) return;
        BillControls& ui = Ui();
        const long maker = ctx_.clsRight->blnHasRight(right::kQueryOthers) ? 0 : ui.MakerId();
        const auto org = ctx_.clsAccountBase->CurrentOrganization();
        const long id = ctx_.clsBusinessPub->lngNeighbourBill(
            kAskPriceReceiptType, ui.Field(field::kDate).Caption(),
            ui.Field(field::kBillNo).Caption(), 1, maker, 0, 0, org.lngOrganizationID);
        if (id != 0) {
            ShowAOldBill(id);
            return;
        }
        // The newest bill: on to a new one, unless the operator may not enter bills.
        if (!ctx_.clsRight->blnHasRight(right::kEdit) && org.blnIsEntry) return;
        // Clearing lngNowID makes OpenNewBill take the default prefix, not the last bill's prefix.
        // This is because blnGetBillNo is true and no stored bill remains.
        c.lngNowID = 0;
        ShowANewBill(0, true);
        return;
    }
    // On a new, unsaved bill, nothing happens unless it has changes. A changed bill is saved and
    // then followed by a fresh one.
    if (!c.blnIsChanged) return;
    if (SaveBill()) ShowANewBill(0, true);
}

void FrmAskPrice::LocateBill() {
    if (!controller_ || !ctx_.clsPublicForm) return;
    // The shown bill may need saving before the picker opens. If the prompt refuses, nothing is
    // picked.
    if (!AskSaveOnClose()) return;
    const long current = controller_->lngNowID;
    const long id =
        ctx_.clsPublicForm->lngPickBill(kAskPriceReceiptType, current, 0, 0, 0, 0, 0, 0, 0);
    // A cancelled pick (0), or a pick of the bill already shown, leaves the window as it is.
    if (id != 0 && id != current) ShowAOldBill(id);
}

void FrmAskPrice::ReceiptList() {
    // The call is ignored while a command is busy or when there is no main form.
    if (blnCommandBusy || !ctx_.mainForm) return;
    ctx_.mainForm->mclsDllInterface().BillCallList(kAskPriceReceiptType);
}

}  // namespace qv

// Opening a new bill in the window, clearing the window, and moving between bills.
#include "commands/FrmAskPrice.h"
#include "platform/host/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/BillConstants.h"

namespace qv {

namespace {

using qv::ui::Label;

}  // namespace

bool FrmAskPrice::OrganizationMayEnter() const {
    return ctx_.clsAccountBase && ctx_.clsAccountBase->CurrentOrganization().blnIsEntry;
}

void FrmAskPrice::TakeRightFlags() {
    const bool entry = OrganizationMayEnter();
    blnMayEdit = ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kEdit) && entry;
    blnMayQuery = ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kQueryOthers);
}

void FrmAskPrice::ShowANewBill(long, bool blnGetBillNo) {
    using namespace qv::ui;
    EnsureLoaded();
    CAskPrice& c = *controller_;
    auto head = form_.Array<Label>("lblHead");
    auto values = form_.Array<Label>("lblField");
    auto boxes = form_.Array<CheckBox>("chkPrint");

    // 1.-3.
    mblnNotCodeQueryRight = false;
    form_.Get<PictureBox>("PicHasNotQuery").SetVisible(false);
    form_.Get<PictureBox>("picNoRight").SetVisible(false);
    c.SetcmdButtonEnabled(5, true);
    if (form_.GetWindowState() == WindowState::Minimized) form_.SetWindowState(WindowState::Normal);
    TakeRightFlags();
    c.SetmblnEdit(blnMayEdit);
    c.blnQuantityTotal = true;
    form_.Array<Label>("lblMemo")(4).SetTag("0");
    auto& approval = form_.Array<CommandButton>("cmdButton")(7);
    approval.SetEnabled(true);
    approval.SetCaption("申请审批(&S)");

    // 4.-5. The organization; the boxes it allows.
    const bool entry = OrganizationMayEnter();
    if (ctx_.clsAccountBase) {
        const auto org = ctx_.clsAccountBase->CurrentOrganization();
        values(4).SetCaption(org.strOrganizationCode + " " + org.strOrganizationName);
    }
    if (c.lngNowID == 0) boxes(1).SetEnabled(false);
    if (!entry)
        for (CheckBox* b : boxes.Elements()) b->SetEnabled(false);

    if (blnMayEdit) {
        // 6.1
        if (ctx_.clsBaseClass) ctx_.clsBaseClass->WaitWindow().PleaseWait();
        if (!mclsMainControl) RegisterWithHost();
        // 6.2 Prefix, receipt type and template of the bill shown, or the defaults.
        std::string prefix;
        long receiptType = host::TextToLng(head(2).Tag());
        long templateId = 0;
        if (c.lngNowID > 0) {
            if (ctx_.clsBusinessPub)
                prefix =
                    host::Utf8Left(ctx_.clsBusinessPub->strReceiptPrefix(values(2).Caption()), 6);
            templateId = host::TextToLng(head(4).Tag());
        } else if (blnGetBillNo && ctx_.clsBusinessPub) {
            ctx_.clsBusinessPub->GetDefaultPrefix(receiptType, 0, prefix, 1);
        }
        // 6.3
        if (ctx_.clsAccountBase)
            values(3).SetCaption(ctx_.clsAccountBase->PeriodCalendar().strCurrentDate());
        // 6.4 The bill shown so far may have to be saved first.
        if (!AskSaveOnClose()) {
            form_.SetEnabled(true);
            if (ctx_.clsBaseClass) ctx_.clsBaseClass->WaitWindow().Unload();
            return;
        }
        // 6.5
        form_.SetEnabled(false);
        c.GetANewBill(templateId, receiptType, prefix, blnGetBillNo);
        form_.SetEnabled(true);
        if (!form_.Visible())
            form_.Show(false, ctx_.frameForm ? ctx_.frameForm->FrameForm() : nullptr);
        if (ctx_.clsBaseClass) ctx_.clsBaseClass->WaitWindow().Unload();
        form_.Array<Label>("lblNote")(1).SetCaption("");
        // 6.6
        if (ctx_.clsSys) {
            form_.Activate();
            boxes(1).SetEnabled(false);
            c.blnIsChanged = false;
            strNewReceiptNO = values(2).Caption();
            NewReceiptDate = values(3).Caption();
            blnNumberProposed = true;
            intProposedYear = c.intAccountYear;
            bytProposedPeriod = c.bytAccountPeriod;
            form_.Array<Label>("lblMemo")(4).SetForeColor(qv::ui::Rgb(255, 0, 0));
            IdToOther(c.lngNowID);
        }
        return;
    }
    // 7. An operator who may only query sees the newest bill of the period.
    if (blnMayQuery) {
        if (!c.ShowBillForViwer()) {
            if (ctx_.clsBaseClass)
                ctx_.clsBaseClass->BaseTools().HostMsgBox(
                    &form_, "对不起，您无新增本单据权限，并且系统中无可查询单据！",
                    msgflag::kOkExclamation, "查询单据");
            form_.Unload();
        }
        return;
    }
    // 8. Neither right.
    if (entry && ctx_.clsBaseClass)
        ctx_.clsBaseClass->BaseTools().HostMsgBox(&form_, "本期没有询价单可供查询！",
                                                  msgflag::kOkExclamation, "查询单据");
    form_.Unload();
}

void FrmAskPrice::ClearBillWindow() {
    using namespace qv::ui;
    auto head = form_.Array<Label>("lblHead");
    head(0).SetTag("0");
    head(1).SetCaption("");
    form_.Array<Label>("lblMemo")(1).SetCaption("");
    form_.Array<Label>("lblNote")(1).SetCaption("");
    for (Label* l : form_.Array<Label>("lblField").Elements()) l->SetCaption("");
    auto buttons = form_.Array<CommandButton>("cmdButton");
    for (int i : buttons.Indexes())
        if (i >= 6) buttons(i).SetEnabled(false);
    for (CheckBox* b : form_.Array<CheckBox>("chkPrint").Elements()) {
        b->SetValue(0);
        b->SetEnabled(false);
    }
    for (Label* l : form_.Array<Label>("lblTotal").Elements()) l->SetCaption("");
    auto& status = form_.Array<Label>("lblMemo")(4);
    status.SetTag("0");
    if (ctx_.clsBusinessPub) status.SetCaption(ctx_.clsBusinessPub->strConfirmText(0));
    auto& grid = form_.Get<FlexGrid>("grdCol");
    grid.SetRows(grid.FixedRows());
}

void FrmAskPrice::ShowPreviousBill() {
    if (!controller_ || !ctx_.clsBusinessPub || !ctx_.clsAccountBase) return;
    auto head = form_.Array<Label>("lblHead");
    auto values = form_.Array<Label>("lblField");
    const long maker = blnMayQuery ? 0 : host::TextToLng(form_.Array<Label>("lblMemo")(3).Tag());
    const long id = ctx_.clsBusinessPub->lngNeighbourBill(
        host::TextToLng(head(2).Tag()), values(3).Caption(), values(2).Caption(), 0, maker, 0, 0,
        ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID);
    if (id == 0) return;
    UpdateMainEditMenu();
    if (ctx_.mainForm) ctx_.mainForm->SetToolBar(true);
    ShowAOldBill(id);
}

void FrmAskPrice::ShowNextBill() {
    if (!controller_ || !ctx_.clsBusinessPub || !ctx_.clsAccountBase || !ctx_.clsRight) return;
    CAskPrice& c = *controller_;
    if (c.lngNowID > 0) {
        if (c.blnIsChanged && !SaveBill()) return;
        auto values = form_.Array<Label>("lblField");
        const long maker = ctx_.clsRight->blnHasRight(right::kQueryOthers)
                               ? 0
                               : host::TextToLng(form_.Array<Label>("lblMemo")(3).Tag());
        const auto org = ctx_.clsAccountBase->CurrentOrganization();
        const long id = ctx_.clsBusinessPub->lngNeighbourBill(
            kAskPriceReceiptType, values(3).Caption(), values(2).Caption(), 1, maker, 0, 0,
            org.lngOrganizationID);
        if (id != 0) {
            ShowAOldBill(id);
            return;
        }
        // The newest bill: on to a new one, unless the operator may not enter bills.
        if (!ctx_.clsRight->blnHasRight(right::kEdit) && org.blnIsEntry) return;
        c.lngNowID = 0;
        ShowANewBill(0, true);
        return;
    }
    if (!c.blnIsChanged) return;
    if (SaveBill()) ShowANewBill(0, true);
}

void FrmAskPrice::LocateBill() {
    if (!controller_ || !ctx_.clsPublicForm) return;
    if (!AskSaveOnClose()) return;
    const long current = controller_->lngNowID;
    const long id =
        ctx_.clsPublicForm->lngPickBill(kAskPriceReceiptType, current, 0, 0, 0, 0, 0, 0, 0);
    if (id != 0 && id != current) ShowAOldBill(id);
}

void FrmAskPrice::ReceiptList() {
    if (blnCommandBusy || !ctx_.mainForm) return;
    ctx_.mainForm->mclsDllInterface().BillCallList(kAskPriceReceiptType);
}

}  // namespace qv

// Showing a stored bill in the window: whether it still exists, whether the operator may
// see it, loading it, and what the operator may change on it.
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/BillConstants.h"
#include "shell/HostAnswers.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"
#include "window/StoredBillText.h"
#include "window/WindowConstants.h"

namespace qv {

int FrmAskPrice::SayOnWindow(const std::string& strText, int intFlags,
                             const std::string& strTitle) {
    if (!ctx_.clsBaseClass) return 0;
    return ctx_.clsBaseClass->BaseTools().HostMsgBox(&form_, strText, intFlags, strTitle);
}

void FrmAskPrice::CloseWaitWindow() {
    if (ctx_.clsBaseClass) ctx_.clsBaseClass->WaitWindow().Unload();
}

void FrmAskPrice::ShowAOldBill(long lngActivityID) {
    EnsureLoaded();
    // A minimized window comes back first; its steps then go on past any that fails. On a
    // window that was not minimized a failing step ends the showing and closes the window.
    const bool resume = form_.GetWindowState() == qv::ui::WindowState::Minimized;
    if (resume) {
        shell::IgnoreFailure([&] {
            form_.SetWindowState(qv::ui::WindowState::Normal);
            form_.Activate();
        });
    }
    if (!shell::IgnoreFailure([&] { ShowStoredBill(lngActivityID, resume); })) {
        shell::IgnoreFailure([&] { CloseWaitWindow(); });
        if (form_.Loaded()) shell::IgnoreFailure([&] { form_.Unload(); });
    }
}

void FrmAskPrice::ShowStoredBill(long lngActivityID, bool blnResume) {
    // Resuming after a minimized window, every step goes on past its own failure; otherwise
    // the first failure ends the showing.
    const auto step = [blnResume](auto&& work) { shell::Step(work, blnResume); };

    // Something to show, and a window to show it in.
    if (lngActivityID < 1 || !controller_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    if (!Ui().FieldPairsLoaded()) return;
    CAskPrice& c = *controller_;
    const shell::HostAnswers hostAnswers(ctx_);
    c.BeginOperationAnswers();
    // Closing the window on the way releases the controller.
    shell::OnExit answersEnd([this] {
        if (controller_) controller_->EndOperationAnswers();
    });

    step([&] { TakeStoredBillRights(); });
    if (!blnMayEdit && !blnMayQuery) {
        step([&] { CloseWaitWindow(); });
        step([&] { SayOnWindow("您没有“查询询价单”权限！", msgflag::kOkExclamation, "显示单据"); });
        step([&] { form_.Unload(); });
        return;
    }

    // The bill shown so far may have to be saved first; a failing prompt keeps it.
    bool mayLeave = false;
    step([&] { mayLeave = AskSaveOnClose(); });
    if (!mayLeave) return;

    bool exists = false;
    step([&] {
        exists = !ctx_.clsAccountBase->AccountConnection()
                      .Query("SELECT lngAskPriceID FROM AskPrice WHERE lngAskPriceID = $1",
                             {db::Id(lngActivityID)})
                      .Empty();
    });
    if (!exists) {
        step([&] {
            SayOnWindow("该张单据已不存在，请刷新数据后再操作！", msgflag::kOkStop, "显示单据");
        });
        return;
    }

    step([&] { BeginStoredBill(lngActivityID); });
    bool mayView = true;
    step([&] { mayView = c.MayViewBill(lngActivityID); });
    if (!mayView)
        step([&] { ShowBillHeaderOnly(lngActivityID); });
    else if (!ShowStoredBillContent(blnResume))
        return;

    // Final steps, also after a header-only bill.
    step([&] { UpdateMainEditMenu(); });
    step([&] {
        c.blnIsChanged = false;
        c.IsStartPeriod = false;
    });
    step([&] {
        if (!form_.Visible())
            form_.Show(false, ctx_.frameForm ? ctx_.frameForm->FrameForm() : nullptr);
        form_.Activate();
    });
    step([&] {
        if (mblnNotCodeQueryRight) Ui().NoQuery().SetVisible(true);
    });
}

void FrmAskPrice::TakeStoredBillRights() {
    CAskPrice& c = *controller_;
    TakeRightFlags();
    c.SetmblnEdit(blnMayEdit);
    c.blnQuantityTotal = true;
    if (!blnMayEdit) Ui().Check(check::kVoid).SetEnabled(false);
    c.SetcmdButtonEnabled(button::kExecution, true);
}

void FrmAskPrice::BeginStoredBill(long lngID) {
    CAskPrice& c = *controller_;
    if (ctx_.clsBaseClass) ctx_.clsBaseClass->WaitWindow().PleaseWait();
    c.lngNowID = lngID;
    if (!mclsMainControl) RegisterWithHost();
    mblnNotCodeQueryRight = false;
    Ui().NoQuery().SetVisible(false);
    c.SetcmdButtonEnabled(button::kPrint, true);
}

bool FrmAskPrice::ShowStoredBillContent(bool blnResume) {
    const auto step = [blnResume](auto&& work) { shell::Step(work, blnResume); };
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    const long op = ctx_.clsAccountBase->CurrentOperator().lngOperatorID;

    step([&] {
        if (auto* editor = c.CurrentEditor()) editor->Move(window::kParked, window::kParked);
        lngStatusReadID = 0;
        LoadBill(c.lngNowID);
    });

    // Another maker's bill needs the right to query other makers' bills.
    bool othersAllowed = true;
    step([&] {
        othersAllowed = ui.MakerId() == op ||
                        (ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kQueryOthers));
    });
    if (!othersAllowed) {
        step([&] { CloseWaitWindow(); });
        step([&] { form_.Hide(); });
        step([&] { SayOnWindow("您没有“查询询价”权限！", msgflag::kOkExclamation, "查询单据"); });
        step([&] { c.lngNowID = 0; });
        step([&] { form_.Unload(); });
        return false;
    }

    // A bill without its first line was deleted meanwhile.
    bool deleted = false;
    step([&] {
        if (ui.NoRight().Visible()) return;
        const auto& grid = ui.Grid();
        const std::string lineId =
            grid.Rows() > 1 ? text::Trim(grid.TextMatrix(1, gridcol::kLineId)) : "";
        deleted = lineId.empty() || text::TextToLng(lineId) == 0;
    });
    if (deleted) {
        step([&] { form_.Hide(); });
        step([&] { SayOnWindow("此单据已被删除！", msgflag::kOkExclamation, "显示单据"); });
        step([&] { CloseWaitWindow(); });
        step([&] { form_.Unload(); });
        return false;
    }

    const bool own = ui.MakerId() == op;
    bool approvalEnabled = false;
    step([&] { approvalEnabled = TakeStoredBillEditRights(own); });
    step([&] {
        strNewReceiptNO = ui.Field(field::kBillNo).Caption();
        blnNumberProposed = false;
        NewReceiptDate = ui.Field(field::kDate).Caption();
        c.WriteTotal();
        c.blnIsChanged = false;
    });
    step([&] { KeepVoidOrClosedBill(own); });
    step([&] { ShowStoredBillStatus(own, approvalEnabled); });
    step([&] {
        if (ui.NoRight().Visible()) LockHiddenContent();
    });
    step([&] {
        if (c.blnIsPrinted() && !c.blnModifyPrintedBill()) {
            ui.Check(check::kVoid).SetEnabled(false);
            SetMayEdit(false);
            c.SetcmdButtonEnabled(button::kPrint, false);
        }
    });
    step([&] { ApplyVoidBoxRule(); });
    step([&] {
        if (blnMayEdit) c.GotoFirstVisibleField();
    });
    return true;
}

void FrmAskPrice::SetMayEdit(bool value) {
    blnMayEdit = value;
    controller_->SetmblnEdit(value);
}

bool FrmAskPrice::TakeStoredBillEditRights(bool blnOwn) {
    BillControls& ui = Ui();
    SetMayEdit(blnOwn && blnMayEdit);
    qv::ui::CheckBox& voidBox = ui.Check(check::kVoid);
    const bool voided = voidBox.Value() != 0;
    if (voidBox.Visible())
        voidBox.SetEnabled(blnMayEdit && ui.Status() != status::kApproved && !voided);
    if (!blnOwn) {
        ui.Check(check::kToPrint).SetEnabled(false);
        voidBox.SetEnabled(false);
    }
    const bool approvalEnabled = blnMayEdit && !voided;
    controller_->SetcmdButtonEnabled(button::kApproval, approvalEnabled);
    return approvalEnabled;
}

void FrmAskPrice::KeepVoidOrClosedBill(bool blnOwn) {
    BillControls& ui = Ui();
    if (ui.Check(check::kVoid).Value() != 0) {
        SetMayEdit(false);
        return;
    }
    const long module = ctx_.clsBusinessPub->lngModuleOfReceipt(kAskPriceReceiptType);
    if (controller_->PeriodClosed(ui.Field(field::kDate).Caption(), module) != 0) SetMayEdit(false);
    // The void stamp is drawn right of the title: that area is painted afresh.
    const auto& title = ui.Title();
    form_.Invalidate(
        qv::ui::Rect{title.Left() + title.Width(), 0, form_.ScaleWidth(), form_.ScaleHeight()});
    if (!blnOwn) SetMayEdit(false);
}

void FrmAskPrice::ShowStoredBillStatus(bool blnOwn, bool blnApprovalEnabled) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    form_.SetEnabled(true);
    ui.Note(note::kText).SetCaption("");
    CloseWaitWindow();
    // Loading read the status already unless it stopped short of the bill's content; nothing
    // since has changed the store or the void box.
    if (lngStatusReadID != c.lngNowID) IdToOther(c.lngNowID);
    // The status shows its text; the approval button takes the status's caption and keeps the
    // state this bill's rights gave it.
    ShowConfirmState(ui.Status());
    c.SetcmdButtonEnabled(button::kApproval, blnApprovalEnabled);
    ui.ConfirmInfo().SetEnabled(blnOwn && c.EditAllowed());
}

void FrmAskPrice::LockHiddenContent() {
    BillControls& ui = Ui();
    ui.ConfirmInfo().SetEnabled(false);
    for (qv::ui::CommandButton* b : ui.Buttons()) b->SetEnabled(b->Index() <= button::kMakeOrders);
    for (qv::ui::CheckBox* b : ui.Checks()) b->SetEnabled(false);
    SetMayEdit(false);
}

void FrmAskPrice::ShowBillHeaderOnly(long lngID) {
    if (!controller_ || !ctx_.clsAccountBase) return;
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();

    // Grid drawing off until the header is in, whatever happens.
    grid.SetRedraw(false);
    shell::OnExit redrawOn([&grid] { grid.SetRedraw(true); });
    mblnNotCodeQueryRight = false;

    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT strReceiptNo, lngReceiptNo, strDate, lngTemplateID, bytStatus, lngOperatorID\n"
        "FROM AskPrice WHERE lngAskPriceID = $1",
        {db::Id(lngID)});

    if (!rs.Empty()) {
        ClearBillWindow();
        ui.Field(field::kBillNo)
            .SetCaption(text::Trim(rs.GetText("strReceiptNo", "") +
                                   BillNumberText("", rs.GetLong("lngReceiptNo"))));
        ui.Field(field::kDate).SetCaption(text::Trim(rs.GetText("strDate", "")));
        const long templateId = static_cast<long>(rs.GetLong("lngTemplateID"));
        ui.SetTemplateId(templateId);
        auto& approval = ui.Button(button::kApproval);
        qv::ui::Label& statusText = ui.Memo(memo::kStatus);
        if (rs.GetLong("bytStatus") != status::kNone) {
            approval.SetCaption("取消申请");
            statusText.SetCaption("已审批");
        } else {
            approval.SetCaption("申请审批(&S)");
            statusText.SetCaption("未审批");
        }
        ui.SetMakerId(static_cast<long>(rs.GetLong("lngOperatorID")));
        // The previous bill's header ids must not show on this one.
        for (int i = 0; i < kFieldCount; ++i) c.setFieldID(i, 0);
        c.ctrID2Name();
        // What cannot be seen cannot be printed either.
        for (int b : {button::kMakeOrders, button::kExecution, button::kPrint, button::kApproval,
                      button::kSelectSources})
            c.SetcmdButtonEnabled(b, false);
        c.lngNowID = lngID;
        ui.SetReceiptType(kAskPriceReceiptType);
        // The tag keeps the stored status, so the menus' rules see an approved bill as one.
        ui.SetStatus(static_cast<int>(rs.GetLong("bytStatus")));
        if (ctx_.clsBusinessPub) {
            std::string code, name;
            if (ctx_.clsBusinessPub->GetCodeName(lookup::kTemplate, templateId, code, name))
                ui.Head(head::kTemplate).SetCaption(name);
        }
        c.blnMayDelete = false;
        blnMayEdit = false;
        c.SetmblnEdit(false);
        mblnNotCodeQueryRight = true;
        form_.InvalidateAll();
        grid.SetRedraw(true);
        c.blnRefresh = true;
    }
    c.blnQuantityTotal = false;
}

}  // namespace qv

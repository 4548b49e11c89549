// The approval status on the window and the approval command: the status text, the approval
// button, submitting, withdrawing and cancelling through the host's workflow, and the host's
// record of the approval steps.
#include "platform/db/Connection.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace {

constexpr const char* kCancelTitle = "取消审批";
constexpr const char* kOrderRefusal = "本张询价单单据已生成了采购订单，不能取消审批！";

}  // namespace

void FrmAskPrice::ShowConfirmState(int bytStatus) {
    BillControls& ui = Ui();
    ui.SetStatus(bytStatus);
    qv::ui::Label& text = ui.Memo(memo::kStatus);
    if (ctx_.clsBusinessPub) text.SetCaption(ctx_.clsBusinessPub->strConfirmText(bytStatus));
    text.SetForeColor(qv::ui::Rgb(255, 0, 0));

    const char* caption = nullptr;
    switch (bytStatus) {
        case status::kNone:
        case status::kEnded:
            caption = "申请审批(&S)";
            break;
        case status::kSubmitted:
            caption = "取消申请";
            break;
        case status::kApproved:
            caption = "取消审批";
            break;
        default:
            return;  // any other status leaves the button as it is
    }
    auto& button = ui.Button(button::kApproval);
    button.SetCaption(caption);
    // A bill ticked void has no approval to ask for; an operator who may not change the bill
    // none to give.
    button.SetEnabled(!mblnNotCodeQueryRight && ui.Check(check::kVoid).Value() == 0 &&
                      ApprovalAllowed());
}

bool FrmAskPrice::ApprovalAllowed() const {
    if (!controller_ || !ctx_.clsAccountBase || !ctx_.clsRight) return false;
    if (!ctx_.clsRight->blnHasRight(right::kEdit) || !OrganizationMayEnter()) return false;
    return controller_->lngNowID == 0 ||
           Ui().MakerId() == ctx_.clsAccountBase->CurrentOperator().lngOperatorID;
}

void FrmAskPrice::SayStoreChanged() {
    controller_->ShowMsgOther(form_.hWnd(), "列表的数据已被修改，请重新刷新后再进行操作！",
                              msgflag::kOkOnly, "提示信息");
}

bool FrmAskPrice::StillAsAsked(long lngID, const char* strOrderRefusal, const char* strTitle) {
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT bytStatus FROM AskPrice WHERE lngAskPriceID = $1", {db::Id(lngID)});
    if (rs.Empty() || rs.GetLong("bytStatus", 0) != bytStoredStatus) {
        SayStoreChanged();
        return false;
    }
    if (strOrderRefusal && controller_->blnHaveDoneToPurchaseOrder(lngID)) {
        controller_->ShowMsgOther(form_.hWnd(), strOrderRefusal, msgflag::kOkExclamation, strTitle);
        return false;
    }
    return true;
}

// Reached through the click gate of the buttons (cmdButton_Click), which keeps a second
// command out while this one runs.
void FrmAskPrice::ApprovalCommand() {
    if (!controller_ || !ctx_.clsAccountBase || !ctx_.MYgclsFlowModule) return;
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    // A bill ticked void leaves the workflow alone; so does an operator who may not change
    // the bill, however the command reached the window.
    if (ui.Check(check::kVoid).Value() != 0 || !ApprovalAllowed()) return;

    // A changed bill is saved first; a new bill without changes has nothing to submit.
    bool justSaved = false;
    if (c.blnIsChanged) {
        c.SaveInputCtr();
        if (!SaveBill()) return;
        c.blnIsChanged = false;
        justSaved = true;
    } else if (c.lngNowID == 0) {
        return;
    }
    const long id = c.lngNowID;
    switch (ui.Status()) {
        case status::kSubmitted:
        case status::kApproved:
            // An order generated from the bill keeps its approval: the command ends here.
            if (c.blnHaveDoneToPurchaseOrder(id)) {
                c.ShowMsgOther(form_.hWnd(), kOrderRefusal, msgflag::kOkExclamation, kCancelTitle);
                return;
            }
            CancelFlow(id);
            break;
        case status::kNone:
        case status::kEnded:
            if (SubmitToFlow(id)) {
                c.SetCurrentEditor(nullptr);
                const auto& label = ui.Memo(memo::kStatus);
                const int px = static_cast<int>(c.px()), py = static_cast<int>(c.py());
                form_.Invalidate(qv::ui::Rect{label.Left() - 3 * px, label.Top() - 3 * py,
                                              label.Left() + label.Width() + 3 * px,
                                              label.Top() + label.Height() + 3 * py});
                if (justSaved) ShowAOldBill(id);
            }
            break;
        default:
            break;
    }
    RefreshApprovalState();
}

bool FrmAskPrice::SubmitToFlow(long lngID) {
    db::Connection& conn = ctx_.clsAccountBase->AccountConnection();
    try {
        db::Transaction tx(conn);
        if (!StillAsAsked(lngID)) return false;
        if (!ctx_.MYgclsFlowModule->blnSubmitFlow(&form_, lngID, kAskPriceReceiptType, 0))
            return false;
        tx.Commit();
        return true;
    } catch (const std::runtime_error& e) {
        controller_->ShowMsgOther(form_.hWnd(), e.what(), msgflag::kOkExclamation, "申请审批");
        return false;
    }
}

bool FrmAskPrice::CancelFlow(long lngID) {
    CAskPrice& c = *controller_;
    db::Connection& conn = ctx_.clsAccountBase->AccountConnection();
    std::string message;
    try {
        db::Transaction tx(conn);
        // Another workstation may have moved the bill or generated an order meanwhile.
        if (!StillAsAsked(lngID, kOrderRefusal, kCancelTitle)) return false;
        std::string out1, out2;
        ctx_.MYgclsFlowModule->strCancelFlow(lngID, kAskPriceReceiptType, 0, true, out1, out2,
                                             message);
        if (text::Trim(message).empty()) {
            tx.Commit();
            auto& button = Ui().Button(button::kApproval);
            button.SetEnabled(ApprovalAllowed());
            button.SetCaption("申请审批(&S)");
            return true;
        }
    } catch (const std::runtime_error& e) {
        message = e.what();
    }
    c.ShowMsgOther(form_.hWnd(), message, msgflag::kOkExclamation, kCancelTitle);
    return false;
}

void FrmAskPrice::RefreshApprovalState() {
    if (!controller_) return;
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    long state = ui.Status();
    std::string text;
    c.RefConfCondition(c.lngNowID, state, text);
    if (c.lngNowID > 0) bytStoredStatus = static_cast<int>(state);
    ShowConfirmState(static_cast<int>(state));
    const bool own =
        ctx_.clsAccountBase && ui.MakerId() == ctx_.clsAccountBase->CurrentOperator().lngOperatorID;
    ui.ConfirmInfo().SetEnabled(own && c.EditAllowed());
    UpdateMainEditMenu();
    ApplyVoidBoxRule();
    c.SetcmdButtonEnabled(button::kSelectSources, state != status::kApproved);
}

void FrmAskPrice::ConfirmInfoClick() {
    if (!controller_ || !ctx_.MYgclsFlow) return;
    if (Ui().Check(check::kVoid).Value() != 0 || controller_->lngNowID <= 0) return;
    long id = controller_->lngNowID, type = kAskPriceReceiptType, reserved = 0;
    ctx_.MYgclsFlow->ShowFlowInfo(id, type, reserved);
}

}  // namespace qv

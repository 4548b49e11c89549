// Leaving a bill: the save-on-close prompt, saving, and the save and close buttons.
#include "platform/text/DateText.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"

namespace qv {

// Frees the number proposed for a new bill that is left unsaved. Only a number this window
// proposed is given back: after a stored bill the window holds that bill's number, which
// moving on to a new bill must not free for others.
void FrmAskPrice::ReleaseProposal() {
    // Returns without giving anything back when the bill is stored (lngNowID is not 0), when no
    // number was proposed, or when a service is missing.
    if (!controller_ || controller_->lngNowID != 0 || !blnNumberProposed || !ctx_.clsBusinessPub ||
        !ctx_.clsAccountBase)
        return;
    // The flag is cleared before the release is tried, so a second call (from the close prompt
    // after a failed release, say) gives nothing back twice.
    blnNumberProposed = false;
    auto& pub = *ctx_.clsBusinessPub;
    const long number = text::TextToLng(pub.strReceiptNumber(strNewReceiptNO));
    // A bill number whose number part reads as 0 holds nothing to give back.
    if (number == 0) return;
    // The period is the one recorded with the proposal, not the period of the date now shown. The
    // prefix is cut to 6 characters as on every other use of the number book.
    pub.ReleaseReceiptNO(intProposedYear, bytProposedPeriod, Ui().ReceiptType(),
                         text::Utf8Left(pub.strReceiptPrefix(strNewReceiptNO), 6), number, 0,
                         ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID);
}

// Returns true when the window may close and false to keep it open with the operator's input.
bool FrmAskPrice::AskSaveOnClose() {
    if (!controller_) return true;
    CAskPrice& c = *controller_;
    // An unchanged bill may be left; a new one gives its proposed number back.
    if (!c.blnIsChanged) {
        // A release that fails must not keep the window from closing, so its failure is ignored.
        shell::IgnoreFailure([&] { ReleaseProposal(); });
        return true;
    }
    // A changed bill: save it?
    const std::string number = Ui().Field(field::kBillNo).Caption();
    const int answer = c.ShowMsg("“" + number + "”号产品询价单的内容已经被修改，是否需要保存？",
                                 msgflag::kYesNoCancelQuestion, "修改单据");
    // Yes saves and closes only if the save succeeds. Cancel stays. Any other answer drops the
    // changes.
    if (answer == answer::kYes) {
        // A save that fails, or raises, keeps the bill and the operator's input.
        bool saved = false;
        // SaveInputCtr runs before SaveBill, in the same order as SaveAndClose uses. A failure of
        // either leaves saved false.
        shell::IgnoreFailure([&] {
            c.SaveInputCtr();
            saved = SaveBill();
        });
        if (saved) c.blnIsChanged = false;
        return saved;
    }
    // Cancel keeps the window open and puts the focus back on the execution button.
    if (answer == answer::kCancel) {
        shell::IgnoreFailure([&] { Ui().Button(button::kExecution).SetFocus(); });
        return false;
    }
    // No: the changes are dropped and a proposed number is given back. Clearing the flag stops a
    // second prompt for the same bill.
    shell::IgnoreFailure([&] { ReleaseProposal(); });
    c.blnIsChanged = false;
    return true;
}

void FrmAskPrice::ShowSaveMessage(const std::string& strText, const std::string& strTitle) {
    controller_->ShowMsgOther(form_.hWnd(), strText, msgflag::kOkExclamation, strTitle);
}

// Returns true at once for an unchanged bill. Otherwise it checks, then writes through InsertBill
// or UpdateBill, each of which shows its own messages.
bool FrmAskPrice::SaveBill() {
    if (!controller_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return false;
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    if (!c.blnIsChanged) return true;
    shell::clsRight* rights = ctx_.clsAccountBase->GetclsRight();
    if (!rights || !rights->blnHasRight(right::kEdit)) {
        c.ShowMsgOther(form_.hWnd(), "没有该单据的编辑权限无法保存单据!", msgflag::kOkOnly,
                       "单据保存");
        return false;
    }
    // A bill in the approval flow leaves it: asked while submitted, silently when ended. The
    // flow is cleared inside the save's transaction.
    clearFlowOnSave_ = false;
    if (ui.Status() == status::kSubmitted) {
        if (c.ShowMsgOther(form_.hWnd(),
                           "该单据正在进行审批，修改单据之后将自动清除已通过的审核流程，需要重新"
                           "申请审核，是否继续？",
                           msgflag::kYesNoQuestion, "单据保存") != answer::kYes)
            return false;
        clearFlowOnSave_ = true;
    } else if (ui.Status() == status::kEnded) {
        clearFlowOnSave_ = true;
    }
    auto* wait = ctx_.clsBaseClass ? &ctx_.clsBaseClass->WaitWindow() : nullptr;
    if (wait && form_.Visible()) wait->PleaseWait("正在保存单据，请稍候…… ");
    // Runs on every way out, including an exception: the flow flag is reset, the wait window is
    // closed and the mouse pointer is restored.
    shell::OnExit done([&] {
        clearFlowOnSave_ = false;
        if (wait) shell::IgnoreFailure([&] { wait->Unload(); });
        form_.SetMousePointer(0);
    });

    // Declared outside the try, so the catch can show the reason a check had already set.
    std::string reason;
    int region = 0, index = 0;
    try {
        if (!SaveChecks(reason, region, index)) {
            // The wait window is closed before the message is shown. The exit guard closes it
            // again and ignores any failure.
            if (wait) shell::IgnoreFailure([&] { wait->Unload(); });
            ShowSaveMessage(reason.empty() ? "存盘失败！" : reason + "不能存盘！", "保存单据");
            PlaceCursorAfterRefusal(region, index);
            return false;
        }
        // Empty rows go only after the checks pass, so a refused save leaves the grid as the
        // operator typed it.
        RemoveEmptyLines();
        const bool stored = c.lngNowID != 0;
        const bool written = stored ? UpdateBill(c.lngNowID) : InsertBill();
        if (!written) {
            // A failed insert must leave no id behind, or the next save would try to update a bill
            // that does not exist.
            if (!stored) c.lngNowID = 0;
            return false;
        }
        auto& voidBox = ui.Check(check::kVoid);
        // Once a void is stored the box is locked. For a stored bill that is always the case; for
        // a new bill only when the box was visible and enabled.
        if (voidBox.Value() != 0 && (stored || (voidBox.Visible() && voidBox.Enabled())))
            voidBox.SetEnabled(false);
        return true;
    } catch (const std::runtime_error&) {
        if (wait) shell::IgnoreFailure([&] { wait->Unload(); });
        ShowSaveMessage(reason.empty() ? "存盘失败！" : reason + "不能存盘！", "保存单据");
        return false;
    }
}

// The checks run in order, and the first failure sets the reason and the place to put the cursor.
// The place defaults to the bill number field.
bool FrmAskPrice::SaveChecks(std::string& strReason, int& intRegion, int& intIndex) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    auto& pub = *ctx_.clsBusinessPub;
    intRegion = region::kField;
    intIndex = field::kBillNo;
    if (ui.TemplateId() == 0) {
        strReason = "模板为空";
        intRegion = region::kHead;
        intIndex = head::kTemplate;
        return false;
    }
    const std::string number = ui.Field(field::kBillNo).Caption();
    if (text::Trim(number).empty()) {
        strReason = "单据号为空";
        return false;
    }
    const std::string date = ui.Field(field::kDate).Caption();
    // PeriodClosed returns -1 for a closed period, 1 for a date before the account start and 2 for
    // a date after its end. Only 0 lets the save go on.
    switch (c.PeriodClosed(date, pub.lngModuleOfReceipt(kAskPriceReceiptType))) {
        case -1:
            strReason = "不能在已结账期间内！";
            intIndex = field::kDate;
            return false;
        case 1:
            strReason = "不能小于账套启用日期！";
            intIndex = field::kDate;
            return false;
        case 2:
            strReason = "不能大于账套结束日期！";
            intIndex = field::kDate;
            return false;
        default:
            break;
    }
    if (text::TextToLng(pub.strReceiptNumber(number)) == 0) {
        strReason = "单据号为0";
        return false;
    }
    // The number belongs to a bill other than this one (lngNowID is excluded). GetNextNO moves
    // this bill to the next free number, or the save stops.
    if (pub.blnReceiptNoExists(date, kAskPriceReceiptType, number, c.lngNowID, 0)) {
        // Another bill has the number: the next free one is taken, else the save stops.
        if (!c.GetNextNO()) {
            strReason = "单据号重复";
            return false;
        }
    } else {
        const std::string typed = text::LTrim(number);
        // A nonzero answer stops the save with an empty reason, so SaveBill shows only "存盘失败！".
        if (c.CheckNumberOrder(
                &form_, date, kAskPriceReceiptType, text::Utf8Left(pub.strReceiptPrefix(typed), 6),
                text::TextToLng(pub.strReceiptNumber(typed)), c.lngNowID, true, 0) != 0)
            return false;
    }
    if (!text::IsDate(date)) {
        strReason = "制单日非法";
        intIndex = field::kDate;
        return false;
    }
    auto& grid = ui.Grid();
    // At least one row below the fixed rows must carry a nonzero item id, or the bill has no lines
    // to save.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (text::TextToLng(grid.TextMatrix(r, gridcol::kItemId)) != 0) return true;
    strReason = "表体数据不足";
    intIndex = field::kPartnerText;
    return false;
}

void FrmAskPrice::PlaceCursorAfterRefusal(int intRegion, int intIndex) {
    if (intRegion == region::kHead)
        controller_->Head_Click(intIndex, false);
    else
        controller_->Field_Click(intIndex, false);
}

void FrmAskPrice::RemoveEmptyLines() {
    auto& grid = Ui().Grid();
    // The loop walks from the bottom up, so removing a row never shifts a row still to be visited.
    // RemoveItemInfo keeps the controller's per-row data in step with the grid.
    for (int r = grid.Rows() - 1; r >= grid.FixedRows(); --r) {
        if (text::TextToLng(grid.TextMatrix(r, gridcol::kItemId)) != 0) continue;
        grid.RemoveItem(r);
        controller_->RemoveItemInfo(r);
    }
}

void FrmAskPrice::SaveAndClose() {
    // blnCommandBusy stops a second click from starting a second save while the first is running.
    // The exit guard clears it on every return.
    if (blnCommandBusy || !controller_) return;
    blnCommandBusy = true;
    shell::OnExit idle([this] { blnCommandBusy = false; });
    CAskPrice& c = *controller_;
    c.SaveInputCtr();
    // The region and index are set to the save button before the save runs.
    c.bytRegion = region::kButton;
    c.bytIndex = button::kSave;
    // The window stays open when the save fails or is refused.
    if (SaveBill()) form_.Unload();
}

void FrmAskPrice::CloseWithoutSaving() {
    if (!controller_) return;
    // With the flag cleared, AskSaveOnClose takes its unchanged path: it gives a proposed number
    // back instead of asking.
    controller_->blnIsChanged = false;
    form_.Unload();
}

}  // namespace qv

// Deleting the stored bill shown in the window (the bill menu's delete and the host's
// EditDel): its refusals and questions, the delete in one transaction that checks again what
// was asked about, then the next bill or a new one.
#include "platform/db/Connection.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace {

constexpr const char* kDeleteTitle = "删除单据";
constexpr const char* kOrderRefusal = "本张询价单单据已生成了采购订单，不能删除或作废！";

}  // namespace

void FrmAskPrice::DeleteShownBill() {
    if (blnCommandBusy || !controller_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    CAskPrice& c = *controller_;
    // A new bill is never deleted from the window: there is nothing stored to delete.
    if (c.lngNowID <= 0) return;
    blnCommandBusy = true;
    shell::OnExit idle([this] { blnCommandBusy = false; });
    BillControls& ui = Ui();
    const long hwnd = form_.hWnd();
    const auto ask = [&](const std::string& text, int flags, const char* title) {
        return c.ShowMsgOther(hwnd, text, flags, title);
    };
    const int state = ui.Status();
    if (state == status::kApproved) {
        ask("该单据已经审批，不能删除！", msgflag::kOkOnly, "单据删除");
        return;
    }
    if (state == status::kSubmitted &&
        ask("该单据正在进行审批，删除单据之后将自动清除已通过的审核流程，是否继续？",
            msgflag::kYesNoQuestion, "单据保存") != answer::kYes)
        return;
    const std::string caption = ui.Title().Caption();
    if (c.blnIsPrinted()) {
        if (!ctx_.clsRight || !ctx_.clsRight->blnHasRight(right::kDeletePrinted)) {
            ask("本张" + caption + "已经打印，你没有删除该单据的权限！",
                msgflag::kOkExclamationNoDefault, kDeleteTitle);
            return;
        }
        if (ask("本张" + caption + "已经打印，您确实要删除吗？", msgflag::kYesNoQuestion,
                kDeleteTitle) != answer::kYes)
            return;
    }
    if (c.blnHaveDoneToPurchaseOrder(c.lngNowID)) {
        ask(kOrderRefusal, msgflag::kOkExclamation, kDeleteTitle);
        return;
    }
    if (c.PeriodClosed(ui.Field(field::kDate).Caption(),
                       ctx_.clsBusinessPub->lngModuleOfReceipt(kAskPriceReceiptType)) != 0) {
        ask("本张询价单已经结账，不能删除！", msgflag::kExclamation, kDeleteTitle);
        return;
    }
    if (ask("您确实要删除本张询价单的全部分录吗？", msgflag::kYesNoQuestion, kDeleteTitle) !=
        answer::kYes)
        return;
    if (!DeleteStoredBill(c.lngNowID)) return;

    if (ctx_.clsSys)
        shell::IgnoreFailure([&] { ctx_.clsSys->SendNotice(hwnd, kNoticeBillWritten); });
    c.blnIsChanged = false;
    blnCommandBusy = false;
    ShowNextBill();
}

bool FrmAskPrice::DeleteStoredBill(long lngID) {
    CAskPrice& c = *controller_;
    db::Connection& conn = ctx_.clsAccountBase->AccountConnection();
    const auto say = [&](const std::string& text, int flags, const std::string& title) {
        c.ShowMsgOther(form_.hWnd(), text, flags, title);
    };
    try {
        db::Transaction tx(conn);
        // What the questions were about still holds: the bill, its status, no live order.
        if (!StillAsAsked(lngID, kOrderRefusal, kDeleteTitle)) return false;
        // The bill's approval records go with it, whatever its status.
        if (ctx_.MYgclsFlowModule &&
            !ctx_.MYgclsFlowModule->blnClearFlow(lngID, kAskPriceReceiptType, 0))
            throw std::runtime_error("blnClearFlow");
        conn.Execute("DELETE FROM AskPriceDetail WHERE lngAskPriceID = $1", {db::Id(lngID)});
        if (conn.Execute("DELETE FROM AskPrice WHERE lngAskPriceID = $1", {db::Id(lngID)}) == 0) {
            SayStoreChanged();
            return false;
        }
        // The bill's number is free again unless another bill carries it.
        if (!ReleaseIfFree(strNewReceiptNO, NewReceiptDate, lngID))
            throw std::runtime_error("ReleaseReceiptNO");
        tx.Commit();
        return true;
    } catch (const std::runtime_error& e) {
        say(std::string(e.what()) + ",删除询价表失败！", msgflag::kOkOnly, "");
        return false;
    }
}

void FrmAskPrice::MoveOnFromListChange(bool blnByVoid) {
    if (!controller_) return;
    CAskPrice& c = *controller_;
    // What the window held of the bill is gone or void now: nothing is left to save.
    c.blnIsChanged = false;
    if (blnByVoid)
        ShowAOldBill(c.lngNowID);
    else
        ShowNextBill();
}

}  // namespace qv

// Deleting and voiding a stored bill through a controller (the host's list).
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Form.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/FrmAskPrice.h"

namespace qv {

// Uses the shown window's handle when there is one. Otherwise it creates the controller's own
// FrmAskPrice on the first call and keeps it in ownWindow_, so later calls reuse it and message
// boxes have a form to attach to.
long CAskPrice::WindowHandle() {
    if (frm_) return frm_->hWnd();
    if (!ownWindow_) ownWindow_ = std::make_unique<FrmAskPrice>(ctx_);
    return ownWindow_->hWnd();
}

// Writes nothing to lngConfirmTag or strConfirmText for id 0, with no account object, or when no
// row is found, so callers must preset both. Delete passes 0 and an empty text, which means "not
// approved".
void CAskPrice::RefConfCondition(long lngClsbillID, long& lngConfirmTag,
                                 std::string& strConfirmText) {
    if (lngClsbillID == 0 || !ctx_.clsAccountBase) return;
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT bytStatus FROM AskPrice WHERE lngAskPriceID = $1", {db::Id(lngClsbillID)});
    if (rs.Empty()) return;
    lngConfirmTag = static_cast<long>(rs.GetLong("bytStatus", 0));
    if (ctx_.clsBusinessPub)
        strConfirmText = ctx_.clsBusinessPub->strConfirmText(static_cast<int>(lngConfirmTag));
}

// Counts a purchase-order line only when it points at a detail line of this bill and its order
// header exists and is not void. The WHERE on o.blnIsVoid drops lines the LEFT JOIN left without a
// header, and LIMIT 1 stops at the first match.
bool CAskPrice::blnHaveDoneToPurchaseOrder(long lngAskPriceID) {
    if (!ctx_.clsAccountBase) return false;
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT d.lngPurchaseOrderID FROM PurchaseOrderDetail d "
        "LEFT JOIN PurchaseOrder o ON o.lngPurchaseOrderID = d.lngPurchaseOrderID "
        "WHERE o.blnIsVoid = 0 AND d.lngAskPriceDetailID IN "
        "(SELECT lngAskPriceDetailID FROM AskPriceDetail WHERE lngAskPriceID = $1) LIMIT 1",
        {db::Id(lngAskPriceID)});
    return !rs.Empty();
}

bool CAskPrice::Delete(long lngActivityID, bool blnByVoid, long hwnd) {
    if (!ctx_.clsAccountBase || !ctx_.clsBaseClass) return false;
    // A zero handle falls back to WindowHandle, so every box below has an owner form even when the
    // host passes none.
    if (hwnd == 0) hwnd = WindowHandle();
    auto* window = dynamic_cast<qv::ui::Form*>(qv::ui::Window::FromHandle(hwnd));
    auto& tools = ctx_.clsBaseClass->BaseTools();
    auto box = [&](const std::string& text, int flags, const std::string& title) {
        return tools.HostMsgBox(window, text, flags, title);
    };
    // w is the verb, void or delete, placed into the refusal texts, one title and the failure
    // message, so one path serves both operations.
    const std::string w = blnByVoid ? "作废" : "删除";
    db::Connection& conn = ctx_.clsAccountBase->AccountConnection();

    // Maker and void state.
    const db::ResultSet owner =
        conn.Query("SELECT lngOperatorID, blnIsVoid FROM AskPrice WHERE lngAskPriceID = $1",
                   {db::Id(lngActivityID)});
    // A missing row means the bill has gone since the list was drawn, so the operator is asked to
    // refresh.
    if (owner.Empty()) {
        box("列表的数据已被修改，请重新刷新后再进行操作！", msgflag::kOkOnly, "提示信息");
        return false;
    }
    // A missing maker column reads as 0. Such a row then counts as someone else's, unless the
    // current operator's id is also 0.
    const bool own =
        owner.GetLong("lngOperatorID", 0) == ctx_.clsAccountBase->CurrentOperator().lngOperatorID;
    // This is kept, together with owner and state, to be compared again inside the transaction.
    const bool voided = owner.GetLong("blnIsVoid", 0) == 1;

    // Only the maker.
    if (!own) {
        box("不能" + w + "由他人制作的单据！", msgflag::kOkOnly, "删除单据");
        return false;
    }
    // Not an approved bill.
    long state = 0;
    std::string stateText;
    // state stays 0 when RefConfCondition finds nothing, so such a bill passes the approval check.
    RefConfCondition(lngActivityID, state, stateText);
    if (state == status::kApproved) {
        box("不能" + w + "已经审批的单据！", msgflag::kExclamation, w + "单据");
        return false;
    }
    // Not the bill this controller is editing, unless the operator insists.
    if (lngNowID == lngActivityID &&
        box("您不能删除当前正在编辑询价单！", msgflag::kYesNoQuestionNoDefault, "提示信息") !=
            answer::kYes)
        return false;
    // Not a bill purchase orders were generated from.
    if (blnHaveDoneToPurchaseOrder(lngActivityID)) {
        box("本张询价单单据已生成了采购订单，不能删除或作废！", msgflag::kExclamation, "取消审批");
        return false;
    }
    // Confirmation; voiding a void bill does nothing.
    std::string question;
    // Voiding a bill that is already void ends quietly with false. Deleting a void bill is allowed
    // but asks with its own wording.
    if (blnByVoid) {
        if (voided) return false;
        question = "本张询价单作废后将不能取消作废，您确实要作废吗？";
    } else {
        question = voided ? "您确实要删除本张已作废的询价单吗？" : "您确实要删除本张询价单吗？";
    }
    // Any answer except yes leaves the bill untouched.
    if (box(question, msgflag::kYesNoQuestionNoDefault, "提示信息") != answer::kYes) return false;

    // One transaction that checks again what was asked about (another workstation may have
    // approved the bill or generated an order meanwhile), then clears the workflow and voids
    // or removes the bill with its lines. The host hears of it only after the commit.
    std::string failure;
    // Every early return and every exception inside this block leaves the transaction uncommitted.
    try {
        db::Transaction tx(conn);
        const db::ResultSet now = conn.Query(
            "SELECT lngOperatorID, blnIsVoid, bytStatus FROM AskPrice WHERE lngAskPriceID = $1",
            {db::Id(lngActivityID)});
        // The bill is read again under the transaction. It must still exist, with the same maker,
        // void flag and status as first read, and still have no live purchase order. Any
        // difference means another workstation changed it, and nothing is written.
        if (now.Empty() || now.GetLong("lngOperatorID", 0) != owner.GetLong("lngOperatorID", 0) ||
            (now.GetLong("blnIsVoid", 0) == 1) != voided || now.GetLong("bytStatus", 0) != state ||
            blnHaveDoneToPurchaseOrder(lngActivityID)) {
            box("列表的数据已被修改，请重新刷新后再进行操作！", msgflag::kOkOnly, "提示信息");
            return false;
        }
        // Without a flow module, clearing the workflow counts as done. Otherwise its result
        // decides whether the bill is touched at all.
        bool ok = !ctx_.MYgclsFlowModule ||
                  ctx_.MYgclsFlowModule->blnClearFlow(lngActivityID, kAskPriceReceiptType, 0);
        // Voiding keeps the lines and the header row. It only marks the bill void and resets
        // bytStatus to 0.
        if (ok && blnByVoid) {
            ok = ctx_.clsAccountBase->ExecuteSQL(
                "UPDATE AskPrice SET blnIsVoid = 1, bytStatus = 0 WHERE lngAskPriceID = $1",
                {db::Id(lngActivityID)});
        } else if (ok) {
            // Lines go before the header. The && skips the header delete when the lines' delete
            // reports failure.
            ok = ctx_.clsAccountBase->ExecuteSQL(
                     "DELETE FROM AskPriceDetail WHERE lngAskPriceID = $1",
                     {db::Id(lngActivityID)}) &&
                 ctx_.clsAccountBase->ExecuteSQL("DELETE FROM AskPrice WHERE lngAskPriceID = $1",
                                                 {db::Id(lngActivityID)});
        }
        if (ok) {
            // The notice goes out only after the commit. A failing SendNotice is ignored, so a
            // committed change still returns true.
            tx.Commit();
            if (ctx_.clsSys)
                shell::IgnoreFailure([&] { ctx_.clsSys->SendNotice(hwnd, kNoticeBillWritten); });
            return true;
        }
        // When ExecuteSQL left no error text, the message names blnClearFlow as the failed step.
        failure = ctx_.clsAccountBase->strLastError();
        if (failure.empty()) failure = "blnClearFlow";
    } catch (const std::runtime_error& e) {
        // Query and transaction errors land here with their own text. The uncommitted transaction
        // has already been undone by this point.
        failure = e.what();
    }
    // Rolled back (the scope did it); the operator hears why.
    box(failure + "," + w + "询价表失败！", msgflag::kOkOnly, "");
    return false;
}

}  // namespace qv

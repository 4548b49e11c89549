/*
 * Decides whether a stored quotation may be printed, from one query of its maker, printed flag,
 * status and template. It refuses, in turn, a missing bill, a bill the operator may not see, a
 * printed bill without the reprint right, and an unapproved bill without its right. A preview
 * stops after the visibility check.
 */
#include "host/PrintPermission.h"

#include "host/PrintedBill.h"

namespace qv::host {

namespace {
constexpr long kQuotation = 119;
constexpr int kApproved = 2;
}  // namespace

bool MaySeeBill(HostSession& session, shell::clsBusinessPub& pub, shell::clsRight& right,
                long lngBillID, long lngMakerID) {
    const bool own = lngMakerID == session.op.lngOperatorID;
    // Seeing a bill made by someone else needs right 1317, and in both cases the bill-level check
    // through blnMayViewBill must also pass.
    return (own || right.blnHasRight(kRightQueryOthers)) &&
           pub.blnMayViewBill(kQuotation, lngBillID);
}

PrintPermission CheckPrintPermission(HostSession& session, shell::clsBusinessPub& pub,
                                     shell::clsRight& right, long lngBillID, bool blnPrintPrinted,
                                     bool blnPreview) {
    PrintPermission p;
    const db::ResultSet rs = session.conn.Query(
        "SELECT lngOperatorID, blnIsPrinted, bytStatus, lngTemplateID FROM AskPrice "
        "WHERE lngAskPriceID = $1",
        {db::Value{static_cast<std::int64_t>(lngBillID)}});
    if (rs.Empty()) {
        p.strRefusal = kBillGone;
        return p;
    }
    long templateId = static_cast<long>(rs.GetLong("lngTemplateID"));
    std::string message;
    pub.blnCheckTemplate(kQuotation, templateId, message);
    p.strTitleWord = TemplateTitle(session.conn, templateId);

    if (!MaySeeBill(session, pub, right, lngBillID,
                    static_cast<long>(rs.GetLong("lngOperatorID")))) {
        p.strRefusal = kNotVisible;
        return p;
    }
    if (blnPreview) return p;

    if (rs.GetLong("blnIsPrinted") != 0) {
        if (!blnPrintPrinted) {
            p.strRefusal = "本张" + p.strTitleWord + "已经打印，没有再打印权限,不能再打印！";
            p.intRefusalFlags = 8496;
            return p;
        }
        // The approval check below still runs, so a refusal can be set together with this
        // question.
        p.strQuestion = "本张" + p.strTitleWord + "已经打印，您确实要打印吗？";
    }
    if (rs.GetLong("bytStatus") != kApproved && !right.blnHasRight(kRightPrintUnapproved)) {
        p.strRefusal = "无打印未审批单据的权限，不能打印！";
        p.strRefusalTitle = "提示";
    }
    return p;
}

}  // namespace qv::host

/*
 * Runs the bill approval workflow in the database. Status and SetStatus read and write the bill's
 * bytStatus in the table that FindBillTable names for the receipt type, while AddRecord and
 * RemoveRecords append and delete the bill's FlowRecord rows. Submit, cancel, clear and decide
 * each open a transaction, check the stored status first, then write records and status, and
 * commit only at the end. An early return therefore leaves nothing written. HostFlow reads the
 * same records, joined with operator names, to list a bill's steps, and logs each request to show
 * them.
 */
#include "host/HostFlow.h"

#include "host/BillTables.h"
#include "host/TableIds.h"
#include "platform/db/DbError.h"
#include "platform/text/TextConvert.h"

namespace qv::host {

namespace {

// Widens a long to the 64-bit integer the query parameters take.
std::int64_t I(long v) {
    return static_cast<std::int64_t>(v);
}

// The decision texts by status: 1 for the submission, 2 for approval, 3 for refusal. Any other
// status, 0 for instance, gives an empty text.
const char* DecisionText(int bytStatus) {
    switch (bytStatus) {
        case 1:
            return "提交审批";
        case 2:
            return "同意";
        case 3:
            return "不同意";
        default:
            return "";
    }
}

}  // namespace

// Gives -1 both when the receipt type has no bill table and when no bill row has the ID, and
// otherwise the stored bytStatus.
int HostFlowModule::Status(long lngBillID, long lngReceiptTypeID) {
    const BillTable* bt = FindBillTable(lngReceiptTypeID);
    if (!bt) return -1;
    auto rs = s_.conn.Query(
        std::string("SELECT bytStatus FROM ") + bt->table + " WHERE " + bt->idColumn + " = $1",
        {I(lngBillID)});
    return rs.Empty() ? -1 : static_cast<int>(rs.GetLong(0));
}

// True only if the receipt type has a bill table and the update touched at least one row, so an
// unknown type or bill ID gives false.
bool HostFlowModule::SetStatus(long lngBillID, long lngReceiptTypeID, int bytStatus) {
    const BillTable* bt = FindBillTable(lngReceiptTypeID);
    return bt && s_.conn.Execute(std::string("UPDATE ") + bt->table + " SET bytStatus = $1 WHERE " +
                                     bt->idColumn + " = $2",
                                 {std::int64_t{bytStatus}, I(lngBillID)}) > 0;
}

// Numbers the bill's steps one past the highest stored. With no records the COALESCE gives 0, so
// the first is step 1; with steps 1 and 2 stored, the next is 3.
void HostFlowModule::AddRecord(long lngBillID, long lngReceiptTypeID, int bytStatus,
                               const std::string& note) {
    const auto step = s_.conn.QueryLong(
        "SELECT COALESCE(MAX(intStep), 0) FROM FlowRecord WHERE lngReceiptTypeID = $1"
        " AND lngBillID = $2",
        {I(lngReceiptTypeID), I(lngBillID)});
    // The record takes a fresh FlowRecord ID, the current operator and the calendar's current
    // date.
    s_.conn.Execute(
        "INSERT INTO FlowRecord (lngFlowRecordID, lngReceiptTypeID, lngBillID, intStep,"
        " bytStatus, lngOperatorID, strDate, strNote) VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
        {I(NewTableID(s_.conn, "FlowRecord")), I(lngReceiptTypeID), I(lngBillID), step + 1,
         std::int64_t{bytStatus}, I(s_.op.lngOperatorID), calendar_.strCurrentDate(),
         text::NonEmpty(note)});
}

// Deletes every step of the bill, so the next submission starts numbering again at 1.
void HostFlowModule::RemoveRecords(long lngBillID, long lngReceiptTypeID) {
    s_.conn.Execute("DELETE FROM FlowRecord WHERE lngReceiptTypeID = $1 AND lngBillID = $2",
                    {I(lngReceiptTypeID), I(lngBillID)});
}

bool HostFlowModule::blnSubmitFlow(qv::ui::Form*, long lngBillID, long lngReceiptTypeID, long) {
    try {
        db::Transaction tx(s_.conn);
        const int status = Status(lngBillID, lngReceiptTypeID);
        // Only a bill out of the flow (0) or refused (3) may be submitted. For example 3
        // resubmits, while 1, 2 and the unknown -1 give false.
        if (status != 0 && status != 3) return false;
        AddRecord(lngBillID, lngReceiptTypeID, 1, DecisionText(1));
        // The record is already added; returning here before Commit leaves it uncommitted along
        // with the status.
        if (!SetStatus(lngBillID, lngReceiptTypeID, 1)) return false;
        tx.Commit();
        return true;
    } catch (const db::DbError&) {
        return false;  // the scope rolled back
    }
}

bool HostFlowModule::strCancelFlow(long lngBillID, long lngReceiptTypeID, long, bool,
                                   std::string& strOut1, std::string& strOut2,
                                   std::string& strMessage) {
    // The outputs are cleared first so every path, the successful one included, leaves them empty
    // unless a message is set.
    strOut1.clear();
    strOut2.clear();
    strMessage.clear();
    try {
        db::Transaction tx(s_.conn);
        const int status = Status(lngBillID, lngReceiptTypeID);
        // Both a pending submission (1) and an approved bill (2) can be cancelled; 0, 3 and
        // unknown bills get the message.
        if (status != 1 && status != 2) {
            strMessage = "该单据不在审批流程中，不能取消！";
            return false;
        }
        RemoveRecords(lngBillID, lngReceiptTypeID);
        SetStatus(lngBillID, lngReceiptTypeID, 0);
        const BillTable* bt = FindBillTable(lngReceiptTypeID);
        // Only tables with a remark column have their remark reset, and it is set to a single
        // space.
        if (*bt->remarkColumn)
            s_.conn.Execute(std::string("UPDATE ") + bt->table + " SET " + bt->remarkColumn +
                                " = ' ' WHERE " + bt->idColumn + " = $1",
                            {I(lngBillID)});
        tx.Commit();
        return true;
    } catch (const db::DbError& e) {
        // A database failure hands its own text to the caller as the message.
        strMessage = e.Text();
        return false;
    }
}

// Removes the bill's records but leaves its bytStatus as it is.
bool HostFlowModule::blnClearFlow(long lngBillID, long lngReceiptTypeID, long) {
    try {
        db::Transaction tx(s_.conn);
        RemoveRecords(lngBillID, lngReceiptTypeID);
        tx.Commit();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

// Checks run in order: the receipt type must have a bill table, then the operator needs the type's
// approval right, and only then is the bill itself read.
std::string HostFlowModule::Decide(long lngBillID, long lngReceiptTypeID, bool blnApprove,
                                   const std::string& strRemark) {
    const BillTable* bt = FindBillTable(lngReceiptTypeID);
    if (!bt) return "该类单据没有审批流程！";
    const long approveRight = static_cast<long>(
        s_.conn.QueryLong("SELECT lngApproveRightID FROM ReceiptType WHERE lngReceiptTypeID = $1",
                          {I(lngReceiptTypeID)}));
    // A receipt type whose approval right ID is 0 can be decided by no one.
    if (approveRight == 0 ||
        s_.conn.QueryLong(
            "SELECT COUNT(*) FROM OperatorRight WHERE lngOperatorID = $1 AND lngRightID = $2",
            {I(s_.op.lngOperatorID), I(approveRight)}) == 0)
        return "你没有审批该类单据的权限！";
    const int status = blnApprove ? 2 : 3;
    // The remark fits its columns (255 characters, never a split character).
    const std::string remark = text::NonEmpty(text::Utf8Left(text::Trim(strRemark), 255));
    // The transaction opens only after the permission checks. The bill's checks follow inside it,
    // and their early returns leave it uncommitted.
    db::Transaction tx(s_.conn);
    const db::ResultSet bill = s_.conn.Query(std::string("SELECT lngOperatorID, bytStatus FROM ") +
                                                 bt->table + " WHERE " + bt->idColumn + " = $1",
                                             {I(lngBillID)});
    if (bill.Empty()) return "该张单据已不存在！";
    // Someone other than the bill's maker must decide.
    if (bill.GetLong("lngOperatorID", 0) == s_.op.lngOperatorID) return "不能审批自己制作的单据！";
    // Only a submitted bill (status 1) can be decided, so a second decision on the same bill is
    // refused.
    if (bill.GetLong("bytStatus", 0) != 1) return "该单据不在审批中，不能审批！";
    // The decision's record carries the remark as its note, which Steps later shows as the step's
    // remark.
    AddRecord(lngBillID, lngReceiptTypeID, status, remark);
    SetStatus(lngBillID, lngReceiptTypeID, status);
    if (*bt->remarkColumn)
        s_.conn.Execute(std::string("UPDATE ") + bt->table + " SET " + bt->remarkColumn +
                            " = $1 WHERE " + bt->idColumn + " = $2",
                        {remark, I(lngBillID)});
    tx.Commit();
    return "";
}

// LEFT JOIN keeps a step in the list even when its operator row is gone, and the steps come out
// ordered by step number.
std::vector<FlowStep> HostFlow::Steps(long lngBillID, long lngReceiptTypeID) {
    std::vector<FlowStep> steps;
    s_.conn.QueryEach(
        "SELECT f.intStep, o.strOperatorName, f.strDate, f.bytStatus, f.strNote"
        " FROM FlowRecord f LEFT JOIN Operator o ON o.lngOperatorID = f.lngOperatorID"
        " WHERE f.lngReceiptTypeID = $1 AND f.lngBillID = $2 ORDER BY f.intStep",
        {I(lngReceiptTypeID), I(lngBillID)}, [&](const db::Row& row) {
            // The decision is rebuilt from the stored status through DecisionText, and the name
            // and note are trimmed.
            steps.push_back({static_cast<int>(row.GetLong(0)), text::Trim(row.GetText(1)),
                             row.GetText(2), DecisionText(static_cast<int>(row.GetLong(3))),
                             text::Trim(row.GetText(4))});
        });
    return steps;
}

// Logs a line such as "ShowFlowInfo 15 3" for bill 15 of type 3, then passes the steps to OnShown
// if a handler is set; the reference parameters are left unchanged.
void HostFlow::ShowFlowInfo(long& lngBillID, long& lngReceiptTypeID, long&) {
    log_.Add("ShowFlowInfo " + std::to_string(lngBillID) + " " + std::to_string(lngReceiptTypeID));
    FlowInfoShown shown{lngBillID, lngReceiptTypeID, Steps(lngBillID, lngReceiptTypeID)};
    if (OnShown) OnShown(shown);
}

}  // namespace qv::host

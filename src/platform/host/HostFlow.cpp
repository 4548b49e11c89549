/*
 * Runs the bill approval workflow against the bill's own table, found by receipt type, and the
 * FlowRecord log. Status and SetStatus read and write the bill's bytStatus, and AddRecord appends
 * a numbered step. Submit, decide and cancel check the current status first, then change the log
 * and the status inside one transaction that commits both together.
 */
#include "platform/host/HostFlow.h"

#include "platform/db/DbError.h"
#include "platform/host/BillTables.h"
#include "platform/host/TableIds.h"
#include "platform/text/TextConvert.h"

namespace qv::host {

namespace {

// Widens the host's long ids to the engine's integer type for binding.
std::int64_t I(long v) {
    return static_cast<std::int64_t>(v);
}

}  // namespace

int HostFlowModule::Status(long lngBillID, long lngReceiptTypeID) {
    const BillTable* bt = FindBillTable(lngReceiptTypeID);
    if (!bt) return -1;
    auto rs = s_.conn.Query(
        std::string("SELECT bytStatus FROM ") + bt->table + " WHERE " + bt->idColumn + " = $1",
        {I(lngBillID)});
    // -1 covers both an unknown receipt type and a bill with no row.
    return rs.Empty() ? -1 : static_cast<int>(rs.GetLong(0));
}

bool HostFlowModule::SetStatus(long lngBillID, long lngReceiptTypeID, int bytStatus) {
    const BillTable* bt = FindBillTable(lngReceiptTypeID);
    // True only when a row was updated; false for an unknown receipt type or a missing bill.
    return bt && s_.conn.Execute(std::string("UPDATE ") + bt->table + " SET bytStatus = $1 WHERE " +
                                     bt->idColumn + " = $2",
                                 {std::int64_t{bytStatus}, I(lngBillID)}) > 0;
}

void HostFlowModule::AddRecord(long lngBillID, long lngReceiptTypeID, int bytStatus,
                               const std::string& note) {
    // Steps are numbered per bill and receipt type. With records at steps 1 and 2 the next is 3;
    // with none, COALESCE gives 0, so the first step is 1.
    const auto step = s_.conn.QueryLong(
        "SELECT COALESCE(MAX(intStep), 0) FROM FlowRecord WHERE lngReceiptTypeID = $1"
        " AND lngBillID = $2",
        {I(lngReceiptTypeID), I(lngBillID)});
    // The date comes from the period calendar and the operator from the session.
    s_.conn.Execute(
        "INSERT INTO FlowRecord (lngFlowRecordID, lngReceiptTypeID, lngBillID, intStep,"
        " bytStatus, lngOperatorID, strDate, strNote) VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
        {I(NewTableID(s_.conn, "FlowRecord")), I(lngReceiptTypeID), I(lngBillID), step + 1,
         std::int64_t{bytStatus}, I(s_.op.lngOperatorID), calendar_.strCurrentDate(),
         text::NonEmpty(note)});
}

bool HostFlowModule::blnSubmitFlow(qv::ui::Form*, long lngBillID, long lngReceiptTypeID, long) {
    const int status = Status(lngBillID, lngReceiptTypeID);
    // Only a bill never submitted (0) or refused (3) may be submitted; the -1 of an unknown bill
    // fails here too.
    if (status != 0 && status != 3) return false;
    db::Transaction tx(s_.conn);
    try {
        AddRecord(lngBillID, lngReceiptTypeID, 1, "提交审批");
        SetStatus(lngBillID, lngReceiptTypeID, 1);
        tx.Commit();
        return true;
    } catch (const db::DbError&) {
        tx.Rollback();
        return false;
    }
}

bool HostFlowModule::strCancelFlow(long lngBillID, long lngReceiptTypeID, long, bool,
                                   std::string& strOut1, std::string& strOut2,
                                   std::string& strMessage) {
    // The out strings are cleared on entry. On failure, strMessage holds either the not-in-flow
    // message or the engine's error text.
    strOut1.clear();
    strOut2.clear();
    strMessage.clear();
    const int status = Status(lngBillID, lngReceiptTypeID);
    if (status != 1 && status != 2) {
        strMessage = "该单据不在审批流程中，不能取消！";
        return false;
    }
    db::Transaction tx(s_.conn);
    try {
        // Every step of the bill is deleted before the status returns to 0, so a later submission
        // starts again at step 1.
        s_.conn.Execute("DELETE FROM FlowRecord WHERE lngReceiptTypeID = $1 AND lngBillID = $2",
                        {I(lngReceiptTypeID), I(lngBillID)});
        SetStatus(lngBillID, lngReceiptTypeID, 0);
        tx.Commit();
        return true;
    } catch (const db::DbError& e) {
        tx.Rollback();
        strMessage = e.Text();
        return false;
    }
}

bool HostFlowModule::blnClearFlow(long lngBillID, long lngReceiptTypeID, long) {
    // Deletes the log whatever the status and leaves bytStatus untouched.
    db::Transaction tx(s_.conn);
    try {
        s_.conn.Execute("DELETE FROM FlowRecord WHERE lngReceiptTypeID = $1 AND lngBillID = $2",
                        {I(lngReceiptTypeID), I(lngBillID)});
        tx.Commit();
        return true;
    } catch (const db::DbError&) {
        tx.Rollback();
        return false;
    }
}

bool HostFlowModule::Decide(long lngBillID, long lngReceiptTypeID, bool blnApprove,
                            const std::string& strNote) {
    if (Status(lngBillID, lngReceiptTypeID) != 1) return false;
    // Approve writes 2 and refuse writes 3, both to the new record and to the bill.
    const int status = blnApprove ? 2 : 3;
    db::Transaction tx(s_.conn);
    AddRecord(lngBillID, lngReceiptTypeID, status, strNote);
    SetStatus(lngBillID, lngReceiptTypeID, status);
    tx.Commit();
    return true;
}

}  // namespace qv::host

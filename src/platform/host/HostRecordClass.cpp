/*
 * Builds the SQL and parameters behind each reference list, chosen by lookup type, and handles
 * adding, editing and removing records for the host. Special types are matched first, and any
 * other type falls back to its lookup table's id, code and name columns. Add and edit go through
 * the dialog function when one is set. Delete marks the row inactive inside a transaction.
 */
#include "platform/host/HostRecordClass.h"

#include <string>

#include "platform/db/DbError.h"
#include "platform/host/LookupTypes.h"

namespace qv::host {

namespace {

std::int64_t I(long v) {
    return static_cast<std::int64_t>(v);
}

// The custom item (0 to 5) a lookup type stands for; -1 for other types.
int CustomNo(long referType) {
    // Type 20 is item 0, and types 12 to 16 map to items 1 to 5, so 14 gives 3.
    if (referType == 20) return 0;
    if (referType >= 12 && referType <= 16) return static_cast<int>(referType - 11);
    return -1;
}

}  // namespace

shell::ReferQuery HostRecordClass::GetReferQuery(long lngReferType,
                                                 const shell::ReferFilter& filter) {
    shell::ReferQuery q;
    // $1 is the customer and $2 the operator. A customer id of 0 or less, or a customer flagged
    // blnIsAllItem, lets every active item through. An operator with no kind-8 data rights sees
    // all items.
    if (lngReferType == -19 || lngReferType == 8 || lngReferType == 33) {
        q.strSQL =
            "SELECT lngItemID, strItemCode, strItemName, strItemStyle, lngUnitID FROM Item"
            " WHERE blnIsInActive = 0"
            " AND ($1 <= 0 OR EXISTS (SELECT 1 FROM Customer WHERE lngCustomerID = $1"
            " AND blnIsAllItem = 1) OR lngItemID IN (SELECT lngItemID FROM CustomerAssignItem"
            " WHERE lngCustomerID = $1))"
            " AND (NOT EXISTS (SELECT 1 FROM OperatorDataRight WHERE lngOperatorID = $2"
            " AND intKind = 8) OR lngItemID IN (SELECT lngRecordID FROM OperatorDataRight"
            " WHERE lngOperatorID = $2 AND intKind = 8))"
            " ORDER BY strItemCode";
        q.params = {I(filter.lngCustomerID), I(s_.op.lngOperatorID)};
        return q;
    }
    if (lngReferType == 3 || lngReferType == 55) {
        q.strSQL =
            "SELECT lngEmployeeID, strEmployeeCode, strEmployeeName FROM Employee"
            " WHERE blnIsInActive = 0 AND ($1 <= 0 OR lngDepartmentID = $1)"
            " ORDER BY strEmployeeCode";
        q.params = {I(filter.lngFilterID)};
        return q;
    }
    if (lngReferType == 21) {
        q.strSQL =
            "SELECT lngTemplateID, strTemplateCode, strTemplateName FROM Template"
            " WHERE ($1 <= 0 OR lngReceiptTypeID = $1) ORDER BY strTemplateCode";
        // A zero lngFilterID falls back to the receipt type, so filter 0 with receipt type 5 lists
        // type 5's templates. With both zero, every template is listed.
        q.params = {I(filter.lngFilterID ? filter.lngFilterID : filter.lngReceiptTypeID)};
        return q;
    }
    if (lngReferType == 24) {
        q.strSQL =
            "SELECT lngCustomerAddressID, strCustomerAddressCode, strCustomerAddressName,"
            " strAddress, lngCustomerAddressID AS lngID FROM CustomerAddress"
            " WHERE lngCustomerID = $1 ORDER BY strCustomerAddressCode";
        // There is no $1 <= 0 escape here, so with both ids zero only addresses stored under
        // customer 0 match.
        q.params = {I(filter.lngCustomerID ? filter.lngCustomerID : filter.lngFilterID)};
        return q;
    }
    if (lngReferType == 28) {
        // The code column is a blank literal, and units sort by factor, then by id.
        q.strSQL =
            "SELECT lngUnitID, ' ' AS strCode, strUnitName, dblFactor FROM ItemUnit"
            " WHERE blnIsInActive = 0 AND lngItemID = $1 ORDER BY dblFactor, lngUnitID";
        q.params = {I(filter.lngItemID)};
        return q;
    }
    if (const int k = CustomNo(lngReferType); k >= 0) {
        // The item number is pasted into column and table names, so item 3 reads blnIsAllCustom3
        // and ItemAssignCustom3.
        const std::string n = std::to_string(k);
        const LookupTable* t = FindLookup(lngReferType);
        q.strSQL = std::string("SELECT lngCustomID, strCustomCode, strCustomName FROM ") +
                   t->table +
                   " WHERE blnIsInActive = 0 AND blnIsDetail = 1 AND ($1 <= 0"
                   " OR EXISTS (SELECT 1 FROM Item WHERE lngItemID = $1 AND blnIsAllCustom" +
                   n + " = 1) OR lngCustomID IN (SELECT lngCustomID FROM ItemAssignCustom" + n +
                   " WHERE lngItemID = $1)) ORDER BY strCustomCode";
        q.params = {I(filter.lngItemID)};
        return q;
    }
    if (lngReferType == 10) {
        q.strSQL =
            "SELECT lngPositionID, strPositionCode, strPositionName FROM Position"
            " WHERE blnIsInActive = 0 AND blnIsDetail = 1 ORDER BY strPositionCode";
        // Has no parameters: every active leaf position is listed whatever the filter.
        return q;
    }
    const LookupTable* t = FindLookup(lngReferType);
    // An unknown type returns an empty query.
    if (!t) return q;
    // A lookup without a code column gets a blank literal, used both as the column and as the sort
    // key.
    const std::string code = *t->codeColumn ? t->codeColumn : "' '";
    q.strSQL = std::string("SELECT ") + t->idColumn + ", " + code + ", " + t->nameColumn +
               " FROM " + t->table + (t->hasInactive ? " WHERE blnIsInActive = 0" : "") +
               " ORDER BY " + code;
    return q;
}

bool HostRecordClass::blnAddRecord(long lngReferType, const std::string& strText, long, long,
                                   long& lngNewID) {
    log_.Add("blnAddRecord " + std::to_string(lngReferType) + " " + strText);
    // Zeroed first so that a cancelled or absent dialog reports no new record. The customer and
    // receipt type arguments are not used.
    lngNewID = 0;
    return dialog_ ? dialog_(lngReferType, 0, strText, lngNewID) : false;
}

bool HostRecordClass::blnEditRecord(long lngReferType, long lngID) {
    log_.Add("blnEditRecord " + std::to_string(lngReferType) + " " + std::to_string(lngID));
    long unused = 0;
    return dialog_ ? dialog_(lngReferType, lngID, "", unused) : false;
}

bool HostRecordClass::blnDeleteRecord(long lngReferType, long lngID) {
    const LookupTable* t = FindLookup(lngReferType);
    // Only tables with an inactive flag can have records removed, and only for positive ids.
    if (!t || !t->hasInactive || lngID <= 0) return false;
    db::Transaction tx(s_.conn);
    try {
        const auto n = s_.conn.Execute(std::string("UPDATE ") + t->table +
                                           " SET blnIsInActive = 1 WHERE " + t->idColumn + " = $1",
                                       {I(lngID)});
        tx.Commit();
        // False when no row had that id, though the transaction still commits.
        return n > 0;
    } catch (const db::DbError&) {
        tx.Rollback();
        return false;
    }
}

void HostRecordClass::RecordChanged(long lngReferType, long lngID) {
    log_.Add("RecordChanged " + std::to_string(lngReferType) + " " + std::to_string(lngID));
}

shell::ReferQuery HostRecordClass::GetFlexibleQuery(long lngOrganizationID, long) {
    // Organization 0 marks accounts shared by all organizations. The operator argument is not
    // used.
    return {
        "SELECT strFlexibleID, strFlexibleName FROM FlexibleAccount"
        " WHERE lngOrganizationID IN (0, $1) AND blnIsInActive = 0 ORDER BY strFlexibleID",
        {I(lngOrganizationID)}};
}

}  // namespace qv::host

/*
 * Serves the reference editors' master records from the host's database. GetReferQuery builds the
 * SQL and bound parameters of each list, with its own queries for items, employees, templates,
 * addresses, units, custom values and positions, and a generic one from the lookup table
 * otherwise. Adding and editing go to a dialog function when one is set, else to the queued
 * answers, whose saves WriteRecord writes inside a transaction. Deleting only marks a record
 * inactive.
 */
#include "host/HostRecordClass.h"

#include <string>

#include "host/LookupTypes.h"
#include "host/TableIds.h"
#include "platform/db/DbError.h"
#include "platform/text/TextConvert.h"

namespace qv::host {

namespace {

// Widens the ids to the 64-bit integer type the parameters are bound as.
std::int64_t I(long v) {
    return static_cast<std::int64_t>(v);
}

// The flexible-accounting codes (the flexible-input control's records).
constexpr long kFlexibleCodes = -4;

// A record's code and name, then a number and, when above 0, another ($1 to $4).
db::Params RecordParams(const std::string& code, const std::string& name, std::int64_t number,
                        std::int64_t owner = 0) {
    db::Params params;
    params.reserve(4);
    params.emplace_back(code);
    params.emplace_back(name);
    params.emplace_back(number);
    // Leaving the owner out at 0 or below keeps the parameter count matching SQL that has no $4.
    if (owner > 0) params.emplace_back(owner);
    return params;
}

// The custom item (0 to 5) a lookup type stands for; -1 for other types.
int CustomNo(long referType) {
    if (referType == 20) return 0;
    // Types 12 to 16 map to items 1 to 5; 14, for example, gives 3, which picks blnIsAllCustom3
    // and ItemAssignCustom3 below.
    if (referType >= 12 && referType <= 16) return static_cast<int>(referType - 11);
    return -1;
}

}  // namespace

shell::ReferQuery HostRecordClass::GetReferQuery(long lngReferType,
                                                 const shell::ReferFilter& filter) {
    shell::ReferQuery q;
    // A $1 of 0 or below drops the partner filter, and an operator with no kind-8 data rights sees
    // every active item.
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
        // The filter id wins over the receipt type; with both at 0 every template is listed.
        q.params = {I(filter.lngFilterID ? filter.lngFilterID : filter.lngReceiptTypeID)};
        return q;
    }
    if (lngReferType == 24) {
        q.strSQL =
            "SELECT lngCustomerAddressID, strCustomerAddressCode, strCustomerAddressName,"
            " strAddress, lngCustomerAddressID AS lngID FROM CustomerAddress"
            " WHERE lngCustomerID = $1 ORDER BY strCustomerAddressCode";
        // This query has no '$1 <= 0' escape, so it lists only the rows whose lngCustomerID equals
        // the bound id.
        q.params = {I(filter.lngCustomerID ? filter.lngCustomerID : filter.lngFilterID)};
        return q;
    }
    if (lngReferType == 28) {
        // Units have no code, so a blank literal fills the code column.
        q.strSQL =
            "SELECT lngUnitID, ' ' AS strCode, strUnitName, dblFactor FROM ItemUnit"
            " WHERE blnIsInActive = 0 AND lngItemID = $1 ORDER BY dblFactor, lngUnitID";
        q.params = {I(filter.lngItemID)};
        return q;
    }
    if (const int k = CustomNo(lngReferType); k >= 0) {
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
        // Leaves, each with what the stock bills hold there of the line's item, in the line's
        // unit; then the position's id again (the list's fifth column).
        q.strSQL =
            "SELECT P.lngPositionID, P.strPositionCode AS strKey, P.strPositionCode,"
            " P.strPositionName,"
            " COALESCE((SELECT SUM(D.dblQuantity) FROM ItemActivityDetail D"
            " JOIN ItemActivity A ON A.lngActivityID = D.lngActivityID"
            " WHERE A.blnIsVoid = 0 AND D.lngPositionID = P.lngPositionID AND D.lngItemID = $1),"
            " 0) / COALESCE((SELECT dblFactor FROM ItemUnit WHERE lngUnitID = $2"
            " AND lngItemID = $1 AND dblFactor > 0), 1) AS dblQuantity,"
            " P.lngPositionID AS lngID"
            " FROM Position P WHERE P.blnIsInActive = 0 AND P.blnIsDetail = 1"
            " ORDER BY P.strPositionCode";
        // The summed quantity is divided by the unit's factor, or by 1 when the unit is not this
        // item's or its factor is not above 0: 120 held with factor 12 shows 10.
        q.params = {I(filter.lngItemID), I(filter.lngUnitID)};
        return q;
    }
    const LookupTable* t = FindLookup(lngReferType);
    // A type with no lookup table gets an empty query.
    if (!t) return q;
    // A table with no code column gets a blank literal, which also serves as the sort key.
    const std::string code = *t->codeColumn ? t->codeColumn : "' '";
    q.strSQL = std::string("SELECT ") + t->idColumn + ", " + code + ", " + t->nameColumn +
               " FROM " + t->table + (t->hasInactive ? " WHERE blnIsInActive = 0" : "") +
               " ORDER BY " + code;
    return q;
}

bool HostRecordClass::blnAddRecord(long lngReferType, const std::string& strText,
                                   long lngCustomerID, long lngReceiptTypeID, long& lngNewID) {
    log_.Add("blnAddRecord " + std::to_string(lngReferType) + " " + strText);
    // Cleared first, so a cancelled or failed add reports 0.
    lngNewID = 0;
    // A set dialog answers alone and is not given the partner or the receipt type.
    if (dialog_) return dialog_(lngReferType, 0, strText, lngNewID);
    return AnswerDialog(lngReferType, 0, lngCustomerID, lngReceiptTypeID, lngNewID);
}

bool HostRecordClass::blnEditRecord(long lngReferType, long lngID) {
    log_.Add("blnEditRecord " + std::to_string(lngReferType) + " " + std::to_string(lngID));
    long saved = 0;
    if (dialog_) return dialog_(lngReferType, lngID, "", saved);
    // Only the queued path refuses an id of 0 or below; a set dialog receives it as given.
    if (lngID <= 0) return false;
    return AnswerDialog(lngReferType, lngID, 0, 0, saved);
}

bool HostRecordClass::AnswerDialog(long lngReferType, long lngID, long lngCustomerID,
                                   long lngReceiptTypeID, long& lngSavedID) {
    RecordDialogShown shown{lngReferType, lngID, {}, 0};
    // An empty queue leaves the default answer with blnSave false, so the dialog counts as
    // cancelled and nothing is written.
    if (!answers_.empty()) {
        shown.answer = std::move(answers_.front());
        answers_.pop_front();
    }
    bool saved = false;
    if (shown.answer.blnSave)
        saved = WriteRecord(lngReferType, lngID, shown.answer, lngCustomerID, lngReceiptTypeID,
                            shown.lngSavedID);
    lngSavedID = shown.lngSavedID;
    // Observers are told of every dialog, including cancelled and failed ones.
    if (OnDialogShown) OnDialogShown(shown);
    return saved;
}

bool HostRecordClass::WriteRecord(long lngReferType, long lngID, const RecordAnswer& answer,
                                  long lngCustomerID, long lngReceiptTypeID, long& lngSavedID) {
    lngSavedID = 0;
    const std::string code = text::Trim(answer.strCode);
    const std::string name = text::Trim(answer.strName);
    // Both the trimmed code and the trimmed name are required; blank ones save nothing.
    if (code.empty() || name.empty()) return false;
    // The flexible codes are keyed by their code.
    if (lngReferType == kFlexibleCodes) {
        // Flexible codes can only be added; editing one fails.
        if (lngID != 0) return false;
        try {
            s_.conn.Execute(
                "INSERT INTO FlexibleAccount (strFlexibleID, strFlexibleName, lngOrganizationID)"
                " VALUES ($1, $2, $3)",
                RecordParams(code, name, I(s_.org.lngOrganizationID)));
        } catch (const db::DbError&) {
            return false;
        }
        // They have no numeric id, so 1 only marks the save.
        lngSavedID = 1;
        return true;
    }
    const LookupTable* t = FindLookup(lngReferType);
    // Units and rates are kept with their item and currency, not from a list.
    if (!t || !*t->codeColumn || lngReferType == 18) return false;
    // Identifiers come from the lookup table; every value is bound.
    const std::string table = t->table;
    // The update or insert and its owner check run in one transaction, which is rolled back on
    // every failing path.
    db::Transaction tx(s_.conn);
    try {
        if (lngID > 0) {
            const auto n =
                s_.conn.Execute("UPDATE " + table + " SET " + t->codeColumn + " = $1, " +
                                    t->nameColumn + " = $2 WHERE " + t->idColumn + " = $3",
                                RecordParams(code, name, I(lngID)));
            // No row has this id, so nothing was saved.
            if (n == 0) {
                tx.Rollback();
                return false;
            }
            lngSavedID = lngID;
        } else {
            const long id = NewTableID(s_.conn, table);
            std::string columns =
                std::string(t->idColumn) + ", " + t->codeColumn + ", " + t->nameColumn;
            // RecordParams binds code, name and id as $1 to $3, so the id column, listed first,
            // takes $3.
            std::string values = "$3, $1, $2";
            // A delivery address belongs to its partner, a template to its receipt type.
            const char* owner = lngReferType == 24   ? "lngCustomerID"
                                : lngReferType == 21 ? "lngReceiptTypeID"
                                                     : nullptr;
            const long ownerId = !owner ? 0 : lngReferType == 24 ? lngCustomerID : lngReceiptTypeID;
            if (owner) {
                // A new address or template needs an owner above 0; RecordParams would also drop
                // an owner of 0 and leave $4 unbound.
                if (ownerId <= 0) {
                    tx.Rollback();
                    return false;
                }
                columns += std::string(", ") + owner;
                values += ", $4";
            }
            const db::Params params = RecordParams(code, name, I(id), I(ownerId));
            s_.conn.Execute("INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")",
                            params);
            lngSavedID = id;
        }
        tx.Commit();
        return true;
    } catch (const db::DbError&) {
        // A database error undoes the write and reports no saved id.
        tx.Rollback();
        lngSavedID = 0;
        return false;
    }
}

bool HostRecordClass::blnDeleteRecord(long lngReferType, long lngID) {
    const LookupTable* t = FindLookup(lngReferType);
    // Only tables with an inactive flag can be deleted, and only ids above 0.
    if (!t || !t->hasInactive || lngID <= 0) return false;
    db::Transaction tx(s_.conn);
    try {
        const auto n = s_.conn.Execute(std::string("UPDATE ") + t->table +
                                           " SET blnIsInActive = 1 WHERE " + t->idColumn + " = $1",
                                       {I(lngID)});
        tx.Commit();
        // 0 rows updated means no record had that id.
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
    // Codes of organization 0 are listed together with the given organization's; the operator id
    // is not used.
    return {
        "SELECT strFlexibleID, strFlexibleName FROM FlexibleAccount"
        " WHERE lngOrganizationID IN (0, $1) AND blnIsInActive = 0 ORDER BY strFlexibleID",
        {I(lngOrganizationID)}};
}

}  // namespace qv::host

#pragma once
// Where the bills of each receipt type are stored: the header table and its columns, so that
// the host's numbering, navigation and workflow work for every kind of bill alike.
namespace qv::host {

struct BillTable {
    long lngReceiptTypeID = 0;
    const char* table = "";  // header table: intYear, bytPeriod, strReceiptNo,
                             // lngReceiptNo, strDate, lngOrganizationID, lngOperatorID,
                             // bytStatus, blnIsVoid
    const char* idColumn = "";
    const char* detailTable = "";   // lines with lngItemID, "" when not read by the host
    bool sharedByTypes = false;     // the table holds several receipt types (lngReceiptTypeID)
    const char* remarkColumn = "";  // the approver's remark, "" when the bill keeps none
};

// nullptr for receipt types whose bills the host does not know.
const BillTable* FindBillTable(long lngReceiptTypeID);

}  // namespace qv::host

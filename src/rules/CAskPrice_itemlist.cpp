// The item reference list the item column offers (refInput(1)): the items the host lets the
// bill's partner, department and staff use, and the entries that maintain items.
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/ReferenceList.h"
#include "shell/BillConstants.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/LookupRows.h"

namespace qv {

namespace {

// Code, name and style make the text of a chosen item; the unit follows as a list cell.
constexpr std::size_t kNamedColumns = 3;

// List column widths in twips (column 5, the unit, is kept but not shown).
constexpr struct {
    int col;
    int width;
} kListWidths[] = {{2, 1900}, {3, 3700}, {4, 1500}, {5, 0}};

}  // namespace

void CAskPrice::AddReferOfItem(bool bForce) {
    if (!frm_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub || !ctx_.clsRecordClass ||
        Columns.size() <= gridcol::kItem)
        return;
    const std::pair<long, long> staff{getFieldID(field::kDepartment), getFieldID(field::kEmployee)};
    if (!bForce && itemReferFor_ == staff) return;
    itemReferFor_ = staff;

    qv::ui::ReferenceList& list = Ui().Lookup(1);
    const long referType = Columns[gridcol::kItem].lngReferType;
    list.SetTag(std::to_string(ctx_.clsBusinessPub->lngReferCode(referType)));
    list.SetColumnSetting("1,2,3,4,5");

    shell::ReferFilter filter;
    filter.lngCustomerID = Ui().PartnerId();
    filter.lngDepartmentID = staff.first;
    filter.lngEmployeeID = staff.second;
    filter.lngReceiptTypeID = kAskPriceReceiptType;
    const shell::ReferQuery query = ctx_.clsRecordClass->GetReferQuery(lookup::kBillItems, filter);
    list.SetQueryText(query.strSQL);
    const db::ResultSet rs =
        ctx_.clsAccountBase->AccountConnection().Query(query.strSQL, query.params);
    list.SetColumnNames(editing::LookupColumnNames(rs));
    list.SetRows(editing::LookupRows(rs, kNamedColumns));
    for (const char* entry : {qv::ui::kEntryNew, qv::ui::kEntryEdit, qv::ui::kEntryDelete})
        list.AddFixedEntry(entry);

    if (list.SecondMode() == 1) {
        list.SetSecondMode(0);
        list.SetMode(0);
    }
    for (const auto& [col, width] : kListWidths) list.SetColWidth(col, width);
}

}  // namespace qv

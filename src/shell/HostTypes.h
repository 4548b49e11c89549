#pragma once
// Plain values that the host's services hand to the component and take from it.
#include <array>
#include <string>

#include "platform/db/Value.h"

namespace qv::shell {

// The signed-in operator.
struct OperatorInfo {
    long lngOperatorID = 0;
    std::string strOperatorCode;
    std::string strOperatorName;
};

// The operator's organization. Without blnIsEntry no bill may be entered or changed in it.
struct OrganizationInfo {
    long lngOrganizationID = 0;
    std::string strOrganizationCode;
    std::string strOrganizationName;
    bool blnIsEntry = false;
};

// The account set's two numbering switches.
struct AccountOptionSet {
    bool blnAutoReceiptNo = false;        // numbers are given, the number field is read-only
    bool blnCheckReceiptNoOrder = false;  // numbers must rise with the bill dates
};

// One accounting period: its year, number and first and last day ("yyyy-mm-dd").
struct AccountPeriodInfo {
    int intYear = 0;
    int bytPeriod = 0;
    std::string strStartDate;
    std::string strEndDate;
};

// The colours and sizes the host hands out for a bill window and its template.
using BillLook = std::array<long, 10>;

// What the host knows about an item, kept per grid row by the component.
struct ItemInfo {
    long lngItemID = 0;
    std::string strCostMethod = "1";
    long lngMinUnitID = 0;      // the unit of the smallest factor: the base unit
    long lngDefaultUnitID = 0;  // the unit a purchase line starts with
    long lngStockUnitID = 0;
    long lngPositionID = 0;
    long lngTaxID = 0;
    std::array<long, 6> lngCustomID{};
    std::array<std::string, 6> strCustomName;  // code, a blank and name; empty for none
    double dblRetailPrice = 0;
    double dblSalePrice = 0;
    double dblPurchasePrice = 0;
    double dblPlanPrice = 0;
    double dblDefaultPrice = 0;  // per base unit, tax included: what a new line takes
    int bytCalcTax = 0;          // 1 selects the alternative tax arithmetic
};

// The six amounts the host's price calculation also gives (quantity × price, after discount).
struct PriceAmounts {
    double dblAmount = 0;          // without tax, bill currency
    double dblTaxAmount = 0;       // tax, bill currency
    double dblAmountTax = 0;       // with tax, bill currency
    double dblLocalAmount = 0;     // without tax, base currency
    double dblLocalTaxAmount = 0;  // tax, base currency
    double dblLocalAmountTax = 0;  // with tax, base currency
};

// A query the component runs as it is: every value bound to $1, $2, ….
struct ReferQuery {
    std::string strSQL;
    db::Params params;
};

// What a reference list is narrowed by; the fields a lookup type does not use are ignored.
struct ReferFilter {
    long lngFilterID = 0;  // parent record: the department for employees, the receipt type for
                           // templates, the partner for delivery addresses
    long lngOption = 0;
    long lngCustomerID = 0;
    long lngDepartmentID = 0;
    long lngEmployeeID = 0;
    long lngReceiptTypeID = 0;
    long lngItemID = 0;  // units and custom values allowed for this item
    long lngUnitID = 0;
    std::array<long, 6> lngCustomID{};
};

// A rectangle in twips (drawing coordinates) or pixels (clip rectangles), as the call says.
struct HostRect {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
};

// An entry of the host's menus.
struct HostMenuItem {
    std::string strCaption;
    bool blnEnabled = true;
    bool blnVisible = true;
    bool blnChecked = false;
    bool blnSeparator = false;
};

}  // namespace qv::shell

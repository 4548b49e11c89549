#pragma once
// The quotation's header as the bill window shows it, for the execution-status window: the
// partner, the number, the date, and the payment terms, currency, department and employee.
#include <string>

namespace qv::ui {
class Form;
}

namespace qv::sourcing {

struct QuotationHeader {
    std::string strPartner;     // the head box lblHead(1)
    std::string strReceiptNo;   // field 2
    std::string strDate;        // field 3
    std::string strTerms;       // field 15
    std::string strCurrency;    // field 12
    std::string strDepartment;  // field 6
    std::string strEmployee;    // field 5
};

// Reads the header from the bill window's face.
QuotationHeader ReadQuotationHeader(qv::ui::Form& billWindow);

// What the bill window says about itself: its title (lblCaption) and whether the void box
// chkPrint(1) is ticked.
std::string BillCaption(qv::ui::Form& billWindow);
bool BillVoidTicked(qv::ui::Form& billWindow);

}  // namespace qv::sourcing

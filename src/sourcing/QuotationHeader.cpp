#include "sourcing/QuotationHeader.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace qv::sourcing {

namespace {

using qv::ui::Label;

// Header fields of the bill window by index.
namespace field {
constexpr int kReceiptNo = 2;
constexpr int kDate = 3;
constexpr int kEmployee = 5;
constexpr int kDepartment = 6;
constexpr int kCurrency = 12;
constexpr int kTerms = 15;
}  // namespace field
constexpr int kPartnerBox = 1;
constexpr int kVoidBox = 1;

std::string FieldText(qv::ui::Form& f, int index) {
    auto values = f.Array<Label>("lblField");
    return values.Exists(index) ? values(index).Caption() : std::string();
}

}  // namespace

QuotationHeader ReadQuotationHeader(qv::ui::Form& billWindow) {
    qv::ui::Form& f = billWindow;
    QuotationHeader h;
    h.strPartner = f.Array<Label>("lblHead")(kPartnerBox).Caption();
    h.strReceiptNo = FieldText(f, field::kReceiptNo);
    h.strDate = FieldText(f, field::kDate);
    h.strTerms = FieldText(f, field::kTerms);
    h.strCurrency = FieldText(f, field::kCurrency);
    h.strDepartment = FieldText(f, field::kDepartment);
    h.strEmployee = FieldText(f, field::kEmployee);
    return h;
}

std::string BillCaption(qv::ui::Form& billWindow) {
    return billWindow.Get<Label>("lblCaption").Caption();
}

bool BillVoidTicked(qv::ui::Form& billWindow) {
    return billWindow.Array<qv::ui::CheckBox>("chkPrint")(kVoidBox).Value() != 0;
}

}  // namespace qv::sourcing

/*
 * Reads a bill window's controls into a `QuotationHeader`. The partner comes from the head label
 * array; the bill number, date, terms, currency, department and employee come from the field label
 * array by index. It also gives the window title's caption and whether the void check box is
 * ticked.
 */
#include "sourcing/QuotationHeader.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "window/BillControls.h"

namespace qv::sourcing {

namespace {

using qv::ui::Label;

std::string FieldText(qv::ui::Form& f, int index) {
    auto values = f.Array<Label>(ctl::kField);
    // A field whose label is not loaded reads as an empty string.
    return values.Exists(index) ? values(index).Caption() : std::string();
}

}  // namespace

QuotationHeader ReadQuotationHeader(qv::ui::Form& billWindow) {
    qv::ui::Form& f = billWindow;
    QuotationHeader h;
    h.strPartner = f.Array<Label>(ctl::kHead)(head::kPartner).Caption();
    h.strReceiptNo = FieldText(f, field::kBillNo);
    h.strDate = FieldText(f, field::kDate);
    h.strTerms = FieldText(f, field::kTerm);
    h.strCurrency = FieldText(f, field::kCurrency);
    h.strDepartment = FieldText(f, field::kDepartment);
    h.strEmployee = FieldText(f, field::kEmployee);
    return h;
}

std::string BillCaption(qv::ui::Form& billWindow) {
    return billWindow.Get<Label>(ctl::kTitle).Caption();
}

bool BillVoidTicked(qv::ui::Form& billWindow) {
    // Any nonzero check box value counts as ticked.
    return billWindow.Array<qv::ui::CheckBox>(ctl::kCheck)(check::kVoid).Value() != 0;
}

}  // namespace qv::sourcing

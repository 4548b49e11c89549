// Committing into the head boxes and the header and footer fields, with the rules that follow a
// new value: the partner's defaults, the template, the currency's rate, a bill date in another
// period, the due date and the staff member of another department.
//
// A rule runs only when the value really changed: committing the value a place already holds
// (the operator passed through it) leaves the rest of the bill as it is, a rate typed over the
// currency's or an address chosen after the partner's included.
#include <string>

#include "platform/db/Connection.h"
#include "platform/text/DateText.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReferenceList.h"
#include "shell/BillConstants.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using qv::ui::Label;

constexpr int kMaxReceiptNumber = 9999;
constexpr int kPrefixLength = 6;

// Code and name of a master record as the fields show them; "" when there is none.
std::string CodeAndName(shell::clsBusinessPub& pub, long lngReferType, long lngID) {
    std::string code, name;
    if (lngID <= 0 || !pub.GetCodeName(lngReferType, lngID, code, name)) return "";
    return code + " " + name;
}

}  // namespace

// ---- head boxes ---------------------------------------------------------------------------------

void CAskPrice::CommitHead() {
    BillControls& ui = Ui();
    if (!ctx_.clsBusinessPub) return;
    auto& pub = *ctx_.clsBusinessPub;
    Label& box = ui.Head(bytIndex);
    switch (bytIndex) {
        case head::kPartner: {
            const long partner = ChosenID();
            const long before = ui.PartnerId();
            ui.SetPartnerId(partner);
            if (partner != before) {
                TakePartnerDefaults(partner);
                // Every line shows the new partner's own code and name of its item.
                auto& grid = ui.Grid();
                BeginLineLookups();
                shell::OnExit done([this] { EndLineLookups(); });
                for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
                    WriteClientItemInfo(text::TextToLng(grid.TextMatrix(r, gridcol::kItemId)),
                                        partner, r);
            }
            // The box's new text puts the partner's name into field 0.
            box.SetCaption(TextOfCtrInput());
            return;
        }
        case head::kTemplate: {
            pub.SaveFormLayout(frm_, window::kLayoutKind, true);
            auto& list = ui.Lookup(0);
            if (list.ID() < 1) list.SeekId(ui.TemplateId());
            ui.SetTemplateId(list.ID());
            // The box's new text applies the template.
            box.SetCaption(TextOfCtrInput());
            return;
        }
        case head::kType:
            ui.SetReceiptType(pub.lngReceiptTypeOfText(ui.TemplateList().Text()));
            box.SetCaption(TextOfCtrInput());
            return;
        default:
            return;
    }
}

void CAskPrice::TakePartnerDefaults(long lngPartnerID) {
    if (!ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    BillControls& ui = Ui();
    auto& conn = ctx_.clsAccountBase->AccountConnection();
    auto& pub = *ctx_.clsBusinessPub;

    // The partner's first delivery address, or none.
    const db::ResultSet address = conn.Query(
        "SELECT lngCustomerAddressID, strCustomerAddressCode, strCustomerAddressName\n"
        "FROM CustomerAddress WHERE lngCustomerID = $1 ORDER BY lngCustomerAddressID",
        {db::Id(lngPartnerID)});
    Label& addressField = ui.Field(field::kAddress);
    if (address.Empty()) {
        addressField.SetCaption("");
        addressField.SetTag("0");
        setFieldID(field::kAddress, 0);
    } else {
        const long id = static_cast<long>(address.GetLong("lngCustomerAddressID"));
        setFieldID(field::kAddress, id);
        addressField.SetTag(std::to_string(id));
        addressField.SetCaption(text::Trim(address.GetText("strCustomerAddressCode", "")) + " " +
                                text::Trim(address.GetText("strCustomerAddressName", "")));
    }

    const db::ResultSet partner = conn.Query(
        "SELECT lngTermID,lngEmployeeID,dblDiscountRate,strBillToAddress,strOfficePhoneNumber,"
        "strFaxNumber,strContactName\n FROM Customer WHERE lngCustomerID = $1",
        {db::Id(lngPartnerID)});
    if (partner.Empty()) return;
    // Only the fields shown and still empty take the partner's values.
    const auto open = [&](int i) {
        const FieldInfo& f = Fields[static_cast<std::size_t>(i)];
        return f.blnVisible && f.lngID == 0;
    };
    const long term = static_cast<long>(partner.GetLong("lngTermID"));
    if (open(field::kTerm) && term > 0) {
        setFieldID(field::kTerm, term);
        ui.Field(field::kTerm).SetCaption(CodeAndName(pub, lookup::kTerm, term));
    }
    const long employee = static_cast<long>(partner.GetLong("lngEmployeeID"));
    const auto mayUse = [&](long kind, long id) {
        return !ctx_.clsRight || ctx_.clsRight->blnHasDataRight(kind, id);
    };
    if (open(field::kEmployee) && employee > 0 && mayUse(lookup::kEmployee, employee)) {
        setFieldID(field::kEmployee, employee);
        ui.Field(field::kEmployee).SetCaption(CodeAndName(pub, lookup::kEmployee, employee));
    }
    if (open(field::kDepartment)) {
        const long department = static_cast<long>(conn.QueryLong(
            "SELECT lngDepartmentID FROM Employee WHERE lngEmployeeID = $1", {db::Id(employee)}));
        const bool usable =
            department <= 0 ||
            conn.QueryLong(
                "SELECT COUNT(*) FROM Department WHERE lngDepartmentID = $1 AND blnIsInActive = 0",
                {db::Id(department)}) > 0;
        if (department > 0 && usable && mayUse(lookup::kDepartment, department)) {
            setFieldID(field::kDepartment, department);
            ui.Field(field::kDepartment)
                .SetCaption(CodeAndName(pub, lookup::kDepartment, department));
        }
    }

    // The terms show as the term table has them, and the due date follows them.
    const db::ResultSet terms =
        conn.Query("SELECT strTermCode, strTermName, intDueDay FROM Term WHERE lngTermID = $1",
                   {db::Id(getFieldID(field::kTerm))});
    if (terms.Empty()) return;
    ui.Field(field::kTerm)
        .SetCaption(text::Trim(terms.GetText("strTermCode", "")) + " " +
                    text::Trim(terms.GetText("strTermName", "")));
    const std::string from = text::IsDate(ui.Field(field::kDueDate).Caption())
                                 ? text::TextToDate(ui.Field(field::kDate).Caption())
                                 : ctx_.clsAccountBase->PeriodCalendar().strCurrentDate();
    ui.Field(field::kDueDate)
        .SetCaption(text::AddDays(from, static_cast<int>(terms.GetLong("intDueDay"))));
}

// ---- header and footer fields -------------------------------------------------------------------

void CAskPrice::CommitField() {
    BillControls& ui = Ui();
    const int index = bytIndex;
    if (index < 0 || index >= kFieldCount) return;
    FieldInfo& f = Fields[static_cast<std::size_t>(index)];
    Label& value = ui.Field(index);
    // The rate in force before the currency or the rate changes, for rescaling the prices.
    const double oldRate =
        index == field::kRate || index == field::kCurrency ? dblRateInForce() : 0.0;

    if (index == field::kDueDate) {
        const std::string invoice = text::TextToDate(ui.Field(field::kInvoiceDate).Caption());
        const std::string due = text::TextToDate(TextOfCtrInput());
        if (!invoice.empty() && !due.empty() && invoice > due) {
            ShowMsgOther(frm_->hWnd(), "到期日不能小于开票日！", msgflag::kExclamation, "输入错误");
            SetTextOfCtrInput(value.Caption());
        }
    } else if (index == field::kDate) {
        const std::string date = TextOfCtrInput();
        if (date != value.Caption() && !TakeBillDate(date)) SetTextOfCtrInput(value.Caption());
    }

    if (f.lngKind == kind::kReference) {
        const long id = ChosenID();
        // The same record again keeps its place as it is shown.
        if (id == f.lngID) return;
        f.lngID = static_cast<std::int32_t>(id);
        value.SetCaption(id == 0 ? std::string() : TextOfCtrInput());
        switch (index) {
            case field::kCurrency:
                TakeCurrency(oldRate);
                break;
            case field::kDepartment:
                TakeDepartment();
                break;
            case field::kTerm:
                TakeDueDateFromTerm();
                break;
            default:
                break;
        }
        return;
    }

    const std::string before = value.Caption();
    value.SetCaption(TextOfCtrInput());
    if (auto* flexible = dynamic_cast<qv::ui::FlexibleInput*>(ctrInput_))
        value.SetTag(flexible->strID());
    if (index == field::kInvoiceDate && value.Caption() != before) TakeDueDateFromTerm();
    if (index == field::kRate) {
        value.SetCaption(text::FormatNumber(text::TextToDbl(value.Caption()), strRateFormat_));
        ChangePricesToRate(oldRate);
    }
}

void CAskPrice::TakeCurrency(double dblOldRate) {
    if (!ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    BillControls& ui = Ui();
    auto& pub = *ctx_.clsBusinessPub;
    auto& conn = ctx_.clsAccountBase->AccountConnection();
    const long base = ctx_.clsAccountBase->lngBaseCurrencyID();
    const long currency = getFieldID(field::kCurrency);
    int amountDec = ctx_.clsAccountBase->bytAmountDec(), rateDec = 4;
    double rate = 1;
    if (currency == base || ui.Field(field::kCurrency).Caption().empty()) {
        // The account set's own currency is at 1, and stays there.
        pub.GetCurrencyDec(base, amountDec, rateDec);
        Fields[field::kRate].blnReadOnly = true;
    } else {
        Fields[field::kRate].blnReadOnly = false;
        // The rate of the bill date as the currency matches it: 2 the latest on or before it,
        // 3 the first on or after it, any other the rate of that very day; 1 without one.
        const long method = static_cast<long>(conn.QueryLong(
            "SELECT bytMatchMethod FROM Currencys WHERE lngCurrencyID = $1", {db::Id(currency)}));
        std::string sql = "SELECT dblRate FROM Rate WHERE lngCurrencyID = $1";
        if (method == 3)
            sql += " AND strDate >= $2 ORDER BY strDate";
        else if (method == 2)
            sql += " AND strDate <= $2 ORDER BY strDate DESC";
        else
            sql += " AND strDate = $2";
        const db::ResultSet rates =
            conn.Query(sql, {db::Id(currency), text::TextToDate(ui.Field(field::kDate).Caption())});
        if (!rates.Empty()) rate = rates.GetDouble("dblRate", 1);
        pub.GetCurrencyDec(currency, amountDec, rateDec);
    }
    strRateFormat_ = text::strDecFormat(rateDec);
    strAmountFormat_ = text::strDecFormat(amountDec);
    ui.Field(field::kRate).SetCaption(text::FormatNumber(rate, strRateFormat_));
    ChangePricesToRate(dblOldRate);
}

bool CAskPrice::TakeBillDate(const std::string& strDate) {
    if (!ctx_.clsAccountBase || !ctx_.clsBusinessPub) return true;
    auto& cal = ctx_.clsAccountBase->PeriodCalendar();
    auto& pub = *ctx_.clsBusinessPub;
    BillControls& ui = Ui();
    shell::AccountPeriodInfo period;
    // A date outside the account set's periods is refused when the bill is saved.
    if (!cal.GetPeriodOfDate(strDate, period)) return true;
    if (period.intYear == intAccountYear && period.bytPeriod == bytAccountPeriod) return true;

    // The new period's number, with the prefix of the window's proposal (else the number's).
    const NumberProposal old = OnReadProposal ? OnReadProposal() : NumberProposal{};
    const std::string shown = text::LTrim(ui.Field(field::kBillNo).Caption());
    const std::string prefix = text::Utf8Left(
        pub.strReceiptPrefix(old.blnOwn && !old.strNumber.empty() ? old.strNumber : shown),
        kPrefixLength);
    const std::string proposal = pub.GetReceiptNO(
        period.intYear, period.bytPeriod, ui.ReceiptType(), prefix, "", 0, kMaxReceiptNumber);
    if (text::TextToDbl(pub.strReceiptNumber(proposal)) > kMaxReceiptNumber) {
        ShowMsgOther(frm_->hWnd(), "单据号不能超过9999！", msgflag::kOkInformation, "修改单据");
        return false;
    }

    // Only a number the window proposed itself is given back; a stored bill's own number is
    // freed when the bill is written with its new one.
    if (old.blnOwn && !old.strNumber.empty()) {
        shell::AccountPeriodInfo oldPeriod{intAccountYear, bytAccountPeriod, "", ""};
        cal.GetPeriodOfDate(old.strDate, oldPeriod);
        pub.ReleaseReceiptNO(oldPeriod.intYear, oldPeriod.bytPeriod, ui.ReceiptType(),
                             text::Utf8Left(pub.strReceiptPrefix(old.strNumber), kPrefixLength),
                             text::TextToLng(pub.strReceiptNumber(old.strNumber)), 0,
                             ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID);
    }
    ui.Field(field::kBillNo).SetCaption(proposal);
    if (OnWriteProposal) OnWriteProposal({proposal, strDate, true});
    intAccountYear = period.intYear;
    bytAccountPeriod = period.bytPeriod;
    return true;
}

void CAskPrice::TakeDepartment() {
    if (!ctx_.clsAccountBase) return;
    const long department = getFieldID(field::kDepartment);
    const long employee = getFieldID(field::kEmployee);
    if (employee == 0) return;
    const long employeeDepartment =
        static_cast<long>(ctx_.clsAccountBase->AccountConnection().QueryLong(
            "SELECT lngDepartmentID FROM Employee WHERE lngEmployeeID = $1", {db::Id(employee)}));
    if (department != 0 && employeeDepartment == department) return;
    setFieldID(field::kEmployee, 0);
    Ui().Field(field::kEmployee).SetCaption("");
}

void CAskPrice::TakeDueDateFromTerm() {
    if (!ctx_.clsAccountBase) return;
    BillControls& ui = Ui();
    const long term = getFieldID(field::kTerm);
    const std::string invoice = text::TextToDate(ui.Field(field::kInvoiceDate).Caption());
    if (term <= 0 || invoice.empty()) {
        ui.Field(field::kDueDate).SetCaption(ui.Field(field::kInvoiceDate).Caption());
        return;
    }
    const db::ResultSet terms = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT intDueDay FROM Term WHERE lngTermID = $1", {db::Id(term)});
    if (terms.Empty()) return;
    ui.Field(field::kDueDate)
        .SetCaption(text::AddDays(invoice, static_cast<int>(terms.GetLong("intDueDay"))));
}

}  // namespace qv

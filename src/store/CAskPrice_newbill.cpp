// The controller's side of a new bill, and the newest bill for an operator who may only query.
#include "platform/db/Connection.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using qv::ui::Label;

// Highest serial a proposed bill number may carry. It is passed to GetReceiptNO as its limit and
// checked again on the number it returns.
constexpr int kMaxReceiptNumber = 9999;

}  // namespace

// Does nothing without a shown window or the account and business objects. The order matters:
// StartNewBill sets the account year and period that ProposeBillNumber passes on, and the receipt
// type is set before ApplyNewBillTemplate looks up its default template.
void CAskPrice::GetANewBill(long lngCurrentTemplateID, long lngCurrentReceiptTypeID,
                            const std::string& strCurrentReceiptNo, bool blnGetBillNo) {
    if (!frm_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    const std::string today = ctx_.clsAccountBase->PeriodCalendar().strCurrentDate();
    StartNewBill(today);
    ClearNewBillHead();
    // When OnQuickEntry exists and answers true, the previous bill's field values stay for quick
    // entry. Only the currency and rate are still overwritten by TakeBaseCurrency.
    if (!(OnQuickEntry && OnQuickEntry())) ClearNewBillFields(today);
    TakeBaseCurrency();
    // One empty line under the caption row.
    auto& grid = Ui().Grid();
    // Cutting back to the fixed rows first drops every line of the previous bill before the single
    // empty line is added.
    grid.SetRows(grid.FixedRows());
    grid.SetRows(grid.FixedRows() + 1);
    // A receipt type of 0 keeps the type already held by the controls.
    if (lngCurrentReceiptTypeID != 0) {
        Ui().SetReceiptType(lngCurrentReceiptTypeID);
        Ui().Head(head::kType)
            .SetCaption(ctx_.clsBusinessPub->strReceiptTypeName(lngCurrentReceiptTypeID));
    }
    blnRefresh = true;
    ApplyNewBillTemplate(lngCurrentTemplateID);
    if (blnGetBillNo) ProposeBillNumber(strCurrentReceiptNo);
    TakeOrganizationAndMaker();
    ResetNewBillChecks();
    // A new bill, unchanged.
    lngNowID = 0;
    if (OnUpdateMenus) OnUpdateMenus();
    IsStartPeriod = false;
    // Cleared last, so the captions and checks set above do not count as the operator's changes.
    blnIsChanged = false;
}

void CAskPrice::StartNewBill(const std::string& strToday) {
    // An editor left open on the bill before has nothing to commit into this one.
    if (ctrInput_) {
        // The editor is moved off screen and forgotten, so it cannot write its text into the new
        // bill.
        ctrInput_->Move(window::kParked, window::kParked);
        ctrInput_ = nullptr;
    }
    lngOldRow = 0;
    blnRefresh = false;
    shell::AccountPeriodInfo period;
    // If today's date falls in no period, intAccountYear and bytAccountPeriod keep their previous
    // values.
    if (ctx_.clsAccountBase->PeriodCalendar().GetPeriodOfDate(strToday, period)) {
        intAccountYear = period.intYear;
        bytAccountPeriod = period.bytPeriod;
    }
    SetblnIsPrinted(false);
    mblnEdit_ = true;
    SetcmdButtonEnabled(button::kMakeOrders, true);
    SetcmdButtonEnabled(button::kExecution, true);
}

void CAskPrice::ClearNewBillHead() {
    BillControls& ui = Ui();
    ui.SetPartnerId(0);
    ui.Head(head::kPartner).SetCaption("");
    ui.Memo(memo::kNote).SetCaption("");
    // Every total after "合计" under the item column.
    for (int i = gridcol::kItem + 1; i < static_cast<int>(ui.Totals().size()); ++i)
        if (Label* total = ui.Totals()[static_cast<std::size_t>(i)]) total->SetCaption("");
}

// Each field is cleared by its kind. Reference fields also drop their id, so a blank name cannot
// carry the previous bill's reference. Flexible fields also clear their tag. Date fields take
// today.
void CAskPrice::ClearNewBillFields(const std::string& strToday) {
    BillControls& ui = Ui();
    for (int i = 0; i < kFieldCount; ++i) {
        FieldInfo& f = Fields[static_cast<std::size_t>(i)];
        Label& v = ui.Field(i);
        switch (f.lngKind) {
            case kind::kText:
            case kind::kNumber:
                v.SetCaption("");
                break;
            case kind::kDate:
                v.SetCaption(strToday);
                break;
            case kind::kReference:
                v.SetCaption("");
                f.lngID = 0;
                break;
            case kind::kFlexible:
                v.SetCaption("");
                v.SetTag("");
                break;
            default:
                break;  // the bill number keeps its text
        }
    }
}

// The currency field takes the base currency's id, but its caption is set only when code and name
// are found. amountDec starts from the account's setting and rateDec from 4, and GetCurrencyDec
// may replace either. The rate shows 1 in that precision and is made read-only.
void CAskPrice::TakeBaseCurrency() {
    BillControls& ui = Ui();
    auto& account = *ctx_.clsAccountBase;
    auto& pub = *ctx_.clsBusinessPub;
    const long baseCurrency = account.lngBaseCurrencyID();
    std::string code, name;
    Fields[field::kCurrency].lngID = static_cast<std::int32_t>(baseCurrency);
    if (pub.GetCodeName(lookup::kCurrency, baseCurrency, code, name))
        ui.Field(field::kCurrency).SetCaption(code + name);
    for (int b : {button::kMakeOrders, button::kExecution, button::kPrint, button::kApproval,
                  button::kSelectSources})
        SetcmdButtonEnabled(b, true);
    int amountDec = account.bytAmountDec(), rateDec = 4;
    pub.GetCurrencyDec(baseCurrency, amountDec, rateDec);
    strAmountFormat_ = text::strDecFormat(amountDec);
    ui.Field(field::kRate).SetCaption(text::FormatNumber(1, text::strDecFormat(rateDec)));
    Fields[field::kRate].blnReadOnly = true;
}

void CAskPrice::ApplyNewBillTemplate(long lngTemplateID) {
    BillControls& ui = Ui();
    auto& pub = *ctx_.clsBusinessPub;
    // A template id of 0 means the receipt type's default template. Its name is shown only when
    // GetCodeName finds it.
    const long templateId = lngTemplateID != 0
                                ? lngTemplateID
                                : pub.lngDefaultTemplate(lookup::kTemplate, ui.ReceiptType(), 0);
    ui.SetTemplateId(templateId);
    std::string code, name;
    if (pub.GetCodeName(lookup::kTemplate, templateId, code, name))
        ui.Head(head::kTemplate).SetCaption(name);
}

void CAskPrice::ProposeBillNumber(const std::string& strCurrentReceiptNo) {
    BillControls& ui = Ui();
    auto& pub = *ctx_.clsBusinessPub;
    // The proposal is built from the period set by StartNewBill. Only its serial part is tested: a
    // serial of 9999 is shown, 10000 empties the field and is refused.
    const std::string proposal =
        pub.GetReceiptNO(intAccountYear, bytAccountPeriod, ui.ReceiptType(), strCurrentReceiptNo,
                         "", 0, kMaxReceiptNumber);
    // Reset on every proposal, so a refusal left untold by an earlier bill is not reported for a
    // number that fits.
    blnNumberRefusalUntold_ = false;
    if (text::TextToDbl(pub.strReceiptNumber(proposal)) < kMaxReceiptNumber + 1)
        ui.Field(field::kBillNo).SetCaption(proposal);
    else {
        // A new bill never keeps the number of the bill shown before it. A window prepared
        // hidden (its first bill) shows nothing yet: the refusal is told once it is on screen.
        ui.Field(field::kBillNo).SetCaption("");
        // The message is still asked for here. The flag only records that the window was hidden,
        // so TellNumberRefusal can repeat it once the window is visible.
        blnNumberRefusalUntold_ = !frm_->Visible();
        ShowMsg("单据号不能超过9999！", msgflag::kOkInformation, "新增单据");
    }
}

void CAskPrice::TellNumberRefusal() {
    // Says the refusal at most once. The flag is cleared before showing, and nothing happens while
    // the window is missing or hidden.
    if (!blnNumberRefusalUntold_ || !frm_ || !frm_->Visible()) return;
    blnNumberRefusalUntold_ = false;
    ShowMsg("单据号不能超过9999！", msgflag::kOkInformation, "新增单据");
}

void CAskPrice::TakeOrganizationAndMaker() {
    BillControls& ui = Ui();
    auto& account = *ctx_.clsAccountBase;
    const shell::OrganizationInfo org = account.CurrentOrganization();
    // The organization caption is code, a space, then name. Its id goes both to the controls and
    // to the field's lngID.
    ui.Field(field::kOrganization)
        .SetCaption(org.strOrganizationCode + " " + org.strOrganizationName);
    ui.SetOrganizationId(org.lngOrganizationID);
    Fields[field::kOrganization].lngID = static_cast<std::int32_t>(org.lngOrganizationID);
    const shell::OperatorInfo op = account.CurrentOperator();
    ui.SetMakerId(op.lngOperatorID);
    ui.Memo(memo::kMaker).SetCaption(op.strOperatorName);
    // Runs after the maker's name changes, because the memo's position depends on it.
    AdjustMemoPosition();
}

void CAskPrice::ResetNewBillChecks() {
    BillControls& ui = Ui();
    // Unticking must not count as the operator's change.
    const auto quiet = shell::Restore(blnChangeEvent, false);
    qv::ui::CheckBox& voidBox = ui.Check(check::kVoid);
    // The void box is re-enabled only when it is visible. The loop then clears every check box
    // that is still ticked.
    if (voidBox.Visible()) {
        voidBox.SetEnabled(true);
        voidBox.SetValue(0);
    }
    for (qv::ui::CheckBox* b : ui.Checks())
        if (b->Value() != 0) b->SetValue(0);
}

// Finds the highest bill id of the current year and period for the operator's organization and
// shows it through OnShowStoredBill. An entry organization matches only its own id. A parent
// organization also matches codes that begin with its code and a hyphen: code 01 matches 01-03.
bool CAskPrice::ShowBillForViwer() {
    if (!ctx_.clsAccountBase) return false;
    auto& account = *ctx_.clsAccountBase;
    const shell::OrganizationInfo org = account.CurrentOrganization();
    auto& cal = account.PeriodCalendar();
    const db::Value year = db::Id(cal.intCurrentYear());
    const db::Value period = db::Id(cal.bytCurrentPeriod());
    const db::Value orgId = db::Id(org.lngOrganizationID);
    long id = 0;
    const bool found = shell::IgnoreFailure([&] {
        db::Connection& conn = account.AccountConnection();
        if (org.blnIsEntry) {
            id = static_cast<long>(conn.QueryLong(
                "SELECT MAX(lngAskPriceID) FROM AskPrice WHERE intYear = $1 AND bytPeriod = $2 "
                "AND lngOrganizationID = $3",
                {year, period, orgId}));
        } else {
            // A parent organization also sees the bills of its sub-organizations.
            id = static_cast<long>(conn.QueryLong(
                "SELECT MAX(lngAskPriceID) FROM AskPrice INNER JOIN Organization "
                "ON AskPrice.lngOrganizationID = Organization.lngOrganizationID "
                "WHERE intYear = $1 AND bytPeriod = $2 "
                "AND (AskPrice.lngOrganizationID = $3 OR Organization.strOrganizationCode LIKE $4)",
                {year, period, orgId, db::Value{org.strOrganizationCode + "-%"}}));
        }
    });
    // A failed query, an id of 0, or no OnShowStoredBill handler returns false without showing
    // anything.
    if (!found || id == 0 || !OnShowStoredBill) return false;
    OnShowStoredBill(id);
    return true;
}

}  // namespace qv

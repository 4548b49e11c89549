// The controller's side of a new bill, and the newest bill for an operator who may only query.
#include "layout/CAskPrice.h"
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

namespace qv {

namespace {

using qv::ui::Label;

constexpr int kMaxReceiptNumber = 9999;

}  // namespace

void CAskPrice::GetANewBill(long lngCurrentTemplateID, long lngCurrentReceiptTypeID,
                            const std::string& strCurrentReceiptNo, bool blnGetBillNo) {
    if (!frm_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    auto& account = *ctx_.clsAccountBase;
    auto& pub = *ctx_.clsBusinessPub;
    auto& cal = account.PeriodCalendar();
    auto head = frm_->Array<Label>("lblHead");
    auto values = frm_->Array<Label>("lblField");
    auto memo = frm_->Array<Label>("lblMemo");
    auto& grid = frm_->Get<qv::ui::FlexGrid>("grdCol");
    const std::string today = cal.strCurrentDate();

    // 1. The account date's period; a fresh bill that may be edited.
    lngOldRow = 0;
    blnRefresh = false;
    shell::AccountPeriodInfo period;
    if (cal.GetPeriodOfDate(today, period)) {
        intAccountYear = period.intYear;
        bytAccountPeriod = period.bytPeriod;
    }
    SetblnIsPrinted(false);
    mblnEdit_ = true;
    SetcmdButtonEnabled(4, true);
    SetcmdButtonEnabled(5, true);

    // 2. No partner, no note, no totals.
    head(0).SetTag("0");
    head(1).SetCaption("");
    memo(1).SetCaption("");
    auto totals = frm_->Array<Label>("lblTotal");
    for (int i : totals.Indexes())
        if (i >= 2) totals(i).SetCaption("");

    // 3. The header starts empty unless quick entry keeps the previous bill's.
    const bool quick = OnQuickEntry && OnQuickEntry();
    if (!quick) {
        for (int i = 0; i < kFieldCount; ++i) {
            FieldInfo& f = Fields[static_cast<std::size_t>(i)];
            Label& v = values(i);
            switch (f.lngKind) {
                case kind::kText:
                case kind::kNumber:
                    v.SetCaption("");
                    break;
                case kind::kDate:
                    v.SetCaption(today);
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

    // 4. The account set's own currency.
    const long baseCurrency = account.lngBaseCurrencyID();
    std::string code, name;
    Fields[12].lngID = static_cast<std::int32_t>(baseCurrency);
    if (pub.GetCodeName(lookup::kCurrency, baseCurrency, code, name))
        values(12).SetCaption(code + name);
    for (int b : {4, 5, 6, 7, 8}) SetcmdButtonEnabled(b, true);

    // 5. Its decimals: amounts, and the rate of 1 that cannot be changed.
    int amountDec = account.bytAmountDec(), rateDec = 4;
    pub.GetCurrencyDec(baseCurrency, amountDec, rateDec);
    strAmountFormat_ = text::strDecFormat(amountDec);
    values(11).SetCaption(text::FormatNumber(1, text::strDecFormat(rateDec)));
    Fields[11].blnReadOnly = true;

    // 6. One empty line under the caption row.
    grid.SetRows(grid.FixedRows());
    grid.SetRows(grid.FixedRows() + 1);

    // 7. The receipt type.
    if (lngCurrentReceiptTypeID != 0) {
        head(2).SetTag(std::to_string(lngCurrentReceiptTypeID));
        head(3).SetCaption(pub.strReceiptTypeName(lngCurrentReceiptTypeID));
    }
    // 8.
    blnRefresh = true;

    // 9. The template; showing its name applies it.
    const long receiptType = text::TextToLng(head(2).Tag());
    const long templateId = lngCurrentTemplateID != 0
                                ? lngCurrentTemplateID
                                : pub.lngDefaultTemplate(lookup::kTemplate, receiptType, 0);
    head(4).SetTag(std::to_string(templateId));
    if (pub.GetCodeName(lookup::kTemplate, templateId, code, name)) head(5).SetCaption(name);

    // 10. A proposed number, refused beyond 9999.
    if (blnGetBillNo) {
        const std::string proposal =
            pub.GetReceiptNO(intAccountYear, bytAccountPeriod, receiptType, strCurrentReceiptNo, "",
                             0, kMaxReceiptNumber);
        if (text::TextToDbl(pub.strReceiptNumber(proposal)) < kMaxReceiptNumber + 1)
            values(2).SetCaption(proposal);
        else
            ShowMsg("单据号不能超过9999！", msgflag::kOkInformation, "新增单据");
    }

    // 11. The organization and the maker.
    const shell::OrganizationInfo org = account.CurrentOrganization();
    values(4).SetCaption(org.strOrganizationCode + " " + org.strOrganizationName);
    values(4).SetTag(std::to_string(org.lngOrganizationID));
    Fields[4].lngID = static_cast<std::int32_t>(org.lngOrganizationID);
    const shell::OperatorInfo op = account.CurrentOperator();
    memo(3).SetTag(std::to_string(op.lngOperatorID));
    memo(3).SetCaption(op.strOperatorName);
    AdjustMemoPosition();

    // 12. No box ticked; the void box ready.
    auto boxes = frm_->Array<qv::ui::CheckBox>("chkPrint");
    {
        const auto quiet = shell::Restore(blnChangeEvent, false);
        if (boxes(1).Visible()) {
            boxes(1).SetEnabled(true);
            boxes(1).SetValue(0);
        }
        for (qv::ui::CheckBox* b : boxes.Elements())
            if (b->Value() != 0) b->SetValue(0);
    }

    // 13. A new bill, unchanged.
    lngNowID = 0;
    if (OnUpdateMenus) OnUpdateMenus();
    IsStartPeriod = false;
    blnIsChanged = false;
}

bool CAskPrice::ShowBillForViwer() {
    if (!ctx_.clsAccountBase) return false;
    auto& account = *ctx_.clsAccountBase;
    const shell::OrganizationInfo org = account.CurrentOrganization();
    auto& cal = account.PeriodCalendar();
    const db::Value year{static_cast<std::int64_t>(cal.intCurrentYear())};
    const db::Value period{static_cast<std::int64_t>(cal.bytCurrentPeriod())};
    const db::Value orgId{static_cast<std::int64_t>(org.lngOrganizationID)};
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
    if (!found || id == 0 || !OnShowStoredBill) return false;
    OnShowStoredBill(id);
    return true;
}

}  // namespace qv

// The number checks when the number field is left: a number another bill of the type already
// uses, and a number that breaks the order of the bill dates. Numbers are compared within
// their sequence: accounting year and period, prefix and organization.
#include <string>

#include "platform/db/Connection.h"
#include "platform/text/DateText.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

constexpr std::size_t kPrefixLength = 6;

// The number as the bill shows it: prefix and four digits.
std::string ShownNumber(const std::string& strPrefix, long lngNumber) {
    return strPrefix + text::FormatNumber(static_cast<double>(lngNumber), "0000");
}

}  // namespace

bool CAskPrice::DataValid_LostFocus() {
    if (!frm_) return true;
    if (bytRegion == region::kGrid) return !blnIsPriceTaxCheck();
    if (bytRegion != region::kField || bytIndex != field::kBillNo || !ctx_.clsBusinessPub ||
        !ctx_.clsAccountBase)
        return true;
    BillControls& ui = Ui();
    auto& pub = *ctx_.clsBusinessPub;
    const std::string typed = TextOfCtrInput();
    const std::string date = ui.Field(field::kDate).Caption();
    const std::string shown = ui.Field(field::kBillNo).Caption();
    if (pub.blnReceiptNoExists(date, kAskPriceReceiptType, typed, lngNowID, 0)) {
        ShowMsg("单据号重复！", msgflag::kOkExclamation, "错误信息");
        SetTextOfCtrInput(shown);
        return true;
    }
    const std::string number = text::LTrim(typed);
    const std::string prefix = text::Utf8Left(pub.strReceiptPrefix(number), kPrefixLength);
    if (CheckNumberOrder(frm_, date, kAskPriceReceiptType, prefix,
                         text::TextToLng(pub.strReceiptNumber(number)), lngNowID, true,
                         ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID) != 0)
        SetTextOfCtrInput(shown);
    return true;
}

int CAskPrice::CheckNumberOrder(qv::ui::Form* frm, const std::string& strDate,
                                long /*lngReceiptTypeID*/, const std::string& strPrefix,
                                long lngNumber, long lngBillID, bool blnShowMsg,
                                long lngOrganizationID) {
    if (!ctx_.clsAccountBase || !ctx_.clsAccountBase->AccountOptions().blnCheckReceiptNoOrder)
        return 0;
    const std::string date = text::TextToDate(strDate);
    if (date.empty()) return 0;
    shell::AccountPeriodInfo period;
    if (!ctx_.clsAccountBase->PeriodCalendar().GetPeriodOfDate(date, period)) return 0;
    const std::string trimmed = text::Trim(strPrefix);
    const std::string prefix = trimmed.empty() ? " " : trimmed;

    // Any bill of the same sequence dated earlier with a number not below this one, or dated
    // later with a number not above it.
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT strDate, lngReceiptNo FROM AskPrice\n"
        "WHERE lngAskPriceID <> $1 AND intYear = $2 AND bytPeriod = $3 AND strReceiptNo = $4\n"
        "  AND lngOrganizationID = $5\n"
        "  AND (strDate < $6 AND lngReceiptNo >= $7 OR strDate > $6 AND lngReceiptNo <= $7)\n"
        "ORDER BY strDate, lngReceiptNo LIMIT 1",
        {db::Id(lngBillID), static_cast<std::int64_t>(period.intYear),
         static_cast<std::int64_t>(period.bytPeriod), prefix, db::Id(lngOrganizationID), date,
         static_cast<std::int64_t>(lngNumber)});
    if (rs.Empty()) return 0;

    const std::string other = text::Trim(rs.GetText("strDate", ""));
    const long otherNumber = static_cast<long>(rs.GetLong("lngReceiptNo"));
    const bool earlier = other < date;
    const std::string message = "在日期" + other + "已有编号为" +
                                ShownNumber(trimmed, otherNumber) + "的单据，比当前编号" +
                                ShownNumber(trimmed, lngNumber) +
                                (earlier ? "大，在当前日期" + date + "只能选用更大的编号。"
                                         : "小，在当前日期" + date + "只能选用更小的编号。");
    if (blnShowMsg) ShowMsg(message, msgflag::kExclamation, frm ? frm->Caption() : "");
    return earlier ? 255 : 1;
}

}  // namespace qv

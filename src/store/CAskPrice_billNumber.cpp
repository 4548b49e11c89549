// The bill's number after a conflict, and a stored bill's number read again.
#include <stdexcept>

#include "platform/db/Connection.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "window/CAskPrice.h"
#include "window/StoredBillText.h"

namespace qv {

namespace {

// The highest number that can still get a successor; a MAX at or above 9999 proposes nothing.
constexpr long kMaxReceiptNumber = 9999;

}  // namespace

bool CAskPrice::GetNextNO() {
    if (!frm_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return false;
    BillControls& ui = Ui();
    auto& account = *ctx_.clsAccountBase;
    try {
        shell::AccountPeriodInfo period;
        // The period comes from the shown date; a date outside any period gives false.
        if (!account.PeriodCalendar().GetPeriodOfDate(ui.Field(field::kDate).Caption(), period))
            return false;
        const std::string shown = text::Trim(ui.Field(field::kBillNo).Caption());
        // The prefix is taken from the shown number and cut to at most 6 characters; an empty
        // prefix is queried as one space.
        std::string prefix =
            text::Utf8Left(ctx_.clsBusinessPub->strReceiptPrefix(text::LTrim(shown)), 6);
        if (prefix.empty()) prefix = " ";
        const db::ResultSet rs = account.AccountConnection().Query(
            "SELECT MAX(lngReceiptNO) FROM AskPrice WHERE intYear = $1 AND bytPeriod = $2"
            " AND strReceiptNO = $3 AND lngOrganizationID = $4",
            {db::Id(period.intYear), db::Id(period.bytPeriod), prefix,
             db::Id(account.CurrentOrganization().lngOrganizationID)});
        // When no bill with this prefix exists in the period, MAX is NULL and no number is
        // proposed.
        if (rs.Empty() || db::IsNull(rs.At(std::size_t{0}))) return false;
        const long highest = static_cast<long>(rs.GetLong(std::size_t{0}));
        if (highest >= kMaxReceiptNumber) return false;
        // A prefix of "A" with a highest number of 41 gives "A0042".
        const std::string candidate = prefix + text::FormatNumber(highest + 1, "0000");
        // A candidate equal to the shown number changes nothing and counts as failure.
        if (candidate == shown) return false;
        ui.Field(field::kBillNo).SetCaption(candidate);
        if (OnNumberProposed) OnNumberProposed(candidate);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void CAskPrice::ReGetBillNO() {
    // A bill not yet stored (id 0 or below) keeps the number it shows.
    if (!frm_ || lngNowID <= 0 || !ctx_.clsAccountBase) return;
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT strReceiptNO, lngReceiptNO FROM AskPrice WHERE lngAskPriceID = $1",
        {db::Id(lngNowID)});
    // When the stored bill is not found, the shown number stays as it is.
    if (rs.Empty()) return;
    Ui().Field(field::kBillNo)
        .SetCaption(BillNumberText(rs.GetText(std::size_t{0}), rs.GetLong(std::size_t{1})));
}

}  // namespace qv

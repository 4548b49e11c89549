/*
 * Plays the source-selection window without a screen. Each Show logs the call, refuses a closed
 * bill with a message, and otherwise consumes the next queued SourceChoice. Offered checks that
 * choice's ids against the database and keeps only the lines that are open or already on the bill.
 * The kept lines go back through intKind and lngIDs, and every outcome is reported to OnShown.
 */
#include "host/SourceSelectionWindow.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "platform/db/Connection.h"
#include "platform/db/IdChunks.h"
#include "shell/BillConstants.h"

namespace qv::host {

namespace {

// Whether each chosen source line is open: its open quantity, its bill's currency, state and
// organization. The id list is appended.
constexpr const char* kRequisitionLinesSql =
    "SELECT D.lngAskPurchaseDetailID, D.dblQuantity - D.dblOrderQuantity AS dblOpen,"
    " H.lngCurrencyID, H.blnIsVoid, H.blnIsClose, H.lngOrganizationID\n"
    "FROM AskPurchaseDetail D INNER JOIN AskPurchase H ON H.lngAskPurchaseID = D.lngAskPurchaseID\n"
    "WHERE D.lngAskPurchaseDetailID IN ";
// Both queries return the same columns in the same order, because Offered reads them by position:
// id, open quantity, currency, void, closed, organization.
constexpr const char* kPlanLinesSql =
    "SELECT D.lngPurchasePlanDetailID, D.dblQuantity - D.dblExecQuantity AS dblOpen,"
    " H.lngCurrencyID, H.blnIsVoid, H.blnIsClose, H.lngOrganizationID\n"
    "FROM PurchasePlanDetail D"
    " INNER JOIN PurchasePlan H ON H.lngPurchasePlanID = D.lngPurchasePlanID\n"
    "WHERE D.lngPurchasePlanDetailID IN ";

constexpr long kRequisitionKind = 120;
constexpr long kPlanKind = 151;

}  // namespace

bool SourceSelectionWindow::Show(int& intKind, long lngBillID, long lngCurrencyID,
                                 const std::string& strCurrency, std::vector<long>& lngIDs,
                                 bool blnClosed) {
    log_.Add("SourceSelectionWindow " + std::to_string(intKind) + " " + std::to_string(lngBillID));
    SourceWindowShown shown;
    shown.lngKindIn = intKind;
    shown.lngBillID = lngBillID;
    shown.lngCurrencyID = lngCurrencyID;
    shown.strCurrency = strCurrency;
    shown.lngIDsIn = lngIDs;
    shown.blnClosed = blnClosed;
    // Every return path goes through done, so OnShown also sees cancels; shown is captured by
    // reference, so fields filled later are included.
    const auto done = [&](bool confirmed) {
        shown.blnConfirmed = confirmed;
        if (OnShown) OnShown(shown);
        return confirmed;
    };
    // The closed check comes before the queue, so a refused bill does not consume a queued answer.
    if (blnClosed) {
        tools_.HostMsgBox(nullptr, "单据已关闭，不能选择来源单据！", msgflag::kOkExclamation,
                          "选择单据");
        return done(false);
    }
    // With nothing queued the window cancels and leaves intKind and lngIDs untouched.
    if (answers_.empty()) return done(false);
    const SourceChoice choice = std::move(answers_.front());
    answers_.pop_front();
    // Any other kind, including 0, cancels, and the answer is consumed.
    if (choice.lngKind != kRequisitionKind && choice.lngKind != kPlanKind) return done(false);

    std::vector<long> chosen =
        Offered(choice.lngKind, lngCurrencyID, choice.lngIDs, lngIDs, shown.lngNotOffered);
    // Lines were ticked but none of them can be taken: nothing to confirm.
    if (chosen.empty() && !choice.lngIDs.empty()) return done(false);
    // An empty tick list reaches here and still confirms, switching the kind and clearing lngIDs.
    intKind = static_cast<int>(choice.lngKind);
    lngIDs = chosen;
    shown.lngKindOut = choice.lngKind;
    shown.lngIDsOut = std::move(chosen);
    return done(true);
}

std::vector<long> SourceSelectionWindow::Offered(long lngKind, long lngCurrencyID,
                                                 const std::vector<long>& chosen,
                                                 const std::vector<long>& onBill,
                                                 std::vector<long>& notOffered) {
    // Only ids the query finds get an entry; an id missing from the database has none and is
    // treated as not offered.
    std::unordered_map<long, bool> open;  // every chosen line that exists → offered
    // Lines already on the bill stay offered even when no longer open, for example once fully
    // ordered.
    const std::set<long> held(onBill.begin(), onBill.end());
    const std::string select = lngKind == kPlanKind ? kPlanLinesSql : kRequisitionLinesSql;
    // The ids are queried chunk by chunk; each chunk's placeholders are spliced in as marks and
    // its ids bound through params.
    db::ForEachIdChunk(chosen, [&](const std::string& marks, const db::Params& params) {
        s_.conn.QueryEach(select + "(" + marks + ")", params, [&](const db::Row& row) {
            const long id = static_cast<long>(row.GetLong(0));
            // Quantity 10 with 10 already ordered leaves 0 open, so that line is closed unless the
            // bill already holds it.
            const bool isOpen = row.GetDouble(1) > 0 && row.GetLong(2) == lngCurrencyID &&
                                row.GetLong(3) == 0 && row.GetLong(4) == 0 &&
                                row.GetLong(5) == s_.org.lngOrganizationID;
            open[id] = isOpen || held.count(id) > 0;
        });
    });
    std::vector<long> offered;
    std::set<long> seen;
    // Keeps the chosen order and drops repeats: chosen {5, 3, 5, 9}, with 9 absent from the
    // database, gives offered {5, 3} and appends 9 to notOffered.
    for (long id : chosen) {
        if (!seen.insert(id).second) continue;
        const auto it = open.find(id);
        if (it != open.end() && it->second)
            offered.push_back(id);
        else
            notOffered.push_back(id);
    }
    return offered;
}

}  // namespace qv::host

/*
 * Lists the current accounting period's bills that the operator may see, and prints the chosen
 * ones into one file. Run reads the list through ListBills and walks it in list order. It checks
 * each chosen bill's print permission and reads each allowed bill. It then records chosen ids that
 * are missing from the list as skipped, and hands every allowed bill to a single WritePrintedBills
 * call. Print and database errors become one message, shown in a host message box and kept in the
 * result. BatchChoiceQueue supplies scripted choices in order, and Text turns the result into one
 * line.
 */
#include "host/BatchPrintWindow.h"

#include <algorithm>

#include "host/PrintError.h"
#include "host/PrintPermission.h"
#include "platform/db/DbError.h"
#include "platform/text/TextConvert.h"
#include "window/StoredBillText.h"

namespace qv::host {

using text::Trim;

namespace {

// Puts "、" between items and none before the first, so an empty vector gives "" and a single item
// comes back unchanged.
std::string NumberList(const std::vector<std::string>& numbers) {
    std::string text;
    for (const std::string& n : numbers) text += (text.empty() ? "" : "、") + n;
    return text;
}

}  // namespace

// An empty queue yields a default BatchChoice with blnConfirmed false, so Run closes the window
// without printing.
BatchChoice BatchChoiceQueue::Next() {
    if (queue_.empty()) return {};
    BatchChoice choice = std::move(queue_.front());
    queue_.pop_front();
    return choice;
}

// strMessage, when set, replaces the printed part; skips are still appended after it.
std::string BatchPrintResult::Text() const {
    if (!blnConfirmed) return "批量打印：未选择单据，没有打印。";
    std::vector<std::string> done;
    for (long id : printed) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [id](const BatchPrintRow& r) { return r.lngBillID == id; });
        // A printed id is named by its number from rows; if no row holds it, the id itself is
        // used.
        done.push_back(row != rows.end() ? row->strNumber : std::to_string(id));
    }
    std::string text = "批量打印：";
    if (!strMessage.empty())
        text += strMessage;
    else if (done.empty())
        text += "没有打印任何单据";
    else
        text += std::string(blnPreview ? "预览 " : "已打印 ") + std::to_string(done.size()) +
                " 张（" + NumberList(done) + "），文件 " + strFile;
    // Unlisted bills have an empty strNumber and are named as "单据 " plus their id.
    if (!skipped.empty()) {
        std::vector<std::string> named;
        for (const BatchSkip& s : skipped)
            named.push_back(
                (s.strNumber.empty() ? "单据 " + std::to_string(s.lngBillID) : s.strNumber) + "（" +
                s.strReason + "）");
        text += "；未打印 " + std::to_string(skipped.size()) + " 张：" + NumberList(named);
    }
    return text + "。";
}

std::vector<BatchPrintRow> BatchPrintWindow::ListBills() {
    shell::clsPeriodCalendar& calendar = s_.account.PeriodCalendar();
    shell::AccountPeriodInfo period;
    // If the current date lies in no period, the list is empty, and Run then reports every chosen
    // id as unlisted.
    if (!calendar.GetPeriodOfDate(calendar.strCurrentDate(), period)) return {};
    // Both date bounds are inclusive. The ORDER BY fixes list order, and the printed file follows
    // that order.
    const db::ResultSet rs = s_.session.conn.Query(
        "SELECT lngAskPriceID, strDate, strReceiptNo, lngReceiptNo, lngCustomerID, "
        "lngOperatorID, blnIsPrinted, blnIsPrint, blnIsVoid, bytStatus FROM AskPrice "
        "WHERE lngOrganizationID = $1 AND strDate >= $2 AND strDate <= $3 "
        "ORDER BY strDate, strReceiptNo, lngReceiptNo, lngAskPriceID",
        {db::Value{static_cast<std::int64_t>(s_.session.org.lngOrganizationID)},
         db::Value{period.strStartDate}, db::Value{period.strEndDate}});
    std::vector<BatchPrintRow> rows;
    for (std::size_t r = 0; r < rs.RowCount(); ++r) {
        const auto value = [&](const char* column) { return rs.ValueAt(r, column); };
        BatchPrintRow row;
        row.lngBillID = static_cast<long>(db::ToInt64(value("lngAskPriceID")));
        const long maker = static_cast<long>(db::ToInt64(value("lngOperatorID")));
        // Bills the operator may not see are dropped before their other columns are read, so
        // choosing one later counts as unlisted.
        if (!MaySeeBill(s_.session, s_.pub, s_.right, row.lngBillID, maker)) continue;
        row.strDate = Trim(db::ToText(value("strDate")));
        row.strNumber =
            BillNumberText(db::ToText(value("strReceiptNo")), db::ToInt64(value("lngReceiptNo")));
        row.strPartner =
            s_.pub.strPartnerName(static_cast<long>(db::ToInt64(value("lngCustomerID"))));
        std::string code;
        // Only the maker's name is kept; the code output is discarded.
        s_.pub.GetCodeName(34, maker, code, row.strMaker);
        row.strStatus = s_.pub.strConfirmText(static_cast<int>(db::ToInt64(value("bytStatus"))));
        row.blnPrinted = db::ToInt64(value("blnIsPrinted")) != 0;
        row.blnVoid = db::ToInt64(value("blnIsVoid")) != 0;
        row.blnTicked = db::ToInt64(value("blnIsPrint")) != 0;
        rows.push_back(std::move(row));
    }
    return rows;
}

BatchPrintResult BatchPrintWindow::Run(const BatchChoice& choice, bool blnPreview) {
    BatchPrintResult result;
    result.blnShown = true;
    result.blnPreview = blnPreview;
    // The list is read even when nothing is confirmed, so the result always shows it.
    result.rows = ListBills();
    if (!choice.blnConfirmed) return result;
    result.blnConfirmed = true;

    const auto chosen = [&](long id) {
        return std::find(choice.lngBillIDs.begin(), choice.lngBillIDs.end(), id) !=
               choice.lngBillIDs.end();
    };
    const bool printPrinted = s_.right.blnHasRight(kRightPrintPrinted);
    std::vector<PrintedBill> bills;
    try {
        // Walking rows rather than the choice keeps file order equal to list order, and a
        // duplicated id in the choice prints once.
        for (const BatchPrintRow& row : result.rows) {
            if (!chosen(row.lngBillID)) continue;
            const PrintPermission permission = CheckPrintPermission(
                s_.session, s_.pub, s_.right, row.lngBillID, printPrinted, blnPreview);
            if (!permission.Allowed()) {
                result.skipped.push_back({row.lngBillID, row.strNumber, permission.strRefusal});
                continue;
            }
            bills.push_back(ReadPrintedBill(s_.session.conn, s_.pub, s_.account.bytPriceDec(),
                                            row.lngBillID,
                                            PrintFormOf(s_.session.conn, s_.pub, row.lngBillID)));
        }
        for (long id : choice.lngBillIDs) {
            const bool listed =
                std::any_of(result.rows.begin(), result.rows.end(),
                            [id](const BatchPrintRow& r) { return r.lngBillID == id; });
            if (!listed) result.skipped.push_back({id, "", "不在本期可打印的单据中"});
        }
        // If nothing was allowed, no file is written and strFile stays empty.
        if (bills.empty()) return result;
        const std::string path = target_.NextBatchPath();
        // If this throws, strFile and printed stay empty, because both are filled only after the
        // write returns.
        WritePrintedBills(s_.session.conn, bills, path, blnPreview, true);
        result.strFile = path;
        for (const PrintedBill& bill : bills) result.printed.push_back(bill.lngBillID);
    } catch (const PrintError& e) {
        result.strMessage = std::string("打印失败：") + e.what();
    } catch (const db::DbError& e) {
        result.strMessage = std::string("打印失败，单据未能读出：") + e.what();
    }
    // Only failures raise a message box; skipped bills appear only in Text.
    if (!result.strMessage.empty())
        s_.tools.HostMsgBox(nullptr, result.strMessage, 8208, "批量打印");
    return result;
}

}  // namespace qv::host

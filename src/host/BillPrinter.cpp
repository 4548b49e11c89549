/*
 * Writes quotation bills into PDF files and marks them printed in the database. PrintTarget
 * chooses the file path, either fixed or generated in a folder. WritePrintedBills renders the
 * bills and ties committing the file to committing the printed marks. BillPrinter::Print checks
 * document kind, id and permission, reads the bill, writes it, and reports through outcome_ and
 * notice_. Every refusal and failure goes through Refuse, which clears the outcome and shows a
 * message.
 */
#include "host/BillPrinter.h"

#include <filesystem>

#include "host/BillRenderer.h"
#include "host/PdfDocument.h"
#include "host/PrintPermission.h"
#include "platform/db/DbError.h"

namespace qv::host {

namespace {

constexpr long kQuotation = 119;
constexpr int kStopFlags = 8208;

std::string InFolder(const std::string& folder, const std::string& name) {
    // With an empty folder the bare file name is returned.
    return folder.empty() ? name : (std::filesystem::path(folder) / name).string();
}

// A bill id as the print call passes it: decimal digits only.
long BillIdOf(const std::string& text) {
    // The 18-digit cap keeps stoll within range. Signs, spaces or other characters give 0, which
    // Print refuses; for example "0042" gives 42.
    if (text.empty() || text.size() > 18) return 0;
    for (char ch : text)
        if (ch < '0' || ch > '9') return 0;
    return static_cast<long>(std::stoll(text));
}

}  // namespace

std::string PrintTarget::BillPath(long lngBillID) const {
    // A fixed strFile is reused for every bill, so one print overwrites the previous one.
    if (!strFile.empty()) return strFile;
    return InFolder(strDirectory, "bill-" + std::to_string(lngBillID) + ".pdf");
}

std::string PrintTarget::NextBatchPath() const {
    if (!strFile.empty()) return strFile;
    // Picks the first free batch-n.pdf: with batch-1 and batch-2 present it returns batch-3. An
    // error inside exists counts as free.
    for (int n = 1;; ++n) {
        const std::string path = InFolder(strDirectory, "batch-" + std::to_string(n) + ".pdf");
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) return path;
    }
}

void WritePrintedBills(db::Connection& conn, const std::vector<PrintedBill>& bills,
                       const std::string& path, bool blnPreview, bool blnRecord) {
    PdfDocument doc(path);
    // Only the first bill sets the title.
    if (!bills.empty()) doc.SetTitle(bills.front().strTitle + " " + bills.front().strNumber);
    for (const PrintedBill& bill : bills) RenderBill(doc, bill, blnPreview);
    doc.Finish();
    // A preview, or a call that records nothing, keeps the file and leaves the database untouched.
    if (blnPreview || !blnRecord) {
        doc.Commit();
        return;
    }
    // The mark must be committed when "printed" is answered: no outer work may hold it.
    if (conn.InTransaction()) throw PrintError("数据库事务尚未结束，打印没有进行。");
    try {
        db::Transaction tx(conn);
        for (const PrintedBill& bill : bills) {
            const auto changed = conn.Execute(
                "UPDATE AskPrice SET blnIsPrinted = 1, blnIsPrint = 0 WHERE lngAskPriceID = $1",
                {db::Value{static_cast<std::int64_t>(bill.lngBillID)}});
            // A count other than 1 stops the loop before the file is committed.
            if (changed != 1) throw PrintError(bill.strNumber + "：" + kBillGone);
        }
        // The file is committed first; if the transaction commit then throws, the file is
        // discarded, so a file remains only together with its marks.
        doc.Commit();
        try {
            tx.Commit();
        } catch (...) {
            doc.Discard();
            throw;
        }
    } catch (const db::DbError& e) {
        throw PrintError(std::string("打印标记未能保存：") + e.what());
    }
}

void BillPrinter::PrintFormA(db::Connection& conn, long lngDocumentKind, long lngReceiptTypeID,
                             const std::string& strBillID, long lngPrintFormatID,
                             bool blnPrintPrinted, bool blnRecordPrint, bool& blnPrinted) {
    Print({true, lngPrintFormatID}, conn, lngDocumentKind, lngReceiptTypeID, strBillID,
          blnPrintPrinted, blnRecordPrint);
    blnPrinted = outcome_.blnPrinted;
}

void BillPrinter::PrintFormB(db::Connection& conn, long lngDocumentKind, long lngReceiptTypeID,
                             const std::string& strBillID, long lngPrintFormatID,
                             bool blnPrintPrinted, bool blnRecordPrint, bool& blnPrinted) {
    // Differs from PrintFormA only in the PrintForm flag.
    Print({false, lngPrintFormatID}, conn, lngDocumentKind, lngReceiptTypeID, strBillID,
          blnPrintPrinted, blnRecordPrint);
    blnPrinted = outcome_.blnPrinted;
}

void BillPrinter::Print(const PrintForm& form, db::Connection& conn, long lngDocumentKind,
                        long lngReceiptTypeID, const std::string& strBillID, bool blnPrintPrinted,
                        bool blnRecordPrint) {
    // The reset keeps a previous call's file or message out of this outcome.
    outcome_ = PrintOutcome{};
    outcome_.blnPreview = preview_;
    if (lngDocumentKind != kBillDocument || lngReceiptTypeID != kQuotation) {
        Refuse("打印组件不能打印这类单据。", kPrintTitle, kStopFlags);
        return;
    }
    const long id = BillIdOf(strBillID);
    if (id <= 0) {
        Refuse("单据编号“" + strBillID + "”无效，不能打印！", kPrintTitle, kStopFlags);
        return;
    }
    // The id is recorded even if the bill is refused later.
    outcome_.lngBillIDs = {id};
    try {
        const PrintPermission permission =
            CheckPrintPermission(s_.session, s_.pub, s_.right, id, blnPrintPrinted, preview_);
        if (!permission.Allowed()) {
            Refuse(permission.strRefusal, permission.strRefusalTitle, permission.intRefusalFlags);
            return;
        }
        const PrintedBill bill = ReadPrintedBill(conn, s_.pub, s_.account.bytPriceDec(), id, form);
        const std::string path = target_.BillPath(id);
        WritePrintedBills(conn, {bill}, path, preview_, blnRecordPrint);
        outcome_.strFile = path;
        // A preview writes a file but leaves blnPrinted false.
        outcome_.blnPrinted = !preview_;
    } catch (const PrintError& e) {
        Refuse(std::string("打印失败：") + e.what(), kPrintTitle, kStopFlags);
        return;
    } catch (const db::DbError& e) {
        Refuse(std::string("打印失败，单据未能读出：") + e.what(), kPrintTitle, kStopFlags);
        return;
    }
    // Refusals notify inside Refuse, so each call notifies exactly once.
    if (notice_) notice_(outcome_);
}

void BillPrinter::Refuse(const std::string& text, const std::string& title, int flags) {
    outcome_.blnPrinted = false;
    outcome_.strFile.clear();
    outcome_.strMessage = text;
    s_.tools.HostMsgBox(nullptr, text, flags, title);
    if (notice_) notice_(outcome_);
}

}  // namespace qv::host

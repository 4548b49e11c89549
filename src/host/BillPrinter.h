#pragma once
// The host's printing component: prints stored quotation bills to PDF files and records on
// each bill that it was printed. A refusal or a failure is told in a message box and in the
// outcome; it leaves no file and no mark.
#include <functional>
#include <string>
#include <vector>

#include "host/HostSession.h"
#include "host/PrintedBill.h"
#include "shell/HostServices.h"

namespace qv::host {

// The host services a print needs.
struct PrintServices {
    HostSession& session;
    shell::clsAccountBase& account;
    shell::clsBusinessPub& pub;
    shell::clsRight& right;
    shell::clsBaseTools& tools;
};

// Where prints go: a file the caller names, else "bill-ID.pdf" (one bill) or "batch-N.pdf"
// (the first N not yet taken) in a folder ("" the working folder).
struct PrintTarget {
    std::string strDirectory;
    std::string strFile;

    std::string BillPath(long lngBillID) const;
    std::string NextBatchPath() const;
};

// What a print did.
struct PrintOutcome {
    bool blnPrinted = false;  // printed and, when asked, recorded on the bills
    bool blnPreview = false;
    std::string strFile;     // the file written; "" when none
    std::string strMessage;  // why nothing was printed; "" when something was
    std::vector<long> lngBillIDs;
};
using PrintNotice = std::function<void(const PrintOutcome&)>;

// Writes the bills into one PDF at `path`, each from a new page. Unless it is a preview or
// blnRecord is false, every bill is marked printed (blnIsPrinted 1, blnIsPrint 0) in one
// transaction that commits only once the file has its name. Throws PrintError and leaves
// neither file nor mark when anything fails.
void WritePrintedBills(db::Connection& conn, const std::vector<PrintedBill>& bills,
                       const std::string& path, bool blnPreview, bool blnRecord);

class BillPrinter : public shell::clsBillPrinter {
  public:
    BillPrinter(PrintServices services, PrintTarget target, PrintNotice notice = {})
        : s_(services), target_(std::move(target)), notice_(std::move(notice)) {}

    void SetPreview(bool blnPreview) override { preview_ = blnPreview; }
    bool Preview() const override { return preview_; }
    void PrintFormA(db::Connection& conn, long lngDocumentKind, long lngReceiptTypeID,
                    const std::string& strBillID, long lngPrintFormatID, bool blnPrintPrinted,
                    bool blnRecordPrint, bool& blnPrinted) override;
    void PrintFormB(db::Connection& conn, long lngDocumentKind, long lngReceiptTypeID,
                    const std::string& strBillID, long lngPrintFormatID, bool blnPrintPrinted,
                    bool blnRecordPrint, bool& blnPrinted) override;

    const PrintOutcome& Outcome() const { return outcome_; }

  private:
    void Print(const PrintForm& form, db::Connection& conn, long lngDocumentKind,
               long lngReceiptTypeID, const std::string& strBillID, bool blnPrintPrinted,
               bool blnRecordPrint);
    // Tells the operator why nothing was printed.
    void Refuse(const std::string& text, const std::string& title, int flags);

    PrintServices s_;
    PrintTarget target_;
    PrintNotice notice_;
    bool preview_ = false;
    PrintOutcome outcome_;
};

}  // namespace qv::host

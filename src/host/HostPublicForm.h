#pragma once
// The host's shared dialogs. The bill dialog answers through a function a test or script
// sets; the batch-print window answers from a queue; the others are logged. Prints of the
// printing component and the batch window go to the print folder.
#include <functional>

#include "host/BatchPrintWindow.h"
#include "host/BillPrinter.h"
#include "host/HostCallLog.h"
#include "shell/HostServices.h"

namespace qv::host {

// The host's bill dialog: receipt type and the current bill → the bill picked, 0 cancelled.
using BillPicker = std::function<long(long receiptTypeId, long currentId)>;
// Told of every batch-print window once it is closed.
using BatchNotice = std::function<void(const BatchPrintResult&)>;

class HostPublicForm : public shell::clsPublicForm {
  public:
    HostPublicForm(PrintServices services, HostCallLog& log) : print_(services), log_(log) {}

    long lngPickBill(long lngReceiptTypeID, long lngCurrentID, long = 0, long = 0, long = 0,
                     long = 0, long = 0, long = 0, long = 0) override;
    void ShowReceiptNoForm(long lngReceiptTypeID) override;
    // The batch window of quotation bills (list kind 119), answered by the next queued
    // choice; the rights service's print flag off makes it a preview.
    void ShowBatchPrint(long lngListKind, long lngReserved1, bool blnFlag,
                        long lngReserved2) override;
    void RestoreColumnWidths(qv::ui::Form* form, long lngTemplateID) override;
    std::unique_ptr<shell::clsBillPrinter> NewBillPrinter() override;

    void SetBillPicker(BillPicker picker) { picker_ = std::move(picker); }

    // Where prints go ("" the working folder) and who is told of each print.
    void SetPrintDirectory(std::string directory) { directory_ = std::move(directory); }
    // Single-bill prints go to this file instead of "bill-ID.pdf" ("" the usual name).
    void SetPrintFile(std::string file) { file_ = std::move(file); }
    const std::string& PrintDirectory() const { return directory_; }
    void SetPrintNotice(PrintNotice notice) { printNotice_ = std::move(notice); }

    // The batch window's answers ("batch ID…" of a script) and what it last did.
    BatchChoiceQueue& BatchChoices() { return batchChoices_; }
    void QueueBatchChoice(std::vector<long> lngBillIDs) {
        batchChoices_.Push({true, std::move(lngBillIDs)});
    }
    const BatchPrintResult& LastBatchResult() const { return lastBatch_; }
    void SetBatchNotice(BatchNotice notice) { batchNotice_ = std::move(notice); }

  private:
    PrintServices print_;
    HostCallLog& log_;
    BillPicker picker_;
    std::string directory_;
    std::string file_;
    PrintNotice printNotice_;
    BatchChoiceQueue batchChoices_;
    BatchPrintResult lastBatch_;
    BatchNotice batchNotice_;
};

}  // namespace qv::host

/*
 * Backs the host's shared dialogs: the bill dialog asks the picker set on it, the quotation batch
 * window runs against the print services and takes its selection from the queue, and each bill
 * printer it creates writes to the print folder and reports every outcome to the log and the print
 * notice.
 */
#include "host/HostPublicForm.h"

#include <string>

namespace qv::host {

namespace {
constexpr long kQuotation = 119;
}  // namespace

long HostPublicForm::lngPickBill(long lngReceiptTypeID, long lngCurrentID, long, long, long, long,
                                 long, long, long) {
    log_.Add("lngPickBill " + std::to_string(lngReceiptTypeID) + " " +
             std::to_string(lngCurrentID));
    // With no picker set the dialog counts as cancelled.
    return picker_ ? picker_(lngReceiptTypeID, lngCurrentID) : 0;
}

void HostPublicForm::ShowReceiptNoForm(long lngReceiptTypeID) {
    log_.Add("ShowReceiptNoForm " + std::to_string(lngReceiptTypeID));
}

void HostPublicForm::ShowBatchPrint(long lngListKind, long, bool, long) {
    log_.Add("ShowBatchPrint " + std::to_string(lngListKind));
    // Other list kinds are only logged.
    if (lngListKind != kQuotation) return;
    BatchPrintWindow window(print_, PrintTarget{directory_, ""});
    lastBatch_ = window.Run(batchChoices_.Next(), !print_.right.blnPrintFlag());
    log_.Add(lastBatch_.Text());
    if (batchNotice_) batchNotice_(lastBatch_);
}

void HostPublicForm::RestoreColumnWidths(qv::ui::Form*, long lngTemplateID) {
    log_.Add("RestoreColumnWidths " + std::to_string(lngTemplateID));
}

std::unique_ptr<shell::clsBillPrinter> HostPublicForm::NewBillPrinter() {
    return std::make_unique<BillPrinter>(print_, PrintTarget{directory_, file_},
                                         [this](const PrintOutcome& outcome) {
                                             // Outcomes with no file are not logged but still
                                             // reach the notice.
                                             if (!outcome.strFile.empty())
                                                 log_.Add("BillPrinter " + outcome.strFile);
                                             if (printNotice_) printNotice_(outcome);
                                         });
}

}  // namespace qv::host

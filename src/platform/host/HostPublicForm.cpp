/*
 * Stands in for the host's dialogs as log lines: each call adds its name and key ids to the call
 * log. Only the bill picker returns a value, from the function set with SetBillPicker.
 */
#include "platform/host/HostPublicForm.h"

#include <string>

namespace qv::host {

long HostPublicForm::lngPickBill(long lngReceiptTypeID, long lngCurrentID, long, long, long, long,
                                 long, long, long) {
    log_.Add("lngPickBill " + std::to_string(lngReceiptTypeID) + " " +
             std::to_string(lngCurrentID));
    // Without a picker, the dialog reads as cancelled and returns 0.
    return picker_ ? picker_(lngReceiptTypeID, lngCurrentID) : 0;
}

void HostPublicForm::ShowReceiptNoForm(long lngReceiptTypeID) {
    log_.Add("ShowReceiptNoForm " + std::to_string(lngReceiptTypeID));
}

void HostPublicForm::ShowBatchPrint(long lngListKind, long, bool, long) {
    log_.Add("ShowBatchPrint " + std::to_string(lngListKind));
}

void HostPublicForm::RestoreColumnWidths(qv::ui::Form*, long lngTemplateID) {
    log_.Add("RestoreColumnWidths " + std::to_string(lngTemplateID));
}

}  // namespace qv::host

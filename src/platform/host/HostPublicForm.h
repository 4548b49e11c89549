#pragma once
// The host's shared dialogs. The bill dialog answers through a function a test or script
// sets; the others are logged.
#include <functional>

#include "platform/host/HostCallLog.h"
#include "shell/HostServices.h"

namespace qv::host {

// The host's bill dialog: receipt type and the current bill → the bill picked, 0 cancelled.
using BillPicker = std::function<long(long receiptTypeId, long currentId)>;

class HostPublicForm : public shell::clsPublicForm {
  public:
    explicit HostPublicForm(HostCallLog& log) : log_(log) {}

    long lngPickBill(long lngReceiptTypeID, long lngCurrentID, long = 0, long = 0, long = 0,
                     long = 0, long = 0, long = 0, long = 0) override;
    void ShowReceiptNoForm(long lngReceiptTypeID) override;
    void ShowBatchPrint(long lngListKind, long lngReserved1, bool blnFlag,
                        long lngReserved2) override;
    void RestoreColumnWidths(qv::ui::Form* form, long lngTemplateID) override;

    void SetBillPicker(BillPicker picker) { picker_ = std::move(picker); }

  private:
    HostCallLog& log_;
    BillPicker picker_;
};

}  // namespace qv::host

// The number checks when the number field is left. This body checks duplicates only; the
// order of numbers and dates comes with the bill numbering rules.
#include "commands/BillControls.h"
#include "layout/CAskPrice.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"

namespace qv {

bool CAskPrice::DataValid_LostFocus() {
    if (!frm_) return true;
    if (bytRegion == region::kGrid) return !blnIsPriceTaxCheck();
    if (bytRegion != region::kField || bytIndex != field::kBillNo || !ctx_.clsBusinessPub)
        return true;
    BillControls& ui = Ui();
    const std::string typed = TextOfCtrInput();
    if (ctx_.clsBusinessPub->blnReceiptNoExists(ui.Field(field::kDate).Caption(),
                                                kAskPriceReceiptType, typed, lngNowID, 0)) {
        ShowMsg("单据号重复！", msgflag::kOkExclamation, "错误信息");
        SetTextOfCtrInput(ui.Field(field::kBillNo).Caption());
    }
    return true;
}

int CAskPrice::CheckNumberOrder(qv::ui::Form*, const std::string&, long, const std::string&, long,
                                long, bool, long) {
    return 0;
}

}  // namespace qv

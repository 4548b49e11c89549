// The execution-status window of the purchase orders made from the bill, as the bill window
// keeps it while it is shown (button 5 opens it).
#include "sourcing/frmPSOderInfo.h"
#include "window/FrmAskPrice.h"

namespace qv {

frmPSOderInfo* FrmAskPrice::ExecutionWindow() const {
    return execution_ && execution_->Form().Loaded() ? execution_.get() : nullptr;
}

void FrmAskPrice::ShowExecutionWindow() {
    // The window stays over the bill while it is shown.
    ShowExecutionStatus(ctx_, form_, controller_->lngNowID, execution_);
}

}  // namespace qv

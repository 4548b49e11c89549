// The execution-status window of the purchase orders made from the bill, as the bill window
// keeps it while it is shown (button 5 opens it).
#include "commands/FrmAskPrice.h"

namespace qv {

frmPSOderInfo* FrmAskPrice::ExecutionWindow() const {
    return execution_ && execution_->Form().Loaded() ? execution_.get() : nullptr;
}

}  // namespace qv

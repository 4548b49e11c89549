// The bill window's commands for source lines: taking lines over from requisitions and plans
// (button 8) and the purchase orders made from the bill (button 5).
#include "commands/FrmAskPrice.h"
#include "shell/OnExit.h"

namespace qv {

void FrmAskPrice::SelectSourceLines() {
    if (blnCommandBusy || !controller_) return;
    if (!controller_->cmdButtonEnabled(button::kSelectSources)) return;
    blnCommandBusy = true;
    shell::OnExit idle([this] { blnCommandBusy = false; });
    CAskPrice& c = *controller_;
    c.SaveInputCtr();
    c.bytRegion = region::kButton;
    c.bytIndex = button::kSelectSources;
    c.AskPriceSelectReceipt();
}

void FrmAskPrice::ShowExecution() {
    if (blnCommandBusy || !controller_) return;
    if (!controller_->cmdButtonEnabled(button::kExecution)) return;
    blnCommandBusy = true;
    shell::OnExit idle([this] { blnCommandBusy = false; });
    CAskPrice& c = *controller_;
    c.SaveInputCtr();
    c.bytRegion = region::kButton;
    c.bytIndex = button::kExecution;
    ShowExecutionStatus(ctx_, form_, c.lngNowID, execution_);
}

frmPSOderInfo* FrmAskPrice::ExecutionWindow() const {
    return execution_ && execution_->Form().Loaded() ? execution_.get() : nullptr;
}

}  // namespace qv

// The controller's side of a command button: the cursor moves onto the button.
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "shell/IgnoreFailure.h"
#include "window/CAskPrice.h"

namespace qv {

bool CAskPrice::cmdButton_Click(int intIndex) {
    if (!frm_) return true;
    // What was typed counts before the command runs; the editor leaves the window.
    CommitAndPark();
    bytRegion = region::kButton;
    bytIndex = intIndex;
    qv::ui::CommandButton& b = Ui().Button(intIndex);
    if (b.Visible() && b.Enabled() && frm_->Visible()) shell::IgnoreFailure([&] { b.SetFocus(); });
    return true;
}

}  // namespace qv

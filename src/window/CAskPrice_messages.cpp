// The component's own message routine on top of the host's message box.
#include "platform/text/TextConvert.h"
#include "platform/ui/Form.h"
#include "window/CAskPrice.h"

namespace qv {

int CAskPrice::ShowMsg(const std::string& strMsg, int intFlags, const std::string& strTitle) {
    if (text::Trim(strMsg).empty()) return 0;
    if (!frm_ || !frm_->Visible() || !ctx_.clsBaseClass) return 0;
    const int pressed = ctx_.clsBaseClass->BaseTools().HostMsgBox(
        frm_, strMsg, intFlags, strTitle.empty() ? "提示信息" : strTitle);
    // The key that closed the box is released over the window: it moves nothing.
    blnKeyPending_ = false;
    return pressed;
}

}  // namespace qv

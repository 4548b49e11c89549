// How the approval status shows on the window: the status text and the approval button.
#include "commands/FrmAskPrice.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"

namespace qv {

void FrmAskPrice::ShowConfirmState(int bytStatus) {
    BillControls& ui = Ui();
    ui.SetStatus(bytStatus);
    qv::ui::Label& text = ui.Memo(memo::kStatus);
    if (ctx_.clsBusinessPub) text.SetCaption(ctx_.clsBusinessPub->strConfirmText(bytStatus));
    text.SetForeColor(qv::ui::Rgb(255, 0, 0));

    const char* caption = nullptr;
    switch (bytStatus) {
        case status::kNone:
        case status::kEnded:
            caption = "申请审批(&S)";
            break;
        case status::kSubmitted:
            caption = "取消申请";
            break;
        case status::kApproved:
            caption = "取消审批";
            break;
        default:
            return;  // any other status leaves the button as it is
    }
    auto& button = ui.Button(button::kApproval);
    button.SetCaption(caption);
    button.SetEnabled(!mblnNotCodeQueryRight);
}

}  // namespace qv

// How the approval status shows on the window: the status text and the approval button.
#include "commands/FrmAskPrice.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"

namespace qv {

void FrmAskPrice::ShowConfirmState(int bytStatus) {
    auto memo = form_.Array<qv::ui::Label>("lblMemo");
    memo(4).SetTag(std::to_string(bytStatus));
    if (ctx_.clsBusinessPub) memo(4).SetCaption(ctx_.clsBusinessPub->strConfirmText(bytStatus));
    memo(4).SetForeColor(qv::ui::Rgb(255, 0, 0));

    const char* caption = nullptr;
    switch (bytStatus) {
        case 0:
        case 3:
            caption = "申请审批(&S)";
            break;
        case 1:
            caption = "取消申请";
            break;
        case 2:
            caption = "取消审批";
            break;
        default:
            return;  // any other status leaves the button as it is
    }
    auto& button = form_.Array<qv::ui::CommandButton>("cmdButton")(7);
    button.SetCaption(caption);
    button.SetEnabled(!mblnNotCodeQueryRight);
}

}  // namespace qv

// Leaving a bill: the save-on-close prompt, and saving.
#include "commands/FrmAskPrice.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/NotBuilt.h"

namespace qv {

// Frees the number proposed for a new bill that is left unsaved. Only a number this window
// proposed is given back: after a stored bill the window holds that bill's number, which
// moving on to a new bill must not free for others.
void FrmAskPrice::ReleaseProposal() {
    if (!controller_ || controller_->lngNowID != 0 || !blnNumberProposed || !ctx_.clsBusinessPub ||
        !ctx_.clsAccountBase)
        return;
    blnNumberProposed = false;
    auto& pub = *ctx_.clsBusinessPub;
    const long number = text::TextToLng(pub.strReceiptNumber(strNewReceiptNO));
    if (number == 0) return;
    pub.ReleaseReceiptNO(intProposedYear, bytProposedPeriod, Ui().ReceiptType(),
                         text::Utf8Left(pub.strReceiptPrefix(strNewReceiptNO), 6), number, 0,
                         ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID);
}

bool FrmAskPrice::AskSaveOnClose() {
    if (!controller_) return true;
    CAskPrice& c = *controller_;
    // An unchanged bill may be left; a new one gives its proposed number back.
    if (!c.blnIsChanged) {
        shell::IgnoreFailure([&] { ReleaseProposal(); });
        return true;
    }
    // A changed bill: save it?
    const std::string number = Ui().Field(field::kBillNo).Caption();
    const int answer = c.ShowMsg("“" + number + "”号产品询价单的内容已经被修改，是否需要保存？",
                                 msgflag::kYesNoCancelQuestion, "修改单据");
    if (answer == answer::kYes) {
        const bool saved = SaveBill();
        if (saved) c.blnIsChanged = false;
        return saved;
    }
    if (answer == answer::kCancel) {
        shell::IgnoreFailure([&] { Ui().Button(button::kExecution).SetFocus(); });
        return false;
    }
    shell::IgnoreFailure([&] { ReleaseProposal(); });
    c.blnIsChanged = false;
    return true;
}

bool FrmAskPrice::SaveBill() {
    throw shell::NotBuilt("SaveBill");
}

}  // namespace qv

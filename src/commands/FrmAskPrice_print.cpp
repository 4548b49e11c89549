// Printing from the bill window: the single bill through the host's printing component, and
// the host's batch printing. The printing component records the print in the store; the
// window then shows what was stored.
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/BillConstants.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace {

constexpr const char* kPrintTitle = "打印单据";
// OK with an exclamation and the second button as default, task-modal.
constexpr int kRefusePrintedFlags = 8496;
// The print call's document kind (one bill with its lines) and the batch window's list kind.
constexpr long kBillDocument = 50;

}  // namespace

bool FrmAskPrice::ContentHidden() const {
    return mblnNotCodeQueryRight || (controls_ && controls_->NoRight().Visible());
}

bool FrmAskPrice::PrintOffered() const {
    if (!controller_ || ContentHidden()) return false;
    return !(controller_->blnIsPrinted() && !controller_->blnPrintPrintedBill());
}

bool FrmAskPrice::PrintChecks() {
    CAskPrice& c = *controller_;
    const auto say = [&](const std::string& text, int flags, const char* title) {
        return c.ShowMsgOther(form_.hWnd(), text, flags, title);
    };
    if (c.lngNowID == 0) {
        say("单据为空，无可打印信息！", msgflag::kOkInformation, kPrintTitle);
        return false;
    }
    const std::string word = Ui().Title().Caption();
    if (c.blnIsPrinted()) {
        if (!c.blnPrintPrintedBill()) {
            say("本张" + word + "已经打印，没有再打印权限,不能再打印！", kRefusePrintedFlags,
                kPrintTitle);
            return false;
        }
        if (say("本张" + word + "已经打印，您确实要打印吗？", msgflag::kYesNoQuestionNoDefault,
                kPrintTitle) != answer::kYes)
            return false;
    }
    const bool approved = Ui().Status() == status::kApproved;
    if (!approved && !(ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kPrintUnapproved))) {
        say("无打印未审批单据的权限，不能打印！", msgflag::kOkExclamation, "提示");
        return false;
    }
    return true;
}

void FrmAskPrice::PrintBill() {
    if (!controller_ || !ctx_.clsPublicForm || !ctx_.clsAccountBase) return;
    // What cannot be seen cannot be printed.
    if (ContentHidden()) return;
    CAskPrice& c = *controller_;
    if (c.blnIsChanged && !SaveBill()) return;
    if (!PrintChecks()) return;

    std::unique_ptr<shell::clsBillPrinter> printer = ctx_.clsPublicForm->NewBillPrinter();
    if (!printer) return;
    printer->SetPreview(!(ctx_.clsRight && ctx_.clsRight->blnPrintFlag()));
    bool formA = false;
    long layout = 0;
    if (ctx_.clsBusinessPub) ctx_.clsBusinessPub->GetPrintFormat(Ui().TemplateId(), formA, layout);
    bool printed = false;
    auto& conn = ctx_.clsAccountBase->AccountConnection();
    const std::string id = std::to_string(c.lngNowID);
    if (formA)
        printer->PrintFormA(conn, kBillDocument, kAskPriceReceiptType, id, layout,
                            c.blnPrintPrintedBill(), true, printed);
    else
        printer->PrintFormB(conn, kBillDocument, kAskPriceReceiptType, id, layout,
                            c.blnPrintPrintedBill(), true, printed);
    if (!printed || !controller_) return;
    // The to-print box follows the print without the bill counting as changed.
    auto& toPrint = Ui().Check(check::kToPrint);
    if (toPrint.Value() != 0) {
        const auto quiet = shell::Restore(c.blnChangeEvent, false);
        toPrint.SetValue(0);
    }
    c.SetblnIsPrinted(true);
    UpdateMainEditMenu();
}

void FrmAskPrice::BatchPrint() {
    if (!controller_) return;
    CAskPrice& c = *controller_;
    if (c.blnIsChanged && !SaveBill()) return;
    if (ctx_.clsPublicForm) ctx_.clsPublicForm->ShowBatchPrint(kAskPriceReceiptType, 0, true, 0);
    if (!controller_) return;
    // The shown bill may have been printed in the batch.
    RereadPrintedState();
    UpdateMainEditMenu();
    if (ctx_.mainForm) ctx_.mainForm->SetToolBar(true);
    BuildEditMenu();
    BuildLineMenu();
}

void FrmAskPrice::RereadPrintedState() {
    if (!controller_ || !ctx_.clsAccountBase || controller_->lngNowID == 0 || ContentHidden())
        return;
    CAskPrice& c = *controller_;
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT blnIsPrinted, blnIsPrint FROM AskPrice WHERE lngAskPriceID = $1",
        {db::Id(c.lngNowID)});
    if (rs.Empty() || rs.GetLong("blnIsPrinted", 0) == 0) return;
    {
        const auto quiet = shell::Restore(c.blnChangeEvent, false);
        Ui().Check(check::kToPrint).SetValue(rs.GetLong("blnIsPrint", 0) != 0 ? 1 : 0);
    }
    if (!c.blnIsPrinted()) c.SetblnIsPrinted(true);
}

}  // namespace qv

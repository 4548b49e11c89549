// The check boxes of the bill: to be printed, void and closed. Ticking the void box asks and
// marks the bill; nothing stored changes until the bill is saved.
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

// The void stamp's place on the grid: right of the title, level with the header row's bottom.
constexpr int kStampWidthPx = 151;
constexpr int kStampHeightPx = 70;

}  // namespace

bool FrmAskPrice::VoidBoxAllowed() {
    if (!controller_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return false;
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    if (c.lngNowID <= 0 || ui.NoRight().Visible()) return false;
    if (ui.MakerId() != ctx_.clsAccountBase->CurrentOperator().lngOperatorID) return false;
    if (!ctx_.clsRight || !ctx_.clsRight->blnHasRight(right::kEdit) || !OrganizationMayEnter())
        return false;
    if (bytStoredStatus == status::kApproved || ui.Status() == status::kApproved) return false;
    if (blnStoredVoid) return false;
    if (c.blnIsPrinted() && !c.blnModifyPrintedBill()) return false;
    return c.PeriodClosed(ui.Field(field::kDate).Caption(),
                          ctx_.clsBusinessPub->lngModuleOfReceipt(kAskPriceReceiptType)) == 0;
}

void FrmAskPrice::ApplyVoidBoxRule() {
    if (!controller_) return;
    Ui().Check(check::kVoid).SetEnabled(VoidBoxAllowed());
}

void FrmAskPrice::chkPrint_Click(int index) {
    if (!controller_) return;
    CAskPrice& c = *controller_;
    // A box set while a bill is loaded or cleared is no change of the operator's.
    if (!c.blnChangeEvent) return;
    BillControls& ui = Ui();
    if ((index == check::kVoid || index == check::kClosed) &&
        (!ctx_.clsRight || !ctx_.clsRight->blnHasRight(right::kEdit)))
        return;
    c.SetcmdButtonEnabled(button::kMakeOrders, ui.Check(check::kClosed).Value() == 0);
    c.CHK_CLICK(index);
    if (index != check::kVoid) return;
    if (!OrganizationMayEnter()) {
        const auto quiet = shell::Restore(c.blnChangeEvent, false);
        ui.Check(check::kVoid).SetValue(0);
        return;
    }
    if (ui.Check(check::kVoid).Value() != 0)
        VoidTicked();
    else
        VoidUnticked();
    UpdateMainEditMenu();
}

void FrmAskPrice::VoidTicked() {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    qv::ui::CheckBox& box = ui.Check(check::kVoid);
    {
        const auto quiet = shell::Restore(c.blnChangeEvent, false);
        box.SetValue(0);
    }
    if (c.lngNowID > 0 && c.blnHaveDoneToPurchaseOrder(c.lngNowID)) {
        c.ShowMsgOther(form_.hWnd(), "本张询价单单据已生成了采购订单，不能删除或作废！",
                       msgflag::kOkExclamation, "作废单据");
        return;
    }
    if (c.ShowMsgOther(form_.hWnd(),
                       "本张" + ui.Title().Caption() + "保存后将不能取消作废，您确实要作废吗？",
                       msgflag::kYesNoQuestionNoDefault, "作废单据") != answer::kYes) {
        c.SetcmdButtonEnabled(button::kApproval, ApprovalAllowed());
        return;
    }
    {
        const auto quiet = shell::Restore(c.blnChangeEvent, false);
        box.SetValue(1);
    }
    // A submitted bill leaves the flow when the void is saved; until then it shows status 0.
    if (ui.Status() == status::kSubmitted) ShowConfirmState(status::kNone);
    c.SetcmdButtonEnabled(button::kApproval, false);
    if (ctx_.clsBaseClass) {
        auto& tools = ctx_.clsBaseClass->BaseTools();
        const auto& title = ui.Title();
        auto& grid = ui.Grid();
        shell::IgnoreFailure([&] {
            tools.LoadResPicture(window::picture::kVoidStamp);
            tools.DrawPicture(grid.hWnd(), window::picture::kVoidStamp,
                              title.Left() + title.Width(), grid.RowHeight(0));
            tools.ReleasePicture(window::picture::kVoidStamp);
        });
    }
    c.SetmblnEdit(false);
    ApplyVoidBoxRule();
}

void FrmAskPrice::VoidUnticked() {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    if (ctx_.clsBaseClass) {
        const auto& title = ui.Title();
        auto& grid = ui.Grid();
        const long left = title.Left() + title.Width();
        const long top = grid.RowHeight(0);
        shell::IgnoreFailure([&] {
            ctx_.clsBaseClass->BaseTools().InvalidateRect(
                grid.hWnd(), shell::HostRect{left, top, left + kStampWidthPx * c.px(),
                                             top + kStampHeightPx * c.py()});
        });
    }
    if (ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kEdit) && OrganizationMayEnter())
        c.SetmblnEdit(true);
    // The status shown is the stored one again.
    if (ui.Status() != bytStoredStatus) ShowConfirmState(bytStoredStatus);
    c.SetcmdButtonEnabled(button::kApproval, ApprovalAllowed());
}

}  // namespace qv

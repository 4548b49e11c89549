// The line commands the host's menus and the line pop-up menu raise: insert a line before the
// current one, delete the current line, copy it and paste over it, and the number query.
#include "platform/ui/FlexGrid.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"

namespace qv {

void FrmAskPrice::WireLineCommands() {
    if (!mclsMainControl) return;
    mclsMainControl->EditInsLine = [this] { ListActivityMenu(lineitem::kInsert); };
    mclsMainControl->EditDelLine = [this] { ListActivityMenu(lineitem::kDelete); };
    mclsMainControl->ListActivityMenu = [this](int index) { ListActivityMenu(index); };
}

bool FrmAskPrice::ListActivityMenu(int intIndex) {
    if (!controller_ || intIndex < 0 || intIndex >= kLineMenuCount) return false;
    // The host's line entries and the pop-up menu's items run only while the menu offers them.
    const shell::HostMenuItem offered = LineMenuItems()[static_cast<std::size_t>(intIndex)];
    if (!offered.blnVisible || !offered.blnEnabled || offered.blnSeparator) return false;
    CAskPrice& c = *controller_;
    // Whatever the command did, the totals show the lines as they are now.
    shell::OnExit totals([this] {
        if (controller_) controller_->WriteTotal();
    });
    auto& grid = Ui().Grid();
    switch (intIndex) {
        case lineitem::kInsert:
            if (!c.blnRowsMayChange()) break;
            c.SaveInputCtr();
            c.InsertARow(true, true);
            {
                const auto unbound = shell::Restore(c.blnCtrlBinding, false);
                if (grid.Rows() > grid.FixedRows()) grid.SetCol(gridcol::kItem);
            }
            c.grdCol_EnterCell();
            break;
        case lineitem::kDelete:
            // The question comes first; a closed bill then keeps its line (the delete refuses).
            if (c.ShowMsgOther(form_.hWnd(), "您确实要删除该条询价单的分录吗？",
                               msgflag::kYesNoQuestionNoDefault, "删除分录") != answer::kYes)
                break;
            // A bill in approval keeps its flow until it is saved: the save's status question
            // takes it out of the flow then, so a window closed unsaved leaves it as it was.
            if (c.blnDeleteARow(grid.Row())) c.grdCol_EnterCell();
            break;
        case lineitem::kCopy:
            c.CopyARow();
            break;
        case lineitem::kPaste:
            c.PasteARow();
            break;
        case lineitem::kNumberQuery:
            if (ctx_.clsPublicForm) ctx_.clsPublicForm->ShowReceiptNoForm(Ui().ReceiptType());
            break;
        default:
            break;
    }
    return true;
}

}  // namespace qv

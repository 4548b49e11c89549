// The host's main menu entries that follow the bill shown.
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "window/FrmAskPrice.h"

namespace qv {

void FrmAskPrice::UpdateMainEditMenu() {
    if (!controller_ || !ctx_.mainForm) return;
    CAskPrice& c = *controller_;
    auto& main = *ctx_.mainForm;
    BillControls& ui = Ui();
    const long receiptType = ui.ReceiptType();
    // The entering right of the receipt type and the organization's entry flag.
    const long right = ctx_.clsRight ? ctx_.clsRight->lngReceiptRight(receiptType, -1, 0) : 0;
    const bool n = ctx_.clsRight && ctx_.clsRight->blnHasRight(right);
    const bool o = OrganizationMayEnter();
    const bool approved = ui.Status() == status::kApproved;
    // Printing setup is the host's; the batch print is always there.
    main.MenuItem("mnuFilePrintSetup").blnEnabled = false;
    main.MenuItem("mnuFilePrintReceipt").blnEnabled = true;
    // Line entries; reading the edit flag also closes a stale editor.
    const bool lines = ui.Grid().Row() > 0 && c.mblnEdit() && !approved;
    auto& ins = main.MenuItem("mnuEditInsLine");
    ins.strCaption = "插入分录(&I)";
    ins.blnEnabled = lines;
    auto& del = main.MenuItem("mnuEditDelLine");
    del.strCaption = "删除分录(&L)";
    del.blnEnabled = lines;
    // The right to delete printed bills lets the bill be deleted.
    if (ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kDeletePrinted)) c.blnMayDelete = true;
    // Entries this bill never offers, and the list and filter it always does.
    for (const char* name : {"mnuEditEdit", "mnuEditUse", "mnuEditColumn"})
        main.MenuItem(name).blnEnabled = false;
    for (const char* name : {"mnuEditShowList", "mnuEditFilter"})
        main.MenuItem(name).blnEnabled = true;
    // New and delete.
    main.MenuItem("mnuEditNew").blnEnabled = n && o;
    const bool own =
        ctx_.clsAccountBase && ui.MakerId() == ctx_.clsAccountBase->CurrentOperator().lngOperatorID;
    main.MenuItem("mnuEditDel").blnEnabled = own && c.lngNowID != 0 && !approved && n && o;
    // Printing a printed bill needs its right; a hidden content is not printed.
    main.MenuItem("mnuFilePrint").blnEnabled = PrintOffered();
    main.SetToolBar(true);
}

}  // namespace qv

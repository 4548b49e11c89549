// The host's main menu entries that follow the bill shown.
#include "commands/FrmAskPrice.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"

namespace qv {

void FrmAskPrice::UpdateMainEditMenu() {
    if (!controller_ || !ctx_.mainForm) return;
    CAskPrice& c = *controller_;
    auto& main = *ctx_.mainForm;
    const long receiptType = text::TextToLng(form_.Array<qv::ui::Label>("lblHead")(2).Tag());
    // 1. The entering right of the receipt type and the organization's entry flag.
    const long right = ctx_.clsRight ? ctx_.clsRight->lngReceiptRight(receiptType, -1, 0) : 0;
    const bool n = ctx_.clsRight && ctx_.clsRight->blnHasRight(right);
    const bool o = OrganizationMayEnter();
    const bool approved = form_.Array<qv::ui::Label>("lblMemo")(4).Tag() == "2";
    // 2.
    main.MenuItem("mnuFilePrintSetup").blnEnabled = false;
    main.MenuItem("mnuFilePrintReceipt").blnEnabled = true;
    // 3. Line entries; reading the edit flag also closes a stale editor.
    const bool lines = form_.Get<qv::ui::FlexGrid>("grdCol").Row() > 0 && c.mblnEdit() && !approved;
    auto& ins = main.MenuItem("mnuEditInsLine");
    ins.strCaption = "插入分录(&I)";
    ins.blnEnabled = lines;
    auto& del = main.MenuItem("mnuEditDelLine");
    del.strCaption = "删除分录(&L)";
    del.blnEnabled = lines;
    // 4.
    if (ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kDeletePrinted)) c.blnMayDelete = true;
    // 5.
    for (const char* name : {"mnuEditEdit", "mnuEditUse", "mnuEditColumn"})
        main.MenuItem(name).blnEnabled = false;
    for (const char* name : {"mnuEditShowList", "mnuEditFilter"})
        main.MenuItem(name).blnEnabled = true;
    // 6.-7. New and delete.
    main.MenuItem("mnuEditNew").blnEnabled = n && o;
    const bool own =
        ctx_.clsAccountBase && text::TextToLng(form_.Array<qv::ui::Label>("lblMemo")(3).Tag()) ==
                                   ctx_.clsAccountBase->CurrentOperator().lngOperatorID;
    main.MenuItem("mnuEditDel").blnEnabled = own && c.lngNowID != 0 && !approved && n && o;
    // 8. Printing a printed bill needs its right.
    main.MenuItem("mnuFilePrint").blnEnabled = !(c.blnIsPrinted() && !c.blnPrintPrintedBill());
    // 9.
    main.SetToolBar(true);
}

}  // namespace qv

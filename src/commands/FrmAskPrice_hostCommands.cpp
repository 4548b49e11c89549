// The host's commands for the bill: the menu and toolbar events of mclsMainControl that the
// bill side answers. A command whose item or control the window has disabled does nothing.
#include "platform/ui/CheckBox.h"
#include "shell/BillConstants.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace {

// Bill menu items that the host's menu bar also reaches.
constexpr int kMenuNew = 0;
constexpr int kMenuDelete = 1;
constexpr int kMenuFilter = 11;

}  // namespace

void FrmAskPrice::WireHostCommands() {
    if (!mclsMainControl) return;
    shell::clsMainControl& m = *mclsMainControl;
    m.EditNew = [this] { ListEditMenu(kMenuNew); };
    m.EditDel = [this] { ListEditMenu(kMenuDelete); };
    m.EditFilter = [this] { ListEditMenu(kMenuFilter); };
    m.EditSearch = [] {};
    m.EditShowList = [this] {
        if (ctx_.mainForm) ctx_.mainForm->mclsDllInterface().ShowRelationCodeList();
    };
    m.EditShowAll = [this] { ToggleCheckFromHost(check::kToPrint); };
    m.EditInActive = [this] {
        if (ToggleCheckFromHost(check::kVoid)) UpdateMainEditMenu();
    };
    m.ListEditMenu = [this](int intIndex) { ListEditMenu(intIndex); };
    m.FilePrint = [this] {
        if (PrintOffered()) PrintBill();
    };
    m.FilePrintReceipt = [this] { BatchPrint(); };
}

bool FrmAskPrice::ToggleCheckFromHost(int intIndex) {
    if (!controller_) return false;
    qv::ui::CheckBox& box = Ui().Check(intIndex);
    if (!box.Visible() || !box.Enabled()) return false;
    // Setting the value raises the box's click, as the operator's click does.
    box.SetValue(box.Value() != 0 ? 0 : 1);
    return true;
}

}  // namespace qv

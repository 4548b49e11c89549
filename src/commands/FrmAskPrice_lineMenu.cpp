// The line pop-up menu of the host (mnuListActivityMenu): which line commands it offers as the
// bill stands. The commands themselves are the window's line commands (ListActivityMenu).
#include "platform/ui/CheckBox.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace {

namespace item {
using namespace lineitem;
constexpr int kHidden = 6;
constexpr int kStockLedger = 9;
}  // namespace item

constexpr int kSeparators[] = {2, 5, 8};
// The commands that work on the lines.
constexpr int kLineItems[] = {item::kInsert, item::kDelete, item::kCopy, item::kPaste};

constexpr const char* kCaptions[FrmAskPrice::kLineMenuCount] = {"插入分录(&I)",
                                                                "删除分录(&D)",
                                                                "",
                                                                "复制分录(&C)",
                                                                "粘贴分录(&P)",
                                                                "",
                                                                "",
                                                                "询价单单据号查询(&Q)",
                                                                "",
                                                                "存货明细账查询(&T)"};

}  // namespace

std::array<shell::HostMenuItem, FrmAskPrice::kLineMenuCount> FrmAskPrice::LineMenuItems() {
    std::array<shell::HostMenuItem, kLineMenuCount> items{};
    if (!controller_) return items;
    const CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    const bool edit = c.EditAllowed();
    const bool approved = ui.Status() == status::kApproved;
    const bool printedLocked = c.blnIsPrinted() && !c.blnModifyPrintedBill();
    const bool isVoid = ui.Check(check::kVoid).Value() == 1;

    DressMenuItems(items, "mnuEditInsLine", "mnuEditDelLine", kSeparators, kCaptions);

    // Later rules override earlier ones.
    for (int i : kLineItems) items[i].blnEnabled = !approved;
    if (!edit) items[2].blnEnabled = items[5].blnEnabled = false;
    items[item::kNumberQuery].blnEnabled = true;
    for (int i : {item::kHidden, 8, item::kStockLedger}) items[i].blnVisible = false;
    if (printedLocked || isVoid)
        for (int i : kLineItems) items[i].blnEnabled = false;
    // What changes the lines waits for a window that allows editing; a copy changes nothing.
    if (!edit)
        for (int i : {item::kInsert, item::kDelete, item::kPaste}) items[i].blnEnabled = false;
    return items;
}

void FrmAskPrice::BuildLineMenu() {
    if (!ctx_.mainForm) return;
    shell::IgnoreFailure([&] { UpdateMainEditMenu(); });
    const auto items = LineMenuItems();
    auto& main = *ctx_.mainForm;
    // The host's own line entries never offer what the line menu refuses.
    shell::IgnoreFailure([&] {
        main.MenuItem("mnuEditInsLine").blnEnabled &= items[item::kInsert].blnEnabled;
        main.MenuItem("mnuEditDelLine").blnEnabled &= items[item::kDelete].blnEnabled;
    });
    shell::IgnoreFailure([&] { PutOnHostMenu("mnuListActivityMenu", items); });
    shell::IgnoreFailure([&] { main.SetToolBar(true); });
}

void FrmAskPrice::ShowLineMenu() {
    if (!controller_ || !ctx_.mainForm) return;
    BuildLineMenu();
    ShowPopup("mnuListActivity");
}

}  // namespace qv

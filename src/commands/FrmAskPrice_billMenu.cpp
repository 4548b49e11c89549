// The bill pop-up menu of the host (mnuListEditMenu): which items it offers as the bill
// stands, and what each item does.
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace {

namespace item {
// Positions in the edit menu array. ListEditMenu gets the same position and switches on it. The
// gaps 2, 5, 8, 10 and 15 are the separator slots in kSeparators.
constexpr int kNew = 0;
constexpr int kDelete = 1;
constexpr int kCopy = 3;
constexpr int kPaste = 4;
constexpr int kHidden = 6;
constexpr int kNumberQuery = 7;
constexpr int kColumnWidths = 9;
constexpr int kFilter = 11;
constexpr int kList = 12;
constexpr int kLocate = 13;
constexpr int kBatchPrint = 14;
constexpr int kQuick = 16;
}  // namespace item

// Each of these positions gets the host's "mnuEditBar2" look and blnSeparator set, so ListEditMenu
// refuses it even when it is enabled.
constexpr int kSeparators[] = {2, 5, 8, 10, 15};

// Captions by position. The empty strings fall on the separators and on the hidden item 6. The
// letter after & is the access key.
constexpr const char* kCaptions[FrmAskPrice::kEditMenuCount] = {"新增单据(&N)",
                                                                "删除单据(&D)",
                                                                "",
                                                                "复制单据(&C)",
                                                                "粘贴单据(&P)",
                                                                "",
                                                                "",
                                                                "编号查询及整理(&Q)",
                                                                "",
                                                                "模板表体列宽恢复(&W)",
                                                                "",
                                                                "筛选(&F)",
                                                                "单据列表(&L)",
                                                                "单据定位(&S)",
                                                                "成批打印(&T)",
                                                                "",
                                                                "快速录入(&G)"};

}  // namespace

// Builds the state afresh from the controller, the controls and the rights on every call.
// ListEditMenu calls it again, so a command is judged against the bill as it stands at that
// moment. With no controller every item stays value-initialised.
std::array<shell::HostMenuItem, FrmAskPrice::kEditMenuCount> FrmAskPrice::EditMenuItems() {
    std::array<shell::HostMenuItem, kEditMenuCount> items{};
    if (!controller_) return items;
    const CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    // Without a rights object every right counts as refused.
    const auto has = [this](long r) { return ctx_.clsRight && ctx_.clsRight->blnHasRight(r); };
    const bool edit = c.EditAllowed();
    const bool approved = ui.Status() == status::kApproved;
    const bool printedLocked = c.blnIsPrinted() && !c.blnModifyPrintedBill();
    // Without an account base the operator is 0.
    const long op = ctx_.clsAccountBase ? ctx_.clsAccountBase->CurrentOperator().lngOperatorID : 0;

    DressMenuItems(items, "mnuEditNew", "mnuEditDel", kSeparators, kCaptions);

    // Later rules override earlier ones.
    items[item::kPaste].blnEnabled = !approved;
    items[5].blnVisible = true;
    items[item::kNumberQuery].blnEnabled = true;
    items[item::kColumnWidths].blnEnabled = true;
    // Positions 2 and 5 are separators. Copy is disabled here but enabled again below from the
    // edit right alone.
    if (!edit)
        for (int i : {2, item::kCopy, item::kPaste, 5}) items[i].blnEnabled = false;
    // The list-side commands and separator 15 are enabled whatever state the bill is in.
    for (int i : {item::kFilter, item::kList, item::kLocate, item::kBatchPrint, 15, item::kQuick})
        items[i].blnEnabled = true;
    items[item::kHidden].blnVisible = false;
    items[item::kQuick].blnChecked = blnQuick;
    // Every condition must hold. For example, maker 5 with operator 5, lngNowID 120, the edit
    // right held, the code query right not withheld and the bill not approved gives an enabled
    // delete. A maker of 6 would disable it.
    items[item::kDelete].blnEnabled = ui.MakerId() == op && c.lngNowID != 0 && has(right::kEdit) &&
                                      !mblnNotCodeQueryRight && !approved;
    items[item::kNew].blnEnabled = has(right::kEdit);
    items[item::kCopy].blnEnabled = has(right::kEdit);
    // The chained assignment clears copy and paste together.
    if (printedLocked) items[item::kCopy].blnEnabled = items[item::kPaste].blnEnabled = false;
    if (mblnNotCodeQueryRight) items[item::kCopy].blnEnabled = false;
    // This replaces the unconditional enabling above: number query now follows its own right.
    items[item::kNumberQuery].blnEnabled = has(right::kNumberForm);
    return items;
}

// The host looks are copied only when a main form exists, while captions and separator flags are
// always set. Captions stop at the shorter of the two spans. Separator indices are used unchecked,
// so each one must lie below items.size().
void FrmAskPrice::DressMenuItems(std::span<shell::HostMenuItem> items, const char* strLook0,
                                 const char* strLook1, std::span<const int> separators,
                                 std::span<const char* const> captions) {
    if (ctx_.mainForm) {
        auto& main = *ctx_.mainForm;
        main.CopyMenuLook(strLook0, items[0]);
        main.CopyMenuLook(strLook1, items[1]);
        for (int i : separators) main.CopyMenuLook("mnuEditBar2", items[i]);
    }
    for (std::size_t i = 0; i < items.size() && i < captions.size(); ++i)
        items[i].strCaption = captions[i];
    for (int i : separators) items[i].blnSeparator = true;
}

void FrmAskPrice::PutOnHostMenu(const char* strArray, std::span<const shell::HostMenuItem> items) {
    // Needs ctx_.mainForm to be non-null. Both callers check it first.
    auto& menu = ctx_.mainForm->MenuArray(strArray);
    // Item 0 stays; the others are made afresh.
    for (auto it = menu.begin(); it != menu.end();)
        it = it->first == 0 ? std::next(it) : menu.erase(it);
    // Entry 0 keeps its key but is overwritten here like the others. operator[] recreates keys 1
    // to size-1, and any higher keys stay erased.
    for (std::size_t i = 0; i < items.size(); ++i) menu[static_cast<int>(i)] = items[i];
}

// The main edit menu is refreshed first, then the pop-up. IgnoreFailure swallows a failure in
// either step, so the second step still runs.
void FrmAskPrice::BuildEditMenu() {
    if (!ctx_.mainForm) return;
    shell::IgnoreFailure([&] { UpdateMainEditMenu(); });
    shell::IgnoreFailure([&] { PutOnHostMenu("mnuListEditMenu", EditMenuItems()); });
}

// MenuVisible is true only while PopupMenu runs. The OnExit guard clears it on leaving and checks
// controller_ again first.
void FrmAskPrice::ShowPopup(const char* strMenu) {
    if (!controller_ || !ctx_.mainForm) return;
    controller_->MenuVisible = true;
    shell::OnExit hidden([this] {
        if (controller_) controller_->MenuVisible = false;
    });
    ctx_.mainForm->PopupMenu(strMenu);
}

void FrmAskPrice::ShowEditMenu() {
    if (!controller_ || !ctx_.mainForm) return;
    BuildEditMenu();
    ShowPopup("mnuListEdit");
}

// Returns false without running anything when the index is out of range, or the item is hidden,
// disabled or a separator. The host commands go through the same gate. Returns true once a command
// is dispatched, even if that command then does nothing.
bool FrmAskPrice::ListEditMenu(int intIndex) {
    if (!controller_ || intIndex < 0 || intIndex >= kEditMenuCount) return false;
    // The state is rebuilt rather than read back from the host's menu, so a stale host entry
    // cannot run a refused command.
    const shell::HostMenuItem offered = EditMenuItems()[static_cast<std::size_t>(intIndex)];
    if (!offered.blnVisible || !offered.blnEnabled || offered.blnSeparator) return false;
    // Whatever the command did, the totals show the lines as they are now.
    shell::OnExit totals([this] {
        if (controller_) controller_->WriteTotal();
    });
    // Null when there is no main form. Filter and list are then skipped.
    auto* dll = ctx_.mainForm ? &ctx_.mainForm->mclsDllInterface() : nullptr;
    switch (intIndex) {
        case item::kNew:
            NewBillFromMenu();
            break;
        case item::kDelete:
            DeleteBillFromMenu();
            break;
        case item::kCopy:
            CopyWholeBill();
            break;
        case item::kPaste:
            PasteWholeBill();
            break;
        case item::kNumberQuery:
            if (ctx_.clsPublicForm) ctx_.clsPublicForm->ShowReceiptNoForm(Ui().ReceiptType());
            break;
        case item::kColumnWidths:
            RestoreTemplateWidths();
            break;
        case item::kFilter:
        case item::kList:
            // The flag is true for filter (11) and false for list (12).
            if (dll) dll->BillCallList(kAskPriceReceiptType, intIndex == item::kFilter);
            break;
        case item::kLocate:
            LocateBill();
            break;
        case item::kBatchPrint:
            BatchPrint();
            break;
        case item::kQuick:
            ToggleQuickEntry();
            break;
        default:
            break;
    }
    return true;
}

void FrmAskPrice::NewBillFromMenu() {
    CAskPrice& c = *controller_;
    // An untouched new bill is already what the command would show.
    if (c.lngNowID == 0 && !c.blnIsChanged) return;
    ShowANewBill(0, true);
    // Checked again after ShowANewBill because the steps below use both.
    if (!controller_ || !form_.Loaded()) return;
    controller_->ArrangeBill();
    // The partner head's click runs only for an unsaved bill that may be edited.
    if (controller_->lngNowID == 0 && controller_->EditAllowed())
        controller_->Head_Click(head::kPartner, false);
}

// The template id is read once and used for both steps. controller_ is used unchecked, so the
// caller must hold one, as ListEditMenu does.
void FrmAskPrice::RestoreTemplateWidths() {
    const long templateId = Ui().TemplateId();
    if (ctx_.clsPublicForm) ctx_.clsPublicForm->RestoreColumnWidths(&form_, templateId);
    controller_->TemplateChange(templateId);
}

// The new flag is saved right away. EditMenuItems shows it as the check mark on item 16.
void FrmAskPrice::ToggleQuickEntry() {
    blnQuick = !blnQuick;
    SaveQuick();
}

}  // namespace qv

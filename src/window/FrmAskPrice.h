#pragma once
// FrmAskPrice: the bill window. It owns its controls (a window-model form), its one
// controller and the window-level state of the bill; its events go to the controller.
// Members are defined where their subsystem lives (window/FrmAskPrice_life.cpp for load,
// activation, notifications and closing).
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Form.h"
#include "shell/HostContext.h"
#include "shell/MainControl.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/ExecutionWindow.h"

namespace qv {

namespace store {
class RowValues;
}  // namespace store

// The items of the host's line pop-up menu that start a line command.
namespace lineitem {
inline constexpr int kInsert = 0;
inline constexpr int kDelete = 1;
inline constexpr int kCopy = 3;
inline constexpr int kPaste = 4;
inline constexpr int kNumberQuery = 7;
}  // namespace lineitem

class FrmAskPrice {
  public:
    explicit FrmAskPrice(shell::HostContext& ctx);
    ~FrmAskPrice();
    FrmAskPrice(const FrmAskPrice&) = delete;
    FrmAskPrice& operator=(const FrmAskPrice&) = delete;

    qv::ui::Form& Form() { return form_; }
    const qv::ui::Form& Form() const { return form_; }
    long hWnd() const { return form_.hWnd(); }
    bool Loaded() const { return form_.Loaded(); }
    // Loads the window when it is not loaded (the first member call that touches it).
    void EnsureLoaded();

    // The controller; nullptr before load and after closing.
    CAskPrice* clsAskPrice() const { return controller_.get(); }
    // The window's controls by role, found at every load.
    BillControls& Ui() const;

    // ---- window state
    long lngReceiptTypeID = 119;
    bool blnQuick = false;
    std::string mstrConfirmInfo = " ";
    bool blnClear = false;
    std::string strNewReceiptNO;
    std::string NewReceiptDate;
    // strNewReceiptNO is a number this window proposed for a new bill (not a stored bill's).
    bool blnNumberProposed = false;
    // The year and period the number was proposed under; it is given back under the same
    // ones, even when the bill date lies in no period of the account set.
    int intProposedYear = 0;
    int bytProposedPeriod = 0;
    bool mblnNotCodeQueryRight = false;
    bool blnJustLoaded = false;
    bool blnCommandBusy = false;
    std::string strHelpFile;
    std::shared_ptr<shell::clsMainControl> mclsMainControl;

    // The window's own right flags, taken whenever a bill is shown: may edit = right 1316
    // and the organization's entry flag; may query = right 1317.
    bool blnMayEdit = false;
    bool blnMayQuery = false;
    void TakeRightFlags();
    // The current organization may enter bills (false without a host).
    bool OrganizationMayEnter() const;

    // ---- public members used from outside the window
    void ShowANewBill(long lngReceiptTypeID, bool blnGetBillNo);
    // Writes the bill; true when it was stored.
    bool SaveBill();
    // Moving between bills.
    void ShowPreviousBill();
    void ShowNextBill();
    void LocateBill();
    void ReceiptList();
    // Empties the window of any bill.
    void ClearBillWindow();
    // Brings the host's bill and line menu entries up to date with the bill shown.
    void UpdateMainEditMenu();
    void ShowAOldBill(long lngActivityID);
    // The controller's lngNowID; 0 when it cannot be read.
    long getID() const;
    // Item and unit of the first line, as the controller gives them (false without one).
    bool GetCurrentItemInfo(long& lngItemID, long& lngUnitID);
    void ResponseMessage();
    // The host activated this child window.
    void ChildActive();

    // ---- the window's side of showing stored bills
    // Only the number, date, template, maker and status of a bill whose content the
    // operator may not see.
    void ShowBillHeaderOnly(long lngID);
    // Header and lines of a stored bill into the window.
    void LoadBill(long lngID);
    // Entries 1 to n of strTexts = the first row's columns 0 to n-1 as text ("" for null);
    // unchanged when the query gives no row.
    void ReadRowTexts(const std::string& strSQL, const db::Params& params, int n,
                      std::vector<std::string>& strTexts);

  private:
    // The steps of ShowANewBill.
    // Pictures hidden, rights taken, approval reset, the organization and the boxes it allows.
    void PrepareForNewBill();
    // For an operator who may edit: asks to save the bill shown, then prepares and shows a new
    // bill with the prefix, receipt type and template of the bill shown (or the defaults).
    void OpenNewBill(bool blnGetBillNo);

    // Shows a stored bill; blnResume: every step goes on past its own failure.
    void ShowStoredBill(long lngActivityID, bool blnResume);
    // The steps of ShowStoredBill.
    // The window's right flags; the controller may edit as the window may.
    void TakeStoredBillRights();
    // The wait window, the bill's id, the host registration, the no-query picture hidden.
    void BeginStoredBill(long lngID);
    // Loads the bill the operator may see and sets what may be changed on it; false when the
    // window was closed instead (another maker's bill without the right, a deleted bill).
    bool ShowStoredBillContent(bool blnResume);
    // Only the maker may edit, with the right to enter bills; the void, print and approval
    // controls follow. True when the approval button is enabled.
    bool TakeStoredBillEditRights(bool blnOwn);
    // Void bills, bills dated in a closed period and other makers' bills stay as they are.
    void KeepVoidOrClosedBill(bool blnOwn);
    // Status, remark and the buttons that follow them.
    void ShowStoredBillStatus(bool blnOwn, bool blnApprovalEnabled);
    // While the content is hidden nothing may change; moving to other bills stays possible.
    void LockHiddenContent();
    // The window's and the controller's edit flag together.
    void SetMayEdit(bool value);
    // The header of a stored bill into the window; blnLoaded false when it is gone, another
    // maker's bill the operator may not query, or a bill whose content is hidden.
    void LoadBillHeader(long lngID, bool& blnLoaded);
    // The steps of LoadBillHeader.
    // Hourglass, the buttons a stored bill starts with, the host's menus.
    void BeginLoading();
    // Partner, template, the check boxes (no change event), printed flag, maker and note.
    void ShowHeadAndChecks(const db::ResultSet& rs);
    // Header and footer fields from the stored header; reference fields keep only their ids.
    void ShowHeaderFields(const db::ResultSet& rs);
    // What the organization and the approval status allow on the buttons and boxes.
    void ApplyStatusToButtons(bool blnOwn);

    // The lines of a stored bill into the grid (one empty line when they cannot be read),
    // then what the maker, the status and a void bill allow.
    void LoadBillLines(long lngID);
    struct LineColumns;
    struct LineKeys;
    struct LineWriting;
    // Every line of the bill into the grid, one grid row per line, read forward; the keys
    // of each line (lineKeys_) for the steps after the read.
    void ReadLines(long lngID, std::vector<LineKeys>& lines);
    // One line's cells: quantities and prices per the line's unit, names and ids.
    LineKeys WriteLine(int intRow, const db::Row& row, LineWriting& how);
    // A line with a source id shows the numbers of its source bill.
    void WriteSourceNumbers(const std::vector<LineKeys>& lines);
    // The partner's own item code and name, and the packing, once per item and unit.
    void WriteItemDefaults(const std::vector<LineKeys>& lines);
    int SayOnWindow(const std::string& strText, int intFlags, const std::string& strTitle);
    void CloseWaitWindow();

  public:
    // ---- writing the bill (store/FrmAskPrice_save.cpp, store/FrmAskPrice_write.cpp)
    // A new bill inserted; true on success (lngNowID then names it).
    bool InsertBill();
    // Stored bill lngID updated in place; true on success.
    bool UpdateBill(long lngID);
    // The header's columns and one grid row's line columns as the window holds them. A stored
    // line keeps each stored number whose text the operator left as it was shown.
    void WriteHeaderColumns(store::RowValues& row);
    void WriteLineColumns(store::RowValues& row, long r);
    // What the loader showed for a stored line: its stored row number, the grid row's stamp
    // (FlexGrid::RowStamp), the cells of kShownNumberColumns and the unit id as shown (text
    // and colour, which carries the sign), and the stored numbers behind the rounded texts of
    // kShownNumberColumns. A save rewrites a line only when its row was touched or moved.
    static constexpr std::array<int, 7> kShownNumberColumns{
        gridcol::kQuantityLow, gridcol::kQuantityHigh, gridcol::kPriceTax, gridcol::kPrice,
        gridcol::kDiscount,    gridcol::kNumber1,      gridcol::kNumber2};
    struct ShownCell {
        std::string text;
        qv::ui::Color fore = 0;
        bool operator==(const ShownCell&) const = default;
    };
    struct ShownLine {
        long lngRowID = 0;
        std::uint64_t stamp = 0;
        unsigned load = 0;                // the showing of a bill that made or last took the entry
        std::array<ShownCell, 8> cells;   // kShownNumberColumns, then the unit id
        std::array<double, 7> numbers{};  // stored values of kShownNumberColumns
    };
    // The grid column of entry i of ShownLine::cells.
    static int ShownCellColumn(std::size_t i) {
        return i < kShownNumberColumns.size() ? kShownNumberColumns[i] : gridcol::kUnitId;
    }
    // Grid row lngRow as a ShownLine, now.
    ShownLine LineAsShown(long lngRow, long lngRowID, const std::array<double, 7>& numbers);
    // Forgets what was shown. The entries are kept aside and taken again by ShownLineOf, so
    // showing one bill after another does not allocate an entry per line each time.
    void ForgetShownLines();
    // A showing of a bill's lines: between Begin and End each line shown takes its entry with
    // ShownLineOf (a line shown before keeps its entry, taken over in place); End forgets the
    // entries of lines this showing did not take. Showing the same bill again touches no entry
    // but its own lines'.
    void BeginShownLines();
    void EndShownLines();
    // The entry of stored line lngLineID for this showing, emptied, made (from a kept-aside one
    // when there is one) if new.
    ShownLine& ShownLineOf(long lngLineID);
    // Button 2: the open editor committed, the bill saved and, once saved, the window closed.
    void SaveAndClose();
    // Button 3: the bill marked unchanged and the window closed.
    void CloseWithoutSaving();

  private:
    enum class Written { Done, Refused, Failed };
    // The checks before the write; false after the reason was set (or a check spoke itself).
    bool SaveChecks(std::string& strReason, int& intRegion, int& intIndex);
    void RemoveEmptyLines();
    // Period check and DataValid, as both writes start.
    bool WriteAllowed();
    // The write in one transaction, retried once with a new number under automatic
    // numbering when the database refuses the number.
    bool WriteBill(long lngID);
    Written WriteOnce(long lngID);
    // The lines of a new bill, or the changed, new and removed lines of a stored one.
    void InsertLines(long lngBillID);
    void UpdateLines(long lngBillID);
    // The stored lines pass the checks; else the reason is shown and the cursor placed.
    bool StoredLinesValid(long lngBillID);
    // The proposal freed when the bill took another number or date, then the written number
    // recorded as used. Only a number no stored bill carries is freed.
    bool KeepNumberBook(const std::string& strWrittenPrefix, long lngWrittenNo, long lngOwnID);
    bool ReleaseIfFree(const std::string& strNumber, const std::string& strDate, long lngOwnID);
    // What a failed write tells the operator; nothing of it stays in the tables.
    void ReportWriteFailure(const std::exception& e, bool blnNewBill);
    void PlaceCursorAfterRefusal(int intRegion, int intIndex);
    void ShowSaveMessage(const std::string& strText, const std::string& strTitle);

    std::unordered_map<long, ShownLine> shownLines_;
    std::vector<std::unordered_map<long, ShownLine>::node_type> spareShownLines_;
    unsigned shownLoad_ = 0;         // the current showing (ShownLine::load)
    std::size_t shownThisLoad_ = 0;  // entries the current showing took
    // What the steps after the read need of one line, gathered while it is read. The list is
    // kept with the window so that showing bills one after another reuses its storage.
    struct LineKeys {
        static constexpr std::int64_t kNoSource = INT64_MIN;  // a line without that source
        long item = 0;
        long unit = 0;
        std::int64_t plan = kNoSource;
        std::int64_t requisition = kNoSource;
        std::int64_t saleOrder = kNoSource;
        // The unit's factor and digits the line's numbers were shown with, and the line's
        // digits.
        double dblFactor = 1;
        int bytUnitDigit = 0;
        int bytLineDigit = 0;
        // What the row shows of its stored numbers and unit, kept for the next save; it holds
        // the line's stored row number and numbers too.
        ShownLine* shown = nullptr;
    };
    std::vector<LineKeys> lineKeys_;
    // Filled while a write runs: the lines written and the stored lines removed, which
    // shownLines_ takes in when the write commits.
    std::unordered_map<long, ShownLine> writtenLines_;
    std::vector<long> removedLines_;
    // Numbers this window proposed and then replaced (GetNextNO): freed by the next save.
    std::vector<std::pair<std::string, std::string>> replacedProposals_;
    bool clearFlowOnSave_ = false;  // the save clears the approval flow (status 1 or 3)
    // Unit factor and digits read once per unit during a write.
    struct WriteUnit {
        double dblFactor = 1;
        int bytDigit = 0;
    };
    std::unordered_map<long, WriteUnit> writeUnits_;
    WriteUnit UnitOf(long lngUnitID);

  public:
    // ---- window events
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(int& cancel, int unloadMode);

    // The per-operator quick-entry switch under the account set's registry name.
    std::string QuickSection() const;
    void SaveQuick();

    // Asks to save a changed bill before the window moves away from it; false keeps it.
    bool AskSaveOnClose();
    // Gives back the number proposed for a new bill that is left unsaved.
    void ReleaseProposal();

    // Registers the window with the host (once per showing) and wires the host's events.
    void RegisterWithHost();

    // ---- the window's events that place and commit the floating editors
    // Wires the mouse events of the fields, head boxes, panel, grid, note and check boxes and
    // the events of the editors to the controller.
    void WireEditorEvents();
    // A mouse press first makes this window the host's active child.
    void ActivateOnMouse();
    // The line commands of the host's menus and of the line pop-up menu: 0 insert a line,
    // 1 delete the current line, 3 copy it, 4 paste over it, 7 the number query form. False
    // (and nothing happens) when the line menu does not offer the item now; the totals are
    // written again after every command.
    bool ListActivityMenu(int intIndex);
    // Wires the host's line commands (EditInsLine, EditDelLine, ListActivityMenu).
    void WireLineCommands();

    // ---- keys: the window's key events go to the controller; every key release is passed to
    // the host first
    void WireKeyEvents();
    // Every release goes to the host main window first; unless a pop-up menu is shown, the
    // window's shortcuts follow: Ctrl+PageUp and Ctrl+PageDown press buttons 1 and 0,
    // Ctrl+Enter runs button 4's action without moving the cursor, the context-menu key shows
    // the line or the bill menu.
    void Form_KeyUp(int KeyCode, int Shift);
    // The context-menu key: the line menu while the grid is the active control or the cursor
    // is in the grid, else the bill menu.
    void ShowContextMenu();

    // ---- the orders made from the bill (sourcing/FrmAskPrice_sources.cpp)
    // The execution-status window (button 5) while it is shown over the bill; null otherwise.
    frmPSOderInfo* ExecutionWindow() const;
    // Button 5: shows the execution-status window over the bill (nothing for a void bill).
    void ShowExecutionWindow();

    // ---- command buttons (commands/FrmAskPrice_buttons.cpp)
    // A click on cmdButton(intIndex) as the window takes it: ignored while another window is
    // the host's active one or another click is handled; every button but close first moves
    // the cursor onto itself (committing the open input), then its action runs.
    void cmdButton_Click(int intIndex);
    // The host's active window is this one (window names compared case-insensitively).
    bool IsHostActiveWindow() const;
    // Button 4: the host's order wizard for the bill shown.
    void MakeOrders();
    // A key shortcut for button intIndex: its action, through the same gate as a click and
    // only while the button is enabled, with the cursor left where it was.
    void ButtonShortcut(int intIndex);
    // The bill menu's delete (and the host's EditDel through it): DeleteShownBill.
    void DeleteBillFromMenu();
    // The bill menu's copy and paste of the whole bill (the controller's bill clipboard).
    void CopyWholeBill();
    void PasteWholeBill();

    // ---- the bill pop-up menu (commands/FrmAskPrice_billMenu.cpp)
    static constexpr int kEditMenuCount = 17;
    // Caption, visibility and enabled state of each item as the bill stands now; reads
    // nothing that has an effect on the window.
    std::array<shell::HostMenuItem, kEditMenuCount> EditMenuItems();
    // Brings the host's main menu up to date and rebuilds mnuListEditMenu.
    void BuildEditMenu();
    // Rebuilds the bill pop-up menu and shows it; MenuVisible while it is shown.
    void ShowEditMenu();
    // Runs item intIndex of the bill menu; false (and nothing happens) when the item is not
    // offered now. The totals are written again after every command.
    bool ListEditMenu(int intIndex);
    // ---- the line pop-up menu (commands/FrmAskPrice_lineMenu.cpp)
    static constexpr int kLineMenuCount = 10;
    // Caption, visibility and enabled state of each line menu item as the bill stands now;
    // reads nothing that has an effect on the window.
    std::array<shell::HostMenuItem, kLineMenuCount> LineMenuItems();
    // Brings the host's main menu up to date and rebuilds mnuListActivityMenu.
    void BuildLineMenu();
    // Rebuilds the line pop-up menu and shows it; MenuVisible while it is shown.
    void ShowLineMenu();

    // Bill menu 0: a new bill, unless the window already shows an untouched new one.
    void NewBillFromMenu();
    // Bill menu 9: the template's own column widths come back.
    void RestoreTemplateWidths();
    // Bill menu 16: quick entry on or off, stored for the operator.
    void ToggleQuickEntry();

    // ---- the host's commands (commands/FrmAskPrice_hostCommands.cpp)
    // Wires the events of mclsMainControl that the bill side answers.
    void WireHostCommands();
    // The host ticks or unticks a check box as a click on it would; a disabled or hidden box
    // stays as it is. False when it did nothing.
    bool ToggleCheckFromHost(int intIndex);

    // ---- printing (commands/FrmAskPrice_print.cpp)
    // The bill is shown header-only: its content may not be seen, so it may not be printed.
    bool ContentHidden() const;
    // The host's print item is offered: not a printed bill without right 1325, nor a bill
    // whose content is hidden.
    bool PrintOffered() const;
    // The bill shown printed through the host's printing component (saved first when changed).
    void PrintBill();
    // The host's batch printing of quotation bills (a changed bill saved first).
    void BatchPrint();
    // The printed mark and the to-print box as stored now (printing happens in the store).
    void RereadPrintedState();

  private:
    // Shows one of the host's pop-up menus; MenuVisible on every way out cleared again.
    void ShowPopup(const char* strMenu);
    // Replaces items 1 and up of the host's menu array strArray with items (item 0 stays
    // loaded and takes items[0]).
    void PutOnHostMenu(const char* strArray, std::span<const shell::HostMenuItem> items);
    // Items 0 and 1 take the looks of the host's strLook0 and strLook1, the separators that of
    // mnuEditBar2; then every item takes its caption.
    void DressMenuItems(std::span<shell::HostMenuItem> items, const char* strLook0,
                        const char* strLook1, std::span<const int> separators,
                        std::span<const char* const> captions);
    // The click gate: a loaded window that is the host's active one, no click being handled,
    // and the button enabled.
    bool ButtonMayRun(int intIndex) const;
    // The button's action, after the click was let through.
    void RunButton(int intIndex);
    // The asking and refusing before a print; false when the print stops.
    bool PrintChecks();

  public:
    // ---- approval state (status tag of lblMemo(4))
    // Re-reads the stored bill's approval status and remark.
    void IdToOther(long lngid);
    // Shows the status in lblMemo(4) and sets the approval button's caption and state.
    void ShowConfirmState(int bytStatus);
    // What the store held for the bill shown when the window last read it: its status (not
    // one the window set itself, such as the 0 after a void tick) and its void flag. A
    // decision (save, delete, approval) on another stored status is refused.
    int bytStoredStatus = 0;
    bool blnStoredVoid = false;
    long lngStatusReadID = 0;  // the bill IdToOther last read them for (0: none)

    // ---- the approval command, deleting and voiding from the window
    // cmdButton(7): submits the bill shown, withdraws it or cancels its approval.
    void ApprovalCommand();
    // The operator may put the bill shown into approval or take it out: the right to change
    // bills now, the organization's entry flag, and the bill is new or of the operator's own
    // making. Another operator's bill is never theirs to submit, even when they may see it.
    bool ApprovalAllowed() const;
    // cmdConfirmInfo ("..."): the host's record of the bill's approval steps.
    void ConfirmInfoClick();
    // Reads the status back from the store and sets every control that follows it.
    void RefreshApprovalState();
    // The one rule for the void box: a stored bill of the operator's own making, the right to
    // change bills and the organization's entry flag, not approved, not stored as void, not
    // printed without the right to change printed bills, its period open. A box ticked but not
    // saved yet stays enabled so that it can be unticked.
    bool VoidBoxAllowed();
    void ApplyVoidBoxRule();
    // The bill menu's delete and the host's EditDel: deletes the stored bill shown, after its
    // refusals and questions, then shows the next bill or a new one.
    void DeleteShownBill();
    // The host's list deleted (blnByVoid false) or voided the bill shown: the window shows the
    // next bill or a new one, or the voided bill again.
    void MoveOnFromListChange(bool blnByVoid);
    // A click on chkPrint(index), by the operator or by code.
    void chkPrint_Click(int index);
    // The store changed under the window: nothing was written, the operator is told so.
    void SayStoreChanged();

  private:
    // Inside the caller's transaction: bill lngID is still there with the status the window
    // read and, given a refusal text, no live purchase order holds a line of it. False after
    // the operator was told why not.
    bool StillAsAsked(long lngID, const char* strOrderRefusal = nullptr, const char* strTitle = "");
    // The workflow steps of the approval command, each one transaction; false when nothing
    // changed.
    bool SubmitToFlow(long lngID);
    bool CancelFlow(long lngID);
    // Inside the save's transaction, before a stored bill is written: false (after the reason
    // was shown) when its status changed meanwhile, or when the void being stored or a line
    // removed from the grid would take something from a live purchase order. A void stored on
    // a submitted bill clears its flow in the same transaction.
    bool StoredStateAllowsSave(long lngID);
    // The void box was ticked (asks, draws the stamp) or unticked.
    void VoidTicked();
    void VoidUnticked();
    // The window delete's writes in one transaction (the approval records, the lines, the
    // header, the number given back); false after the reason was shown.
    bool DeleteStoredBill(long lngID);

  public:
  private:
    void WireEvents();

    shell::HostContext& ctx_;
    qv::ui::Form form_;
    std::unique_ptr<BillControls> controls_;
    bool resizeMuted_ = false;  // while the host prepares the look
    std::unique_ptr<CAskPrice> controller_;
    ExecutionWindowPtr execution_;
};

}  // namespace qv

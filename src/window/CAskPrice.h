#pragma once
// CAskPrice: the controller of the bill window. It owns the field and column catalogue,
// places the floating editors, commits edits and applies the bill's rules; the window
// forwards its events to it. Operations are defined in the folder of the subsystem that
// owns them (window/CAskPrice_frame.cpp for creation, set-up and properties, …).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Color.h"
#include "shell/HostContext.h"
#include "window/BillControls.h"
#include "window/FieldInfo.h"
#include "window/FieldOrder.h"

namespace qv::ui {
class Control;
class Form;
class FlexGrid;
class QuantityEdit;
class ReferenceList;
struct Message;
}  // namespace qv::ui

namespace qv {

class FrmAskPrice;
struct BillClipboard;

class CAskPrice {
  public:
    explicit CAskPrice(shell::HostContext& ctx);
    ~CAskPrice();
    CAskPrice(const CAskPrice&) = delete;
    CAskPrice& operator=(const CAskPrice&) = delete;

    // ---- the window
    qv::ui::Form* Form() const { return frm_; }
    // Attaches the controller to its window's controls and runs the set-up.
    void SetForm(BillControls* controls);
    // The window's controls by role; only while attached.
    BillControls& Ui() const;
    // Detaches: removes the hooks, empties the catalogues and drops the references.
    void Release();

    // ---- properties
    long ReceiptTypeID = 119;
    long lngNowID = 0;
    bool blnIsChanged = false;
    int bytRegion = region::kButton;  // the cursor's place (region::) and index there
    int bytIndex = button::kNext;
    long lngOldRow = 0;
    long lngOldCol = 0;
    bool blnCtrlBinding = false;
    bool blnRefresh = false;
    bool blnChangeEvent = true;
    bool blnPasteRec = false;
    bool blnMayDelete = false;
    bool blnQuantityTotal = false;
    bool MenuVisible = false;
    int intAccountYear = 0;
    int bytAccountPeriod = 0;
    bool IsStartPeriod = false;

    // Reading while editing is not allowed also parks the current editor and forgets it.
    bool mblnEdit();
    void SetmblnEdit(bool value) { mblnEdit_ = value; }
    // The edit flag as it stands, for views that must not disturb the editor.
    bool EditAllowed() const { return mblnEdit_; }
    // The text of the current editor (see TextOfCtrInput in the editor placement rules).
    std::string TextOfCtrInput() const;
    void SetTextOfCtrInput(const std::string& text);
    bool blnPasteBill() const { return billClipboard_ != nullptr; }
    bool blnIsPrinted() const { return blnIsPrinted_; }
    void SetblnIsPrinted(bool value);
    bool blnModifyPrintedBill() const { return blnModifyPrintedBill_; }
    bool blnPrintPrintedBill() const { return blnPrintPrintedBill_; }
    bool cmdButtonEnabled(int index) const;
    void SetcmdButtonEnabled(int index, bool value);
    long DropButtonWidth() const { return 285; }
    long grdBorderWidth() const { return px_; }

    // The control the cursor region and index point at (nullptr: none).
    qv::ui::Control* CurrentEditor() const { return ctrInput_; }
    void SetCurrentEditor(qv::ui::Control* editor) { ctrInput_ = editor; }

    // Screen twips per pixel, taken when the controller was created.
    long px() const { return px_; }
    long py() const { return py_; }

    // ---- new bills
    // Prepares a new bill: empty head and one empty line, the template, a proposed number.
    void GetANewBill(long lngCurrentTemplateID, long lngCurrentReceiptTypeID,
                     const std::string& strCurrentReceiptNo, bool blnGetBillNo);
    // A proposal refused beyond 9999 while the window was still hidden is told now that the
    // window is on screen; nothing otherwise.
    void TellNumberRefusal();
    // Shows the newest bill of the current period to an operator who may only query; true
    // when a stored bill was shown.
    bool ShowBillForViwer();
    // Lets the window act on the controller's behalf (set by the window at load).
    std::function<void(long)> OnShowStoredBill;
    std::function<void()> OnUpdateMenus;
    std::function<bool()> OnQuickEntry;

    // ---- messages to the operator
    // A message box over the bill window: nothing is shown and 0 returned for a blank text
    // or while the window is hidden or loading; an empty title reads "提示信息".
    int ShowMsg(const std::string& strMsg, int intFlags, const std::string& strTitle = "");

    // ---- deleting and voiding stored bills
    // Deletes (blnByVoid false) or voids a stored bill from the host's list; true only when
    // the change was committed. hwnd 0: the bill window's handle.
    bool Delete(long lngActivityID, bool blnByVoid, long hwnd);
    // The stored approval state of a bill and its text; unchanged when there is no such bill.
    void RefConfCondition(long lngClsbillID, long& lngConfirmTag, std::string& strConfirmText);
    // A purchase order that is not void holds a line of the bill.
    bool blnHaveDoneToPurchaseOrder(long lngAskPriceID);
    // The handle the controller shows its messages on: its window's, or a hidden bill
    // window of its own made the first time it is needed.
    long WindowHandle();

    // ---- rights (print and edit rights)
    void SetRight();
    void SetPrintButton();

    // ---- the command buttons and the host's toolbar
    // Moves the cursor to button intIndex: the open input committed, the editor parked, the
    // focus on the button. Always true.
    bool cmdButton_Click(int intIndex);
    // The window has no toolbar of its own: these do nothing and the conversions answer 0.
    void SetToolBar(bool /*blnRefresh*/) {}
    void SetToolBarText(int /*intIndex*/, const std::string& /*strText*/) {}
    void SetAllTbrEnabled(bool /*blnEnabled*/) {}
    int Cmd2TbrID(int /*intCmd*/) const { return 0; }
    int Tbr2CmdID(int /*intTbr*/) const { return 0; }

    // ---- number formats taken at set-up
    const std::string& strPriceFormat() const { return strPriceFormat_; }
    const std::string& strAmountFormat() const { return strAmountFormat_; }

    // ---- hooked window messages (geometry, drawing and keys)
    bool HookedGridMessage(qv::ui::Message& m);
    bool HookedWindowMessage(qv::ui::Message& m);

    // ---- focus and keyboard movement (layout/CAskPrice_keys.cpp,
    // layout/CAskPrice_navigation.cpp, layout/CAskPrice_focus.cpp).
    // The keyboard hook of the window: key down, key up and character messages of every
    // control. blnCancel swallows the message.
    void HookHe_OnMessage(const qv::ui::Message& m, bool& blnCancel);
    // The window's key events (it previews every key): Alt shortcuts, the Shift flag.
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_KeyUp(int KeyCode, int Shift);
    // Acts on a released Enter, Tab, Shift+Tab or arrow key.
    void TabOrder(int KeyCode);
    // Acts on a released arrow key (37 Left, 38 Up, 39 Right, 40 Down).
    void MoveCtr(int KeyCode);
    // Forward and backward from the current header or footer field.
    void NextVisibleField();
    void PrevVisibleField();
    // The next or previous enterable grid column, scrolled into view; the current column
    // when there is none.
    long NextUsableCol();
    long PrevUsableCol();
    // Enters a grid cell (column 1 when the column is hidden).
    void GotoGrdCell(long lngRowno, long lngColNo);
    // Scrolls the grid so that the column shows; the first shown column.
    long ScrollColIntoView(long lngColNo);
    // Gives the focus back to the cursor's place (after a command or a message box).
    void ReSetFocus();
    // The open grid editor takes the focus when the grid's current column is a data column.
    void SetButtonFocus();
    // The cursor on a visible, enabled check box.
    void ChkSetFocus(int intIndex);
    // Makes a column the grid's current one without entering its cell.
    void colButton_GotFocus(int intColNo);
    // Tab indexes of the button column: the close box, the buttons, then the other boxes.
    void FixButtonTabOrder();
    // The cursor on the first place of the bill that takes input.
    void GotoFirstVisibleField();
    // A key acted on at its release: set at the press, cleared by a message box or a dialog
    // so that a key released after it is not acted on.
    bool blnKeyPending() const { return blnKeyPending_; }
    void ForgetPendingKey() { blnKeyPending_ = false; }
    // Closes the window (Escape on button 0); set by the window.
    std::function<void()> OnCloseWindow;

  private:
    // Commits the open input, parks the editor and puts the cursor on button intIndex.
    void CursorToButton(int intIndex);
    // The cursor on a check box, the open input committed first.
    void CursorToCheck(int intIndex);
    // The grid holds the focus without an editor (a bill that can't be edited).
    void CursorToGridNoEditor();
    // The partner box, else the type box, else the template box, the first that is visible.
    void CursorToFirstHeadBox();
    // "作废(&V)" when visible and enabled, else "待打印(&P)" when enabled, else button 8.
    void CursorToVoidPrintOrButton8();
    // The caret of the open editor (0 without one) and its text's length.
    int EditorCaret() const;
    int EditorTextLength() const;
    // A lookup list, the date editor's calendar or the number editor's drop-down is open.
    bool EditorListOpen() const;
    bool FlexiblePanelOpen() const;
    bool HeadBoxVisible(int intBox) const;
    bool CheckUsable(int intIndex) const;
    layout::Usable UsableButtons() const;
    void TabBackward();
    void TabForward();
    void MoveInGridNoEditor(int KeyCode);
    void MoveInHead(int KeyCode);
    void MoveInField(int KeyCode);
    void MoveInGrid(int KeyCode);
    void MoveInButtons(int KeyCode);
    void MoveInFooter(int KeyCode);
    void MoveInChecks(int KeyCode);
    // Escape released: back to button 0, or closing the window from there.
    void EscapeReleased();
    // F2: the host's item information for the current item.
    void ShowItemInformation();
    // The keys may stop at the column on the grid's current line.
    bool ColumnEnterable(int intCol, int intFirstShown, bool blnFromFixed);

    bool blnKeyPending_ = false;
    bool blnEscapeConsumed_ = false;
    bool blnMoving_ = false;
    bool blnShift_ = false;
    int intCaretAtPress_ = 0;  // the open editor's caret when Left or Right went down
    long lngRowAtPress_ = 0;   // the grid's cell when an arrow went down on it (no editor)
    long lngColAtPress_ = 0;

  public:
    // ---- catalogue
    std::vector<FieldInfo> Fields;    // 0 to 19
    std::vector<ColumnInfo> Columns;  // 0 to 46

    // Fill the catalogues with the defaults of the bill (before any template).
    void InitDefaultFields();
    void InitDefaultColumns();
    const shell::BillLook& BillLook() const { return billLook_; }

    // ---- templates and the catalogue's services
    // Applies a layout template: which fields and columns show, captions, widths, read-only.
    void TemplateChange(long lngTemplateID);
    // Pushes Columns into the grid (widths, alignment) and the field kinds into the labels.
    void ApplyColumnSettings();
    long getFieldID(int intIndex) const;
    void setFieldID(int intIndex, long lngid);
    // Shows code and name for every stored id of the head, the reference fields and the grid,
    // asking the host once for each distinct id.
    void ctrID2Name();
    // The same for the ids of one grid line only (a line that was edited or added).
    void ctrID2NameOfRow(long lngRow);
    void ColIsGray(int intColNo);
    void CellIsGray(int intRowNo, int intColNo);
    // Maintains the master record behind the open lookup editor: 0 new, 1 edit, 2 delete.
    void refNewEditDel(int bytEvent);
    // Window events of the head: template caption changed, partner caption changed, and a
    // click in the template list.
    void TemplateCaptionChanged();
    void PartnerCaptionChanged();
    void TemplateListClick();
    // The lookup type behind the place the cursor is on (0: none).
    long CurrentReferType() const;
    // Lets the window answer the host's pending notifications (after a new item was added).
    std::function<void()> OnResponseMessage;

    // ---- stored bills: showing them, the item and partner defaults they use, grid cells
    // Item information per grid row (index = row), filled by the host's business service.
    // Fills the row's record for an item (growing the list to the row); the host's result.
    bool setItemproperty(long lngRow, long lngItemID);
    // Rebuilds the whole list from the item ids of the grid, asking once per distinct item.
    void setAllItemproperty();
    // The records of the rows from intFirstRow on, for their items in order (one per row),
    // asking once per distinct item; the rows before keep an empty record.
    void setItempropertyOfRows(int intFirstRow, const std::vector<long>& lngItemIDs);
    std::size_t ItemInfoCount() const { return itemInfos_.size(); }
    // A copy of every row's record, for looking at the list whole.
    std::vector<shell::ItemInfo> ItemInfoList() const;
    // Code and name of a storage position; "" for 0 or an unknown position.
    std::string GetPosition(long lngPositionID);
    // Packing (unit factor per pack and pack unit) into column 8.
    void WritePackSpec(long nlngItemID, long nlngUnitID, long nlngRowIndex);
    // The partner's own code and name of the item into columns 9 and 10.
    void WriteClientItemInfo(long nlngItemID, long nlngCustomerID, long nlngRowIndex);

    // Grid cells: a number column shows a negative value in red without its sign and a zero
    // as an empty cell; reading gives the plain signed value back without grouping commas.
    void WriteGrd(const std::string& strText, long lngRow, long lngCol, bool blnBackRowCol);
    // WriteGrd of a number formatted from its value (no blanks, no grouping to read): whether
    // it shows zero is seen from its digits, so the text is not read back. The current cell
    // stays.
    void WriteNumberCell(long lngRow, long lngCol, std::string strNumber);
    // What WriteNumberCell puts in a cell, without the grid: the text as shown (its sign
    // dropped, a zero emptied) and the fore colour that carries the sign. For whole rows
    // written at once (FlexGrid::SetRowCells).
    void NumberCellLook(long lngCol, std::string& strNumber, qv::ui::Color& color) const;
    std::string strGrdCell(long lngRow, long lngCol, bool blnBackRowCol);
    // The number of a cell as strGrdCell shows it (0 outside the grid or for no number).
    double CellNumber(long lngRow, long lngCol);
    // Called after every change that may change column totals (the totals row draws them).
    void WriteTotal();

    // 0 open, 1 before the account set, 2 after it, -1 closed or the module not in use.
    short PeriodClosed(const std::string& strDate, long lngModuleID);
    // The operator may see the content of the stored bill (the host's data rights on items).
    bool MayViewBill(long lngBillID);
    // Between these two, one operation runs (showing a stored bill): the answers above, which
    // cannot change during it, are asked once per date and module or per bill and kept until
    // it ends; the next operation asks again.
    void BeginOperationAnswers();
    void EndOperationAnswers();

    // While a stored bill is loaded, look-ups that repeat per line are answered from here.
    struct LineLookups;
    void BeginLineLookups();
    void EndLineLookups();

  private:
    struct ShownNames;
    // Names for the ids of one grid row's reference columns, each id asked for once per names.
    void RowIdsToNames(int intRow, ShownNames& names);

    // The steps of GetANewBill.
    // The account date's period; a bill that may be edited, not printed.
    void StartNewBill(const std::string& strToday);
    // No partner, no note, no totals.
    void ClearNewBillHead();
    // Every field empty (a date field: today), except the bill number.
    void ClearNewBillFields(const std::string& strToday);
    // The account set's own currency, its decimals and the rate of 1 that cannot be changed.
    void TakeBaseCurrency();
    // The given template, else the receipt type's default; showing its name applies it.
    void ApplyNewBillTemplate(long lngTemplateID);
    // A proposed bill number, refused beyond 9999.
    void ProposeBillNumber(const std::string& strCurrentReceiptNo);
    // The refusal of ProposeBillNumber could not be told: the window was hidden.
    bool blnNumberRefusalUntold_ = false;
    // The current organization and the operator as the maker.
    void TakeOrganizationAndMaker();
    // No box ticked; the void box ready.
    void ResetNewBillChecks();

    bool IsNumberColumn(long lngCol) const;

    // Rows of one item share its record; a row without one holds the shared empty record.
    std::vector<std::shared_ptr<const shell::ItemInfo>> itemInfos_;
    std::shared_ptr<LineLookups> lineLookups_;
    struct OperationAnswers;
    std::shared_ptr<OperationAnswers> operationAnswers_;

  public:
    // ---- the item information of each grid row (see setItemproperty)
    // A line inserted at lngRow gets an empty record there and the records after it move down
    // with their lines; a removed line takes its record along. Rows beyond the list change
    // nothing (the list grows when such a row is filled).
    void InsertItemInfo(long lngRow);
    void RemoveItemInfo(long lngRow);
    // The record of the row's item; nullptr when the row has none, or when the record is of
    // another item than the row's (column 31) because the row changed since it was filled.
    const shell::ItemInfo* RowItemInfo(long lngRow) const;
    // The minimum (base) and stock unit of the row's item; 0 without a record.
    long GetMinUnitID(long lngRow) const;
    long GetStockUnitID(long lngRow) const;
    // Item and unit of the first line, for the host's item information window: false when
    // the editor is not in the grid; true and the outputs untouched when line 1 has no item;
    // else line 1's item and unit (0 and 0 when its item cell is empty).
    bool GetCurrentItemInfo(long& lngItemID, long& lngUnitID);

    // ---- the item reference list of the item column (refInput(1))
    // Rebuilds the list for the partner, department and staff of the bill; without bForce only
    // when the department or the staff changed since the last rebuild (or there was none).
    void AddReferOfItem(bool bForce);

    // ---- custom items that an item uses or fixes
    struct ItemCustom {
        long lngID = 0;
        std::string strName;  // code, a blank and name
        bool blnUse = false;  // the item uses this custom item
        bool blnFix = false;  // the item fixes its value
    };
    // The settings of the item last read (custom items 0 to 5).
    const std::array<ItemCustom, gridcol::kCustomCount>& ItemCustoms() const {
        return itemCustoms_;
    }
    // Reads an item's settings; an unknown item (or 0) leaves every entry empty.
    void ReadItemCustoms(long lngItemID);
    // Reads the item's settings and writes each value the item fixes into the row (name into
    // columns 2 to 7, id into 32 to 37).
    void WriteFixedCustoms(long lngRow, long lngItemID);

    // ---- tax and prices of a line
    // The row's tax (its own, else the item's default) with its name into column 16 and its id
    // into 40, and the price without tax derived from the price with tax; a line without item
    // or tax shows no tax, id "0" and no price without tax. The partner and the quantity are
    // not used.
    void WriteClientOtherInfo(long nlngItemID, long nlngCustomerID, double ndblMaxQuantity,
                              long nlngRowNo);
    // Recomputes the row's two prices after lngCol changed (15 price with tax, 17 price
    // without tax, 16 tax; others as a tax change) through the host's price calculation,
    // both prices first multiplied by PicePercentage; the two cells are written with the
    // price decimals (blank for 0), the current cell kept.
    void ChangeAmountAbout(long lngRow, long lngCol, double PicePercentage);
    // The exchange rate in force: the rate shown in field 11, inverted for a currency quoted
    // indirectly (an indirect rate of 0 gives 0: it is never inverted).
    double dblRateInForce();
    // Every line's prices follow the exchange rate from dblOldRate (the rate in force before
    // the change) to the one now in force: both prices are multiplied by old ÷ new. Nothing
    // happens for an old rate of 0 or less, for an indirect rate of 0, or when the rate did
    // not change; a new direct rate of 0 or less counts as 1.
    void ChangePricesToRate(double dblOldRate);
    // The row's prices follow its unit from lngOldUnitID to lngNewUnitID: both prices are
    // multiplied by the new factor ÷ the old one (a factor of 0 or less counts as 1).
    void ChangePricesToUnit(long lngRow, long lngOldUnitID, long lngNewUnitID);
    // A price as the grid shows it: the account set's price decimals, " " when it reads 0.
    std::string PriceText(double dblPrice) const;

    // ---- leaving a line whose price is not positive
    // True (after the message "第<row>行含税单价必须大于0！", or "…不含税单价…" when the price
    // with tax is hidden) when the grid's row moved away from the previous cell's line, that
    // line has an item and its shown price (the editor's text while the editor is on a price)
    // is not above 0; the line and price column are then remembered as the cell to return to.
    bool blnIsPriceTaxCheck();
    // The cell to return to after a refused price check, forgotten once taken; false when
    // there is none, or when the previous cell has left that line since (a bill shown anew).
    bool TakePriceCheckCell(long& lngRow, long& lngCol);
    void ForgetPriceCheckCell() { priceCheckCell_.reset(); }

    // ---- look-ups offered to the host
    // Prices and cost method of row iRow's item record: 0 and "1" without one.
    double GetPlanPrice(short iRow) const;
    double GetSalePrice(short iRow) const;
    double GetPurchasePrice(short iRow) const;
    double GetRetainPrice(short iRow) const;
    std::string strCostMethod(short iRow) const;
    // The rate of the item's default tax as a fraction (purchase rate with blnPurchaseOrSale).
    double GetTaxRate(short iRow, bool blnPurchaseOrSale);
    // Sum of the signed numbers of column intCol over every line (what the totals row shows
    // under the column); the current cell stays.
    double dblTotalOfCol(long intCol);

  private:
    // What the price calculation of a line needs from the header and the host.
    struct LinePricing;
    LinePricing BillPricing();
    void RecomputeLine(LinePricing& pricing, long lngRow, long lngCol, double dblRatio);
    // Both prices of the row multiplied by dblRatio, each rounded to the price decimals on its
    // own (blank for 0); blnBackRowCol keeps the current cell.
    void ScalePrices(long lngRow, double dblRatio, bool blnBackRowCol);
    // The item's nature computes tax the other way (for a line without the item's record).
    bool ItemOfOtherTaxNature(long lngItemID);

    std::array<ItemCustom, gridcol::kCustomCount> itemCustoms_{};
    // Department and staff of the last rebuild of the item list (none before the first).
    std::optional<std::pair<long, long>> itemReferFor_;
    struct ReturnCell {
        long lngRow = 0;
        long lngCol = 0;
    };
    std::optional<ReturnCell> priceCheckCell_;

  public:
    // ---- bill numbers
    // Puts the number after the highest stored one of the bill's year, period, prefix and
    // organization into field 2 (and the window's proposal); true when it did. Nothing changes when
    // no bill of that scope exists, the highest is 9999, the candidate is the number shown already,
    // or the store cannot be read.
    bool GetNextNO();
    // Told of a number GetNextNO put into field 2 (the window keeps it as its proposal).
    std::function<void(const std::string&)> OnNumberProposed;
    // A stored bill shows its number as stored now (another workstation may have changed it).
    void ReGetBillNO();
    // A stock-in line may still be changed: its bill is not void, its date is open for the
    // quotation's module and it is not posted; false after the reason was shown.
    bool blnStockBillCanChange(long lngDetailID);

    // ---- validation before saving (rules/CAskPrice_validation.cpp)
    // The window's header, the operator's rights and every line, in a fixed order; false after
    // the first failure was shown and the cursor placed on its field or cell.
    bool DataValid();
    // The stored lines of bill lngid (read inside the save's open transaction): false with the
    // first failure's text, grid row and column. The three flags are left as given.
    bool blnDataValid(long lngid, std::string& strTemp, long& lngRowID, long& lngColID,
                      bool& blnIsHead, bool& blnBomDate, bool& blnBomAllNo);
    // Puts the cursor on a grid cell and places its editor.
    void PlaceCursorOnCell(long lngRow, long lngCol);

  private:
    // The steps of DataValid.
    bool HeaderValid();
    bool MasterRecordsValid();
    bool LinesValid();
    bool LineValid(long lngRow);
    // A plain system message box over the window (shown even while it is hidden), then the
    // cursor on field intField (none for -1).
    void InputError(const std::string& strText, int intField);
    struct ValidationCache;
    ValidationCache* validation_ = nullptr;  // while the lines are checked

  public:
    // ---- what the editor's place held when it was placed
    std::string strOldText;  // the place's text ("" for a caption of one blank)
    long lngOldID = 0;       // the place's stored id (field lngID, head tag, id column)

    // ---- placing the editor (editing/CAskPrice_placement.cpp)
    // Nothing may be entered on the head, the fields or the memo: the content is hidden, the bill
    // is approved, closed, printed (without the right to change printed bills) or not in edit mode.
    bool blnEntryBlocked();
    // The editor over header or footer field lblField(index); blnDropDown opens its list.
    void Field_Click(int index, bool blnDropDown);
    // A mouse button on a field: the right one refreshes the host's edit menu, the left one
    // enters the field, dropping its list when the press lies on the drop button.
    void Field_MouseUp(int index, int button, int x, int y);
    // The editor over a head box (a caption index stands for the box beside it).
    void Head_Click(int index, bool blnDropDown);
    // The editor over the note lblMemo(1); the other footer labels take none.
    void Memo_Click(int index, bool blnDropDown);
    // The editor over the grid's current cell.
    void grdCol_EnterCell();
    // Loads a cell's value into the placed editor.
    void Grid2Button(long lngRowno, long lngColNo);
    // Commits a placed, visible editor.
    void SaveInputCtr();
    // Moves a visible editor out of sight.
    void InputCtrInvisible();
    // Brings the placed editor back to the stored value of its place.
    void Reload();
    // A lookup editor without a chosen entry refreshes itself.
    void setRefer(int index);

    // ---- events of the editors and the window (editing/CAskPrice_editorEvents.cpp)
    // A list entry was chosen in refInput(index): committed at once where the choice decides
    // other values (unit, position, currency, partner, template).
    void refInput_Choose(int index);
    // The flexible-input control asks to add (0), change (1) or delete (2) its record.
    void FlexEvent(int bytEvent);
    // The flexible-input control holds a typed text that matches no record.
    void FlexNoMatch(const std::string& strPrompt);
    // The bill number box changed: every character a number may not hold is taken out.
    void SpinInput_Change();
    // A check box was clicked (by the operator or by code while change events are on).
    void CHK_CLICK(int index);
    // A mouse button on the window or on its panel: the right one commits and parks the editor
    // and puts the cursor on the first button.
    void Form_MouseUp(int button);
    void LblBack_MouseUp(int button);

    // ---- committing (editing/CAskPrice_commit*.cpp)
    // Commits the placed editor into its place; false only when nothing is placed.
    bool SaveInput2Form(bool blnMoveCtr);
    // Writes the editor's value into a grid cell with everything that follows from it.
    bool Button2Grid(long lngRowno, long lngColNo);
    // The controller's message box: the wait window closes before a warning or a question, and
    // the answer is No while the window is not shown yet.
    int ShowMsgOther(long hwnd, const std::string& lpText, int wType, const std::string& lpCaption);

    // ---- lines (editing/CAskPrice_rows.cpp)
    // A mouse press on the grid (left in edit mode, or any right press) as a current cell.
    void GrdCol_Mouseup(int Button, int Shift, int x, int y);
    // An empty line before the current one (true) or at the end (false).
    void InsertARow(bool blnBeforeOrAppend, bool blnSetItem);
    // The line has an item.
    bool blnNotNullRow(long lngRow);
    // The line is stored (it has an id other than 0).
    bool rowIsDone(long RowID);
    // Lines may be inserted, deleted or pasted: the bill is neither closed nor approved.
    bool blnRowsMayChange();
    // Deletes line lngRow; the only line is emptied instead. False when the bill's lines may
    // not change or the row lies past the last line.
    bool blnDeleteARow(long lngRow);
    // The current line (with an item) into the line clipboard, numbers as plain signed values.
    void CopyARow();
    // The line clipboard over the current line, without the source bill numbers and line ids.
    void PasteARow();
    // The next line, a new one appended after the last.
    void NextLineWithAdded();
    // The whole bill into the bill clipboard (all but number, date and line ids), and back
    // into the window, keeping the window's own template and layout.
    void SaveBillToCollection();
    void LoadBillFromCollection();
    // Empties the source bill numbers and source line ids of a line: a copy is no source's.
    void ClearSourceColumns(long lngRow);

    // ---- the window's number proposal
    // The number the window proposed for a new bill and the date it was proposed for; blnOwn is
    // false while the window holds a stored bill's number.
    struct NumberProposal {
        std::string strNumber;
        std::string strDate;
        bool blnOwn = false;
    };
    std::function<NumberProposal()> OnReadProposal;
    std::function<void(const NumberProposal&)> OnWriteProposal;

  private:
    // The steps of the commit.
    // The editor's chosen record id; the position column keeps it in list column 5.
    long ChosenID() const;
    // A reference editor with a typed text that matches no record asks to add one; true when
    // the commit must stop.
    bool RefusedReference();
    // A date editor's text as "yyyy-mm-dd"; false (after the message) when it is no date.
    bool DateAccepted();
    void CommitHead();
    void CommitField();
    void CommitGrid();
    void CommitMemo();
    // The bill is changed when the place's id or text differs from what it held.
    void MarkChangedPlace();
    // The field rules that follow a new value.
    void TakeCurrency(double dblOldRate);
    // A bill date in another period draws that period's number; false when it is refused.
    bool TakeBillDate(const std::string& strDate);
    void TakeDepartment();
    void TakeDueDateFromTerm();
    void TakePartnerDefaults(long lngPartnerID);
    // The grid rules that follow a new value.
    void TakeUnit(long lngRow, long lngNewUnitID);
    void TakeItem(long lngRow, long lngItemID, const std::string& strText);
    void TakeNumber(long lngRow, long lngCol, const std::string& strText);
    // The totals after the cell (row, column) took a new value.
    void TotalsAfterCell(long lngRow, long lngCol);

    // The steps of placing.
    // Commits the placed editor and moves it out of sight.
    void CommitAndPark(int intTop = -1000, int intWidth = 500);
    // Fills a lookup editor with the host's list of a lookup type.
    void LoadLookup(qv::ui::ReferenceList& list, long lngReferType,
                    const shell::ReferFilter& filter, bool blnMaintain);
    // The lookup list of a grid column for the row.
    qv::ui::ReferenceList& LoadColumnLookup(long lngRow, long lngCol);
    // Shows, raises and focuses the placed editor, ignoring what the control refuses.
    void ShowEditor();
    // The item uses custom item k and does not fix it.
    bool CustomEnterable(long lngRow, int k);

    std::string strRateFormat_ = "0.0000";  // the exchange rate's decimals of the bill's currency
    bool blnPlacingEditor_ = false;         // the grid editor is being placed: scrolls only scroll

  public:
    // ---- the number checks when the number field is left
    // False only when the price check of the grid refuses the move; a duplicate number (or one
    // out of order) is put back to the number shown.
    bool DataValid_LostFocus();
    // 0 when the number keeps the order of the bill dates; 255 when an earlier bill has a
    // number not below it, 1 when a later bill has one not above it.
    int CheckNumberOrder(qv::ui::Form* frm, const std::string& strDate, long lngReceiptTypeID,
                         const std::string& strPrefix, long lngNumber, long lngBillID,
                         bool blnShowMsg, long lngOrganizationID);

    // ---- lines taken over from purchase requisitions and plans
    // Asks the host's selection window for source lines and rebuilds the detail grid from
    // the lines chosen (sourcing/CAskPrice_selectReceipt.cpp).
    void AskPriceSelectReceipt();
    // The discount rate a source line of that kind takes from the bill's partner.
    std::string PartnerDiscountText(long lngKind);

    // ---- geometry and drawing (layout of the window)
    // Lays the whole window out from its inner size, the catalogue and the template.
    void ArrangeBill();
    // The window was resized (not while the host prepares its look).
    void Form_Resize();
    // ---- the layout's own operations and state
    // Where the field lines put a header/footer field (twips); fields off the lines keep 0, 0.
    struct FieldPlaceInfo {
        std::int32_t lngTop = 0;
        std::int32_t lngLeft = 0;
        std::int32_t lngWidth = 0;
    };
    std::vector<FieldPlaceInfo> FieldPlace = std::vector<FieldPlaceInfo>(kFieldCount);

    // Places the fields of lines 1 to 4 at their narrowest width, each line filled from the
    // right; returns the number of field lines the grid leaves room for (at least 2).
    int PlaceFieldLines();
    // Widens the shown columns in proportion when together they are narrower than the grid.
    void FitColumns();
    // Puts the totals labels under the grid's columns.
    void PlaceTotals();
    // Re-places the footer row after the maker's name changed (AdjustMemoPosition does it
    // with blnRefresh false and restores it).
    void MoveMemo();
    void AdjustMemoPosition();
    void ScrollBarExist(bool& blnHscroll, bool& blnVscroll);
    // The whole row lies inside the grid's visible area.
    bool blnRowIsVisible(long RowNo);
    // Sum of every column's width, column 0 included.
    long lngSumOfColWidth();
    // Right-aligns every number column.
    void setGrdAlign();
    // Chooses the floating editor of the grid's current column and places it over a cell.
    void PlaceGridEditor(long lngRowno, long lngColNo, bool blnCtrNotResize);
    void ButtonLocal(long lngRowno, long lngColNo, bool blnCtrNotResize);
    // The grid was scrolled (the window forwards the grid's Scroll event here).
    void grdCol_Scroll();
    // Shows the picture that says the operator may not see this bill.
    void ShowNoRightPicture();
    // Decoration of the window: panel shadow, title line, grid box, totals strip, note frame,
    // mnemonic lines (always drawn with false; true would draw it in white).
    void DrawTotalBox(bool blnErase);
    // Decoration of the grid: the void stamp, the ruled lines and the current line.
    void DrawReadOnlyCol();
    void DrawGridLines();
    // Drop buttons on date and reference fields and on the head boxes.
    void DrawDropButtons();
    // The parts of the window and of the grid being repainted, in pixels.
    const shell::HostRect& WindowUpdateRect() const { return windowUpdate_; }
    const shell::HostRect& GridUpdateRect() const { return gridUpdate_; }

  private:
    // The steps of ArrangeBill, each run so that a failing one leaves the next to run.
    // The window keeps at least the smallest size the bill can be laid out in.
    void KeepMinimumSize();
    // The panel fills the window's inner area left of the button column.
    void PlacePanel();
    // Caption and value label of a field where the field lines put it, shown as the field.
    void PlaceFieldPair(int intIndex);
    // Maker's name at the right (at least six letters wide), its caption left of it, the
    // note caption at the left and the note between them.
    void PlaceFooterRow(int intTop);
    // The line note's caption and text above the footer row.
    void PlaceLineNote();
    // The grid between the field lines and the line note, one row's height left under it for
    // the totals; drawn once, after its columns are fitted.
    void PlaceGrid(int intTop);
    // Command buttons in a column at the right; 8, 6 and 7 stacked under 5.
    void PlaceButtons();
    // Check boxes in the same column.
    void PlaceCheckBoxes();
    // Captions line up with the bordered note; the approval status sits under the buttons
    // with its "..." button at its right end.
    void AlignFooterRow();

    long LookColor(int intIndex, bool blnErase) const;
    long ScrollBarHeight() const;
    long ScrollBarWidth() const;

    shell::HostRect windowUpdate_{};
    shell::HostRect gridUpdate_{};
    bool blnGridPainting_ = false;  // the grid's paint is being handled
    bool blnColResizing_ = false;   // the mouse went down on a column border of the caption row

  public:
    // Lookup-type names by type number, filled at creation.
    const std::vector<std::string>& ReferTypeNames() const { return referTypeNames_; }

    shell::HostContext& Context() const { return ctx_; }

  private:
    void ParkEditors();
    void InstallHooks();
    void RemoveHooks();

    shell::HostContext& ctx_;
    qv::ui::Form* frm_ = nullptr;
    BillControls* ui_ = nullptr;
    std::unique_ptr<FrmAskPrice> ownWindow_;  // hidden, for a controller without a window
    qv::ui::Control* ctrInput_ = nullptr;
    qv::ui::QuantityEdit* quantityEditor_ = nullptr;
    long px_ = 15;
    long py_ = 15;
    bool mblnEdit_ = false;
    bool blnIsPrinted_ = false;
    bool blnModifyPrintedBill_ = false;
    bool blnPrintPrintedBill_ = false;
    bool blnDeletePrintedBill_ = false;
    std::string strPriceFormat_;
    std::string strAmountFormat_;
    long buttonFaceColor_ = 0;
    shell::BillLook billLook_{};
    int gridHook_ = 0;
    int windowHook_ = 0;
    int keyHook_ = 0;
    std::vector<std::string> referTypeNames_;
    // The line clipboard, one text per grid column; the whole-bill clipboard (null: empty).
    std::vector<std::string> columnTexts_;
    std::unique_ptr<BillClipboard> billClipboard_;
};

}  // namespace qv

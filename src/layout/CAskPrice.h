#pragma once
// CAskPrice: the controller of the bill window. It owns the field and column catalogue,
// places the floating editors, commits edits and applies the bill's rules; the window
// forwards its events to it. Operations are defined in the folder of the subsystem that
// owns them (shell/CAskPrice_frame.cpp for creation, set-up and properties, …).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "layout/FieldInfo.h"
#include "shell/HostContext.h"

namespace qv::ui {
class Control;
class Form;
class FlexGrid;
class QuantityEdit;
struct Message;
}  // namespace qv::ui

namespace qv {

class FrmAskPrice;

class CAskPrice {
  public:
    explicit CAskPrice(shell::HostContext& ctx);
    ~CAskPrice();
    CAskPrice(const CAskPrice&) = delete;
    CAskPrice& operator=(const CAskPrice&) = delete;

    // ---- the window ---------------------------------------------------------------------
    qv::ui::Form* Form() const { return frm_; }
    // Attaches the controller to its window and runs the set-up.
    void SetForm(qv::ui::Form* form);
    // Detaches: removes the hooks, empties the catalogues and drops the references.
    void Release();

    // ---- properties -----------------------------------------------------------------------
    long ReceiptTypeID = 119;
    long lngNowID = 0;
    bool blnIsChanged = false;
    int bytRegion = 5;
    int bytIndex = 0;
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
    bool blnPasteBill() const { return !billClipboard_.empty(); }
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

    // ---- messages to the operator ------------------------------------------------------------
    // A message box over the bill window: nothing is shown and 0 returned for a blank text
    // or while the window is hidden or loading; an empty title reads "提示信息".
    int ShowMsg(const std::string& strMsg, int intFlags, const std::string& strTitle = "");

    // ---- deleting and voiding stored bills -------------------------------------------------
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

    // ---- rights (print and edit rights) ---------------------------------------------------
    void SetRight();
    void SetPrintButton();

    // ---- number formats taken at set-up -----------------------------------------------------
    const std::string& strPriceFormat() const { return strPriceFormat_; }
    const std::string& strAmountFormat() const { return strAmountFormat_; }

    // ---- hooked window messages (geometry, drawing and keys) -------------------------------
    bool HookedGridMessage(qv::ui::Message& m);
    bool HookedWindowMessage(qv::ui::Message& m);
    bool HookedKey(const qv::ui::Message& m);

    // ---- catalogue --------------------------------------------------------------------------
    std::vector<FieldInfo> Fields;    // 0 to 19
    std::vector<ColumnInfo> Columns;  // 0 to 46

    // Fill the catalogues with the defaults of the bill (before any template).
    void InitDefaultFields();
    void InitDefaultColumns();
    const shell::BillLook& BillLook() const { return billLook_; }

    // ---- templates and the catalogue's services ----------------------------------------------
    // Applies a layout template: which fields and columns show, captions, widths, read-only.
    void TemplateChange(long lngTemplateID);
    // Pushes Columns into the grid (widths, alignment) and the field kinds into the labels.
    void ApplyColumnSettings();
    long getFieldID(int intIndex) const;
    void setFieldID(int intIndex, long lngid);
    // Shows code and name for every stored id of the head, the reference fields and the grid.
    void ctrID2Name();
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

    // ---- geometry and drawing (layout of the window) ------------------------------------------
    // Lays the whole window out from its inner size, the catalogue and the template.
    void ArrangeBill();
    // The window was resized (not while the host prepares its look).
    void Form_Resize();
    // GEOMETRY-BLOCK: the layout's own operations and state are declared here.
    // END-GEOMETRY-BLOCK

    // Lookup-type names by type number, filled at creation.
    const std::vector<std::string>& ReferTypeNames() const { return referTypeNames_; }

    shell::HostContext& Context() const { return ctx_; }

  private:
    void ParkEditors();
    void InstallHooks();
    void RemoveHooks();

    shell::HostContext& ctx_;
    qv::ui::Form* frm_ = nullptr;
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
    std::vector<std::string> columnTexts_;  // one per grid column
    std::vector<int> billClipboard_;        // the whole-bill clipboard (filled by row operations)
};

}  // namespace qv

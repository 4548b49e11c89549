#pragma once
// The bill window's controls by role: the one header the component includes to read and write
// the window. Every control name, every index of a control array, every grid column, cursor
// region and approval status has its name here, written once.
//
//   BillControls& ui = Ui();                        // resolved once per loaded window
//   ui.Field(field::kDate).SetCaption(today);       // lblField(3)
//   ui.Grid().SetTextMatrix(row, gridcol::kUnit, "个");
//   if (ui.Status() == status::kApproved) ...       // the number in the tag of lblMemo(4)
//   ui.SetTemplateId(id);                           // the tag of lblHead(4)
//   if (c.bytRegion == region::kGrid) ...
//   ui.Button(button::kApproval).SetCaption("取消申请");
//
// Names of indexes are plain int constants in small namespaces (field::, gridcol::, head::,
// memo::, note::, check::, button::, region::, status::), so they go wherever an index goes.
#include <array>
#include <string>
#include <vector>

#include "window/FieldInfo.h"

namespace qv::ui {
class CheckBox;
class ComboBox;
class CommandButton;
class Control;
class DateEdit;
class FlexGrid;
class FlexibleInput;
class Form;
class Label;
class NumberEdit;
class PictureBox;
class QuantityEdit;
class ReferenceList;
class TextBox;
}  // namespace qv::ui

namespace qv {

// Control names of the window, as its design creates them.
namespace ctl {
inline constexpr const char* kBack = "LblBack";  // the panel every other control lies on
inline constexpr const char* kTitle = "lblCaption";
inline constexpr const char* kHead = "lblHead";
inline constexpr const char* kFieldCaption = "lblFieldCaption";
inline constexpr const char* kField = "lblField";
inline constexpr const char* kGrid = "grdCol";
inline constexpr const char* kTotal = "lblTotal";
inline constexpr const char* kNote = "lblNote";
inline constexpr const char* kMemo = "lblMemo";
inline constexpr const char* kButton = "cmdButton";
inline constexpr const char* kCheck = "chkPrint";
inline constexpr const char* kConfirmInfo = "cmdConfirmInfo";
inline constexpr const char* kNoRight = "picNoRight";
inline constexpr const char* kNoQuery = "PicHasNotQuery";
inline constexpr const char* kTextEditor = "txtInput";
inline constexpr const char* kSpinEditor = "SpinInput";
inline constexpr const char* kNumberEditor = "curInput";
inline constexpr const char* kDateEditor = "dtmInput";
inline constexpr const char* kTemplateList = "cmbInput";
inline constexpr const char* kLookup = "refInput";
inline constexpr const char* kFlexibleEditor = "ctlFlexibleIn";
inline constexpr const char* kQuantityEditor = "QuanInput";
}  // namespace ctl

// Header and footer fields: lblFieldCaption(i) over lblField(i), and Fields[i] of the
// catalogue. Stored column of AskPrice in brackets.
namespace field {
inline constexpr int kPartnerText = 0;   // repeats the partner's text; word-wrapped
inline constexpr int kUnused = 1;        // never used
inline constexpr int kBillNo = 2;        // prefix and number [strReceiptNo, lngReceiptNo]
inline constexpr int kDate = 3;          // [strDate]
inline constexpr int kOrganization = 4;  // id in lngID and in the tag [lngOrganizationID]
inline constexpr int kEmployee = 5;      // [lngEmployeeID]
inline constexpr int kDepartment = 6;    // [lngDepartmentID]
inline constexpr int kSpare = 7;         // caption "0", value label hidden
inline constexpr int kProject = 8;       // [lngClassID2]
inline constexpr int kStatistic = 9;     // [lngClassID1]
inline constexpr int kAddress = 10;      // delivery address [lngCustomerAddressID]
inline constexpr int kRate = 11;         // exchange rate [dblRate]
inline constexpr int kCurrency = 12;     // [lngCurrencyID]
inline constexpr int kDueDate = 13;      // [strDueDate]
inline constexpr int kInvoiceDate = 14;  // [strReceiptDate]
inline constexpr int kTerm = 15;         // payment term [lngTermID]
inline constexpr int kContractNo = 16;   // [strContractNo]
inline constexpr int kCustom2 = 17;      // "自定义2" [strPrepare2]
inline constexpr int kCustom1 = 18;      // "自定义1" [strPrepare1]
inline constexpr int kFlexible = 19;     // code in the tag, name shown [strFlexibleID, ...Name]
}  // namespace field

// Grid columns of grdCol and Columns[c] of the catalogue (kColumnCount of them). A reference
// column keeps its record's id in a hidden id column of the same row. Stored column of
// AskPriceDetail in brackets.
namespace gridcol {
inline constexpr int kLineId = 0;       // the fixed column [lngAskPriceDetailID]
inline constexpr int kItem = 1;         // code, name and style
inline constexpr int kCustom0 = 2;      // custom items 1 to 6: kCustom0 + k, k = 0 to 5
inline constexpr int kPacking = 8;      // pack factor and pack unit (not stored)
inline constexpr int kClientCode = 9;   // the partner's own item code (not stored)
inline constexpr int kClientName = 10;  // the partner's own item name (not stored)
inline constexpr int kPosition = 11;
inline constexpr int kUnit = 12;
inline constexpr int kQuantityLow = 13;   // [dblQuantityLow]
inline constexpr int kQuantityHigh = 14;  // [dblQuantityHigh]
inline constexpr int kPriceTax = 15;      // price with tax [dblPriceTax]
inline constexpr int kTax = 16;           // tax name [lngTaxID]
inline constexpr int kPrice = 17;         // price without tax [dblPrice]
inline constexpr int kDiscount = 18;      // [dblDiscountRate]
inline constexpr int kPromiseDate = 19;   // validity date [strPromiseDate]
inline constexpr int kJob = 20;
inline constexpr int kReserve1 = 21;         // custom text 1 [strReserve1]
inline constexpr int kReserve2 = 22;         // custom text 2 [strReserve2]
inline constexpr int kNumber1 = 23;          // custom number 1 [dblReserve1]
inline constexpr int kNumber2 = 24;          // custom number 2 [lngReserve1]
inline constexpr int kDateReserve = 25;      // custom date [dateReserve]
inline constexpr int kClientSign = 26;       // the partner's mark "√" or empty [blnClientSign]
inline constexpr int kPlanNo = 27;           // plan number of the source plan [strPlanNo]
inline constexpr int kPlanBillNo = 28;       // [strPurchasePlanNo]
inline constexpr int kRequisitionNo = 29;    // [strAskPurchaseNo]
inline constexpr int kSaleOrderNo = 30;      // [strSaleOrderNo]
inline constexpr int kItemId = 31;           // [lngItemID]
inline constexpr int kCustomId0 = 32;        // custom item ids: kCustomId0 + k [lngCustomIDk]
inline constexpr int kPositionId = 38;       // [lngPositionID]
inline constexpr int kUnitId = 39;           // [lngUnitID]
inline constexpr int kTaxId = 40;            // [lngTaxID]
inline constexpr int kJobId = 41;            // [lngJobID]
inline constexpr int kSaleOrderLine = 42;    // [lngSaleOrderDetailID]
inline constexpr int kRequisitionLine = 43;  // [lngAskPurchaseDetailID]
inline constexpr int kPlanLine = 44;         // [lngPurchasePlanDetailID]
inline constexpr int kCustomCount = 6;       // custom items and their ids
}  // namespace gridcol

// lblHead(i): the head line. Even indexes are captions, odd ones the boxes beside them.
namespace head {
inline constexpr int kPartnerCaption = 0;   // "单位(C)"; tag: the partner id
inline constexpr int kPartner = 1;          // the partner as code and name
inline constexpr int kTypeCaption = 2;      // hidden; tag: the receipt type
inline constexpr int kType = 3;             // hidden; the receipt type's name
inline constexpr int kTemplateCaption = 4;  // "模板(D)"; tag: the template id
inline constexpr int kTemplate = 5;         // the template's name
inline constexpr int kCount = 6;
}  // namespace head

// lblMemo(i): the footer row.
namespace memo {
inline constexpr int kNoteCaption = 0;   // "备注(M)"
inline constexpr int kNote = 1;          // the bill's note [strNote]
inline constexpr int kMakerCaption = 2;  // "制单"
inline constexpr int kMaker = 3;         // tag: the maker's operator id; caption: the name
inline constexpr int kStatus = 4;        // tag: the approval status; caption: its text
inline constexpr int kCount = 5;
}  // namespace memo

// lblNote(i): the line note above the footer row.
namespace note {
inline constexpr int kCaption = 0;
inline constexpr int kText = 1;
inline constexpr int kCount = 2;
}  // namespace note

// chkPrint(i).
namespace check {
inline constexpr int kToPrint = 0;  // "待打印(&P)" [blnIsPrint]
inline constexpr int kVoid = 1;     // "作废(&V)" [blnIsVoid]
inline constexpr int kClosed = 2;   // "关闭(&B)" [blnIsClose]
inline constexpr int kCount = 3;
}  // namespace check

// cmdButton(i), in a column at the right.
namespace button {
inline constexpr int kNext = 0;      // next bill (Ctrl+PageDown)
inline constexpr int kPrevious = 1;  // previous bill (Ctrl+PageUp)
inline constexpr int kSave = 2;
inline constexpr int kClose = 3;       // close without saving
inline constexpr int kMakeOrders = 4;  // "生成订单(&O)" (Ctrl+Enter)
inline constexpr int kExecution = 5;   // "执行情况(&Z)"
inline constexpr int kPrint = 6;
inline constexpr int kApproval = 7;       // caption follows the approval status
inline constexpr int kSelectSources = 8;  // "选择单据(&X)"
inline constexpr int kCount = 9;
}  // namespace button

// The cursor's place, bytRegion of the controller (bytIndex: the index within it).
namespace region {
inline constexpr int kHead = 1;           // a head box, bytIndex = head::kPartner, kType, kTemplate
inline constexpr int kField = 2;          // a header or footer field, bytIndex = field::
inline constexpr int kGridSpare = 3;      // named beside the grid in some checks, never entered
inline constexpr int kGrid = 4;           // a grid cell with its editor (lngOldRow, lngOldCol)
inline constexpr int kButton = 5;         // a command button, bytIndex = button::
inline constexpr int kFooter = 6;         // a footer label, bytIndex = memo::
inline constexpr int kCheck = 7;          // a check box, bytIndex = check::
inline constexpr int kGridNoEditor = 10;  // the grid holds the focus; the bill can't be edited
}  // namespace region

// The bill's approval status (bytStatus; the tag of lblMemo(4)).
namespace status {
inline constexpr int kNone = 0;  // not in the workflow
inline constexpr int kSubmitted = 1;
inline constexpr int kApproved = 2;
inline constexpr int kEnded = 3;  // ended without approval
}  // namespace status

// The controls of one loaded bill window, found once: a design that lacks one of them is our
// mistake and raises ui::UsageError here, not at some later use. The field pairs 1 to 19 and the
// totals 1 to 47 are loaded at run time (LoadFieldPairs, LoadTotals).
class BillControls {
  public:
    explicit BillControls(qv::ui::Form& form);

    qv::ui::Form& Form() const { return form_; }

    // ---- single controls ------------------------------------------------------------------
    qv::ui::Label& Back() const { return *back_; }
    qv::ui::Label& Title() const { return *title_; }
    qv::ui::FlexGrid& Grid() const { return *grid_; }
    qv::ui::CommandButton& ConfirmInfo() const { return *confirmInfo_; }  // "..."
    qv::ui::PictureBox& NoRight() const { return *noRight_; }             // content may not be seen
    qv::ui::PictureBox& NoQuery() const { return *noQuery_; }             // may not query the bill

    // ---- floating editors -----------------------------------------------------------------
    qv::ui::TextBox& TextEditor() const { return *textEditor_; }
    qv::ui::TextBox& SpinEditor() const { return *spinEditor_; }  // the bill number
    qv::ui::NumberEdit& NumberEditor() const { return *numberEditor_; }
    qv::ui::DateEdit& DateEditor() const { return *dateEditor_; }
    qv::ui::ComboBox& TemplateList() const { return *templateList_; }
    qv::ui::ReferenceList& Lookup(int i) const;  // refInput(0), refInput(1)
    qv::ui::FlexibleInput& FlexibleEditor() const { return *flexibleEditor_; }
    qv::ui::QuantityEdit& QuantityEditor() const { return *quantityEditor_; }
    // The editors parked off-screen when the controller attaches (txtInput and the others
    // that float over fields and cells; not the template list, the spin box or the flexible
    // editor, which stay where the design put them).
    const std::vector<qv::ui::Control*>& Editors() const { return editors_; }

    // ---- control arrays by index (see the namespaces above) --------------------------------
    qv::ui::Label& Head(int i) const { return *At(heads_, i, ctl::kHead); }
    qv::ui::Label& FieldCaption(int i) const { return *At(captions_, i, ctl::kFieldCaption); }
    qv::ui::Label& Field(int i) const { return *At(fields_, i, ctl::kField); }
    qv::ui::Label& Memo(int i) const { return *At(memos_, i, ctl::kMemo); }
    qv::ui::Label& Note(int i) const { return *At(notes_, i, ctl::kNote); }
    qv::ui::Label& Total(int c) const { return *At(totals_, c, ctl::kTotal); }  // 0 to 47
    qv::ui::CheckBox& Check(int i) const { return *At(checks_, i, ctl::kCheck); }
    qv::ui::CommandButton& Button(int i) const { return *At(buttons_, i, ctl::kButton); }
    const std::array<qv::ui::Label*, memo::kCount>& Memos() const { return memos_; }
    const std::array<qv::ui::Label*, note::kCount>& Notes() const { return notes_; }
    const std::array<qv::ui::CheckBox*, check::kCount>& Checks() const { return checks_; }
    const std::array<qv::ui::CommandButton*, button::kCount>& Buttons() const { return buttons_; }
    // The field value labels and the totals loaded so far (nullptr: not loaded).
    const std::array<qv::ui::Label*, kFieldCount>& Fields() const { return fields_; }
    const std::array<qv::ui::Label*, kColumnCount + 1>& Totals() const { return totals_; }

    // Loads field pairs 1 to 19 as copies of pair 0, and totals 1 to 47 as copies of total 0
    // (a pair or total already there is kept).
    void LoadFieldPairs();
    void LoadTotals();
    bool FieldPairsLoaded() const { return fields_[1] != nullptr; }

    // ---- tag conventions: where the bill keeps numbers in its labels ------------------------
    long PartnerId() const;  // lblHead(0)
    void SetPartnerId(long id);
    long ReceiptType() const;  // lblHead(2)
    void SetReceiptType(long type);
    long TemplateId() const;  // lblHead(4)
    void SetTemplateId(long id);
    long MakerId() const;  // lblMemo(3)
    void SetMakerId(long id);
    int Status() const;  // lblMemo(4)
    void SetStatus(int status);
    long OrganizationId() const;  // lblField(4)
    void SetOrganizationId(long id);
    const std::string& FlexibleCode() const;  // lblField(19)
    void SetFlexibleCode(std::string code);

  private:
    template <class T, std::size_t N>
    static T* At(const std::array<T*, N>& elements, int i, const char* name) {
        if (i < 0 || static_cast<std::size_t>(i) >= N || !elements[static_cast<std::size_t>(i)])
            NoElement(name, i);
        return elements[static_cast<std::size_t>(i)];
    }
    [[noreturn]] static void NoElement(const char* name, int index);

    qv::ui::Form& form_;
    qv::ui::Label* back_;
    qv::ui::Label* title_;
    qv::ui::FlexGrid* grid_;
    qv::ui::CommandButton* confirmInfo_;
    qv::ui::PictureBox* noRight_;
    qv::ui::PictureBox* noQuery_;
    qv::ui::TextBox* textEditor_;
    qv::ui::TextBox* spinEditor_;
    qv::ui::NumberEdit* numberEditor_;
    qv::ui::DateEdit* dateEditor_;
    qv::ui::ComboBox* templateList_;
    std::array<qv::ui::ReferenceList*, 2> lookups_{};
    qv::ui::FlexibleInput* flexibleEditor_;
    qv::ui::QuantityEdit* quantityEditor_;
    std::vector<qv::ui::Control*> editors_;
    std::array<qv::ui::Label*, head::kCount> heads_{};
    std::array<qv::ui::Label*, kFieldCount> captions_{};
    std::array<qv::ui::Label*, kFieldCount> fields_{};
    std::array<qv::ui::Label*, memo::kCount> memos_{};
    std::array<qv::ui::Label*, note::kCount> notes_{};
    std::array<qv::ui::Label*, kColumnCount + 1> totals_{};
    std::array<qv::ui::CheckBox*, check::kCount> checks_{};
    std::array<qv::ui::CommandButton*, button::kCount> buttons_{};
};

}  // namespace qv

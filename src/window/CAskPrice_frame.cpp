// The controller's frame: creation, set-up when it attaches to its window, release, and
// its simple properties.
#include <cmath>
#include <cstdlib>

#include "platform/text/TextConvert.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/QuantityEdit.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/UiError.h"
#include "window/BillClipboard.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/FrmAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using window::kParked;

// Master table behind each lookup type; empty where the type has none.
const std::vector<std::string>& LookupTables() {
    static const std::vector<std::string> names = {"",
                                                   "Customer",
                                                   "Department",
                                                   "Employee",
                                                   "Class1",
                                                   "Currencys",
                                                   "Term",
                                                   "Account",
                                                   "Item",
                                                   "Job",
                                                   "Position",
                                                   "Remark",
                                                   "Custom1",
                                                   "Custom2",
                                                   "Custom3",
                                                   "Custom4",
                                                   "Custom5",
                                                   "Class2",
                                                   "Rate",
                                                   "VoucherType",
                                                   "Custom0",
                                                   "Template",
                                                   "AccountType",
                                                   "",
                                                   "CustomerAddress",
                                                   "CustomerBank",
                                                   "BusinessAddress",
                                                   "BusinessBank",
                                                   "ItemUnit",
                                                   "Tax",
                                                   "TransVoucher",
                                                   "Paymentmethod",
                                                   "",
                                                   "Item",
                                                   "Operator"};
    return names;
}

// "999999999999" with a decimal tail of `digits` nines.
std::string Clamped(int digits) {
    std::string s = "999999999999";
    if (digits > 0) s += "." + std::string(static_cast<std::size_t>(digits), '9');
    return s;
}

constexpr double kAmountLimit = 1e12;

}  // namespace

CAskPrice::CAskPrice(shell::HostContext& ctx) : ctx_(ctx) {
    px_ = qv::ui::Screen().twipsPerPixelX;
    py_ = qv::ui::Screen().twipsPerPixelY;
    referTypeNames_ = LookupTables();
}

CAskPrice::~CAskPrice() {
    Release();
}

BillControls& CAskPrice::Ui() const {
    if (!ui_) throw qv::ui::UsageError(qv::ui::uierr::kInvalidCall, "the controller has no window");
    return *ui_;
}

void CAskPrice::SetForm(BillControls* controls) {
    using namespace qv::ui;
    // Catalogue sizes; the window.
    Fields.assign(kFieldCount, FieldInfo{});
    Columns.assign(kColumnCount, ColumnInfo{});
    ui_ = controls;
    frm_ = controls ? &controls->Form() : nullptr;
    if (!frm_) return;
    BillControls& ui = *ui_;

    // The quantity editor, in the window's font at 12 points.
    quantityEditor_ = &ui.QuantityEditor();
    quantityEditor_->SetFontName(frm_->FontName());
    quantityEditor_->SetFontSize(12);

    // Rights; the grid's 47 columns; nothing changed, the cursor on the buttons.
    SetRight();
    ui.Grid().SetCols(kColumnCount);
    blnIsChanged = false;
    bytRegion = region::kButton;
    bytIndex = button::kNext;

    // Number formats of prices and amounts.
    if (ctx_.clsAccountBase && ctx_.clsBaseClass) {
        auto& tools = ctx_.clsBaseClass->BaseTools();
        strPriceFormat_ = tools.strDecFormat(ctx_.clsAccountBase->bytPriceDec());
        strAmountFormat_ = tools.strDecFormat(ctx_.clsAccountBase->bytAmountDec());
    }

    // The default look of the bill, applied to the window.
    if (ctx_.clsBusinessPub) {
        billLook_ = ctx_.clsBusinessPub->GetBillLook(frm_, 0);
        ctx_.clsBusinessPub->ApplyBillLook(frm_, billLook_);
    }

    // Approval state in red; the button face colour for drawing.
    ui.Memo(memo::kStatus).SetForeColor(Rgb(255, 0, 0));
    buttonFaceColor_ = colors::kButtonFace;

    // Message hooks on the grid and the window, and the keyboard hook.
    InstallHooks();

    // The record service, exchanged with the host main window again.
    if (ctx_.mainForm) ctx_.mainForm->InitRecordClass(ctx_.clsRecordClass);

    // Year and period of the account set's current date.
    if (ctx_.clsAccountBase) {
        auto& cal = ctx_.clsAccountBase->PeriodCalendar();
        shell::AccountPeriodInfo period;
        if (cal.GetPeriodOfDate(cal.strCurrentDate(), period)) {
            intAccountYear = period.intYear;
            bytAccountPeriod = period.bytPeriod;
        } else {
            intAccountYear = cal.intCurrentYear();
            bytAccountPeriod = cal.bytCurrentPeriod();
        }
    }
    blnCtrlBinding = true;
    blnRefresh = false;
    blnPasteRec = false;

    // Column catalogue; one total label per grid column, "合计" under column 1.
    InitDefaultColumns();
    ui.LoadTotals();
    for (int i = 1; i <= kColumnCount; ++i) {
        Label& t = ui.Total(i);
        t.SetCaption("");
        t.ZOrder(0);
    }
    ui.Total(gridcol::kItem).SetCaption("合计");

    // Field catalogue with field labels 1 to 19; one text per grid column.
    ui.FieldCaption(field::kPartnerText).SetVisible(false);
    Label& field0 = ui.Field(field::kPartnerText);
    field0.SetHeight(field0.Height() + py_);
    ui.LoadFieldPairs();
    InitDefaultFields();
    columnTexts_.assign(kColumnCount, std::string());

    // The flexible-input control works for this organization and receipt type; the
    // reference editors and the quantity editor share one list handle.
    auto& flexible = ui.FlexibleEditor();
    if (ctx_.clsAccountBase)
        flexible.SetOrganizationID(ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID);
    flexible.SetReceiptTypeID(ReceiptTypeID);
    const long listHandle = ui.Lookup(0).Serial();
    ui.Lookup(0).SetListHandle(listHandle);
    ui.Lookup(1).SetListHandle(listHandle);

    // Every floating editor off-screen.
    ParkEditors();
}

void CAskPrice::Release() {
    RemoveHooks();
    Fields.clear();
    Columns.clear();
    billClipboard_.reset();
    ctrInput_ = nullptr;
    quantityEditor_ = nullptr;
    frm_ = nullptr;
    ui_ = nullptr;
}

void CAskPrice::ParkEditors() {
    for (qv::ui::Control* editor : Ui().Editors()) editor->Move(kParked, kParked);
}

void CAskPrice::InstallHooks() {
    using namespace qv::ui;
    RemoveHooks();
    auto& grid = Ui().Grid();
    gridHook_ = grid.AddMessageHook([this](Message& m) { return HookedGridMessage(m); });
    windowHook_ = frm_->AddMessageHook([this](Message& m) { return HookedWindowMessage(m); });
    keyHook_ = frm_->AddKeyboardHook([this](const Message& m) {
        bool cancel = false;
        HookHe_OnMessage(m, cancel);
        return cancel;
    });
}

void CAskPrice::RemoveHooks() {
    if (!frm_) return;
    // The grid is looked up on the form: after a reload of the window the controls this
    // controller was given are gone.
    if (gridHook_) {
        if (auto* grid = dynamic_cast<qv::ui::FlexGrid*>(frm_->Find(ctl::kGrid)))
            grid->RemoveMessageHook(gridHook_);
    }
    if (windowHook_) frm_->RemoveMessageHook(windowHook_);
    if (keyHook_) frm_->RemoveKeyboardHook(keyHook_);
    gridHook_ = windowHook_ = keyHook_ = 0;
}

bool CAskPrice::mblnEdit() {
    if (!mblnEdit_ && ctrInput_) {
        ctrInput_->Move(kParked, kParked);
        ctrInput_ = nullptr;
    }
    return mblnEdit_;
}

std::string CAskPrice::TextOfCtrInput() const {
    using namespace qv::ui;
    if (!ctrInput_) return "";
    if (auto* q = dynamic_cast<QuantityEdit*>(ctrInput_)) {
        const double v = text::TextToDbl(q->Text());
        if (std::fabs(v) >= kAmountLimit) return (v > 0 ? "" : "-") + Clamped(q->Digits());
        return q->Text();
    }
    if (auto* r = dynamic_cast<ReferenceList*>(ctrInput_)) {
        if (bytRegion == region::kGrid && bytIndex == gridcol::kUnit && r->ID() != 0)
            return r->TextMatrix(r->ReferRow(), 2);
        return r->Text();
    }
    if (auto* n = dynamic_cast<NumberEdit*>(ctrInput_)) {
        if (text::TextToDbl(n->Text()) >= kAmountLimit) return Clamped(n->Digits());
        return n->Text();
    }
    if (auto* t = dynamic_cast<TextEditBase*>(ctrInput_)) return t->Text();
    return "";
}

void CAskPrice::SetTextOfCtrInput(const std::string& text) {
    if (auto* t = dynamic_cast<qv::ui::TextEditBase*>(ctrInput_)) t->SetText(text);
}

void CAskPrice::SetblnIsPrinted(bool value) {
    blnIsPrinted_ = value;
    if (value) SetPrintButton();
}

bool CAskPrice::cmdButtonEnabled(int index) const {
    if (!ui_ || index < 0 || index >= button::kCount) return false;
    return ui_->Button(index).Enabled();
}

void CAskPrice::SetcmdButtonEnabled(int index, bool value) {
    if (!ui_ || index < 0 || index >= button::kCount) return;
    ui_->Button(index).SetEnabled(value);
}

}  // namespace qv

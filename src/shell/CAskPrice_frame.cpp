// The controller's frame: creation, set-up when it attaches to its window, release, and
// its simple properties.
#include <cmath>
#include <cstdlib>

#include "commands/FrmAskPrice.h"
#include "layout/CAskPrice.h"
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

namespace qv {

namespace {

// Position used on both axes to move floating editors off-screen; ParkEditors and mblnEdit move
// editors here.
constexpr int kParked = -32000;
// Every floating editor of the window, by name and array index (-1: single control).
const struct {
    const char* name;
    int index;
} kEditors[] = {{"curInput", -1}, {"refInput", 0},  {"refInput", 1},
                {"txtInput", -1}, {"dtmInput", -1}, {"QuanInput", -1}};

// Master table behind each lookup type; empty where the type has none.
const std::vector<std::string>& LookupTables() {
    // Indexed by lookup type number, 35 entries: index 21 is "Template", indexes 0, 23 and 32 are
    // empty, and "Item" appears at both 8 and 33. The list is built once, on the first call, as a
    // function-local static.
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
    // The whole part has twelve nines, the largest whole number below kAmountLimit. For example,
    // Clamped(2) gives "999999999999.99", and Clamped(0) or a negative count gives "999999999999"
    // with no point.
    std::string s = "999999999999";
    if (digits > 0) s += "." + std::string(static_cast<std::size_t>(digits), '9');
    return s;
}

// Threshold of 10^12: TextOfCtrInput returns Clamped text instead of what was typed once an
// entered number reaches it.
constexpr double kAmountLimit = 1e12;

}  // namespace

// No window is attached yet; frm_ is set by SetForm. Twips per pixel are sampled once here, and
// SetForm later uses py_ to make lblField(0) one pixel taller.
CAskPrice::CAskPrice(shell::HostContext& ctx) : ctx_(ctx) {
    px_ = qv::ui::Screen().twipsPerPixelX;
    py_ = qv::ui::Screen().twipsPerPixelY;
    referTypeNames_ = LookupTables();
}

CAskPrice::~CAskPrice() {
    // Release removes the hooks whose lambdas capture this, but only while frm_ is still set.
    Release();
}

void CAskPrice::SetForm(qv::ui::Form* form) {
    using namespace qv::ui;
    // 1. Catalogue sizes; the window.
    Fields.assign(kFieldCount, FieldInfo{});
    // The catalogues are sized before the null check, so a null form still leaves Fields and
    // Columns at their full counts.
    Columns.assign(kColumnCount, ColumnInfo{});
    frm_ = form;
    // A null form returns here, with no editors, hooks, formats or flags set up.
    if (!frm_) return;

    // 2. The quantity editor, in the window's font at 12 points.
    quantityEditor_ = &frm_->Get<QuantityEdit>("QuanInput");
    quantityEditor_->SetFontName(frm_->FontName());
    quantityEditor_->SetFontSize(12);

    // 3. Rights; the grid's 47 columns; nothing changed, the cursor on the buttons.
    SetRight();
    frm_->Get<FlexGrid>("grdCol").SetCols(kColumnCount);
    blnIsChanged = false;
    // TextOfCtrInput reads bytRegion and bytIndex; region 4 with index 12 changes what a reference
    // editor returns.
    bytRegion = 5;
    bytIndex = 0;

    // 4. Number formats of prices and amounts.
    if (ctx_.clsAccountBase && ctx_.clsBaseClass) {
        auto& tools = ctx_.clsBaseClass->BaseTools();
        // Both formats are set only when both services exist; otherwise they keep their earlier
        // values.
        strPriceFormat_ = tools.strDecFormat(ctx_.clsAccountBase->bytPriceDec());
        strAmountFormat_ = tools.strDecFormat(ctx_.clsAccountBase->bytAmountDec());
    }

    // 5. The default look of the bill, applied to the window.
    if (ctx_.clsBusinessPub) {
        // Template id 0 asks for the default look. The result is kept in billLook_ as well as
        // applied to the window.
        billLook_ = ctx_.clsBusinessPub->GetBillLook(frm_, 0);
        ctx_.clsBusinessPub->ApplyBillLook(frm_, billLook_);
    }

    // 6. Approval state in red; the button face colour for drawing.
    frm_->Array<Label>("lblMemo")(4).SetForeColor(Rgb(255, 0, 0));
    buttonFaceColor_ = colors::kButtonFace;

    // 7. Message hooks on the grid and the window, and the keyboard hook.
    InstallHooks();

    // 8. The record service, exchanged with the host main window again.
    if (ctx_.mainForm) ctx_.mainForm->InitRecordClass(ctx_.clsRecordClass);

    // 9. Year and period of the account set's current date.
    if (ctx_.clsAccountBase) {
        auto& cal = ctx_.clsAccountBase->PeriodCalendar();
        shell::AccountPeriodInfo period;
        // The period of the current date is preferred. If the calendar rejects that date, the
        // calendar's own current year and period are used instead.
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

    // 10. Column catalogue; one total label per grid column, "合计" under column 1.
    InitDefaultColumns();
    auto totals = frm_->Array<Label>("lblTotal");
    for (int i = 1; i <= kColumnCount; ++i) {
        // The Exists check makes a second SetForm on the same window reuse labels it already
        // loaded instead of loading them again. ZOrder(0) brings each label to the front.
        Label& t = totals.Exists(i) ? totals(i) : totals.Load(i);
        t.SetCaption("");
        t.ZOrder(0);
    }
    // Index 1 is the label under the first grid column.
    totals(1).SetCaption("合计");

    // 11. Field catalogue with field labels 1 to 19; one text per grid column.
    frm_->Array<Label>("lblFieldCaption")(0).SetVisible(false);
    Label& field0 = frm_->Array<Label>("lblField")(0);
    // py_ is one pixel in twips, so the first field label grows by exactly one pixel.
    field0.SetHeight(field0.Height() + py_);
    auto captions = frm_->Array<Label>("lblFieldCaption");
    auto fields = frm_->Array<Label>("lblField");
    // Index 0 comes from the design; elements 1 to kFieldCount - 1 are loaded only when missing.
    for (int i = 1; i < kFieldCount; ++i) {
        if (!captions.Exists(i)) captions.Load(i);
        if (!fields.Exists(i)) fields.Load(i);
    }
    InitDefaultFields();
    columnTexts_.assign(kColumnCount, std::string());

    // 12. The flexible-input control works for this organization and receipt type; the
    // reference editors and the quantity editor share one list handle.
    auto& flexible = frm_->Get<FlexibleInput>("ctlFlexibleIn");
    if (ctx_.clsAccountBase)
        flexible.SetOrganizationID(ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID);
    // ReceiptTypeID is read here, so it must be set before SetForm is called.
    flexible.SetReceiptTypeID(ReceiptTypeID);
    auto refs = frm_->Array<ReferenceList>("refInput");
    // The serial of refs(0) becomes the list handle of both reference editors, so refs(0) and
    // refs(1) share one list.
    const long listHandle = refs(0).Serial();
    refs(0).SetListHandle(listHandle);
    refs(1).SetListHandle(listHandle);

    // 13. Every floating editor off-screen.
    ParkEditors();
}

void CAskPrice::Release() {
    // Hooks are removed first because RemoveHooks needs frm_, which is cleared last. A second call
    // finds frm_ null and only clears containers that are already empty.
    RemoveHooks();
    Fields.clear();
    Columns.clear();
    billClipboard_.clear();
    ctrInput_ = nullptr;
    quantityEditor_ = nullptr;
    frm_ = nullptr;
}

void CAskPrice::ParkEditors() {
    // Editors the window lacks are skipped. frm_ must be non-null here; SetForm calls this only
    // after its null check.
    for (const auto& e : kEditors)
        if (auto* c = frm_->Find(e.name, e.index)) c->Move(kParked, kParked);
}

void CAskPrice::InstallHooks() {
    using namespace qv::ui;
    // Removing first means a repeated InstallHooks replaces the hooks rather than adding a second
    // set.
    RemoveHooks();
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    gridHook_ = grid.AddMessageHook([this](Message& m) { return HookedGridMessage(m); });
    windowHook_ = frm_->AddMessageHook([this](Message& m) { return HookedWindowMessage(m); });
    keyHook_ = frm_->AddKeyboardHook([this](const Message& m) { return HookedKey(m); });
}

void CAskPrice::RemoveHooks() {
    if (!frm_) return;
    // A zero handle means the hook is not installed. The grid is found again, so a grid that no
    // longer exists is skipped, and all handles are zeroed either way.
    if (gridHook_) {
        if (auto* grid = dynamic_cast<qv::ui::FlexGrid*>(frm_->Find("grdCol")))
            grid->RemoveMessageHook(gridHook_);
    }
    if (windowHook_) frm_->RemoveMessageHook(windowHook_);
    if (keyHook_) frm_->RemoveKeyboardHook(keyHook_);
    gridHook_ = windowHook_ = keyHook_ = 0;
}

bool CAskPrice::mblnEdit() {
    // This getter has a side effect: once editing has ended, any editor still current is moved
    // off-screen and forgotten, so later reads see ctrInput_ as null.
    if (!mblnEdit_ && ctrInput_) {
        ctrInput_->Move(kParked, kParked);
        ctrInput_ = nullptr;
    }
    return mblnEdit_;
}

std::string CAskPrice::TextOfCtrInput() const {
    using namespace qv::ui;
    if (!ctrInput_) return "";
    // The concrete types are tried in this order, and the first one that matches decides the text.
    if (auto* q = dynamic_cast<QuantityEdit*>(ctrInput_)) {
        const double v = text::TextToDbl(q->Text());
        // Both signs are clamped. For example, with 2 digits, "-1500000000000" gives
        // "-999999999999.99" and "2000000000000" gives "999999999999.99".
        if (std::fabs(v) >= kAmountLimit) return (v > 0 ? "" : "-") + Clamped(q->Digits());
        return q->Text();
    }
    if (auto* r = dynamic_cast<ReferenceList*>(ctrInput_)) {
        // In region 4, index 12, with a record chosen (ID not 0), the editor returns column 2 of
        // the chosen row instead of the typed text.
        if (bytRegion == 4 && bytIndex == 12 && r->ID() != 0)
            return r->TextMatrix(r->ReferRow(), 2);
        return r->Text();
    }
    if (auto* n = dynamic_cast<NumberEdit*>(ctrInput_)) {
        // For example, with 3 digits, "2000000000000" gives "999999999999.999".
        if (text::TextToDbl(n->Text()) >= kAmountLimit) return Clamped(n->Digits());
        return n->Text();
    }
    if (auto* t = dynamic_cast<TextEditBase*>(ctrInput_)) return t->Text();
    return "";
}

void CAskPrice::SetTextOfCtrInput(const std::string& text) {
    // Nothing happens when there is no current editor or it is not a text editor. No clamping is
    // applied on write.
    if (auto* t = dynamic_cast<qv::ui::TextEditBase*>(ctrInput_)) t->SetText(text);
}

void CAskPrice::SetblnIsPrinted(bool value) {
    blnIsPrinted_ = value;
    // Only true refreshes the print button; false is just stored.
    if (value) SetPrintButton();
}

bool CAskPrice::cmdButtonEnabled(int index) const {
    if (!frm_) return false;
    auto buttons = frm_->Array<qv::ui::CommandButton>("cmdButton");
    // Returns false when there is no window or no button at that index, so callers may pass
    // indexes the design lacks.
    return buttons.Exists(index) && buttons(index).Enabled();
}

void CAskPrice::SetcmdButtonEnabled(int index, bool value) {
    if (!frm_) return;
    auto buttons = frm_->Array<qv::ui::CommandButton>("cmdButton");
    // An index the window lacks is silently ignored.
    if (buttons.Exists(index)) buttons(index).SetEnabled(value);
}

}  // namespace qv

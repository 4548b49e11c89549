// What the floating editors and the window report while the operator works: a list entry
// chosen, the flexible-input control's maintenance requests, characters a bill number may not
// hold, a check box clicked, and right-button presses beside the fields.
#include <string>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Utf8Text.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

// Characters a bill number never holds (they would break the number's text in the host's
// numbering and in the lists).
constexpr std::u32string_view kNotInNumbers = U"'\"|?/`~\\.>,<;:!@#$%^&*=+";

}  // namespace

void CAskPrice::refInput_Choose(int index) {
    if (!frm_ || index < 0 || index > 1) return;
    qv::ui::ReferenceList& list = Ui().Lookup(index);
    if (ctrInput_ != &list || list.IsParked()) return;
    // Where a choice decides other values it is committed at once; elsewhere when the editor
    // is left.
    bool now = false;
    switch (bytRegion) {
        case region::kGrid:
            now = lngOldCol == gridcol::kPosition || lngOldCol == gridcol::kUnit;
            break;
        case region::kField:
            now = bytIndex == field::kCurrency;
            break;
        case region::kHead:
            now = (bytIndex == head::kPartner || bytIndex == head::kTemplate) &&
                  list.IsDataRow(list.ReferRow());
            break;
        default:
            break;
    }
    if (now) SaveInput2Form(true);
}

void CAskPrice::FlexEvent(int bytEvent) {
    if (!frm_ || !ctx_.clsRecordClass) return;
    BillControls& ui = Ui();
    qv::ui::FlexibleInput& flexible = ui.FlexibleEditor();
    auto& records = *ctx_.clsRecordClass;
    switch (bytEvent) {
        case 0: {
            // A typed text that took no record is where the new one starts.
            const std::string start = flexible.ID() <= 0 ? flexible.Text() : std::string();
            long newId = 0;
            records.blnAddRecord(lookup::kFlexible, start, ui.PartnerId(), ui.ReceiptType(), newId);
            break;
        }
        case 1:
            records.blnEditRecord(lookup::kFlexible, flexible.ID());
            break;
        case 2:
            records.blnDeleteRecord(lookup::kFlexible, flexible.ID());
            break;
        default:
            break;
    }
}

void CAskPrice::FlexNoMatch(const std::string& strPrompt) {
    if (!frm_ || !ctx_.clsBaseClass) return;
    qv::ui::FlexibleInput& flexible = Ui().FlexibleEditor();
    const int pressed = ctx_.clsBaseClass->BaseTools().HostMsgBox(
        frm_, strPrompt + "“" + flexible.Text() + "”不存在或不可用，是否新增？",
        msgflag::kYesNoQuestion, "填制单据");
    if (pressed == answer::kYes)
        FlexEvent(0);
    else
        flexible.SetText("");
}

void CAskPrice::SpinInput_Change() {
    if (!frm_) return;
    qv::ui::TextBox& spin = Ui().SpinEditor();
    const std::u32string typed = qv::ui::ToU32(spin.Text());
    std::u32string kept;
    int caret = spin.SelStart();
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (kNotInNumbers.find(typed[i]) == std::u32string_view::npos) {
            kept += typed[i];
        } else if (static_cast<int>(i) < spin.SelStart()) {
            --caret;
        }
    }
    if (kept.size() == typed.size()) return;
    // However the characters came in (typed anywhere, pasted), all of them go, and the caret
    // stays where the operator was typing.
    spin.SetText(qv::ui::ToU8(kept));
    spin.SetSelStart(caret < 0 ? 0 : caret);
}

void CAskPrice::CHK_CLICK(int index) {
    // A box set while a bill is loaded or cleared is no change of the operator's.
    if (!frm_ || !blnChangeEvent || index < 0 || index >= check::kCount) return;
    CommitAndPark();
    qv::ui::CheckBox& box = Ui().Check(index);
    if (!box.Visible() || !box.Enabled()) return;
    bytRegion = region::kCheck;
    bytIndex = index;
    blnIsChanged = true;
    shell::IgnoreFailure([&] { box.SetFocus(); });
}

void CAskPrice::Form_MouseUp(int button) {
    if (!frm_ || button != qv::ui::kRightButton) return;
    CommitAndPark();
    bytRegion = region::kButton;
    bytIndex = button::kNext;
    qv::ui::CommandButton& first = Ui().Button(button::kNext);
    if (first.Visible() && first.Enabled() && frm_->Visible())
        shell::IgnoreFailure([&] { first.SetFocus(); });
    if (OnUpdateMenus) OnUpdateMenus();
}

void CAskPrice::LblBack_MouseUp(int button) {
    Form_MouseUp(button);
}

}  // namespace qv

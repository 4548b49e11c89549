/*
 * Matches the typed text of a flexible input against the host's records, and opens or closes its
 * input panel from the keyboard before other keys reach the text-edit base.
 */
#include "platform/ui/FlexibleInput.h"

#include "platform/ui/Keys.h"

namespace qv::ui {

bool FlexibleInput::Resolve() {
    const std::string& typed = Text();
    if (typed.empty()) {
        strId_.clear();
        id_ = 0;
        return true;
    }
    // When codes or names repeat, the first match in list order wins.
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        const FlexibleChoice& c = choices_[i];
        if (typed == c.strID || typed == c.strName || typed == c.strID + " " + c.strName) {
            strId_ = c.strID;
            // ID counts from 1, so 0 means no record; the third choice gives 3.
            id_ = static_cast<long>(i + 1);
            SetText(c.strName);
            return true;
        }
    }
    strId_.clear();
    id_ = 0;
    ReportNoMatch("");
    return false;
}

void FlexibleInput::DefaultKeyDown(int keyCode, int shift) {
    if (keyCode == keys::kF4 || (keyCode == keys::kDown && (shift & kAltMask))) {
        panelShown_ = !panelShown_;
        return;
    }
    // Escape only closes an open panel.
    if (keyCode == keys::kEscape && panelShown_) {
        panelShown_ = false;
        return;
    }
    TextEditBase::DefaultKeyDown(keyCode, shift);
}

}  // namespace qv::ui

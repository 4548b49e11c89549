// The keyboard as the bill window hears it: every key message of every control passes the
// controller's hook first. A navigation key is noted when it goes down and acted on when it
// comes up, so that an editor, a list or a message box that took the press keeps the release
// from moving the cursor as well.
#include "platform/ui/CommandButton.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/QuantityEdit.h"
#include "platform/ui/ReferenceList.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

namespace keys = qv::ui::keys;
using qv::ui::MessageId;

bool IsArrow(int key) {
    return key >= keys::kLeft && key <= keys::kDown;
}

bool IsNavigationKey(int key) {
    return key == keys::kTab || key == keys::kReturn || IsArrow(key);
}

// Enter on one of the first four buttons presses the button and moves nothing.
bool EnterPressesButton(const qv::ui::Form& form, int key) {
    if (key != keys::kReturn) return false;
    auto* button = dynamic_cast<qv::ui::CommandButton*>(form.ActiveControl());
    return button && button->Name() == ctl::kButton && button->Index() >= button::kNext &&
           button->Index() <= button::kClose;
}

}  // namespace

int CAskPrice::EditorCaret() const {
    if (!ctrInput_ || ctrInput_->IsParked()) return 0;
    if (auto* box = dynamic_cast<qv::ui::TextEditBase*>(ctrInput_)) return box->SelStart();
    return 0;
}

int CAskPrice::EditorTextLength() const {
    if (!ctrInput_ || ctrInput_->IsParked()) return 0;
    if (auto* box = dynamic_cast<qv::ui::TextEditBase*>(ctrInput_)) return box->TextLength();
    return 0;
}

bool CAskPrice::EditorListOpen() const {
    if (!ctrInput_ || ctrInput_->IsParked()) return false;
    if (auto* list = dynamic_cast<qv::ui::ReferenceList*>(ctrInput_)) return list->ListShown();
    if (auto* date = dynamic_cast<qv::ui::DateEdit*>(ctrInput_)) return date->CalendarShown();
    if (auto* number = dynamic_cast<qv::ui::NumberEdit*>(ctrInput_)) return number->DropDownShown();
    return false;
}

bool CAskPrice::FlexiblePanelOpen() const {
    auto* flexible = dynamic_cast<qv::ui::FlexibleInput*>(ctrInput_);
    return flexible && !flexible->IsParked() && flexible->PanelShown();
}

void CAskPrice::HookHe_OnMessage(const qv::ui::Message& m, bool& blnCancel) {
    blnCancel = false;
    if (!frm_) return;
    // One movement at a time: what arrives while one runs is swallowed.
    if (blnMoving_) {
        blnCancel = true;
        return;
    }
    if (MenuVisible) return;
    const int key = m.keyCode;
    const bool editorOpen = ctrInput_ && !ctrInput_->IsParked();
    const bool onButtonOrBox = bytRegion == region::kButton || bytRegion == region::kCheck;

    if (m.id == MessageId::KeyDown) {
        // The caret before the editor moves it decides whether the arrow leaves the editor.
        if ((key == keys::kLeft || key == keys::kRight) && editorOpen)
            intCaretAtPress_ = EditorCaret();
        if (bytRegion == region::kGridNoEditor) {
            lngRowAtPress_ = Ui().Grid().Row();
            lngColAtPress_ = Ui().Grid().Col();
        }
        switch (key) {
            case keys::kUp:
            case keys::kDown:
            case keys::kTab:
                blnKeyPending_ = true;
                break;
            case keys::kReturn:
                if (!EnterPressesButton(*frm_, key)) blnKeyPending_ = true;
                break;
            case keys::kLeft:
                if (!editorOpen || onButtonOrBox || intCaretAtPress_ == 0) blnKeyPending_ = true;
                break;
            case keys::kRight:
                if (!editorOpen || onButtonOrBox || intCaretAtPress_ >= EditorTextLength())
                    blnKeyPending_ = true;
                break;
            case keys::kEscape:
                blnKeyPending_ = true;
                if (editorOpen && EditorListOpen()) {
                    // The editor closes its own list; this Escape goes no further.
                    blnEscapeConsumed_ = true;
                } else if (FlexiblePanelOpen()) {
                    static_cast<qv::ui::FlexibleInput*>(ctrInput_)->SetPanelShown(false);
                    blnEscapeConsumed_ = true;
                } else {
                    blnEscapeConsumed_ = false;
                }
                break;
            case keys::kF2:
                ShowItemInformation();
                break;
            default:
                break;
        }
        return;
    }

    if (m.id != MessageId::KeyUp || !blnKeyPending_) return;
    blnKeyPending_ = false;
    if (IsNavigationKey(key)) {
        // Ctrl+Enter is a shortcut of the window, not a movement.
        if (key == keys::kReturn && (m.shift & qv::ui::kCtrlMask)) return;
        if (blnMoving_) return;
        const auto moving = shell::Restore(blnMoving_, true);
        blnShift_ = (m.shift & qv::ui::kShiftMask) != 0;
        TabOrder(key);
    } else if (key == keys::kEscape) {
        EscapeReleased();
    }
}

void CAskPrice::EscapeReleased() {
    if (blnEscapeConsumed_) {
        blnEscapeConsumed_ = false;
        return;
    }
    if (bytRegion == region::kButton && bytIndex == button::kNext) {
        if (OnCloseWindow) OnCloseWindow();
        return;
    }
    const auto moving = shell::Restore(blnMoving_, true);
    CursorToButton(button::kNext);
}

void CAskPrice::Form_KeyDown(int KeyCode, int Shift) {
    if (!frm_) return;
    if (Shift & qv::ui::kAltMask) {
        switch (KeyCode) {
            case 'C':
                Head_Click(head::kPartner, true);
                break;
            case 'D':
                Head_Click(head::kTemplate, true);
                break;
            case 'M':
                Memo_Click(memo::kNote, false);
                break;
            default:
                break;  // Alt alone, or a mnemonic of a button or box
        }
        return;
    }
    blnShift_ = (Shift & qv::ui::kShiftMask) != 0;
    // Whether Left and Right leave an editor the hook decided from the caret; Enter on the
    // first buttons stays the button's.
    if (KeyCode == keys::kLeft || KeyCode == keys::kRight || EnterPressesButton(*frm_, KeyCode))
        return;
    blnKeyPending_ = true;
}

void CAskPrice::Form_KeyUp(int /*KeyCode*/, int Shift) {
    blnShift_ = (Shift & qv::ui::kShiftMask) != 0;
}

void CAskPrice::ShowItemInformation() {
    long item = 0, unit = 0;
    if (!GetCurrentItemInfo(item, unit) || item == 0) return;
    if (!ctx_.mainForm || ctx_.blnItemInformationStarted) return;
    shell::IgnoreFailure([&] {
        ctx_.mainForm->mclsDllInterface().StartItemInformation(ctx_.clsAccountBase,
                                                               ctx_.clsBaseClass);
        ctx_.blnItemInformationStarted = true;
    });
}

}  // namespace qv

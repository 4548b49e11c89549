/*
 * Turns simulated key and mouse actions into messages and delivers them. Each message first goes
 * past the form's keyboard hooks or the target window's message hooks through Dispatch, and only
 * then fires the form and control events and the controls' default handling. The public entry
 * points pick a target (the active control, a given control, or the control under a point on the
 * form) and pass it to the Deliver helpers. Each of these holds a MessageQueue::Delivery for its
 * whole run. One static Pressed record links a mouse down to the next up, so a click needs both on
 * the same control or form, with the left button, and neither handled by a hook.
 */
#include "platform/ui/Input.h"

#include <cctype>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8Text.h"

namespace qv::ui {

namespace {

// The control a mouse button went down on, for the click on release.
struct Pressed {
    // Serial of the pressed control, looked up again with Control::FromSerial; it stays 0 when the
    // form itself was pressed.
    long serial = 0;
    int button = 0;
    const Form* form = nullptr;  // the form itself was pressed
};

// A function-local static shared by every form, so only the most recent press is remembered.
Pressed& PressedState() {
    static Pressed p;
    return p;
}

// Returns the first visible, enabled button in Controls() order whose Cancel (or Default) flag is
// set, or null when there is none.
CommandButton* ButtonWithRole(Form& form, bool cancel) {
    for (Control* c : form.Controls()) {
        auto* b = dynamic_cast<CommandButton*>(c);
        if (b && b->Visible() && b->Enabled() && (cancel ? b->Cancel() : b->Default())) return b;
    }
    return nullptr;
}

// A windowless control has no handle of its own, so its messages carry the form's hWnd.
Message KeyMessage(MessageId id, Form& form, Control* target, int keyCode, int shift, int ch) {
    Message m;
    m.id = id;
    m.keyCode = keyCode;
    m.shift = shift;
    m.charCode = ch;
    Window* w = target ? target->AsWindow() : nullptr;
    m.hwnd = w ? w->hWnd() : form.hWnd();
    return m;
}

// The window whose hooks see a control's messages: its own, or its form's for a windowless one.
Window& WindowOf(Form& form, Control* target) {
    Window* w = target ? target->AsWindow() : nullptr;
    return w ? *w : static_cast<Window&>(form);
}

KeyResult DeliverKeyDown(Form& form, Control* target, int keyCode, int shift) {
    MessageQueue::Delivery delivery;
    // A disabled form swallows the key as Consumed, so Press sends no character; its key-up also
    // returns early.
    if (!form.Enabled()) return KeyResult::Consumed;
    Message m = KeyMessage(MessageId::KeyDown, form, target, keyCode, shift, 0);
    // Keyboard hooks see the key before the dialog keys, and a cancel also stops the character in
    // Press.
    if (form.RunKeyboardHooks(m)) return KeyResult::CancelledByHook;
    const bool plain = (shift & (kCtrlMask | kAltMask)) == 0;
    // Tab counts only without Ctrl or Alt, and Shift reverses the direction; when MoveFocusByTab
    // returns false, the Tab reaches the target as an ordinary key.
    if (keyCode == keys::kTab && plain && form.MoveFocusByTab((shift & kShiftMask) != 0))
        return KeyResult::Consumed;
    if (keyCode == keys::kEscape && shift == 0) {
        if (CommandButton* b = ButtonWithRole(form, true)) {
            b->PerformClick();
            return KeyResult::Consumed;
        }
    }
    // Enter on a focused command button is not redirected to the default button; it reaches that
    // button as an ordinary key.
    if (keyCode == keys::kReturn && shift == 0 &&
        !(target && target->Kind() == ControlKind::CommandButton)) {
        if (CommandButton* b = ButtonWithRole(form, false)) {
            b->PerformClick();
            return KeyResult::Consumed;
        }
    }
    // Dispatch runs the lambda after the window's message hooks. k is a copy that a handler can
    // zero through Fire. With key preview on, or no target, the form sees the key first, and with
    // no target the form is the only receiver.
    WindowOf(form, target).Dispatch(m, [&form, target, keyCode, shift] {
        int k = keyCode;
        if (form.KeyPreview() || !target) {
            Fire(form.OnKeyDown, k, shift);
            if (k == 0 || !target) return;
        }
        Fire(target->OnKeyDown, k, shift);
        if (k == 0) return;
        target->DefaultKeyDown(k, shift);
    });
    return KeyResult::Delivered;
}

void DeliverChar(Form& form, Control* target, int ch) {
    MessageQueue::Delivery delivery;
    if (!form.Enabled()) return;
    Message m = KeyMessage(MessageId::Char, form, target, 0, 0, ch);
    if (form.RunKeyboardHooks(m)) return;
    WindowOf(form, target).Dispatch(m, [&form, target, ch] {
        int c = ch;
        if (form.KeyPreview() || !target) {
            Fire(form.OnKeyPress, c);
            if (c == 0 || !target) return;
        }
        Fire(target->OnKeyPress, c);
        if (c == 0) return;
        target->DefaultKeyPress(c);
    });
}

void DeliverKeyUp(Form& form, Control* target, int keyCode, int shift) {
    MessageQueue::Delivery delivery;
    if (!form.Enabled()) return;
    Message m = KeyMessage(MessageId::KeyUp, form, target, keyCode, shift, 0);
    if (form.RunKeyboardHooks(m)) return;
    WindowOf(form, target).Dispatch(m, [&form, target, keyCode, shift] {
        int k = keyCode;
        if (form.KeyPreview() || !target) {
            Fire(form.OnKeyUp, k, shift);
            if (k == 0 || !target) return;
        }
        Fire(target->OnKeyUp, k, shift);
        if (k == 0) return;
        target->DefaultKeyUp(k, shift);
    });
}

// Alt with a letter or digit: the button or check box whose caption carries that mnemonic is
// clicked; a label's mnemonic sends the focus to the control after it in tab order.
void Mnemonic(Form& form, int keyCode) {
    // Only ASCII letter and digit codes are tried, and the first matching control in tab order
    // wins.
    if (!std::isalnum(keyCode)) return;
    const auto order = form.TabOrderList();
    for (std::size_t i = 0; i < order.size(); ++i) {
        Control* c = order[i];
        if (!c->Visible() || !c->Enabled() || c->IsParked()) continue;
        if (auto* b = dynamic_cast<CommandButton*>(c); b && MnemonicOf(b->Caption()) == keyCode) {
            // The button is clicked even when it cannot take the focus.
            if (b->CanFocus()) b->SetFocus();
            b->PerformClick();
            return;
        }
        if (auto* k = dynamic_cast<CheckBox*>(c); k && MnemonicOf(k->Caption()) == keyCode) {
            k->SetFocus();
            k->DefaultClick();
            return;
        }
        if (auto* l = dynamic_cast<Label*>(c);
            l && l->UseMnemonic() && MnemonicOf(l->Caption()) == keyCode) {
            // The focus goes to the next visible, enabled, focusable control after the label; when
            // there is none, nothing happens and the search ends.
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                Control* n = order[j];
                if (n->Visible() && n->Enabled() && n->CanFocus()) {
                    n->SetFocus();
                    return;
                }
            }
            return;
        }
    }
}

void Press(Form& form, Control* fixedTarget, int keyCode, int shift) {
    MessageQueue::Delivery delivery;
    // The target is read again before each step, because a key-down handler may move the focus;
    // the character and the key-up then go to whichever control is active.
    auto target = [&]() { return fixedTarget ? fixedTarget : form.ActiveControl(); };
    const KeyResult r = DeliverKeyDown(form, target(), keyCode, shift);
    if (r == KeyResult::Delivered) {
        // A packet key makes no character here, since TypeText sends it itself. CharOfKey returns
        // 0 under Alt, so Alt with a letter reaches Mnemonic. The key-up is sent even when the
        // down was consumed or cancelled.
        const int ch = keyCode == keys::kPacket ? 0 : CharOfKey(keyCode, shift);
        if (ch)
            DeliverChar(form, target(), ch);
        else if (shift & kAltMask)
            Mnemonic(form, keyCode);
    }
    DeliverKeyUp(form, target(), keyCode, shift);
}

Form& FormOf(Control& c) {
    if (!c.Parent()) throw UiError(uierr::kInvalidCall, c.DisplayName() + " is on no form");
    return *c.Parent();
}

// Any button other than right or middle produces left-button messages.
MessageId MouseId(int button, bool down) {
    switch (button) {
        case kRightButton:
            return down ? MessageId::RButtonDown : MessageId::RButtonUp;
        case kMiddleButton:
            return down ? MessageId::MButtonDown : MessageId::MButtonUp;
        default:
            return down ? MessageId::LButtonDown : MessageId::LButtonUp;
    }
}

Message MouseMessage(MessageId id, int button, int shift, int x, int y) {
    Message m;
    m.id = id;
    m.button = button;
    m.shift = shift;
    m.xTwips = x;
    m.yTwips = y;
    // Pixels come from integer division; for example, 1507 twips at 15 twips per pixel gives 100.
    m.x = x / Screen().twipsPerPixelX;
    m.y = y / Screen().twipsPerPixelY;
    return m;
}

// The control must be on a form, visible and enabled, and its form must be enabled.
bool Usable(Control& c) {
    return c.Parent() && c.Visible() && c.Enabled() && c.Parent()->Enabled();
}

// Position in the coordinates of the window whose hooks see the control's messages.
void HookPoint(Control& c, int x, int y, int& hx, int& hy) {
    if (c.AsWindow()) {
        hx = x;
        hy = y;
    } else {
        // Client coordinates of a windowless control become form coordinates: with Left 120,
        // ClientOffset 15 and x 30, hooks see 165.
        hx = x + c.Left() + c.ClientOffset();
        hy = y + c.Top() + c.ClientOffset();
    }
}

enum class MouseAction { Down, Move, Up };

void DeliverMouse(Control& c, MouseAction action, int button, int shift, int x, int y) {
    MessageQueue::Delivery delivery;
    if (!Usable(c)) return;
    Form& form = *c.Parent();
    if (action == MouseAction::Down && form.Visible() && !form.IsActive()) form.Activate();
    int hx = 0;
    int hy = 0;
    HookPoint(c, x, y, hx, hy);
    const MessageId id = action == MouseAction::Move ? MessageId::MouseMove
                                                     : MouseId(button, action == MouseAction::Down);
    Message m = MouseMessage(id, button, shift, hx, hy);
    // The serial and the size are taken before the handlers run, because a handler may remove or
    // resize the control.
    const long serial = c.Serial();
    const int off = c.ClientOffset();
    const int width = c.Width();
    const int height = c.Height();
    const bool handled = WindowOf(form, &c).Dispatch(m, [&c, action, button, shift, x, y] {
        switch (action) {
            case MouseAction::Down:
                // The focus moves before DefaultMouseDown and the event, so both see the control
                // focused.
                if (c.CanFocus() && !c.HasFocus()) c.SetFocus();
                c.DefaultMouseDown(button, shift, x, y);
                Fire(c.OnMouseDown, button, shift, x, y);
                break;
            case MouseAction::Move:
                c.DefaultMouseMove(button, shift, x, y);
                Fire(c.OnMouseMove, button, shift, x, y);
                break;
            case MouseAction::Up:
                c.DefaultMouseUp(button, shift, x, y);
                Fire(c.OnMouseUp, button, shift, x, y);
                break;
        }
    });
    Pressed& p = PressedState();
    if (action == MouseAction::Down) {
        // A press handled by a hook is forgotten, so its release cannot click.
        p = handled ? Pressed{} : Pressed{serial, button, nullptr};
    } else if (action == MouseAction::Up) {
        const bool clicked =
            !handled && p.serial == serial && p.button == button && button == kLeftButton;
        p = Pressed{};
        // The control may have gone away in its own handlers.
        Control* still = Control::FromSerial(serial);
        // Adding off turns client coordinates into the control's outer box: with width 1200, off
        // 15 and x 1190, x + off is 1205, so there is no click.
        if (clicked && still && x + off >= 0 && x + off < width && y + off >= 0 && y + off < height)
            still->DefaultClick();
    }
}

void DeliverFormMouse(Form& form, MouseAction action, int button, int shift, int x, int y) {
    MessageQueue::Delivery delivery;
    if (!form.Enabled()) return;
    if (action == MouseAction::Down && form.Visible() && !form.IsActive()) form.Activate();
    const MessageId id = action == MouseAction::Move ? MessageId::MouseMove
                                                     : MouseId(button, action == MouseAction::Down);
    Message m = MouseMessage(id, button, shift, x, y);
    const bool handled = form.Dispatch(m, [&form, action, button, shift, x, y] {
        switch (action) {
            case MouseAction::Down:
                Fire(form.OnMouseDown, button, shift, x, y);
                break;
            case MouseAction::Move:
                Fire(form.OnMouseMove, button, shift, x, y);
                break;
            case MouseAction::Up:
                Fire(form.OnMouseUp, button, shift, x, y);
                break;
        }
    });
    Pressed& p = PressedState();
    if (action == MouseAction::Down) {
        // A form press records the form with serial 0, and a control press records a null form, so
        // a release on the form clicks only after a press on that same form.
        p = handled ? Pressed{} : Pressed{0, button, &form};
    } else if (action == MouseAction::Up) {
        const bool clicked =
            !handled && p.form == &form && p.button == button && button == kLeftButton;
        p = Pressed{};
        // A click on the form fires only its OnClick event; there is no default handling.
        if (clicked) Fire(form.OnClick);
    }
}

void FormMouse(Form& form, MouseAction action, int button, int shift, int x, int y) {
    // When the point falls on a disabled control, or on no control, the form receives the message;
    // otherwise the point is moved into the control's client coordinates.
    Control* c = form.ControlAt(x, y);
    if (c && c->Enabled()) {
        const int off = c->ClientOffset();
        DeliverMouse(*c, action, button, shift, x - c->Left() - off, y - c->Top() - off);
        return;
    }
    DeliverFormMouse(form, action, button, shift, x, y);
}

// The key and shift state that type an ASCII character; false when no key makes it.
bool KeyForChar(char32_t ch, int& keyCode, int& shift) {
    // Key codes that CharOfKey maps to printable characters.
    static const int candidates[] = {32, 48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  65,
                                     66, 67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,
                                     78, 79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,
                                     90, 186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};
    // Non-ASCII characters return false, so TypeText sends them by the packet path.
    if (ch >= 128) return false;
    // All unshifted keys are tried before any shifted key: 'a' gives 65 without Shift, 'A' gives
    // 65 with Shift, and '!' gives 49 with Shift.
    for (int s : {0, kShiftMask}) {
        for (int k : candidates) {
            if (CharOfKey(k, s) == static_cast<int>(ch)) {
                keyCode = k;
                shift = s;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

KeyResult KeyDown(Form& form, int keyCode, int shift) {
    return DeliverKeyDown(form, form.ActiveControl(), keyCode, shift);
}

void KeyPress(Form& form, int charCode) {
    DeliverChar(form, form.ActiveControl(), charCode);
}

void KeyUp(Form& form, int keyCode, int shift) {
    DeliverKeyUp(form, form.ActiveControl(), keyCode, shift);
}

void PressKey(Form& form, int keyCode, int shift) {
    Press(form, nullptr, keyCode, shift);
}

void TypeText(Form& form, std::string_view utf8) {
    MessageQueue::Delivery delivery;
    for (char32_t ch : ToU32(utf8)) {
        int key = 0;
        int shift = 0;
        if (KeyForChar(ch, key, shift)) {
            PressKey(form, key, shift);
            continue;
        }
        // A character without a key of its own (Chinese text from an input method).
        if (DeliverKeyDown(form, form.ActiveControl(), keys::kPacket, 0) == KeyResult::Delivered)
            DeliverChar(form, form.ActiveControl(), static_cast<int>(ch));
        DeliverKeyUp(form, form.ActiveControl(), keys::kPacket, 0);
    }
}

KeyResult KeyDown(Control& target, int keyCode, int shift) {
    return DeliverKeyDown(FormOf(target), &target, keyCode, shift);
}

void KeyPress(Control& target, int charCode) {
    DeliverChar(FormOf(target), &target, charCode);
}

void KeyUp(Control& target, int keyCode, int shift) {
    DeliverKeyUp(FormOf(target), &target, keyCode, shift);
}

void PressKey(Control& target, int keyCode, int shift) {
    Press(FormOf(target), &target, keyCode, shift);
}

void PostKey(Control& target, int keyCode, int shift) {
    // The serial is kept rather than the pointer, so the posted press is skipped when the control
    // is gone or on no form by the time the queue runs.
    const long serial = target.Serial();
    MessageQueue::Post([serial, keyCode, shift] {
        if (Control* c = Control::FromSerial(serial); c && c->Parent())
            PressKey(*c, keyCode, shift);
    });
}

void MouseDown(Form& form, int button, int shift, int x, int y) {
    FormMouse(form, MouseAction::Down, button, shift, x, y);
}

void MouseMove(Form& form, int button, int shift, int x, int y) {
    FormMouse(form, MouseAction::Move, button, shift, x, y);
}

void MouseUp(Form& form, int button, int shift, int x, int y) {
    FormMouse(form, MouseAction::Up, button, shift, x, y);
}

void Click(Form& form, int x, int y, int button, int shift) {
    MessageQueue::Delivery delivery;
    MouseDown(form, button, shift, x, y);
    MouseUp(form, button, shift, x, y);
}

void MouseDown(Control& c, int button, int shift, int x, int y) {
    DeliverMouse(c, MouseAction::Down, button, shift, x, y);
}

void MouseMove(Control& c, int button, int shift, int x, int y) {
    DeliverMouse(c, MouseAction::Move, button, shift, x, y);
}

void MouseUp(Control& c, int button, int shift, int x, int y) {
    DeliverMouse(c, MouseAction::Up, button, shift, x, y);
}

void Click(Control& c, int button, int shift) {
    const int off = c.ClientOffset();
    // Centre in client coordinates: with width 1200 and offset 15, x is 585.
    ClickAt(c, c.Width() / 2 - off, c.Height() / 2 - off, button, shift);
}

void ClickAt(Control& c, int x, int y, int button, int shift) {
    MessageQueue::Delivery delivery;
    MouseDown(c, button, shift, x, y);
    MouseUp(c, button, shift, x, y);
}

void DblClick(Control& c, int x, int y) {
    MessageQueue::Delivery delivery;
    ClickAt(c, x, y);
    // The double-click event is fired directly, so it runs past no hooks and no Usable check.
    Fire(c.OnDblClick);
    // This release has no matching press, since the first release reset the pressed state.
    MouseUp(c, kLeftButton, 0, x, y);
}

void ScrollGrid(FlexGrid& grid, int topRow, int leftCol) {
    MessageQueue::Delivery delivery;
    // Only a changed value is set, so an axis that does not move calls no setter.
    if (topRow != grid.TopRow()) grid.SetTopRow(topRow);
    if (leftCol != grid.LeftCol()) grid.SetLeftCol(leftCol);
}

}  // namespace qv::ui

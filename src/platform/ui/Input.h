#pragma once
// Keyboard and mouse input, delivered in the order a Windows message loop delivers it, which
// the component's hooks and handlers rely on.
//
// Keys go to the form's focused control (or to the form when none has the focus), or to a
// given control. Order for each key message: the form's keyboard hooks (any may cancel), the
// dialog keys (Tab moves the focus in tab order; Escape and Enter click the cancel and default
// buttons), the target window's message hooks, the form's key preview (when on), the target's
// key event, the target's own handling. A handler that sets the key code to 0 stops the events
// after it; a hook cancel stops everything, including the character that would follow. Alt with
// a letter clicks the control whose caption has that mnemonic.
//
// Mouse positions are twips: on a form relative to its client area (the control under the point
// gets the message), on a control relative to its client area. Order: the window's message
// hooks (a label's messages are its form's), the focus moving to the control, the control's own
// handling (a grid moves its current cell), the mouse event; a release on the pressed control
// clicks it.
//
// Every delivery runs the message queue when it ends: posted keys, then paints.
#include <string_view>

namespace qv::ui {

class Control;
class FlexGrid;
class Form;

enum class KeyResult {
    Delivered,        // reached the target (its handlers may still have zeroed the code)
    CancelledByHook,  // a keyboard hook cancelled it
    Consumed,         // taken by the dialog keys (Tab, cancel or default button)
};

KeyResult KeyDown(Form& form, int keyCode, int shift = 0);
void KeyPress(Form& form, int charCode);
void KeyUp(Form& form, int keyCode, int shift = 0);
// Down, the character the key makes (or its mnemonic with Alt), up.
void PressKey(Form& form, int keyCode, int shift = 0);
// Presses the keys that type a text; characters without a key arrive as typed characters.
void TypeText(Form& form, std::string_view utf8);

KeyResult KeyDown(Control& target, int keyCode, int shift = 0);
void KeyPress(Control& target, int charCode);
void KeyUp(Control& target, int keyCode, int shift = 0);
void PressKey(Control& target, int keyCode, int shift = 0);
// A key press posted to a control: delivered (down, character, up) when the queue runs.
void PostKey(Control& target, int keyCode, int shift = 0);

void MouseDown(Form& form, int button, int shift, int x, int y);
void MouseMove(Form& form, int button, int shift, int x, int y);
void MouseUp(Form& form, int button, int shift, int x, int y);
void Click(Form& form, int x, int y, int button = 1, int shift = 0);

void MouseDown(Control& c, int button, int shift, int x, int y);
void MouseMove(Control& c, int button, int shift, int x, int y);
void MouseUp(Control& c, int button, int shift, int x, int y);
// Down and up at a point of the control (its centre when no point is given).
void Click(Control& c, int button = 1, int shift = 0);
void ClickAt(Control& c, int x, int y, int button = 1, int shift = 0);
void DblClick(Control& c, int x, int y);

// The user moves a grid's scroll bars.
void ScrollGrid(FlexGrid& grid, int topRow, int leftCol);

}  // namespace qv::ui

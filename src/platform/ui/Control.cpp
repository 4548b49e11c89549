/*
 * Gives every control a serial from a counter that only increases, including each copy, and
 * records it in a static map keyed by that serial, so FromSerial can turn a serial back into a
 * live pointer until the destructor erases the entry. Each look or geometry setter compares the
 * new value with the current one, stores it and then calls the virtual Changed hook. Hiding or
 * disabling a control also tells its form, which can then move the focus away. Tab index, focus
 * and z-order go through the owning form, and without a form only the tab index is kept.
 */
#include "platform/ui/Control.h"

#include <map>

#include "platform/ui/Form.h"
#include "platform/ui/UiError.h"

namespace qv::ui {

namespace {

// A function-local static, so the map exists on first use even when a control is built during
// static initialisation.
std::map<long, Control*>& Registry() {
    static std::map<long, Control*> controls;
    return controls;
}

// Serials start at 1 and are never reused within a run, so 0 or a negative serial never names a
// control.
long NextSerial() {
    static long next = 0;
    return ++next;
}

}  // namespace

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "Label";
        case ControlKind::CheckBox:
            return "CheckBox";
        case ControlKind::CommandButton:
            return "CommandButton";
        case ControlKind::PictureBox:
            return "PictureBox";
        case ControlKind::TextBox:
            return "TextBox";
        case ControlKind::NumberEdit:
            return "NumberEdit";
        case ControlKind::DateEdit:
            return "DateEdit";
        case ControlKind::ComboBox:
            return "ComboBox";
        case ControlKind::ReferenceList:
            return "ReferenceList";
        case ControlKind::FlexibleInput:
            return "FlexibleInput";
        case ControlKind::QuantityEdit:
            return "QuantityEdit";
        case ControlKind::FlexGrid:
            return "FlexGrid";
    }
    // Reached only for a value outside the listed enumerators.
    return "Control";
}

Control::Control(ControlKind kind) : kind_(kind), serial_(NextSerial()) {
    Registry()[serial_] = this;
}

// A copy gets its own serial and no form, but keeps every handler and property of the original.
Control::Control(const Control& o)
    : OnClick(o.OnClick),
      OnDblClick(o.OnDblClick),
      OnGotFocus(o.OnGotFocus),
      OnLostFocus(o.OnLostFocus),
      OnMouseDown(o.OnMouseDown),
      OnMouseMove(o.OnMouseMove),
      OnMouseUp(o.OnMouseUp),
      OnKeyDown(o.OnKeyDown),
      OnKeyPress(o.OnKeyPress),
      OnKeyUp(o.OnKeyUp),
      kind_(o.kind_),
      serial_(NextSerial()),
      name_(o.name_),
      index_(o.index_),
      form_(nullptr),
      left_(o.left_),
      top_(o.top_),
      width_(o.width_),
      height_(o.height_),
      visible_(o.visible_),
      enabled_(o.enabled_),
      tag_(o.tag_),
      foreColor_(o.foreColor_),
      backColor_(o.backColor_),
      fontName_(o.fontName_),
      fontSize_(o.fontSize_),
      fontBold_(o.fontBold_),
      fontUnderline_(o.fontUnderline_),
      borderStyle_(o.borderStyle_),
      appearance_(o.appearance_),
      mousePointer_(o.mousePointer_),
      tabStop_(o.tabStop_),
      tabIndex_(o.tabIndex_) {
    // The copy is recorded under its new serial, so the original's entry stays in place.
    Registry()[serial_] = this;
}

Control::~Control() {
    Registry().erase(serial_);
}

Control* Control::FromSerial(long serial) {
    auto it = Registry().find(serial);
    // A serial of a destroyed control, or one never handed out, gives null.
    return it == Registry().end() ? nullptr : it->second;
}

std::string Control::DisplayName() const {
    // An index of -1 means the control is not in an array, so the bare name is shown.
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

void Control::Move(int left, int top, int width, int height) {
    // A negative size throws before anything changes, but a negative left or top is allowed, which
    // is how floating editors are parked off the form.
    if (width < 0 || height < 0)
        throw UiError(uierr::kInvalidValue, DisplayName() + ": negative width or height");
    // An unchanged rectangle returns without calling Changed.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed();
}

void Control::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // The flag is stored before the form is told, so the form already sees the control as hidden
    // when it moves the focus away.
    if (!v && form_) form_->ControlCannotHoldFocus(this);
    Changed();
}

void Control::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (!v && form_) form_->ControlCannotHoldFocus(this);
    Changed();
}

void Control::SetForeColor(Color v) {
    if (v == foreColor_) return;
    foreColor_ = v;
    Changed();
}

void Control::SetBackColor(Color v) {
    if (v == backColor_) return;
    backColor_ = v;
    Changed();
}

void Control::SetFontName(std::string v) {
    if (v == fontName_) return;
    fontName_ = std::move(v);
    Changed();
}

void Control::SetFontSize(double v) {
    if (v == fontSize_) return;
    fontSize_ = v;
    Changed();
}

void Control::SetFontBold(bool v) {
    if (v == fontBold_) return;
    fontBold_ = v;
    Changed();
}

void Control::SetFontUnderline(bool v) {
    if (v == fontUnderline_) return;
    fontUnderline_ = v;
    Changed();
}

void Control::SetBorderStyle(int v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    Changed();
}

void Control::SetAppearance(int v) {
    if (v == appearance_) return;
    appearance_ = v;
    Changed();
}

void Control::SetTabIndex(int v) {
    // A negative value throws. On a form, the form renumbers the other controls; without a form
    // the value is stored as given.
    if (v < 0) throw UiError(uierr::kInvalidCall, DisplayName() + ": negative tab index");
    if (form_)
        form_->SetControlTabIndex(this, v);
    else
        tabIndex_ = v;
}

void Control::SetFocus() {
    // Each condition throws the same invalid-call error, and the form's own enabled state is
    // checked too.
    if (!form_ || !visible_ || !enabled_ || !CanFocus() || !form_->Enabled())
        throw UiError(uierr::kInvalidCall, DisplayName() + " cannot take the focus");
    form_->FocusControl(this);
}

bool Control::HasFocus() const {
    // A control that belongs to no form never has the focus.
    return form_ && form_->ActiveControl() == this;
}

void Control::ZOrder(int position) {
    // Without a form this call does nothing.
    if (form_) form_->BringToFront(this, position);
}

}  // namespace qv::ui

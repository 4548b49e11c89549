#pragma once
// The base of every control on a form: name and array index, place and size (twips, relative
// to the form's client area), visibility, enabled state, tag, colours, font, tab order, focus,
// and the events every control raises. Properties are getters and setters (Caption() /
// SetCaption(v)); a setter given the current value changes nothing and raises nothing.
// Events are std::function members, wired by the owner of the form; a handler that takes the
// key code by reference cancels the key by setting it to 0.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace qv::ui {

class Form;
class Window;

enum class ControlKind {
    Label,
    CheckBox,
    CommandButton,
    PictureBox,
    TextBox,
    NumberEdit,
    DateEdit,
    ComboBox,
    ReferenceList,
    FlexibleInput,
    QuantityEdit,
    FlexGrid,
};
const char* KindName(ControlKind kind);

// Calls an event handler through a copy, so that a handler may replace itself.
template <class F, class... A>
void Fire(const F& handler, A&&... args) {
    if (!handler) return;
    F copy = handler;
    copy(std::forward<A>(args)...);
}

class Control {
  public:
    explicit Control(ControlKind kind);
    // A copy keeps every property and handler; it belongs to no form until one adopts it.
    Control(const Control& other);
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    virtual std::unique_ptr<Control> Clone() const = 0;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    int Index() const { return index_; }  // -1 for a control that is not in an array
    bool InArray() const { return index_ >= 0; }
    std::string DisplayName() const;  // "lblField(3)" or "grdCol"
    Form* Parent() const { return form_; }
    long Serial() const { return serial_; }
    static Control* FromSerial(long serial);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { Move(v, top_, width_, height_); }
    void SetTop(int v) { Move(left_, v, width_, height_); }
    void SetWidth(int v) { Move(left_, top_, v, height_); }
    void SetHeight(int v) { Move(left_, top_, width_, v); }
    void Move(int left, int top) { Move(left, top, width_, height_); }
    void Move(int left, int top, int width, int height);
    Rect Bounds() const { return Rect::FromSize(left_, top_, width_, height_); }
    // Floating editors are hidden by moving them off the form: a negative left edge.
    bool IsParked() const { return left_ < 0; }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string v) { tag_ = std::move(v); }
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color v);
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color v);
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string v);
    double FontSize() const { return fontSize_; }
    void SetFontSize(double v);
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool v);
    bool FontUnderline() const { return fontUnderline_; }
    void SetFontUnderline(bool v);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int v);
    int Appearance() const { return appearance_; }  // 0 flat, 1 3D
    void SetAppearance(int v);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int v) { mousePointer_ = v; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { tabStop_ = v; }
    // Tab indexes of a form are 0..n-1 without gaps; setting one moves the others along.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int v);

    // Whether the control can take the focus at all (labels cannot).
    virtual bool CanFocus() const { return true; }
    // Gives the focus to the control: UiError (invalid call) when it is hidden, disabled, on a
    // disabled form, or cannot take the focus.
    void SetFocus();
    bool HasFocus() const;
    // 0 brings the control to the front of its form, 1 sends it to the back.
    void ZOrder(int position = 0);

    // What views show: caption, text and value of the control (empty / none by default).
    virtual std::string ViewCaption() const { return {}; }
    virtual std::string ViewText() const { return {}; }
    virtual std::optional<double> ViewValue() const { return std::nullopt; }

    // The window behind the control, for those that have one (grid, picture box).
    virtual Window* AsWindow() { return nullptr; }
    // Offset of the client area (where mouse positions and drawing start) inside the control.
    virtual int ClientOffset() const { return 0; }

    // The control's own reaction to input, after the events (and only when no handler
    // cancelled the key).
    virtual void DefaultKeyDown(int /*keyCode*/, int /*shift*/) {}
    virtual void DefaultKeyPress(int /*charCode*/) {}
    virtual void DefaultKeyUp(int /*keyCode*/, int /*shift*/) {}
    virtual void DefaultMouseDown(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
    virtual void DefaultMouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
    virtual void DefaultMouseUp(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}
    // A click (mouse, space, mnemonic): raises OnClick; a check box toggles instead.
    virtual void DefaultClick() { Fire(OnClick); }

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnGotFocus;
    std::function<void()> OnLostFocus;
    std::function<void(int button, int shift, int x, int y)> OnMouseDown;
    std::function<void(int button, int shift, int x, int y)> OnMouseMove;
    std::function<void(int button, int shift, int x, int y)> OnMouseUp;
    std::function<void(int& keyCode, int shift)> OnKeyDown;
    std::function<void(int& charCode)> OnKeyPress;
    std::function<void(int& keyCode, int shift)> OnKeyUp;

  protected:
    // Called after place, size, visibility or look changed (a window repaints itself).
    virtual void Changed() {}

  private:
    friend class Form;

    ControlKind kind_;
    long serial_;
    std::string name_;
    int index_ = -1;
    Form* form_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 1215;
    int height_ = 255;
    bool visible_ = true;
    bool enabled_ = true;
    std::string tag_;
    Color foreColor_ = colors::kWindowText;
    Color backColor_ = colors::kWindowBackground;
    std::string fontName_ = "宋体";
    double fontSize_ = 9;
    bool fontBold_ = false;
    bool fontUnderline_ = false;
    int borderStyle_ = 0;
    int appearance_ = 1;
    int mousePointer_ = 0;
    bool tabStop_ = true;
    int tabIndex_ = 0;
};

}  // namespace qv::ui

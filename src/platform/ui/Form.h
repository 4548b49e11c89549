#pragma once
// A form (window) of the headless window model: caption, outer place and size, inner
// ScaleWidth/ScaleHeight, window state, visibility, owner, controls and control arrays in
// z-order and tab order, focus, key preview, load/activate/resize/query-unload/unload events,
// keyboard hooks and message hooks, paint. All lengths are twips.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/UiError.h"
#include "platform/ui/Window.h"

namespace qv::ui {

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Why a form is being unloaded, as the query-unload event reports it.
namespace unloadmode {
constexpr int kControlMenu = 0;  // the user closed it
constexpr int kCode = 1;         // the program unloaded it
constexpr int kAppWindows = 2;
constexpr int kTaskManager = 3;
constexpr int kOwner = 5;
}  // namespace unloadmode

class Form : public Window {
  public:
    explicit Form(std::string name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }

    // ---- building -------------------------------------------------------------------------
    // A single control, or (with an index) a design-time element of a control array.
    template <class T>
    T& Add(const std::string& name) {
        return static_cast<T&>(Adopt(std::make_unique<T>(), name, -1, true));
    }
    template <class T>
    T& Add(const std::string& name, int index) {
        return static_cast<T&>(Adopt(std::make_unique<T>(), name, index, true));
    }
    // The single control of that name; UsageError when there is none or it is of another kind.
    template <class T>
    T& Get(const std::string& name) const {
        Control* c = Find(name);
        if (!c) throw UsageError(uierr::kNoControl, "no control " + name + " on " + name_);
        auto* t = dynamic_cast<T*>(c);
        if (!t) detail::ThrowWrongKind(*c);
        return *t;
    }
    template <class T>
    ControlArray<T> Array(const std::string& name) {
        return ControlArray<T>(*this, name);
    }
    Control* Find(const std::string& name, int index = -1) const;
    std::vector<Control*> Controls() const;  // in the order they were added
    const std::vector<Control*>& ZOrderList() const { return zorder_; }  // back to front
    std::vector<Control*> TabOrderList() const { return tabOrder_; }
    // Topmost visible control under a point of the client area (parked editors excluded).
    Control* ControlAt(int x, int y) const;

    // Builds the controls; runs at every Load, before the load event, after the controls of
    // the previous load were removed. Without a design, controls added directly stay.
    void SetDesign(std::function<void(Form&)> design) { design_ = std::move(design); }

    // ---- properties -----------------------------------------------------------------------
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string v) { tag_ = std::move(v); }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { Move(v, top_, width_, height_); }
    void SetTop(int v) { Move(left_, v, width_, height_); }
    void SetWidth(int v) { Move(left_, top_, v, height_); }
    void SetHeight(int v) { Move(left_, top_, width_, v); }
    // Moves and sizes by code. The window sees "position changing" first; its own handling
    // applies the size limits (GetMinMaxInfo) to a framed, sizable window.
    void Move(int left, int top, int width, int height);
    void Move(int left, int top) { Move(left, top, width_, height_); }
    // As the user dragging the border: the same path as Move.
    void UserResize(int width, int height) { Move(left_, top_, width, height); }
    // Inner size: the outer size less border and title bar; 0 while minimised.
    int ScaleWidth() const;
    int ScaleHeight() const;
    WindowState GetWindowState() const { return state_; }
    void SetWindowState(WindowState s);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed, 2 sizable, 3 dialog
    void SetBorderStyle(int v) { borderStyle_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v) { v ? Show() : Hide(); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string v) { fontName_ = std::move(v); }
    double FontSize() const { return fontSize_; }
    void SetFontSize(double v) { fontSize_ = v; }
    Color BackColor() const { return backColor_; }
    void SetBackColor(Color v) { backColor_ = v; }
    Color ForeColor() const { return foreColor_; }
    void SetForeColor(Color v) { foreColor_ = v; }
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int v) { mousePointer_ = v; }
    int HelpContextID() const { return helpContextId_; }
    void SetHelpContextID(int v) { helpContextId_ = v; }
    Form* Owner() const { return owner_; }
    void SetOwner(Form* owner) { owner_ = owner; }
    bool IsModal() const { return modal_; }
    bool Loaded() const { return loaded_; }

    // Width and height of a text in the form's font.
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // ---- focus and activation -------------------------------------------------------------
    Control* ActiveControl() const { return active_; }
    bool IsActive() const { return ActiveForm() == this; }
    static Form* ActiveForm();
    // Moves the focus to the next (or previous) control in tab order that can take it (a parked
    // editor is still shown and enabled, so it can). False when there is no other.
    bool MoveFocusByTab(bool backward);

    // ---- life -----------------------------------------------------------------------------
    void Load();
    // Loads when needed and shows; the first showing raises resize; the form becomes active.
    void Show(bool modal = false, Form* owner = nullptr);
    void Hide();
    void Activate();
    // Query-unload, then unload; false when either handler cancelled. An unloaded form is
    // hidden and no longer active (no deactivate event), and its run-time array elements are
    // gone; with a design, the next Load builds its controls afresh.
    bool Unload(int mode = unloadmode::kCode);

    // ---- hooks and paint ------------------------------------------------------------------
    int AddKeyboardHook(KeyboardHook hook);
    void RemoveKeyboardHook(int id);
    // True when a keyboard hook cancelled the message.
    bool RunKeyboardHooks(const Message& m);

    Rect ClientRect() const override { return Rect::FromSize(0, 0, ScaleWidth(), ScaleHeight()); }
    bool CanPaint() const override {
        return loaded_ && visible_ && state_ != WindowState::Minimized;
    }
    // Paints the form now, then every window among its controls.
    void Refresh() override;
    // Asks for a paint of the form and of every window among its controls.
    void InvalidateAll();

    // ---- events ---------------------------------------------------------------------------
    std::function<void()> OnLoad;
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;
    std::function<void()> OnResize;
    std::function<void(int& cancel, int unloadMode)> OnQueryUnload;
    std::function<void(int& cancel)> OnUnload;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void(int button, int shift, int x, int y)> OnMouseDown;
    std::function<void(int button, int shift, int x, int y)> OnMouseMove;
    std::function<void(int button, int shift, int x, int y)> OnMouseUp;
    std::function<void(int& keyCode, int shift)> OnKeyDown;
    std::function<void(int& charCode)> OnKeyPress;
    std::function<void(int& keyCode, int shift)> OnKeyUp;

    // ---- used by controls -----------------------------------------------------------------
    void FocusControl(Control* c);  // focus change with lost/got focus events
    void ControlCannotHoldFocus(Control* c);
    void BringToFront(Control* c, int position);
    void SetControlTabIndex(Control* c, int index);

    // ---- used by control arrays -----------------------------------------------------------
    Control& ArrayElement(const std::string& name, int index);
    Control* FindArrayElement(const std::string& name, int index) const;
    std::vector<int> ArrayIndexes(const std::string& name) const;
    Control& LoadArrayElement(const std::string& name, int index);
    void UnloadArrayElement(const std::string& name, int index);
    void AddArrayBinder(const std::string& name, std::function<void(Control&)> binder);

  private:
    struct ArrayInfo {
        std::map<int, Control*> elements;
        std::vector<int> loadedAtRunTime;
        std::vector<std::function<void(Control&)>> binders;
    };

    Control& Adopt(std::unique_ptr<Control> c, const std::string& name, int index, bool design);
    void Remove(Control* c);
    void PlaceInZOrder(Control* c, bool front);
    void RemoveAllControls();
    void ApplyMove(int left, int top, int width, int height, bool sizeLimits);
    void RaiseResize();
    void Deactivate();

    std::string name_;
    std::string caption_;
    std::string tag_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 4800;
    int height_ = 3600;
    Rect restore_;  // normal place while minimised or maximised
    WindowState state_ = WindowState::Normal;
    int borderStyle_ = 2;
    bool visible_ = false;
    bool enabled_ = true;
    bool keyPreview_ = false;
    bool loaded_ = false;
    bool shownOnce_ = false;
    bool modal_ = false;
    std::string fontName_ = "宋体";
    double fontSize_ = 9;
    Color backColor_ = colors::kButtonFace;
    Color foreColor_ = colors::kButtonText;
    int mousePointer_ = 0;
    int helpContextId_ = 0;
    Form* owner_ = nullptr;
    Control* active_ = nullptr;
    std::function<void(Form&)> design_;

    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> zorder_;
    std::vector<Control*> tabOrder_;
    std::map<std::string, Control*> singles_;
    std::map<std::string, ArrayInfo> arrays_;
    int nextKeyboardHook_ = 1;
    std::vector<std::pair<int, KeyboardHook>> keyboardHooks_;
};

}  // namespace qv::ui

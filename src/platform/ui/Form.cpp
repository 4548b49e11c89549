/*
 * Runs the headless form, which owns its controls through controls_ while zorder_, tabOrder_,
 * singles_ and arrays_ hold raw pointers into them, so Adopt and Remove keep all five in step. A
 * control array maps indexes to controls, records which elements were loaded at run time (only
 * those unload) and keeps binders that run on each present and later element. Moving dispatches a
 * PositionChanging message whose default handling clamps a sizable form's size to track limits
 * before the place is stored and resize raised. A single process-wide pointer names the active
 * form; Activate, Deactivate, Unload and the destructor keep it current. Load rebuilds controls
 * from the design, then Show activates and repaints.
 */
#include "platform/ui/Form.h"

#include <algorithm>

#include "platform/ui/FontMetrics.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ScreenMetrics.h"

namespace qv::ui {

namespace {

// A function-local static, returned by reference so callers can both read and assign the active
// form.
Form*& ActivePointer() {
    static Form* active = nullptr;
    return active;
}

// Smallest tracking size Windows gives a captioned window unless it is told otherwise.
constexpr int kDefaultMinTrackWidth = 136;
constexpr int kDefaultMinTrackHeight = 39;
constexpr int kMoveWhileNotNormal = 384;

}  // namespace

Form::Form(std::string name) : name_(std::move(name)), caption_(name_) {}

// Clears the process-wide active pointer when it names this form, then empties the pointer lists
// before the controls they point into.
Form::~Form() {
    if (ActivePointer() == this) ActivePointer() = nullptr;
    active_ = nullptr;
    zorder_.clear();
    tabOrder_.clear();
    controls_.clear();
}

// ---- building -------------------------------------------------------------------------------

Control& Form::Adopt(std::unique_ptr<Control> c, const std::string& name, int index, bool design) {
    // A single control needs a name used by neither singles nor arrays; an array element needs a
    // name that is not a single and an index not yet loaded.
    if (index < 0) {
        if (singles_.count(name) || arrays_.count(name))
            throw UiError(uierr::kAlreadyLoaded, name + " already exists on " + name_);
    } else {
        if (singles_.count(name))
            throw UiError(uierr::kAlreadyLoaded, name + " is not a control array");
        auto it = arrays_.find(name);
        if (it != arrays_.end() && it->second.elements.count(index))
            throw UiError(uierr::kAlreadyLoaded,
                          name + "(" + std::to_string(index) + ") is already loaded");
    }
    // Keep the raw pointer, since c is moved into controls_ below.
    Control* raw = c.get();
    raw->name_ = name;
    raw->index_ = index;
    raw->form_ = this;
    controls_.push_back(std::move(c));
    // A new control goes to the front of its layer and to the end of the tab order, so its tab
    // index is the count less one: the third control gets 2.
    PlaceInZOrder(raw, true);
    tabOrder_.push_back(raw);
    raw->tabIndex_ = static_cast<int>(tabOrder_.size()) - 1;
    if (index < 0) {
        singles_[name] = raw;
    } else {
        // The first element creates the array entry.
        ArrayInfo& info = arrays_[name];
        info.elements[index] = raw;
        if (!design) info.loadedAtRunTime.push_back(index);
        // Binders are copied before running, so a binder that adds another binder for this name
        // does not disturb the loop.
        const auto binders = info.binders;
        for (const auto& b : binders) b(*raw);
    }
    return *raw;
}

// Drops c from every index and renumbers tab indexes so they stay 0 to n-1 without gaps; the
// control is destroyed last, when its owner leaves controls_, and c must not be used after.
void Form::Remove(Control* c) {
    if (active_ == c) active_ = nullptr;
    if (c->index_ < 0) {
        singles_.erase(c->name_);
    } else if (auto it = arrays_.find(c->name_); it != arrays_.end()) {
        it->second.elements.erase(c->index_);
        std::erase(it->second.loadedAtRunTime, c->index_);
    }
    std::erase(zorder_, c);
    std::erase(tabOrder_, c);
    for (std::size_t i = 0; i < tabOrder_.size(); ++i)
        tabOrder_[i]->tabIndex_ = static_cast<int>(i);
    std::erase_if(controls_, [c](const auto& p) { return p.get() == c; });
}

// Load calls this before running the design, so each load starts with no controls.
void Form::RemoveAllControls() {
    active_ = nullptr;
    zorder_.clear();
    tabOrder_.clear();
    singles_.clear();
    arrays_.clear();
    controls_.clear();
}

Control* Form::Find(const std::string& name, int index) const {
    if (index < 0) {
        auto it = singles_.find(name);
        return it == singles_.end() ? nullptr : it->second;
    }
    return FindArrayElement(name, index);
}

std::vector<Control*> Form::Controls() const {
    std::vector<Control*> out;
    out.reserve(controls_.size());
    for (const auto& c : controls_) out.push_back(c.get());
    return out;
}

// Walks front to back so the topmost hit wins; parked controls are passed over even when visible.
Control* Form::ControlAt(int x, int y) const {
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
        Control* c = *it;
        if (c->Visible() && !c->IsParked() && c->Bounds().Contains(x, y)) return c;
    }
    return nullptr;
}

// ---- control arrays -------------------------------------------------------------------------

Control* Form::FindArrayElement(const std::string& name, int index) const {
    auto it = arrays_.find(name);
    if (it == arrays_.end()) return nullptr;
    auto e = it->second.elements.find(index);
    return e == it->second.elements.end() ? nullptr : e->second;
}

Control& Form::ArrayElement(const std::string& name, int index) {
    Control* c = FindArrayElement(name, index);
    if (!c)
        throw UsageError(uierr::kNoElement, "control array element " + name + "(" +
                                                std::to_string(index) + ") doesn't exist");
    return *c;
}

std::vector<int> Form::ArrayIndexes(const std::string& name) const {
    std::vector<int> out;
    auto it = arrays_.find(name);
    if (it == arrays_.end()) return out;
    // The map keeps indexes ascending.
    for (const auto& [i, c] : it->second.elements) out.push_back(i);
    return out;
}

// Only an array that already has an element can grow; the copy is added with design false, so it
// counts as loaded at run time.
Control& Form::LoadArrayElement(const std::string& name, int index) {
    auto it = arrays_.find(name);
    if (it == arrays_.end() || it->second.elements.empty())
        throw UsageError(uierr::kNoElement, name + " is not a control array on " + name_);
    if (index < 0) throw UiError(uierr::kSubscript, name + ": negative index");
    if (it->second.elements.count(index))
        throw UiError(uierr::kAlreadyLoaded,
                      name + "(" + std::to_string(index) + ") is already loaded");
    // The template is element 0, or the lowest element when there is no 0.
    const Control& model = *it->second.elements.begin()->second;
    auto copy = model.Clone();
    // Run-time elements start hidden whatever the template's visibility.
    copy->visible_ = false;
    return Adopt(std::move(copy), name, index, false);
}

void Form::UnloadArrayElement(const std::string& name, int index) {
    auto it = arrays_.find(name);
    Control* c = FindArrayElement(name, index);
    if (!c)
        throw UsageError(uierr::kNoElement, "control array element " + name + "(" +
                                                std::to_string(index) + ") doesn't exist");
    // c was found, so the array entry exists and it is valid here.
    const auto& runtime = it->second.loadedAtRunTime;
    if (std::find(runtime.begin(), runtime.end(), index) == runtime.end())
        throw UiError(uierr::kCannotUnload,
                      name + "(" + std::to_string(index) + ") was created at design time");
    Remove(c);
}

// Runs the binder on elements already present, then stores it for Adopt to run on every later
// element. For a new name this creates an empty entry, after which Adopt refuses a single control
// of that name.
void Form::AddArrayBinder(const std::string& name, std::function<void(Control&)> binder) {
    ArrayInfo& info = arrays_[name];
    for (const auto& [i, c] : info.elements) binder(*c);
    info.binders.push_back(std::move(binder));
}

namespace detail {
Control& ArrayElement(Form& f, const std::string& n, int i) {
    return f.ArrayElement(n, i);
}
Control* FindArrayElement(Form& f, const std::string& n, int i) {
    return f.FindArrayElement(n, i);
}
std::vector<int> ArrayIndexes(Form& f, const std::string& n) {
    return f.ArrayIndexes(n);
}
Control& LoadArrayElement(Form& f, const std::string& n, int i) {
    return f.LoadArrayElement(n, i);
}
void UnloadArrayElement(Form& f, const std::string& n, int i) {
    f.UnloadArrayElement(n, i);
}
void AddArrayBinder(Form& f, const std::string& n, std::function<void(Control&)> b) {
    f.AddArrayBinder(n, std::move(b));
}
void ThrowWrongKind(const Control& c) {
    throw UsageError(uierr::kTypeMismatch,
                     c.DisplayName() + " is a " + KindName(c.Kind()) + ", not the kind asked for");
}
}  // namespace detail

// ---- place and size -------------------------------------------------------------------------

int Form::ScaleWidth() const {
    // Borderless forms have no frame: width 4800 with a frame border of 60 gives 4800 - 120 =
    // 4680; the result never drops below 0.
    if (state_ == WindowState::Minimized) return 0;
    const int frame = borderStyle_ == 0 ? 0 : Screen().frameBorderX;
    return std::max(0, width_ - 2 * frame);
}

int Form::ScaleHeight() const {
    if (state_ == WindowState::Minimized) return 0;
    const int frame = borderStyle_ == 0 ? 0 : Screen().frameBorderY;
    const int caption = borderStyle_ == 0 ? 0 : Screen().captionHeight;
    return std::max(0, height_ - 2 * frame - caption);
}

void Form::Move(int left, int top, int width, int height) {
    // Moving or sizing is refused unless the state is Normal.
    if (state_ != WindowState::Normal)
        throw UiError(kMoveWhileNotNormal,
                      "A form can't be moved or sized while minimized or maximized");
    if (width < 0 || height < 0) throw UiError(uierr::kInvalidValue, "negative form size");
    ApplyMove(left, top, width, height, true);
}

void Form::ApplyMove(int left, int top, int width, int height, bool sizeLimits) {
    // No change, no message: handlers see PositionChanging only when something differs.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    Message m;
    m.id = MessageId::PositionChanging;
    m.newPosition = Rect::FromSize(left, top, width, height);
    // Measured on the request, before handlers may alter m.
    const bool resizing = width != width_ || height != height_;
    // The lambda clamps m.newPosition in place, so whatever m holds after Dispatch is what gets
    // applied below.
    Dispatch(m, [this, &m, resizing, sizeLimits] {
        // The window's own handling of a size change asks for its size limits.
        if (!resizing || !sizeLimits || borderStyle_ != 2) return;
        const ScreenMetrics& s = Screen();
        MinMaxInfo mm;
        mm.minTrackWidth = kDefaultMinTrackWidth;
        mm.minTrackHeight = kDefaultMinTrackHeight;
        // The largest track size is the screen plus both frame borders, in pixels: 19200 twips
        // wide, border 60, 15 twips per pixel gives 19320 / 15 = 1288.
        mm.maxTrackWidth = (s.screenWidth + 2 * s.frameBorderX) / s.twipsPerPixelX;
        mm.maxTrackHeight = (s.screenHeight + 2 * s.frameBorderY) / s.twipsPerPixelY;
        Message q;
        q.id = MessageId::GetMinMaxInfo;
        q.minMax = &mm;
        // GetMinMaxInfo handlers may change mm through the pointer before it is read.
        Dispatch(q, [] {});
        Rect& r = m.newPosition;
        // Limits are pixels scaled to twips, and the max keeps the upper bound from falling under
        // the lower one, which std::clamp requires: a width of 1000 with a 136-pixel minimum at 15
        // twips per pixel grows to 2040.
        const int w = std::clamp(r.Width(), mm.minTrackWidth * s.twipsPerPixelX,
                                 std::max(mm.minTrackWidth, mm.maxTrackWidth) * s.twipsPerPixelX);
        const int h = std::clamp(r.Height(), mm.minTrackHeight * s.twipsPerPixelY,
                                 std::max(mm.minTrackHeight, mm.maxTrackHeight) * s.twipsPerPixelY);
        r = Rect::FromSize(r.left, r.top, w, h);
    });
    const Rect r = m.newPosition;
    // Compared again, so a clamped request that lands on the old size raises no resize.
    const bool sized = r.Width() != width_ || r.Height() != height_;
    left_ = r.left;
    top_ = r.top;
    width_ = r.Width();
    height_ = r.Height();
    if (sized) RaiseResize();
}

void Form::SetWindowState(WindowState s) {
    if (s == state_) return;
    const ScreenMetrics& m = Screen();
    // restore_ is taken only when leaving Normal, so going Minimized then Maximized keeps the
    // normal place.
    if (state_ == WindowState::Normal) restore_ = Rect::FromSize(left_, top_, width_, height_);
    state_ = s;
    if (s == WindowState::Maximized) {
        // Maximized starts at minus the border with the screen size plus both borders, putting the
        // frame beyond the screen edges; any other state, Minimized included, returns to restore_.
        const int bx = borderStyle_ == 0 ? 0 : m.frameBorderX;
        const int by = borderStyle_ == 0 ? 0 : m.frameBorderY;
        left_ = -bx;
        top_ = -by;
        width_ = m.screenWidth + 2 * bx;
        height_ = m.screenHeight + 2 * by;
    } else {
        left_ = restore_.left;
        top_ = restore_.top;
        width_ = restore_.Width();
        height_ = restore_.Height();
    }
    // No PositionChanging and no size limits here, and nothing fires before the form is loaded.
    RaiseResize();
}

void Form::RaiseResize() {
    if (!loaded_) return;
    Fire(OnResize);
    InvalidateAll();
}

int Form::TextWidth(std::string_view text) const {
    int widest = 0;
    std::size_t start = 0;
    // Using <= lets a trailing newline yield a final empty line and an empty text measure once, as
    // 0.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        widest = std::max(widest, TextWidthTwips(text.substr(start, end - start), fontSize_));
        start = end + 1;
    }
    return widest;
}

int Form::TextHeight(std::string_view text) const {
    // Lines are newlines plus one: "a\nb" is two lines.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return lines * TextHeightTwips(fontSize_);
}

// ---- focus and activation -------------------------------------------------------------------

Form* Form::ActiveForm() {
    return ActivePointer();
}

void Form::FocusControl(Control* c) {
    if (active_ == c) return;
    // A visible form is activated before the focus moves.
    if (visible_ && !IsActive()) Activate();
    Control* previous = active_;
    active_ = c;
    if (previous) Fire(previous->OnLostFocus);
    // Checked again because a lost-focus handler may have moved the focus elsewhere; then no
    // got-focus event fires here.
    if (c && active_ == c) Fire(c->OnGotFocus);
}

void Form::ControlCannotHoldFocus(Control* c) {
    if (active_ != c) return;
    // Clears focus with only a lost-focus event; no other control receives it.
    active_ = nullptr;
    Fire(c->OnLostFocus);
}

bool Form::MoveFocusByTab(bool backward) {
    std::vector<Control*> stops;
    for (Control* c : tabOrder_) {
        // The focused control stays in the list even when it can no longer take focus, so the
        // search starts from its place.
        if ((c->Visible() && c->Enabled() && c->CanFocus() && c->TabStop()) || c == active_)
            stops.push_back(c);
    }
    // Nothing to move to: no candidates, or one that already holds focus.
    if (stops.size() < 2 && (stops.empty() || stops.front() == active_)) return false;
    auto it = std::find(stops.begin(), stops.end(), active_);
    // With no focus, forward starts at the end so the first step wraps to 0, and backward starts
    // at 0 so it wraps to the last.
    std::size_t pos = it == stops.end() ? (backward ? 0 : stops.size() - 1)
                                        : static_cast<std::size_t>(it - stops.begin());
    for (std::size_t step = 0; step < stops.size(); ++step) {
        pos = backward ? (pos + stops.size() - 1) % stops.size() : (pos + 1) % stops.size();
        Control* c = stops[pos];
        if (c == active_) continue;
        if (c->Visible() && c->Enabled() && c->CanFocus() && c->TabStop()) {
            FocusControl(c);
            return true;
        }
    }
    return false;
}

void Form::BringToFront(Control* c, int position) {
    std::erase(zorder_, c);
    // Position 0 puts c at the front of its layer, any other value at the back.
    PlaceInZOrder(c, position == 0);
}

// Controls without a window of their own (labels) lie in a layer beneath every windowed
// control, as a desktop draws them: a label brought to the front still stays under the
// buttons, boxes, grid and editors, which the bill's layout relies on.
void Form::PlaceInZOrder(Control* c, bool front) {
    const auto graphical = [](const Control* x) { return x->Kind() == ControlKind::Label; };
    // All labels come before all windowed controls in zorder_, and this iterator marks the
    // boundary between the two layers.
    const auto firstWindowed = std::find_if_not(zorder_.begin(), zorder_.end(), graphical);
    if (graphical(c))
        zorder_.insert(front ? firstWindowed : zorder_.begin(), c);
    else
        zorder_.insert(front ? zorder_.end() : firstWindowed, c);
}

void Form::SetControlTabIndex(Control* c, int index) {
    std::erase(tabOrder_, c);
    // An index past the end puts c last.
    const auto pos = std::min<std::size_t>(static_cast<std::size_t>(index), tabOrder_.size());
    tabOrder_.insert(tabOrder_.begin() + static_cast<long>(pos), c);
    for (std::size_t i = 0; i < tabOrder_.size(); ++i)
        tabOrder_[i]->tabIndex_ = static_cast<int>(i);
}

// ---- life -----------------------------------------------------------------------------------

void Form::Load() {
    // A second Load does nothing.
    if (loaded_) return;
    if (design_) {
        RemoveAllControls();
        // A copy runs, so the design may call SetDesign without destroying the function while it
        // executes.
        auto design = design_;
        design(*this);
    }
    loaded_ = true;
    Fire(OnLoad);
}

void Form::Show(bool modal, Form* owner) {
    Load();
    // An OnLoad handler may have unloaded the form again; then it is not shown.
    if (!loaded_) return;
    if (owner) owner_ = owner;
    modal_ = modal;
    const bool first = !shownOnce_;
    visible_ = true;
    shownOnce_ = true;
    // Unload clears shownOnce_, so this fires on the first show after each load.
    if (first) Fire(OnResize);
    Activate();
    InvalidateAll();
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    modal_ = false;
    if (IsActive()) Deactivate();
}

void Form::Activate() {
    if (!visible_ || IsActive()) return;
    Form* previous = ActivePointer();
    if (previous) Fire(previous->OnDeactivate);
    ActivePointer() = this;
    Fire(OnActivate);
}

void Form::Deactivate() {
    ActivePointer() = nullptr;
    Fire(OnDeactivate);
}

bool Form::Unload(int mode) {
    if (!loaded_) return true;
    int cancel = 0;
    // Either handler cancels by setting cancel nonzero; form state is reset only after both let it
    // pass.
    Fire(OnQueryUnload, cancel, mode);
    if (cancel) return false;
    Fire(OnUnload, cancel);
    if (cancel) return false;
    if (IsActive()) ActivePointer() = nullptr;
    visible_ = false;
    modal_ = false;
    shownOnce_ = false;
    loaded_ = false;
    active_ = nullptr;
    for (auto& [name, info] : arrays_) {
        // The list is copied because Remove erases from it during the loop.
        const auto runtime = info.loadedAtRunTime;
        for (int i : runtime) {
            if (Control* c = FindArrayElement(name, i)) Remove(c);
        }
    }
    MessageQueue::Forget(hWnd());
    GetDrawing().Clear();
    return true;
}

// ---- hooks and paint ------------------------------------------------------------------------

int Form::AddKeyboardHook(KeyboardHook hook) {
    // Ids start at 1 and only increase, so a removed hook's id is never reused.
    const int id = nextKeyboardHook_++;
    keyboardHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Form::RemoveKeyboardHook(int id) {
    std::erase_if(keyboardHooks_, [id](const auto& h) { return h.first == id; });
}

bool Form::RunKeyboardHooks(const Message& m) {
    // Copied so a hook may add or remove hooks; the newest runs first and the first to return true
    // stops the rest.
    const auto hooks = keyboardHooks_;
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        if (it->second(m)) return true;
    }
    return false;
}

void Form::Refresh() {
    Window::Refresh();
    // Back to front, only over visible controls that have a window.
    for (Control* c : zorder_) {
        if (Window* w = c->AsWindow(); w && c->Visible()) w->Refresh();
    }
}

void Form::InvalidateAll() {
    Invalidate();
    for (Control* c : zorder_) {
        if (Window* w = c->AsWindow(); w && c->Visible()) w->Invalidate();
    }
}

}  // namespace qv::ui

/*
 * Gives each window a handle from a process-wide counter and records it in a static registry.
 * FromHandle maps a handle back to its window until the destructor erases the handle and has the
 * queue forget it. Dispatch runs the hooks newest first, then the window's own handling. PaintNow
 * clips the asked area to the client rect and sends a paint message whose own handling raises
 * OnPaint.
 */
#include "platform/ui/Window.h"

#include <map>

#include "platform/ui/MessageQueue.h"

namespace qv::ui {

namespace {

std::map<long, Window*>& Registry() {
    static std::map<long, Window*> windows;
    return windows;
}

long NextHandle() {
    static long next = 0x10010;
    // Handles step by 2, so the first window gets 0x10012 and the next 0x10014.
    next += 2;
    return next;
}

}  // namespace

Window::Window() : hwnd_(NextHandle()) {
    Registry()[hwnd_] = this;
}

Window::Window(const Window&) : hwnd_(NextHandle()) {
    Registry()[hwnd_] = this;
}

Window::~Window() {
    Registry().erase(hwnd_);
    MessageQueue::Forget(hwnd_);
}

Window* Window::FromHandle(long hwnd) {
    auto it = Registry().find(hwnd);
    return it == Registry().end() ? nullptr : it->second;
}

int Window::AddMessageHook(MessageHook hook) {
    const int id = nextHookId_++;
    hooks_.emplace_back(id, std::move(hook));
    return id;
}

void Window::RemoveMessageHook(int id) {
    std::erase_if(hooks_, [id](const auto& h) { return h.first == id; });
}

bool Window::Dispatch(Message& m, const std::function<void()>& ownHandling) {
    m.hwnd = hwnd_;
    m.defaultProc = ownHandling;
    m.defaultDone = false;
    const auto hooks = hooks_;  // a hook may remove itself
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) {
        if (it->second(m)) return true;
        // A hook that already ran the own handling ends the walk, so that handling does not run
        // twice.
        if (m.defaultDone) return false;
    }
    m.CallDefault();
    return false;
}

void Window::Invalidate(const Rect& area) {
    const Rect r = area.Intersect(ClientRect());
    if (r.Empty()) return;
    MessageQueue::Invalidate(hwnd_, r);
}

void Window::Refresh() {
    PaintNow(ClientRect());
}

void Window::PaintNow(const Rect& area) {
    if (!CanPaint()) return;
    const Rect client = ClientRect();
    const Rect update = area.Intersect(client);
    if (update.Empty()) return;
    // A paint of the whole client area starts from a cleared drawing; a partial paint draws over
    // what is already there.
    if (update == client) drawing_.Clear();
    drawing_.BeginPaint(update);
    PaintSurface surface(drawing_, update);
    Message m;
    m.id = MessageId::Paint;
    m.update = update;
    m.surface = &surface;
    Dispatch(m, [this, &surface, update] {
        if (OnPaint) {
            auto handler = OnPaint;
            handler(surface, update);
        }
    });
}

}  // namespace qv::ui

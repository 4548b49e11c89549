#pragma once
// What a real window adds to a control or form: a handle the host can name, message hooks,
// and a drawing that paints record.
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/Message.h"
#include "platform/ui/Paint.h"

namespace qv::ui {

class Window {
  public:
    Window();
    Window(const Window& other);  // a copy is a new window: new handle, no hooks, no drawing
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    long hWnd() const { return hwnd_; }
    static Window* FromHandle(long hwnd);

    int AddMessageHook(MessageHook hook);
    void RemoveMessageHook(int id);
    std::size_t MessageHookCount() const { return hooks_.size(); }

    // Sends a message through the hooks (latest first), then the window's own handling unless
    // a hook handled it or already ran it. True when a hook handled it.
    bool Dispatch(Message& m, const std::function<void()>& ownHandling);

    Drawing& GetDrawing() { return drawing_; }
    const Drawing& GetDrawing() const { return drawing_; }
    // Draws outside a paint, clipped to the client area.
    PaintSurface Surface() { return PaintSurface(drawing_, ClientRect()); }

    // Asks for a paint of an area (twips, client area); it comes when the queue runs.
    void Invalidate(const Rect& area);
    void Invalidate() { Invalidate(ClientRect()); }
    // Paints the whole client area now.
    virtual void Refresh();
    // Paints an area now: the hooks see a paint message; the window's own handling raises OnPaint.
    void PaintNow(const Rect& area);

    virtual Rect ClientRect() const = 0;
    virtual bool CanPaint() const = 0;

    // Raised by the window's own paint handling.
    std::function<void(PaintSurface& surface, const Rect& update)> OnPaint;

  private:
    long hwnd_;
    int nextHookId_ = 1;
    std::vector<std::pair<int, MessageHook>> hooks_;
    Drawing drawing_;
};

}  // namespace qv::ui

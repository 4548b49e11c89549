#pragma once
// A window message as the hooks see it. A message hook stands in front of a window's own
// handling (like subclassing): it may handle the message alone, or run the window's own
// handling first (CallDefault) and add to it, as a paint hook does that draws over the window.
#include <functional>

#include "platform/ui/Geometry.h"

namespace qv::ui {

class PaintSurface;

enum class MessageId {
    Paint,        // update (twips, client area), surface
    KeyDown,      // keyCode, shift
    KeyUp,        // keyCode, shift
    Char,         // charCode
    LButtonDown,  // mouse messages: button, shift, x/y in pixels, xTwips/yTwips
    LButtonUp,
    RButtonDown,
    RButtonUp,
    MButtonDown,
    MButtonUp,
    MouseMove,
    GetMinMaxInfo,     // minMax (pixels), to be filled by the window or a hook
    PositionChanging,  // newPosition (outer rectangle, twips), may be changed by the handler
};

// Tracking sizes of a framed window, in pixels.
struct MinMaxInfo {
    int minTrackWidth = 0;
    int minTrackHeight = 0;
    int maxTrackWidth = 0;
    int maxTrackHeight = 0;
};

struct Message {
    MessageId id = MessageId::Paint;
    long hwnd = 0;
    int keyCode = 0;
    int shift = 0;
    int charCode = 0;
    int button = 0;
    int x = 0;  // pixels in the client area, as Windows mouse messages carry them
    int y = 0;
    int xTwips = 0;
    int yTwips = 0;
    Rect update;
    PaintSurface* surface = nullptr;
    MinMaxInfo* minMax = nullptr;
    Rect newPosition;
    long result = 0;

    // Runs the window's own handling now; it then does not run again after the hooks.
    void CallDefault() {
        if (defaultDone) return;
        defaultDone = true;
        if (defaultProc) defaultProc();
    }

    std::function<void()> defaultProc;
    bool defaultDone = false;
};

// true: the hook handled the message and the window does not see it.
using MessageHook = std::function<bool(Message&)>;
// A keyboard hook sees key down, key up and character messages of every control of its window
// before anything else; true cancels the message.
using KeyboardHook = std::function<bool(const Message&)>;

}  // namespace qv::ui

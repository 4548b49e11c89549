#pragma once
// The one user-interface thread's queue. Posted work (a key posted to a control) and paints
// (invalidated areas) wait here until the queue runs: at the end of each input delivery, or
// when a caller lets pending messages run (DoEvents). Posted work runs before paints, in the
// order it was posted; paints come once per window, for the union of what was invalidated.
#include <functional>

#include "platform/ui/Geometry.h"

namespace qv::ui {

class MessageQueue {
  public:
    static void Post(std::function<void()> work);
    static void Invalidate(long hwnd, const Rect& area);
    static void DoEvents();
    static bool Idle();
    // Forgets whatever was pending for a window that goes away.
    static void Forget(long hwnd);
    // Throws away everything pending (a test that starts afresh).
    static void Discard();

    // One input delivery: the outermost one runs the queue when it ends.
    class Delivery {
      public:
        Delivery();
        ~Delivery() noexcept(false);
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
    };
};

inline void DoEvents() {
    MessageQueue::DoEvents();
}

}  // namespace qv::ui

/*
 * Holds posted work and per-window invalid areas in one process-wide state, and drains them in
 * rounds: all posted work first, then one paint per invalid window, repeating while either list
 * refills. Delivery counts nesting so that only the outermost input delivery starts a drain, and
 * the running flag keeps a drain from starting inside another.
 */
#include "platform/ui/MessageQueue.h"

#include <deque>
#include <exception>
#include <utility>
#include <vector>

#include "platform/ui/Window.h"

namespace qv::ui {

namespace {

struct State {
    std::deque<std::function<void()>> posted;
    std::vector<std::pair<long, Rect>> invalid;  // in the order the windows were first invalidated
    int depth = 0;
    bool running = false;
};

State& Q() {
    static State s;
    return s;
}

// A paint may invalidate again; a window that keeps doing so must not hang the queue.
constexpr int kMaxPaintRounds = 50;

}  // namespace

void MessageQueue::Post(std::function<void()> work) {
    Q().posted.push_back(std::move(work));
}

void MessageQueue::Invalidate(long hwnd, const Rect& area) {
    for (auto& [h, r] : Q().invalid) {
        if (h == hwnd) {
            // A second invalidation widens the window's pending area instead of queuing another
            // paint.
            r = r.Union(area);
            return;
        }
    }
    Q().invalid.emplace_back(hwnd, area);
}

bool MessageQueue::Idle() {
    return Q().posted.empty() && Q().invalid.empty();
}

void MessageQueue::Forget(long hwnd) {
    std::erase_if(Q().invalid, [hwnd](const auto& p) { return p.first == hwnd; });
}

void MessageQueue::Discard() {
    Q().posted.clear();
    Q().invalid.clear();
}

void MessageQueue::DoEvents() {
    State& q = Q();
    if (q.running) return;  // the outer run drains what is added meanwhile
    q.running = true;
    struct Reset {
        // Clears the flag even when work throws, so later drains are not shut out.
        ~Reset() { Q().running = false; }
    } reset;
    for (int round = 0; round < kMaxPaintRounds; ++round) {
        while (!q.posted.empty()) {
            auto work = std::move(q.posted.front());
            q.posted.pop_front();
            // The work runs as a nested delivery, so any delivery it starts does not try to drain
            // the queue itself.
            Delivery delivery;
            work();
        }
        if (q.invalid.empty()) break;
        // Moving the list out lets paints invalidate again into a fresh list for the next round; a
        // window that is gone by now is skipped.
        auto pending = std::move(q.invalid);
        q.invalid.clear();
        for (const auto& [hwnd, area] : pending) {
            if (Window* w = Window::FromHandle(hwnd)) w->PaintNow(area);
        }
        if (q.posted.empty() && q.invalid.empty()) break;
    }
}

MessageQueue::Delivery::Delivery() {
    ++Q().depth;
}

MessageQueue::Delivery::~Delivery() noexcept(false) {
    // No drain starts while an exception is unwinding.
    if (--Q().depth == 0 && std::uncaught_exceptions() == 0) MessageQueue::DoEvents();
}

}  // namespace qv::ui

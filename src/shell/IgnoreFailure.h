#pragma once
// Steps whose failure the caller has decided to ignore. Only the world's failures are
// swallowed: the run-time errors of the database, the host and the window (an engine error, a
// record that is gone). Our own mistakes (a misspelt control name, a missing design element, a
// SQL column or `$n` that does not match) are logic errors and always reach the caller.
// Whatever a step swallows is recorded, so that a test tells an expected failure from a
// hidden one.
#include <cstddef>
#include <deque>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace qv::shell {

// The failures that steps ignored since the last Clear (one list for the process: the
// component runs on one thread).
class SwallowedFailures {
  public:
    static SwallowedFailures& Instance();

    void Record(const std::exception& e);
    std::size_t Count() const { return count_; }
    // The texts of the latest failures, oldest first (at most kKept of them).
    const std::deque<std::string>& Latest() const { return latest_; }
    void Clear();

    static constexpr std::size_t kKept = 32;

  private:
    std::size_t count_ = 0;
    std::deque<std::string> latest_;
};

// Runs a step and swallows (and records) its run-time error; true when it ran to its end.
template <class F>
bool IgnoreFailure(F&& step) {
    try {
        std::forward<F>(step)();
        return true;
    } catch (const std::runtime_error& e) {
        SwallowedFailures::Instance().Record(e);
        return false;
    }
}

// One step of a procedure whose steps each ignore their own failure, so that the next one
// runs; with ignoreFailure false a failing step ends the procedure instead.
template <class F>
void Step(F&& step, bool ignoreFailure = true) {
    if (ignoreFailure)
        IgnoreFailure(std::forward<F>(step));
    else
        std::forward<F>(step)();
}

}  // namespace qv::shell

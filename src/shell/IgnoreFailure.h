#pragma once
// Runs one step whose failure the caller has decided to ignore: our runtime errors
// (database, host, window) are swallowed; logic errors still propagate.
#include <stdexcept>
#include <utility>

namespace qv::shell {

template <class F>
bool IgnoreFailure(F&& step) {
    try {
        std::forward<F>(step)();
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace qv::shell

/*
 * Keeps the process-wide count and latest texts of failures that IgnoreFailure swallowed, so tests
 * can inspect them.
 */
#include "shell/IgnoreFailure.h"

namespace qv::shell {

SwallowedFailures& SwallowedFailures::Instance() {
    static SwallowedFailures failures;
    return failures;
}

void SwallowedFailures::Record(const std::exception& e) {
    ++count_;
    latest_.emplace_back(e.what());
    // Drops the oldest text so at most kKept remain, while count_ keeps counting every failure.
    if (latest_.size() > kKept) latest_.pop_front();
}

void SwallowedFailures::Clear() {
    count_ = 0;
    latest_.clear();
}

}  // namespace qv::shell

#pragma once
// What a host service keeps of its answers while one operation runs (Begin/End pairs of the
// service interfaces): read the first time it is asked, dropped when the outermost pair ends.
#include <optional>

namespace qv::host {

template <class T>
class OperationCache {
  public:
    void Begin() { ++depth_; }
    // A pair inside another leaves the outer's answers alone.
    void End() {
        if (depth_ > 0 && --depth_ == 0) value_.reset();
    }
    bool Active() const { return depth_ > 0; }
    // The kept value; `read` gives it the first time. Only while Active().
    template <class Read>
    const T& Get(Read&& read) {
        if (!value_) value_.emplace(read());
        return *value_;
    }

  private:
    int depth_ = 0;
    std::optional<T> value_;
};

}  // namespace qv::host

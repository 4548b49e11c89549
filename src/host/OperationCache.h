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
    // The kept value; `read` gives it the first time. Only while Active(). A value that keeps
    // answers by question (a map) may take more of them as they are read.
    template <class Read>
    T& Get(Read&& read) {
        if (!value_) value_.emplace(read());
        return *value_;
    }

  private:
    int depth_ = 0;
    std::optional<T> value_;
};

// The answer kept under a key, read (and kept) the first time it is asked: a read that fails
// keeps nothing.
template <class Map, class Key, class Read>
auto& Remember(Map& answers, const Key& key, Read&& read) {
    auto it = answers.find(key);
    if (it == answers.end()) it = answers.emplace(key, read()).first;
    return it->second;
}

}  // namespace qv::host

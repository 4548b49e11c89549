#pragma once
// What the reference host was asked to do on screen (dialogs, wizards, lists) that it has
// no window for: one line per call, for tests and operator scripts to read.
#include <string>
#include <vector>

namespace qv::host {

class HostCallLog {
  public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return entries_; }
    bool Contains(const std::string& entry) const {
        for (const auto& e : entries_) {
            if (e == entry) return true;
        }
        return false;
    }
    void Clear() { entries_.clear(); }

  private:
    std::vector<std::string> entries_;
};

}  // namespace qv::host

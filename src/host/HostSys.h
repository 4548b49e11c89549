#pragma once
// The host's system service: the active child, the registry of child windows and their
// main-control objects, and the notices child windows send (kept for tests to read).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/HostServices.h"

namespace qv::host {

struct HostNotice {
    long hWnd = 0;
    long lngCode = 0;
};

class HostSys : public shell::clsSys {
  public:
    void SetActiveChild(const std::string& strHandle) override { activeChild_ = strHandle; }
    std::string strActiveChild() override { return activeChild_; }
    std::shared_ptr<shell::clsMainControl> ChildRegistry(qv::ui::Form* form,
                                                         bool blnRegister = true) override;
    void SendNotice(long hWnd, long lngCode) override { notices_.push_back({hWnd, lngCode}); }

    const std::vector<HostNotice>& Notices() const { return notices_; }
    void ClearNotices() { notices_.clear(); }
    // Posts a notification code to every registered window (the host's side).
    void PostNotification(long lngCode);
    // The main-control object of a registered window, nullptr when it is not registered.
    std::shared_ptr<shell::clsMainControl> MainControlOf(qv::ui::Form* form) const;
    std::size_t RegisteredCount() const { return children_.size(); }

  private:
    std::string activeChild_;
    std::map<qv::ui::Form*, std::shared_ptr<shell::clsMainControl>> children_;
    std::vector<HostNotice> notices_;
};

}  // namespace qv::host

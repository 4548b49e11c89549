#pragma once
// The host's wait window: whether it shows, and the last text it was given.
#include <string>

#include "shell/HostServices.h"

namespace qv::host {

class HostWaitWindow : public shell::clsWaitWindow {
  public:
    void PleaseWait(const std::string& strText = "") override {
        visible_ = true;
        text_ = strText;
        ++shown_;
    }
    void Unload() override { visible_ = false; }
    bool Visible() const override { return visible_; }
    std::string Text() const override { return text_; }
    // How often PleaseWait was called.
    int ShownCount() const { return shown_; }

  private:
    bool visible_ = false;
    std::string text_;
    int shown_ = 0;
};

}  // namespace qv::host

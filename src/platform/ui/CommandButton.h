#pragma once
// A command button: caption or a picture by number, default and cancel roles. Enter or Space
// on a focused button clicks it; so does its mnemonic with Alt.
#include <memory>
#include <string>

#include "platform/ui/Control.h"

namespace qv::ui {

class CommandButton : public Control {
  public:
    CommandButton();
    std::unique_ptr<Control> Clone() const override {
        return std::make_unique<CommandButton>(*this);
    }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }
    int Picture() const { return picture_; }  // host picture number shown instead of a caption
    void SetPicture(int v) { picture_ = v; }
    bool Default() const { return default_; }  // Enter anywhere on the form clicks it
    void SetDefault(bool v) { default_ = v; }
    bool Cancel() const { return cancel_; }  // Escape anywhere on the form clicks it
    void SetCancel(bool v) { cancel_ = v; }
    // Clicks the button from code (the component's way of pressing a button for the operator).
    void PerformClick() { DefaultClick(); }

    std::string ViewCaption() const override { return caption_; }

    void DefaultKeyDown(int keyCode, int shift) override;
    void DefaultKeyUp(int keyCode, int shift) override;

  private:
    std::string caption_;
    int picture_ = 0;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace qv::ui

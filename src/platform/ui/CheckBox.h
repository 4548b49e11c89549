#pragma once
// A check box. Its value is 0 unchecked, 1 checked, 2 grey. Setting a new value by code raises
// OnClick, so the component's handler runs for a change by code as for one by the user; a click
// by the user toggles the value (and so raises OnClick).
#include <memory>
#include <string>

#include "platform/ui/Control.h"

namespace qv::ui {

class CheckBox : public Control {
  public:
    CheckBox();
    std::unique_ptr<Control> Clone() const override { return std::make_unique<CheckBox>(*this); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }
    int Value() const { return value_; }
    void SetValue(int v);
    int Alignment() const { return alignment_; }  // 0 box left of the caption, 1 right
    void SetAlignment(int v) { alignment_ = v; }

    std::string ViewCaption() const override { return caption_; }
    std::optional<double> ViewValue() const override { return value_; }

    void DefaultClick() override { SetValue(value_ == 1 ? 0 : 1); }
    void DefaultKeyUp(int keyCode, int shift) override;

  private:
    std::string caption_;
    int value_ = 0;
    int alignment_ = 0;
};

}  // namespace qv::ui

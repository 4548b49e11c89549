#pragma once
// The quantity editor (`QuanInput`): text, caret and a digit setting, which the host's quantity
// services interpret.
#include <memory>

#include "platform/ui/TextEditBase.h"

namespace qv::ui {

class QuantityEdit : public TextEditBase {
  public:
    QuantityEdit() : TextEditBase(ControlKind::QuantityEdit) {}
    std::unique_ptr<Control> Clone() const override {
        return std::make_unique<QuantityEdit>(*this);
    }

    int Digits() const { return digits_; }
    void SetDigits(int v) { digits_ = v; }

  private:
    int digits_ = 0;
};

}  // namespace qv::ui

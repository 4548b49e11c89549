#pragma once
// The single-line text box (`txtInput`, `SpinInput`).
#include <memory>

#include "platform/ui/TextEditBase.h"

namespace qv::ui {

class TextBox : public TextEditBase {
  public:
    TextBox() : TextEditBase(ControlKind::TextBox) {}
    std::unique_ptr<Control> Clone() const override { return std::make_unique<TextBox>(*this); }
};

}  // namespace qv::ui

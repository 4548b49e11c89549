#pragma once
// The numeric edit box (`curInput`): text, value, decimal places (`Digits`), maximum length and
// a drop-down (calculator) that F4 or Alt+Down opens and Escape closes. Typing takes digits, one
// decimal point (when Digits allows decimals, and no more decimals than Digits) and a leading
// minus sign.
#include <memory>

#include "platform/ui/TextEditBase.h"

namespace qv::ui {

class NumberEdit : public TextEditBase {
  public:
    NumberEdit();
    std::unique_ptr<Control> Clone() const override { return std::make_unique<NumberEdit>(*this); }

    int Digits() const { return digits_; }
    void SetDigits(int v) { digits_ = v < 0 ? 0 : v; }
    // The leading number of the text (blanks and grouping commas ignored); 0 when there is none.
    double Value() const;
    // Writes the value with Digits decimals, rounded half away from zero.
    void SetValue(double v);
    bool DropDownShown() const { return dropDownShown_; }
    void SetDropDownShown(bool v) { dropDownShown_ = v; }

    std::optional<double> ViewValue() const override { return Value(); }
    void DefaultKeyDown(int keyCode, int shift) override;

  protected:
    bool AcceptChar(char32_t ch) const override;

  private:
    int digits_ = 2;
    bool dropDownShown_ = false;
};

}  // namespace qv::ui

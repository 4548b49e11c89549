#pragma once
// A label: caption, alignment, word wrap, border, auto size, colours, font. It cannot take the
// focus. A caption set to a new value raises OnChange (the bill reacts to changed head labels).
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Control.h"

namespace qv::ui {

namespace alignment {
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kCenter = 2;
}  // namespace alignment

class Label : public Control {
  public:
    Label();
    std::unique_ptr<Control> Clone() const override { return std::make_unique<Label>(*this); }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v);
    int Alignment() const { return alignment_; }
    void SetAlignment(int v) { alignment_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    void SetBackStyle(int v) { backStyle_ = v; }
    bool UseMnemonic() const { return useMnemonic_; }
    void SetUseMnemonic(bool v) { useMnemonic_ = v; }

    bool CanFocus() const override { return false; }
    std::string ViewCaption() const override { return caption_; }

    std::function<void()> OnChange;

  protected:
    void Changed() override;

  private:
    void Fit();

    std::string caption_;
    int alignment_ = alignment::kLeft;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    int backStyle_ = 1;
    bool useMnemonic_ = true;
    bool fitting_ = false;
};

}  // namespace qv::ui

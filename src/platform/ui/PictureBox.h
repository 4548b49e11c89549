#pragma once
// A picture box: shows a host picture by number, and is a window of its own that can be drawn
// on and painted.
#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/Window.h"

namespace qv::ui {

class PictureBox : public Control, public Window {
  public:
    PictureBox();
    std::unique_ptr<Control> Clone() const override { return std::make_unique<PictureBox>(*this); }

    int Picture() const { return picture_; }  // 0: none
    void SetPicture(int v);
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool v) { autoRedraw_ = v; }

    Window* AsWindow() override { return this; }
    int ClientOffset() const override;
    Rect ClientRect() const override;
    bool CanPaint() const override;
    std::optional<double> ViewValue() const override {
        return picture_ ? std::optional<double>(picture_) : std::nullopt;
    }

  protected:
    void Changed() override { Invalidate(); }

  private:
    int picture_ = 0;
    bool autoRedraw_ = false;
};

}  // namespace qv::ui

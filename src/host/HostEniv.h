#pragma once
// Screen metrics of the environment: those of the window model's screen.
#include "platform/ui/ScreenMetrics.h"
#include "shell/HostServices.h"

namespace qv::host {

class HostEniv : public shell::clsEniv {
  public:
    long HScrollBarHeight() override { return ui::Screen().hScrollBarHeight; }
    long VScrollBarWidth() override { return ui::Screen().vScrollBarWidth; }
    long TwipsPerPixelX() override { return ui::Screen().twipsPerPixelX; }
    long TwipsPerPixelY() override { return ui::Screen().twipsPerPixelY; }
};

}  // namespace qv::host

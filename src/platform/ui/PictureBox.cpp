/*
 * A picture box control that repaints whenever its picture number or its properties change. Its
 * client area is inset by a border measured in screen pixels and converted to twips.
 */
#include "platform/ui/PictureBox.h"

#include <algorithm>

#include "platform/ui/Form.h"
#include "platform/ui/ScreenMetrics.h"

namespace qv::ui {

PictureBox::PictureBox() : Control(ControlKind::PictureBox) {
    SetBackColor(colors::kButtonFace);
    SetBorderStyle(1);
    SetTabStop(false);
}

void PictureBox::SetPicture(int v) {
    if (v == picture_) return;
    picture_ = v;
    Invalidate();
}

int PictureBox::ClientOffset() const {
    if (BorderStyle() == 0) return 0;
    // With the default 15 twips per pixel, Appearance 1 gives a 30-twip inset and any other value
    // gives 15.
    return (Appearance() == 1 ? 2 : 1) * Screen().twipsPerPixelX;
}

Rect PictureBox::ClientRect() const {
    const int b = ClientOffset();
    // The inset is taken off both sides. A box narrower than twice the inset gets width 0 rather
    // than a negative one.
    return Rect::FromSize(0, 0, std::max(0, Width() - 2 * b), std::max(0, Height() - 2 * b));
}

bool PictureBox::CanPaint() const {
    // It can paint only when it is visible and every parent up the chain can paint. A box with no
    // parent never paints.
    return Visible() && Parent() && Parent()->CanPaint();
}

}  // namespace qv::ui

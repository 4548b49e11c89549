/*
 * Keeps a label's caption and layout switches, and refits an auto-sized label whenever the
 * caption, word wrap or auto size changes, or a change comes in through Changed. Setters handed
 * their current value return at once, so OnChange is raised only by a caption that really differs.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextLayout.h"

namespace qv::ui {

Label::Label() : Control(ControlKind::Label) {
    SetBackColor(colors::kButtonFace);
    SetForeColor(colors::kButtonText);
    SetTabStop(false);
}

void Label::SetCaption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    Fit();
    Fire(OnChange);
}

void Label::SetWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    Fit();
}

void Label::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    Fit();
}

void Label::Changed() {
    Fit();
}

// An auto-sized label takes the size of its caption: its width (kept when it wraps words) and
// the height of its lines.
void Label::Fit() {
    // fitting_ makes any Fit reached while this one is resizing the label return at once.
    if (!autoSize_ || fitting_) return;
    fitting_ = true;
    // A bordered label adds 30 twips (15 per side) to each fitted size.
    const int border = BorderStyle() ? 2 * 15 : 0;
    const std::string shown = VisibleCaption(caption_, useMnemonic_);
    if (wordWrap_) {
        const auto lines = WrapLines(shown, Width() - border, FontSize(), true);
        // An empty caption still takes one line of height, even when wrapping yields no lines.
        const int lineCount = std::max<int>(1, static_cast<int>(lines.size()));
        SetHeight(lineCount * TextHeightTwips(FontSize()) + border);
    } else {
        int widest = 0;
        for (const auto& line : WrapLines(shown, 0, FontSize(), false))
            widest = std::max(widest, TextWidthTwips(line, FontSize()));
        const auto lines = WrapLines(shown, 0, FontSize(), false);
        const int lineCount = std::max<int>(1, static_cast<int>(lines.size()));
        Move(Left(), Top(), widest + border, lineCount * TextHeightTwips(FontSize()) + border);
    }
    fitting_ = false;
}

}  // namespace qv::ui

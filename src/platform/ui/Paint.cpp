/*
 * Records drawing calls as DrawRecords instead of rasterising them. Each surface call narrows its
 * clip, cuts or tests the shape against that clip, and appends a record to the window's Drawing;
 * an inverting line toggles an identical record instead. BeginPaint drops the records that the
 * paint will draw again and marks where its own records start, a mark that LastPaint reads and
 * Toggle keeps in step.
 */
#include "platform/ui/Paint.h"

#include <algorithm>
#include <cmath>

namespace qv::ui {

const char* DrawKindName(DrawKind kind) {
    switch (kind) {
        case DrawKind::Line:
            return "line";
        case DrawKind::Frame:
            return "frame";
        case DrawKind::Fill:
            return "fill";
        case DrawKind::DropButton:
            return "dropButton";
        case DrawKind::Picture:
            return "picture";
    }
    // Reached only by a value outside the enumerators.
    return "line";
}

bool ClipLine(int& x1, int& y1, int& x2, int& y2, const Rect& clip) {
    // A clip whose right lies before its left, or whose bottom lies above its top, holds nothing.
    if (clip.right < clip.left || clip.bottom < clip.top) return false;
    // Liang-Barsky on the closed rectangle.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0.0;
    double t1 = 1.0;
    // Each pair p, q is one edge: t = q/p is where the line crosses it, entering when p < 0 and
    // leaving when p > 0; p = 0 means the line runs parallel to that edge and lies wholly outside
    // it when q < 0.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(x1 - clip.left), static_cast<double>(clip.right - x1),
                         static_cast<double>(y1 - clip.top), static_cast<double>(clip.bottom - y1)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            // Entering after leaving means the line misses the rectangle.
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    // The start is saved because x1 and y1 are overwritten before the far end is computed.
    // Example: (0,0)-(100,0) in a clip of 10..50 by -5..5 gives t0 = 0.1 and t1 = 0.5, so the line
    // becomes (10,0)-(50,0).
    const int ox = x1;
    const int oy = y1;
    x1 = static_cast<int>(std::lround(ox + t0 * dx));
    y1 = static_cast<int>(std::lround(oy + t0 * dy));
    x2 = static_cast<int>(std::lround(ox + t1 * dx));
    y2 = static_cast<int>(std::lround(oy + t1 * dy));
    return true;
}

std::vector<DrawRecord> Drawing::LastPaint() const {
    // Copies the records from the index set by the latest BeginPaint, an index that Toggle keeps
    // accurate.
    return std::vector<DrawRecord>(records_.begin() + static_cast<long>(lastPaintStart_),
                                   records_.end());
}

void Drawing::Clear() {
    records_.clear();
    lastPaintStart_ = 0;
}

void Drawing::BeginPaint(const Rect& update) {
    // A record goes only when its box lies wholly inside the update; a record only partly covered
    // stays, since the paint redraws only what lies inside the update.
    std::erase_if(records_, [&](const DrawRecord& r) {
        Rect box = Rect::FromCorners(r.x1, r.y1, r.x2, r.y2);
        // A shape cut by its clip shows only the part inside the clip: when that part lies in
        // the update it is drawn again, so repeated partial paints do not pile up copies.
        if (r.kind != DrawKind::Line && !r.clip.Empty()) {
            const Rect shown{std::max(box.left, r.clip.left), std::max(box.top, r.clip.top),
                             std::min(box.right, r.clip.right),
                             std::min(box.bottom, r.clip.bottom)};
            if (shown.right >= shown.left && shown.bottom >= shown.top) box = shown;
        }
        return box.left >= update.left && box.right <= update.right && box.top >= update.top &&
               box.bottom <= update.bottom;
    });
    // Records added from here on belong to this paint.
    lastPaintStart_ = records_.size();
    lastUpdate_ = update;
    ++paints_;
}

void Drawing::Toggle(const DrawRecord& r) {
    auto it = std::find(records_.begin(), records_.end(), r);
    if (it == records_.end()) {
        records_.push_back(r);
        return;
    }
    const auto pos = static_cast<std::size_t>(it - records_.begin());
    records_.erase(it);
    // Removing a record before the mark shifts the later records down, so the mark moves down with
    // them.
    if (pos < lastPaintStart_) --lastPaintStart_;
}

// Without an extra clip the surface's own clip applies; with one, the overlap of both, which may
// have its right below its left, and then Line, Frame, DropButton and Picture record nothing.
Rect PaintSurface::Effective(const std::optional<Rect>& clip) const {
    if (!clip) return clip_;
    return Rect{std::max(clip_.left, clip->left), std::max(clip_.top, clip->top),
                std::min(clip_.right, clip->right), std::min(clip_.bottom, clip->bottom)};
}

bool PaintSurface::LineRecord(DrawRecord r, const Rect& clip, bool toggle) {
    if (!ClipLine(r.x1, r.y1, r.x2, r.y2, clip)) return false;
    // The clip is stored with the cut line, so a toggle matches only a record drawn under the same
    // clip.
    r.clip = clip;
    if (toggle)
        drawing_->Toggle(r);
    else
        drawing_->Add(r);
    return true;
}

namespace {
DrawRecord LineBetween(int x1, int y1, int x2, int y2, int penWidth) {
    DrawRecord r;
    r.kind = DrawKind::Line;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.penWidth = penWidth;
    return r;
}
}  // namespace

bool PaintSurface::Line(int x1, int y1, int x2, int y2, Color color, int penWidth,
                        std::optional<Rect> clip) {
    DrawRecord r = LineBetween(x1, y1, x2, y2, penWidth);
    r.color = color;
    return LineRecord(r, Effective(clip), false);
}

bool PaintSurface::InvertLine(int x1, int y1, int x2, int y2, int penWidth,
                              std::optional<Rect> clip) {
    DrawRecord r = LineBetween(x1, y1, x2, y2, penWidth);
    // Inverted lines toggle: the same line drawn twice leaves no record.
    r.invert = true;
    return LineRecord(r, Effective(clip), true);
}

namespace {

// Whether any edge of the frame touches the closed clip rectangle.
bool FrameTouches(const Rect& f, const Rect& clip) {
    const int edges[4][4] = {{f.left, f.top, f.right, f.top},
                             {f.right, f.top, f.right, f.bottom},
                             {f.left, f.bottom, f.right, f.bottom},
                             {f.left, f.top, f.left, f.bottom}};
    for (const auto& e : edges) {
        // Works on copies, because ClipLine rewrites its arguments.
        int a = e[0], b = e[1], c = e[2], d = e[3];
        if (ClipLine(a, b, c, d, clip)) return true;
    }
    return false;
}

bool AreaTouches(const Rect& f, const Rect& clip) {
    // The rectangles are closed, so sharing only an edge counts as touching; a clip whose right
    // lies below its left, or whose bottom lies above its top, touches nothing.
    return f.left <= clip.right && f.right >= clip.left && f.top <= clip.bottom &&
           f.bottom >= clip.top && clip.right >= clip.left && clip.bottom >= clip.top;
}

}  // namespace

bool PaintSurface::Frame(int x1, int y1, int x2, int y2, Color color, std::optional<Rect> clip) {
    const Rect c = Effective(clip);
    const Rect f = Rect::FromCorners(x1, y1, x2, y2);
    // Only the outline counts: a frame from (0,0) to (100,100) with a clip of (10,10)-(20,20)
    // lying inside it records nothing.
    if (!FrameTouches(f, c)) return false;
    DrawRecord r;
    r.kind = DrawKind::Frame;
    r.x1 = f.left;
    r.y1 = f.top;
    r.x2 = f.right;
    r.y2 = f.bottom;
    r.color = color;
    // The frame keeps its full corners, and the clip is stored with it so the view can cut it.
    r.clip = c;
    drawing_->Add(r);
    return true;
}

bool PaintSurface::Fill(int x1, int y1, int x2, int y2, Color color, std::optional<Rect> clip) {
    const Rect c = Effective(clip);
    // A fill is stored already cut to its clip.
    const Rect f = Rect::FromCorners(x1, y1, x2, y2).Intersect(c);
    if (f.Empty()) return false;
    DrawRecord r;
    r.kind = DrawKind::Fill;
    r.x1 = f.left;
    r.y1 = f.top;
    r.x2 = f.right;
    r.y2 = f.bottom;
    r.color = color;
    r.clip = c;
    drawing_->Add(r);
    return true;
}

bool PaintSurface::DropButton(int x1, int y1, int x2, int y2, std::optional<Rect> clip) {
    const Rect c = Effective(clip);
    const Rect f = Rect::FromCorners(x1, y1, x2, y2);
    if (f.Empty() || !AreaTouches(f, c)) return false;
    DrawRecord r;
    r.kind = DrawKind::DropButton;
    r.x1 = f.left;
    r.y1 = f.top;
    r.x2 = f.right;
    r.y2 = f.bottom;
    // Drop buttons always take the button-face colour.
    r.color = colors::kButtonFace;
    r.clip = c;
    drawing_->Add(r);
    return true;
}

bool PaintSurface::Picture(int number, int x, int y, int width, int height,
                           std::optional<Rect> clip) {
    const Rect c = Effective(clip);
    // Negative sizes count as 0, so the far corner then equals the place.
    const Rect f = Rect::FromSize(x, y, std::max(width, 0), std::max(height, 0));
    if (!AreaTouches(f, c)) return false;
    DrawRecord r;
    r.kind = DrawKind::Picture;
    r.picture = number;
    r.x1 = f.left;
    r.y1 = f.top;
    r.x2 = f.right;
    r.y2 = f.bottom;
    r.clip = c;
    drawing_->Add(r);
    return true;
}

}  // namespace qv::ui

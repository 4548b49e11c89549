#pragma once
// Rectangles in twips. Right and bottom are the first coordinate outside a filled area; for
// clipping of lines the rectangle counts as closed (a line on the right edge is kept).
#include <algorithm>

namespace qv::ui {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect FromSize(int l, int t, int w, int h) { return Rect{l, t, l + w, t + h}; }
    // The rectangle spanned by two corners given in any order.
    static Rect FromCorners(int x1, int y1, int x2, int y2) {
        return Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool ContainsRect(const Rect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    Rect Intersect(const Rect& r) const {
        Rect out{std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                 std::min(bottom, r.bottom)};
        if (out.Empty()) return Rect{};
        return out;
    }
    Rect Union(const Rect& r) const {
        if (Empty()) return r;
        if (r.Empty()) return *this;
        return Rect{std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                    std::max(bottom, r.bottom)};
    }
    Rect Offset(int dx, int dy) const { return Rect{left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace qv::ui

#include "layout/TotalsSeparators.h"

#include <algorithm>

namespace qv::layout {

std::vector<long> TotalsSeparatorXs(const std::vector<ShownColumn>& columns, long gridLeft,
                                    long gridWidth, long px) {
    std::vector<long> xs;
    const ShownColumn* last = nullptr;
    for (const ShownColumn& c : columns) {
        if (c.width <= 0 || c.pos >= gridWidth) continue;
        xs.push_back((gridLeft + c.pos) / px - 1);
        last = &c;
    }
    if (last) {
        const long x = (gridLeft + last->pos + last->width - px) / px;
        if (x < (gridLeft + gridWidth) / px) xs.push_back(x);
    }
    return xs;
}

bool ClipVerticalLine(long x, long& y1, long& y2, const shell::HostRect& clip) {
    if (x < clip.left || x > clip.right) return false;
    const long top = std::min(y1, y2);
    const long bottom = std::max(y1, y2);
    if (bottom < clip.top || top > clip.bottom) return false;
    y1 = std::max(top, clip.top);
    y2 = std::min(bottom, clip.bottom);
    return true;
}

}  // namespace qv::layout

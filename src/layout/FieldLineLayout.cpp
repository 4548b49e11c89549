#include "layout/FieldLineLayout.h"

#include <algorithm>

namespace qv::layout {

int LayFieldLines(const std::vector<FieldSlot>& slots, const FieldLineFrame& frame,
                  std::vector<FieldSpot>& spots) {
    spots.resize(std::max(spots.size(), slots.size()));
    long top = frame.firstTop;
    int places = 1;
    for (int line = 1; line <= 4; ++line) {
        const bool used = std::any_of(slots.begin(), slots.end(), [line](const FieldSlot& s) {
            return s.visible && s.line == line;
        });
        if (line > 1) {
            if (!used) continue;
            top += frame.lineStep;
            ++places;
        }
        long right = frame.rightEdge;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!slots[i].visible || slots[i].line != line) continue;
            spots[i].top = top;
            spots[i].left = right - slots[i].width - frame.gap;
            right = spots[i].left;
        }
    }
    // The grid starts below the last line that took a place; two lines at least.
    return std::max(places, 2);
}

}  // namespace qv::layout

#include "layout/GridScrollBars.h"

namespace qv::layout {

GridScrollBars ScrollBarsOf(const GridScrollFacts& g) {
    GridScrollBars out;
    const long s = g.sumOfColWidth;
    const long wideLimit = g.width - 2 * g.px;
    const long tallLimit = g.height - 2 * g.py;
    if (g.rows <= 2) {
        out.vertical = false;
        out.horizontal = s >= wideLimit;
    } else if (!g.firstDataRowVisible || !g.lastRowVisible) {
        out.vertical = true;
        out.horizontal = s >= wideLimit - g.vScrollBarWidth;
    } else if (s >= wideLimit) {
        out.horizontal = true;
        out.vertical = g.lastRowBottom >= tallLimit - g.hScrollBarHeight;
    } else if (s < wideLimit - g.vScrollBarWidth) {
        out.horizontal = false;
        out.vertical = g.lastRowBottom >= tallLimit;
    } else {
        out.vertical = g.lastRowBottom >= tallLimit;
        out.horizontal = out.vertical;
    }
    if ((g.scrollBars & 1) == 0) out.horizontal = false;
    if ((g.scrollBars & 2) == 0) out.vertical = false;
    return out;
}

}  // namespace qv::layout

#include "layout/ColumnFit.h"

#include <cmath>

namespace qv::layout {

bool FitColumnWidths(std::vector<long>& widths, long gridWidth, long borderWidth) {
    long long sum = 0;
    for (std::size_t c = 1; c < widths.size(); ++c) sum += widths[c];
    if (sum == 0) sum = gridWidth;
    if (sum <= 0 || sum >= gridWidth - borderWidth) return false;
    for (long& w : widths)
        w = std::lround(static_cast<double>(w) * static_cast<double>(gridWidth) /
                        static_cast<double>(sum));
    return true;
}

}  // namespace qv::layout

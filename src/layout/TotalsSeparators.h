#pragma once
// The separators of the totals strip under the grid: one vertical line at the left edge of
// every shown column, and one closing the last of them, in pixels of the window.
#include <vector>

#include "shell/HostTypes.h"

namespace qv::layout {

struct ShownColumn {
    long pos = 0;  // twips from the grid's left edge
    long width = 0;
};

// columns: the grid's columns from its first shown (scrollable) column rightwards.
// Returns the x of each separator in pixels.
std::vector<long> TotalsSeparatorXs(const std::vector<ShownColumn>& columns, long gridLeft,
                                    long gridWidth, long px);

// Cuts a vertical line (pixels) to a closed clip rectangle; false when nothing of it is left.
bool ClipVerticalLine(long x, long& y1, long& y2, const shell::HostRect& clip);

}  // namespace qv::layout

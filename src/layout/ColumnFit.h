#pragma once
// Stretching the grid's columns to the grid's width when together they are narrower.
#include <vector>

namespace qv::layout {

// widths: every grid column, index 0 the fixed column. When the columns from 1 on add up to
// less than gridWidth - borderWidth, every width is scaled by gridWidth / sum (whole twips,
// halves away from zero); returns whether anything changed. A sum of 0 counts as the grid's
// width (nothing to stretch).
bool FitColumnWidths(std::vector<long>& widths, long gridWidth, long borderWidth);

}  // namespace qv::layout

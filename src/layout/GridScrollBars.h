#pragma once
// Whether the bill grid shows its scroll bars, judged from its columns and rows as the layout
// sees them (the grid's own bars are not asked, so that editor placement and drawing agree
// with the sums the layout works with).

namespace qv::layout {

struct GridScrollFacts {
    long sumOfColWidth = 0;  // every column, column 0 included (twips)
    long width = 0;          // the grid control
    long height = 0;
    long lastRowBottom = 0;  // position plus height of the last row
    int rows = 0;
    bool firstDataRowVisible = true;
    bool lastRowVisible = true;
    long hScrollBarHeight = 0;  // host metrics (twips)
    long vScrollBarWidth = 0;
    long px = 15;
    long py = 15;
    int scrollBars = 3;  // the grid's setting: 0 none, 1 horizontal, 2 vertical, 3 both
};

struct GridScrollBars {
    bool horizontal = false;
    bool vertical = false;
};

GridScrollBars ScrollBarsOf(const GridScrollFacts& g);

}  // namespace qv::layout

// The layout's rules that need no window: scroll bars of the grid, the totals separators,
// field lines without a field on line 1.
#include <gtest/gtest.h>

#include "layout/FieldLineLayout.h"
#include "layout/GridScrollBars.h"
#include "layout/TotalsSeparators.h"

namespace qv::layout {
namespace {

TEST(GridScrollBarsRule, FollowsColumnsRowsAndTheGridsSetting) {
    // A grid 6000 x 3000 twips, scroll bars 255, 15 twips per pixel.
    const struct {
        const char* name;
        long sum;
        int rows;
        bool firstShown, lastShown;
        long lastBottom;
        int setting;
        bool horizontal, vertical;
    } cases[] = {
        {"one line, narrow", 5000, 2, true, true, 480, 3, false, false},
        {"one line, columns reach the border", 5970, 2, true, true, 480, 3, true, false},
        {"last line cut off", 5000, 30, true, false, 7200, 3, false, true},
        {"cut off and wide under the vertical bar", 5715, 30, true, false, 7200, 3, true, true},
        {"scrolled down", 5000, 10, false, true, 2400, 3, false, true},
        {"all shown, wide, rows reach the bar", 6000, 11, true, true, 2715, 3, true, true},
        {"all shown, wide, rows clear of the bar", 6000, 11, true, true, 2700, 3, true, false},
        {"all shown, narrow, rows reach the bottom", 5000, 12, true, true, 2970, 3, false, true},
        {"all shown, in between, rows short", 5800, 5, true, true, 1200, 3, false, false},
        {"all shown, in between, rows long", 5800, 12, true, true, 2970, 3, true, true},
        {"setting vertical only", 9000, 30, true, false, 7200, 2, false, true},
        {"setting none", 9000, 30, true, false, 7200, 0, false, false},
    };
    for (const auto& k : cases) {
        GridScrollFacts g;
        g.sumOfColWidth = k.sum;
        g.width = 6000;
        g.height = 3000;
        g.rows = k.rows;
        g.firstDataRowVisible = k.firstShown;
        g.lastRowVisible = k.lastShown;
        g.lastRowBottom = k.lastBottom;
        g.hScrollBarHeight = 255;
        g.vScrollBarWidth = 255;
        g.scrollBars = k.setting;
        const GridScrollBars bars = ScrollBarsOf(g);
        EXPECT_EQ(bars.horizontal, k.horizontal) << k.name;
        EXPECT_EQ(bars.vertical, k.vertical) << k.name;
    }
}

TEST(TotalsSeparatorsRule, OneAtEachShownColumnAndOneClosingTheLast) {
    // Grid at 150 twips, 3000 wide; columns from the first shown one rightwards.
    EXPECT_EQ(TotalsSeparatorXs({{0, 900}, {900, 0}, {900, 600}}, 150, 3000, 15),
              (std::vector<long>{9, 69, 109}));
    // The last column reaches past the grid: no closing line, columns beyond are skipped.
    EXPECT_EQ(TotalsSeparatorXs({{0, 1500}, {1500, 2000}, {3500, 800}}, 150, 3000, 15),
              (std::vector<long>{9, 109}));
    EXPECT_TRUE(TotalsSeparatorXs({}, 150, 3000, 15).empty());
}

TEST(TotalsSeparatorsRule, VerticalLinesAreCutToTheClip) {
    const shell::HostRect clip{10, 20, 30, 40};
    const struct {
        long x, y1, y2;
        bool drawn;
        long top, bottom;
    } cases[] = {{20, 0, 100, true, 20, 40}, {20, 25, 35, true, 25, 35}, {20, 35, 0, true, 20, 35},
                 {9, 0, 100, false, 0, 0},   {31, 0, 100, false, 0, 0},  {20, 41, 60, false, 0, 0},
                 {30, 40, 60, true, 40, 40}};
    for (const auto& k : cases) {
        long y1 = k.y1;
        long y2 = k.y2;
        ASSERT_EQ(ClipVerticalLine(k.x, y1, y2, clip), k.drawn) << k.x << " " << k.y1;
        if (!k.drawn) continue;
        EXPECT_EQ(y1, k.top);
        EXPECT_EQ(y2, k.bottom);
    }
}

TEST(FieldLinesRule, LinesBelowAnEmptyLineOneStillEndAboveTheGrid) {
    // Line 1 keeps its place; lines 2 and 3 take the next two: three places in all.
    std::vector<FieldSlot> slots(4);
    slots[1] = {true, 2, 900};
    slots[2] = {true, 3, 900};
    slots[3] = {false, 1, 900};
    std::vector<FieldSpot> spots;
    const FieldLineFrame frame{100, 510, 9000, 30};
    EXPECT_EQ(LayFieldLines(slots, frame, spots), 3);
    EXPECT_EQ(spots[1].top, 610);
    EXPECT_EQ(spots[2].top, 1120);
    EXPECT_EQ(spots[2].left, 9000 - 900 - 30);
}

}  // namespace
}  // namespace qv::layout

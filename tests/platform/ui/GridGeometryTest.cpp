// Grid geometry: positions, visibility and scroll bars from sizes, fixed parts and scrolling.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/ScreenMetrics.h"

namespace qv::ui {
namespace {

struct GeometryCase {
    std::string name;
    std::vector<int> widths;  // one per column
    int rows;                 // of the default height 240, one of them fixed
    int fixedCols;
    int scrollBars;
    int topRow;   // 0: leave
    int leftCol;  // 0: leave
    int scrollBarSize;
    // expected
    bool hBar;
    bool vBar;
    int clientWidth;
    int clientHeight;
    int topRowAfter;
    int leftColAfter;
    std::vector<int> colPos;
    std::vector<bool> colVisible;
    std::vector<int> rowPos;
    std::vector<bool> rowVisible;
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

// A flat grid with a one-pixel border: 3000 by 1200 twips inside it.
void Shape(FlexGrid& g, const GeometryCase& c) {
    g.SetAppearance(0);
    g.SetBorderStyle(1);
    g.Move(0, 0, 3030, 1230);
    g.SetCols(static_cast<int>(c.widths.size()));
    g.SetRows(c.rows);
    g.SetFixedCols(c.fixedCols);
    for (int i = 0; i < g.Cols(); ++i) g.SetColWidth(i, c.widths[static_cast<std::size_t>(i)]);
    g.SetScrollBars(c.scrollBars);
    if (c.topRow) g.SetTopRow(c.topRow);
    if (c.leftCol) g.SetLeftCol(c.leftCol);
}

class GridGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(GridGeometry, PositionsVisibilityAndScrollBars) {
    const GeometryCase& c = GetParam();
    ScreenMetrics m;
    m.hScrollBarHeight = c.scrollBarSize;
    m.vScrollBarWidth = c.scrollBarSize;
    ScopedScreen screen(m);
    FlexGrid g;
    Shape(g, c);

    EXPECT_EQ(g.HScrollBarShown(), c.hBar);
    EXPECT_EQ(g.VScrollBarShown(), c.vBar);
    EXPECT_EQ(g.ClientWidth(), c.clientWidth);
    EXPECT_EQ(g.ClientHeight(), c.clientHeight);
    EXPECT_EQ(g.TopRow(), c.topRowAfter);
    EXPECT_EQ(g.LeftCol(), c.leftColAfter);
    for (int i = 0; i < g.Cols(); ++i) {
        EXPECT_EQ(g.ColPos(i), c.colPos[static_cast<std::size_t>(i)]) << "ColPos(" << i << ")";
        EXPECT_EQ(g.ColIsVisible(i), c.colVisible[static_cast<std::size_t>(i)])
            << "ColIsVisible(" << i << ")";
    }
    for (int i = 0; i < g.Rows(); ++i) {
        EXPECT_EQ(g.RowPos(i), c.rowPos[static_cast<std::size_t>(i)]) << "RowPos(" << i << ")";
        EXPECT_EQ(g.RowIsVisible(i), c.rowVisible[static_cast<std::size_t>(i)])
            << "RowIsVisible(" << i << ")";
    }
}

// Column 0 is hidden (width 0) in every case, as the id column of a bill.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridGeometry,
    testing::Values(GeometryCase{.name = "everything_fits",
                                 .widths = {0, 600, 600, 600, 600},
                                 .rows = 4,
                                 .fixedCols = 1,
                                 .scrollBars = 3,
                                 .topRow = 0,
                                 .leftCol = 0,
                                 .scrollBarSize = 255,
                                 .hBar = false,
                                 .vBar = false,
                                 .clientWidth = 3000,
                                 .clientHeight = 1200,
                                 .topRowAfter = 1,
                                 .leftColAfter = 1,
                                 .colPos = {0, 0, 600, 1200, 1800},
                                 .colVisible = {false, true, true, true, true},
                                 .rowPos = {0, 240, 480, 720},
                                 .rowVisible = {true, true, true, true}},
                    GeometryCase{.name = "too_wide_horizontal_bar_only",
                                 .widths = {0, 1000, 1000, 1000, 1000},
                                 .rows = 3,
                                 .fixedCols = 1,
                                 .scrollBars = 3,
                                 .topRow = 0,
                                 .leftCol = 0,
                                 .scrollBarSize = 255,
                                 .hBar = true,
                                 .vBar = false,
                                 .clientWidth = 3000,
                                 .clientHeight = 945,
                                 .topRowAfter = 1,
                                 .leftColAfter = 1,
                                 .colPos = {0, 0, 1000, 2000, 3000},
                                 .colVisible = {false, true, true, true, false},
                                 .rowPos = {0, 240, 480},
                                 .rowVisible = {true, true, true}},
                    GeometryCase{.name = "horizontal_bar_makes_vertical_needed",
                                 .widths = {0, 1000, 1000, 1000, 1000},
                                 .rows = 4,
                                 .fixedCols = 1,
                                 .scrollBars = 3,
                                 .topRow = 0,
                                 .leftCol = 0,
                                 .scrollBarSize = 255,
                                 .hBar = true,
                                 .vBar = true,
                                 .clientWidth = 2745,
                                 .clientHeight = 945,
                                 .topRowAfter = 1,
                                 .leftColAfter = 1,
                                 .colPos = {0, 0, 1000, 2000, 3000},
                                 .colVisible = {false, true, true, true, false},
                                 .rowPos = {0, 240, 480, 720},
                                 .rowVisible = {true, true, true, true}},
                    GeometryCase{.name = "vertical_bar_makes_horizontal_needed",
                                 .widths = {0, 700, 700, 700, 700},
                                 .rows = 6,
                                 .fixedCols = 1,
                                 .scrollBars = 3,
                                 .topRow = 0,
                                 .leftCol = 0,
                                 .scrollBarSize = 255,
                                 .hBar = true,
                                 .vBar = true,
                                 .clientWidth = 2745,
                                 .clientHeight = 945,
                                 .topRowAfter = 1,
                                 .leftColAfter = 1,
                                 .colPos = {0, 0, 700, 1400, 2100},
                                 .colVisible = {false, true, true, true, true},
                                 .rowPos = {0, 240, 480, 720, 960, 1200},
                                 .rowVisible = {true, true, true, true, false, false}},
                    GeometryCase{
                        .name = "scrolled_columns_and_rows_report_positions_left_and_above",
                        .widths = {0, 1000, 1000, 1000, 1000},
                        .rows = 4,
                        .fixedCols = 1,
                        .scrollBars = 3,
                        .topRow = 2,
                        .leftCol = 3,
                        .scrollBarSize = 255,
                        .hBar = true,
                        .vBar = true,
                        .clientWidth = 2745,
                        .clientHeight = 945,
                        .topRowAfter = 2,
                        .leftColAfter = 3,
                        .colPos = {0, -2000, -1000, 0, 1000},
                        .colVisible = {false, false, false, true, true},
                        .rowPos = {0, 0, 240, 480},
                        .rowVisible = {true, false, true, true}},
                    GeometryCase{.name = "fixed_columns_stay_while_scrolled",
                                 .widths = {0, 800, 1000, 1000, 1000},
                                 .rows = 3,
                                 .fixedCols = 2,
                                 .scrollBars = 3,
                                 .topRow = 0,
                                 .leftCol = 3,
                                 .scrollBarSize = 255,
                                 .hBar = true,
                                 .vBar = false,
                                 .clientWidth = 3000,
                                 .clientHeight = 945,
                                 .topRowAfter = 1,
                                 .leftColAfter = 3,
                                 .colPos = {0, 0, -200, 800, 1800},
                                 .colVisible = {false, true, false, true, true},
                                 .rowPos = {0, 240, 480},
                                 .rowVisible = {true, true, true}},
                    GeometryCase{.name = "scrolling_past_the_last_page_is_clamped",
                                 .widths = {0, 1000, 1000, 1000, 1000},
                                 .rows = 4,
                                 .fixedCols = 1,
                                 .scrollBars = 3,
                                 .topRow = 3,
                                 .leftCol = 4,
                                 .scrollBarSize = 255,
                                 .hBar = true,
                                 .vBar = true,
                                 .clientWidth = 2745,
                                 .clientHeight = 945,
                                 .topRowAfter = 2,
                                 .leftColAfter = 3,
                                 .colPos = {0, -2000, -1000, 0, 1000},
                                 .colVisible = {false, false, false, true, true},
                                 .rowPos = {0, 0, 240, 480},
                                 .rowVisible = {true, false, true, true}},
                    GeometryCase{.name = "no_scroll_bars_setting_keeps_the_whole_client",
                                 .widths = {0, 1000, 1000, 1000, 1000},
                                 .rows = 6,
                                 .fixedCols = 1,
                                 .scrollBars = 0,
                                 .topRow = 0,
                                 .leftCol = 0,
                                 .scrollBarSize = 255,
                                 .hBar = false,
                                 .vBar = false,
                                 .clientWidth = 3000,
                                 .clientHeight = 1200,
                                 .topRowAfter = 1,
                                 .leftColAfter = 1,
                                 .colPos = {0, 0, 1000, 2000, 3000},
                                 .colVisible = {false, true, true, true, false},
                                 .rowPos = {0, 240, 480, 720, 960, 1200},
                                 .rowVisible = {true, true, true, true, true, false}},
                    GeometryCase{.name = "vertical_only_setting_never_shows_horizontal",
                                 .widths = {0, 1000, 1000, 1000, 1000},
                                 .rows = 6,
                                 .fixedCols = 1,
                                 .scrollBars = 2,
                                 .topRow = 0,
                                 .leftCol = 0,
                                 .scrollBarSize = 255,
                                 .hBar = false,
                                 .vBar = true,
                                 .clientWidth = 2745,
                                 .clientHeight = 1200,
                                 .topRowAfter = 1,
                                 .leftColAfter = 1,
                                 .colPos = {0, 0, 1000, 2000, 3000},
                                 .colVisible = {false, true, true, true, false},
                                 .rowPos = {0, 240, 480, 720, 960, 1200},
                                 .rowVisible = {true, true, true, true, true, false}},
                    GeometryCase{.name = "wider_screen_scroll_bars_change_the_client",
                                 .widths = {0, 700, 700, 700, 700},
                                 .rows = 6,
                                 .fixedCols = 1,
                                 .scrollBars = 3,
                                 .topRow = 0,
                                 .leftCol = 0,
                                 .scrollBarSize = 400,
                                 .hBar = true,
                                 .vBar = true,
                                 .clientWidth = 2600,
                                 .clientHeight = 800,
                                 .topRowAfter = 1,
                                 .leftColAfter = 1,
                                 .colPos = {0, 0, 700, 1400, 2100},
                                 .colVisible = {false, true, true, true, true},
                                 .rowPos = {0, 240, 480, 720, 960, 1200},
                                 .rowVisible = {true, true, true, true, false, false}}),
    [](const testing::TestParamInfo<GeometryCase>& info) { return info.param.name; });

TEST(GridGeometryEdges, HiddenRowsAndColumnsAreNeverVisible) {
    FlexGrid g;
    g.SetCols(4);
    g.SetRows(4);
    g.SetColWidth(2, 0);
    g.SetRowHeight(2, 0);
    EXPECT_FALSE(g.ColIsVisible(2));
    EXPECT_FALSE(g.RowIsVisible(2));
    // The next column starts where the hidden one starts.
    EXPECT_EQ(g.ColPos(3), g.ColPos(2));
    EXPECT_EQ(g.RowPos(3), g.RowPos(2));
}

TEST(GridGeometryEdges, RemovingRowsPullsTheScrollPositionBack) {
    FlexGrid g;
    g.SetAppearance(0);
    g.Move(0, 0, 3030, 1230);
    g.SetRows(30);
    g.SetTopRow(20);
    EXPECT_EQ(g.TopRow(), 20);
    g.SetRows(5);
    EXPECT_EQ(g.TopRow(), 1);  // everything fits again
    EXPECT_FALSE(g.VScrollBarShown());
}

TEST(GridGeometryEdges, HitTestingFollowsTheScrollPosition) {
    FlexGrid g;
    g.SetAppearance(0);
    g.Move(0, 0, 3030, 1230);
    g.SetCols(5);
    g.SetRows(10);
    for (int c = 0; c < 5; ++c) g.SetColWidth(c, 1000);
    g.SetLeftCol(2);
    g.SetTopRow(4);
    EXPECT_EQ(g.ColAt(500), 0);   // fixed column
    EXPECT_EQ(g.ColAt(1500), 2);  // first scrollable column shown
    EXPECT_EQ(g.RowAt(100), 0);
    EXPECT_EQ(g.RowAt(300), 4);
    EXPECT_EQ(g.RowAt(-1), -1);
    EXPECT_EQ(g.ColAt(g.ClientWidth()), -1);
}

}  // namespace
}  // namespace qv::ui

// Grid geometry: positions, visibility and scroll bars from sizes, fixed parts and scrolling.
#include <gtest/gtest.h>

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
    testing::Values(GeometryCase{"everything_fits",
                                 {0, 600, 600, 600, 600},
                                 4,
                                 1,
                                 3,
                                 0,
                                 0,
                                 255,
                                 false,
                                 false,
                                 3000,
                                 1200,
                                 1,
                                 1,
                                 {0, 0, 600, 1200, 1800},
                                 {false, true, true, true, true},
                                 {0, 240, 480, 720},
                                 {true, true, true, true}},
                    GeometryCase{"too_wide_horizontal_bar_only",
                                 {0, 1000, 1000, 1000, 1000},
                                 3,
                                 1,
                                 3,
                                 0,
                                 0,
                                 255,
                                 true,
                                 false,
                                 3000,
                                 945,
                                 1,
                                 1,
                                 {0, 0, 1000, 2000, 3000},
                                 {false, true, true, true, false},
                                 {0, 240, 480},
                                 {true, true, true}},
                    GeometryCase{"horizontal_bar_makes_vertical_needed",
                                 {0, 1000, 1000, 1000, 1000},
                                 4,
                                 1,
                                 3,
                                 0,
                                 0,
                                 255,
                                 true,
                                 true,
                                 2745,
                                 945,
                                 1,
                                 1,
                                 {0, 0, 1000, 2000, 3000},
                                 {false, true, true, true, false},
                                 {0, 240, 480, 720},
                                 {true, true, true, true}},
                    GeometryCase{"vertical_bar_makes_horizontal_needed",
                                 {0, 700, 700, 700, 700},
                                 6,
                                 1,
                                 3,
                                 0,
                                 0,
                                 255,
                                 true,
                                 true,
                                 2745,
                                 945,
                                 1,
                                 1,
                                 {0, 0, 700, 1400, 2100},
                                 {false, true, true, true, true},
                                 {0, 240, 480, 720, 960, 1200},
                                 {true, true, true, true, false, false}},
                    GeometryCase{"scrolled_columns_and_rows_report_positions_left_and_above",
                                 {0, 1000, 1000, 1000, 1000},
                                 4,
                                 1,
                                 3,
                                 2,
                                 3,
                                 255,
                                 true,
                                 true,
                                 2745,
                                 945,
                                 2,
                                 3,
                                 {0, -2000, -1000, 0, 1000},
                                 {false, false, false, true, true},
                                 {0, 0, 240, 480},
                                 {true, false, true, true}},
                    GeometryCase{"fixed_columns_stay_while_scrolled",
                                 {0, 800, 1000, 1000, 1000},
                                 3,
                                 2,
                                 3,
                                 0,
                                 3,
                                 255,
                                 true,
                                 false,
                                 3000,
                                 945,
                                 1,
                                 3,
                                 {0, 0, -200, 800, 1800},
                                 {false, true, false, true, true},
                                 {0, 240, 480},
                                 {true, true, true}},
                    GeometryCase{"scrolling_past_the_last_page_is_clamped",
                                 {0, 1000, 1000, 1000, 1000},
                                 4,
                                 1,
                                 3,
                                 3,
                                 4,
                                 255,
                                 true,
                                 true,
                                 2745,
                                 945,
                                 2,
                                 3,
                                 {0, -2000, -1000, 0, 1000},
                                 {false, false, false, true, true},
                                 {0, 0, 240, 480},
                                 {true, false, true, true}},
                    GeometryCase{"no_scroll_bars_setting_keeps_the_whole_client",
                                 {0, 1000, 1000, 1000, 1000},
                                 6,
                                 1,
                                 0,
                                 0,
                                 0,
                                 255,
                                 false,
                                 false,
                                 3000,
                                 1200,
                                 1,
                                 1,
                                 {0, 0, 1000, 2000, 3000},
                                 {false, true, true, true, false},
                                 {0, 240, 480, 720, 960, 1200},
                                 {true, true, true, true, true, false}},
                    GeometryCase{"vertical_only_setting_never_shows_horizontal",
                                 {0, 1000, 1000, 1000, 1000},
                                 6,
                                 1,
                                 2,
                                 0,
                                 0,
                                 255,
                                 false,
                                 true,
                                 2745,
                                 1200,
                                 1,
                                 1,
                                 {0, 0, 1000, 2000, 3000},
                                 {false, true, true, true, false},
                                 {0, 240, 480, 720, 960, 1200},
                                 {true, true, true, true, true, false}},
                    GeometryCase{"wider_screen_scroll_bars_change_the_client",
                                 {0, 700, 700, 700, 700},
                                 6,
                                 1,
                                 3,
                                 0,
                                 0,
                                 400,
                                 true,
                                 true,
                                 2600,
                                 800,
                                 1,
                                 1,
                                 {0, 0, 700, 1400, 2100},
                                 {false, true, true, true, true},
                                 {0, 240, 480, 720, 960, 1200},
                                 {true, true, true, true, false, false}}),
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

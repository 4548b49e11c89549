// Grid geometry: positions, visibility and scroll bars from sizes, fixed parts and scrolling.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <algorithm>
#include <cstdint>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScreenMetrics.h"

namespace qv::ui {
namespace {

// Every field up to scrollBarSize is input to Shape or to the fake screen; the rest is what the
// grid must report afterwards.
struct GeometryCase {
    std::string name;
    std::vector<int> widths;  // one per column
    int rows;                 // of the default height 240, one of them fixed
    int fixedCols;
    // The cases use 0 for no bars, 2 for vertical only and 3 for both.
    int scrollBars;
    int topRow;   // 0: leave
    int leftCol;  // 0: leave
    // Thickness in twips for both bars; each bar that is shown takes it from the client, e.g. 3000
    // - 255 = 2745.
    int scrollBarSize;
    // expected
    bool hBar;
    bool vBar;
    int clientWidth;
    int clientHeight;
    int topRowAfter;
    int leftColAfter;
    // Positions are relative to the client's left edge, so columns scrolled out to the left come
    // out negative.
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
    // Zero skips the setter; the expectations show both values starting at 1.
    if (c.topRow) g.SetTopRow(c.topRow);
    if (c.leftCol) g.SetLeftCol(c.leftCol);
}

class GridGeometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(GridGeometry, PositionsVisibilityAndScrollBars) {
    const GeometryCase& c = GetParam();
    // The metrics stay in force while screen lives, and the grid is made inside that scope so its
    // bars take their size from scrollBarSize.
    ScreenMetrics m;
    m.hScrollBarHeight = c.scrollBarSize;
    m.vScrollBarWidth = c.scrollBarSize;
    ScopedScreen screen(m);
    FlexGrid g;
    Shape(g, c);

    // Each bar can force the other. With four 1000 columns, 4000 > 3000 brings the horizontal bar;
    // the height then drops to 1200 - 255 = 945 < 960 for four rows, so the vertical bar is needed
    // too. With six rows, 1440 > 1200 brings the vertical bar, and 2745 < 2800 for four 700
    // columns then needs the horizontal one.
    EXPECT_EQ(g.HScrollBarShown(), c.hBar);
    EXPECT_EQ(g.VScrollBarShown(), c.vBar);
    // With 400-twip bars the client shrinks to 3000 - 400 = 2600 by 1200 - 400 = 800.
    EXPECT_EQ(g.ClientWidth(), c.clientWidth);
    EXPECT_EQ(g.ClientHeight(), c.clientHeight);
    // Requests past the last page are clamped. With a height of 945, 705 twips remain below the
    // fixed row: rows 3 and 2 fit in 480, but adding row 1 makes 720, so the top row can be at
    // most 2. With a width of 2745, columns 4 and 3 fit in 2000, but adding column 2 makes 3000,
    // so the left column can be at most 3.
    EXPECT_EQ(g.TopRow(), c.topRowAfter);
    EXPECT_EQ(g.LeftCol(), c.leftColAfter);
    for (int i = 0; i < g.Cols(); ++i) {
        // Fixed column 1 covers 0..800. With left column 3, column 3 starts at 800, and column 2,
        // 1000 wide, sits at -200 behind the fixed part.
        EXPECT_EQ(g.ColPos(i), c.colPos[static_cast<std::size_t>(i)]) << "ColPos(" << i << ")";
        EXPECT_EQ(g.ColIsVisible(i), c.colVisible[static_cast<std::size_t>(i)])
            << "ColIsVisible(" << i << ")";
    }
    for (int i = 0; i < g.Rows(); ++i) {
        EXPECT_EQ(g.RowPos(i), c.rowPos[static_cast<std::size_t>(i)]) << "RowPos(" << i << ")";
        // A row counts as visible when it starts inside the client height. In the vertical-bar
        // case, row 3 at 720 counts although it is cut off at 945, while row 4 at 960 does not.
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

// A width or height of 0 hides the column or row, and a hidden one is never reported visible.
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
    // The same holds for rows: the next row starts where the hidden one does.
    EXPECT_EQ(g.RowPos(3), g.RowPos(2));
}

TEST(GridGeometryEdges, RemovingRowsPullsTheScrollPositionBack) {
    FlexGrid g;
    g.SetAppearance(0);
    g.Move(0, 0, 3030, 1230);
    g.SetRows(30);
    g.SetTopRow(20);
    EXPECT_EQ(g.TopRow(), 20);
    // Five rows leave top row 20 past the end, so the grid pulls it back to the first scrollable
    // row.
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
    // Fixed column 0 covers 0..1000. Left column 2 then fills 1000..2000, and row 4 comes right
    // after fixed row 0 at 240.
    EXPECT_EQ(g.ColAt(500), 0);   // fixed column
    EXPECT_EQ(g.ColAt(1500), 2);  // first scrollable column shown
    EXPECT_EQ(g.RowAt(100), 0);
    EXPECT_EQ(g.RowAt(300), 4);
    EXPECT_EQ(g.RowAt(-1), -1);
    // An x equal to the client width is just past the right edge, so it hits no column.
    EXPECT_EQ(g.ColAt(g.ClientWidth()), -1);
}

// Rows of other heights (hidden, tall) beside rows of the default one. The grid keeps running
// sums of the heights; the expectations below walk the rows one by one from RowHeight alone.
class GridRowSums : public testing::Test {
  protected:
    void SetUp() override {
        g.SetAppearance(0);
        g.Move(0, 0, 3030, 2430);  // 3000 x 2400 inside the border
        g.SetCols(3);
        g.SetRows(120);
    }

    // Adds the heights of rows from up to, but not including, to; it gives the reference for the
    // grid's own running sums.
    long Sum(int from, int to) const {
        long s = 0;
        for (int r = from; r < to; ++r) s += g.RowHeight(r);
        return s;
    }
    // Fixed rows stack from 0. Scrollable rows are measured from the bottom of the fixed block at
    // TopRow, so rows above TopRow come out negative: with one fixed row of 240 and TopRow 5, row
    // 3 sits at 240 minus the heights of rows 3 and 4.
    int ExpectedRowPos(int row) const {
        if (row < g.FixedRows()) return static_cast<int>(Sum(0, row));
        const long fixed = Sum(0, g.FixedRows());
        return static_cast<int>(row >= g.TopRow() ? fixed + Sum(g.TopRow(), row)
                                                  : fixed - Sum(row, g.TopRow()));
    }
    // Walks up from the last row, adding heights until the total passes the room below the fixed
    // rows; the row after that one is the highest top that still fills the page. For example, 2160
    // of room and 240-high rows give Rows - 9. The min keeps the answer on the last row when that
    // row alone is taller than the room, and when everything fits the answer is FixedRows.
    int ExpectedMaxTopRow() const {
        const long avail = g.ClientHeight() - Sum(0, g.FixedRows());
        long acc = 0;
        for (int r = g.Rows() - 1; r >= g.FixedRows(); --r) {
            acc += g.RowHeight(r);
            if (acc > avail) return std::min(r + 1, g.Rows() - 1);
        }
        return g.FixedRows();
    }
    // Mirrors hit testing: fixed rows from y 0, then rows from TopRow. A zero-height row never
    // matches, since y < pos + 0 would already have matched the row before it; a y past the last
    // row gives -1.
    int ExpectedRowAt(int y) const {
        int pos = 0;
        for (int r = 0; r < g.FixedRows(); ++r) {
            if (y < pos + g.RowHeight(r)) return r;
            pos += g.RowHeight(r);
        }
        for (int r = g.TopRow(); r < g.Rows(); ++r) {
            if (y < pos + g.RowHeight(r)) return r;
            pos += g.RowHeight(r);
        }
        return -1;
    }
    // A row above the current top becomes the top itself. Otherwise the top moves down until rows
    // top..row fit in the room, but never past row, so a row taller than the room ends up as the
    // top.
    int ExpectedTopToShow(int row) const {
        int top = g.TopRow();
        if (row < top) return row;
        const long avail = g.ClientHeight() - Sum(0, g.FixedRows());
        while (Sum(top, row + 1) > avail && top < row) ++top;
        return top;
    }
    // Steps from row in the given direction to the next row of nonzero height, staying out of the
    // fixed rows; if there is none, the row stays where it is.
    int ExpectedNextShown(int row, int step) const {
        for (int r = row + step; r >= g.FixedRows() && r < g.Rows(); r += step)
            if (g.RowHeight(r) > 0) return r;
        return row;
    }

    // Each ASSERT stops this check at the first mismatch, and the caller then returns, so one
    // broken sum does not flood the log.
    void ExpectGeometry(const std::string& after) {
        SCOPED_TRACE(after);
        ASSERT_EQ(g.ContentHeight(), Sum(0, g.Rows()));
        // TopRow must never lie past the last full page, and it may equal FixedRows when
        // everything fits.
        EXPECT_LE(g.TopRow(), std::max(g.FixedRows(), ExpectedMaxTopRow()));
        for (int r = 0; r < g.Rows(); ++r) {
            ASSERT_EQ(g.RowPos(r), ExpectedRowPos(r)) << "RowPos(" << r << ")";
            // A row is visible only when it has a height, is fixed or at or after TopRow, and
            // starts above the client's bottom.
            const bool shown = g.RowHeight(r) > 0 && (r < g.FixedRows() || r >= g.TopRow()) &&
                               g.RowPos(r) < g.ClientHeight();
            ASSERT_EQ(g.RowIsVisible(r), shown) << "RowIsVisible(" << r << ")";
        }
        // Probes every 70 twips, which lands at varying offsets within 240-high rows.
        for (int y = 0; y < g.ClientHeight(); y += 70)
            ASSERT_EQ(g.RowAt(y), ExpectedRowAt(y)) << "RowAt(" << y << ")";
    }

    // A fixed sequence of pseudo-random numbers below n.
    int Next(int n) {
        // A 64-bit linear congruential step; unsigned arithmetic wraps modulo 2^64, so seed 10
        // yields the same operations on every run.
        seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Takes the high bits, since the low bits of this kind of generator repeat with short
        // periods.
        return static_cast<int>((seed_ >> 33) % static_cast<std::uint64_t>(n));
    }

    FlexGrid g;
    std::uint64_t seed_ = 10;
};

TEST_F(GridRowSums, EveryChangeOfRowsKeepsPositionsScrollingAndHitTesting) {
    // The value 0 appears twice, so two of the seven picks hide a row and hidden rows come up
    // often.
    const int heights[] = {0, 0, 240, -1, 700, 1500, 60};
    ExpectGeometry("start");
    for (int step = 0; step < 400; ++step) {
        // Ops 0..2 share one height change, making it the most frequent of the ten.
        const int op = Next(10);
        // The target row is drawn only from the scrollable rows, so fixed rows are never picked.
        const int row = g.FixedRows() + Next(g.Rows() - g.FixedRows());
        std::string what = "step " + std::to_string(step) + " op " + std::to_string(op);
        switch (op) {
            case 0:
            case 1:
            case 2:
                g.SetRowHeight(row, heights[Next(7)]);
                break;
            case 3:
                // Next(2) chooses between inserting at row and appending with -1.
                g.AddItem("x", Next(2) ? row : -1);
                break;
            case 4:
                // Removes only while more than 20 rows remain, so the grid cannot be emptied.
                if (g.Rows() > 20) g.RemoveItem(row);
                break;
            case 5:
                // Changes the row count by -20..+20, never going below 2.
                g.SetRows(std::max(2, g.Rows() + Next(41) - 20));
                break;
            case 6: {
                const int top = g.FixedRows() + Next(g.Rows() - g.FixedRows());
                g.SetTopRow(top);
                // The requested top must come back clamped between the fixed rows and the last
                // full page.
                EXPECT_EQ(g.TopRow(), std::clamp(top, g.FixedRows(),
                                                 std::max(g.FixedRows(), ExpectedMaxTopRow())))
                    << what;
                break;
            }
            case 7: {
                // Computed before ShowCell, because it reads the TopRow from before the move.
                const int expected = std::clamp(ExpectedTopToShow(row), g.FixedRows(),
                                                std::max(g.FixedRows(), ExpectedMaxTopRow()));
                g.ShowCell(row, 1);
                EXPECT_EQ(g.TopRow(), expected) << what;
                break;
            }
            case 8: {
                g.SetRow(row);
                const bool down = Next(2) != 0;
                const int expected = ExpectedNextShown(row, down ? 1 : -1);
                // Runs the grid's own key handling directly, with no modifier keys.
                g.DefaultKeyDown(down ? keys::kDown : keys::kUp, 0);
                EXPECT_EQ(g.Row(), expected) << what;
                break;
            }
            case 9:
                // Only one op-9 step in eight makes the row -1 call, so it stays rare.
                if (Next(8) == 0) g.SetRowHeight(-1, Next(2) ? 300 : -1);
                break;
        }
        ExpectGeometry(what);
        if (HasFatalFailure()) return;
    }
}

TEST_F(GridRowSums, CtrlEndAndCtrlHomeSkipHiddenRowsAtEitherEnd) {
    // Rows 1..3 and 116..119 are hidden, so rows 4 and 115 are the first and last shown.
    for (int r : {1, 2, 3, 116, 117, 118, 119}) g.SetRowHeight(r, 0);
    g.SetRowHeight(115, 900);
    g.SetRow(50);
    g.DefaultKeyDown(keys::kEnd, kCtrlMask);
    EXPECT_EQ(g.Row(), 115);
    EXPECT_TRUE(g.RowIsVisible(115));
    // Wholly shown, with as many rows above it as fit.
    const int bottom = g.RowPos(115) + g.RowHeight(115);
    EXPECT_LE(bottom, g.ClientHeight());
    // The top is as high as it can go: adding the row above it would push row 115's bottom past
    // the client.
    EXPECT_GT(bottom + g.RowHeight(g.TopRow() - 1), g.ClientHeight());
    g.DefaultKeyDown(keys::kHome, kCtrlMask);
    EXPECT_EQ(g.Row(), 4);
    // Ctrl+Home skips the hidden rows 1..3 and scrolls row 4 to the top.
    EXPECT_EQ(g.TopRow(), 4);
}

// Sorting by column 1 must carry heights with the rows: "a", from row 4, keeps 800, and "d", from
// row 1, keeps 400.
TEST_F(GridRowSums, SortingTakesEachRowsHeightAlong) {
    g.SetRows(6);
    const char* texts[] = {"", "d", "b", "e", "a", "c"};
    const int tall[] = {0, 400, 0, 0, 800, 0};  // 0: the default height
    for (int r = 1; r < 6; ++r) {
        g.SetTextMatrix(r, 1, texts[r]);
        if (tall[r]) g.SetRowHeight(r, tall[r]);
    }
    g.SetRow(1);
    g.SetCol(1);
    g.SetRowSel(5);
    g.SetSort(flex::kSortStringAscending);
    const std::string sorted[] = {"", "a", "b", "c", "d", "e"};
    const int height[] = {240, 800, 240, 240, 400, 240};
    for (int r = 1; r < 6; ++r) {
        EXPECT_EQ(g.TextMatrix(r, 1), sorted[r]);
        EXPECT_EQ(g.RowHeight(r), height[r]) << sorted[r];
    }
    // Row 5 starts after fixed row 0 and the sorted heights of rows 1..4.
    EXPECT_EQ(g.RowPos(5), 240 + 800 + 240 + 240 + 400);
}

}  // namespace
}  // namespace qv::ui

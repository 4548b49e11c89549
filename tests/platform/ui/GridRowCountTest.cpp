// Rows the grid gains start empty, whatever rows it dropped before.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/FlexGrid.h"

namespace qv::ui {
namespace {

// Fills every cell of rows [from, to) with text and both colours.
void Fill(FlexGrid& g, int from, int to) {
    for (int r = from; r < to; ++r)
        for (int c = 0; c < g.Cols(); ++c) {
            g.SetTextMatrix(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
            g.SetCellForeColorAt(r, c, colors::kRed);
            g.SetCellBackColorAt(r, c, Rgb(1, 2, 3));
        }
}

void ExpectEmpty(const FlexGrid& g, int from, int to) {
    for (int r = from; r < to; ++r)
        for (int c = 0; c < g.Cols(); ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + " col " + std::to_string(c));
            EXPECT_EQ(g.TextMatrix(r, c), "");
            EXPECT_EQ(g.CellForeColorAt(r, c), Color{0});
            EXPECT_EQ(g.CellBackColorAt(r, c), Color{0});
        }
}

TEST(GridRowCount, RowsGainedAfterRowsWereDroppedStartEmpty) {
    const struct {
        const char* name;
        int colsBetween;  // the column count set while the rows are dropped
        int grownTo;
    } cases[] = {
        {.name = "as many rows again", .colsBetween = 4, .grownTo = 6},
        {.name = "more rows than were dropped", .colsBetween = 4, .grownTo = 9},
        {.name = "more columns meanwhile", .colsBetween = 6, .grownTo = 6},
        {.name = "fewer columns meanwhile", .colsBetween = 2, .grownTo = 6},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FlexGrid g;
        g.SetCols(4);
        g.SetRows(6);
        Fill(g, 0, 6);
        g.SetRows(2);
        g.SetCols(k.colsBetween);
        g.SetRows(k.grownTo);
        ASSERT_EQ(g.Rows(), k.grownTo);
        ExpectEmpty(g, 2, k.grownTo);
        // The rows kept keep their cells.
        EXPECT_EQ(g.TextMatrix(1, 1), "r1c1");
        EXPECT_EQ(g.CellForeColorAt(1, 1), colors::kRed);
    }
}

}  // namespace
}  // namespace qv::ui

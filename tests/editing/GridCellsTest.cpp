// The controller's cell routines: how number cells are written and read back.
#include <gtest/gtest.h>

#include "platform/ui/FlexGrid.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::FlexGrid;

// A number cell holding a negative value is shown without its sign and painted in this colour.
const qv::ui::Color kRed = qv::ui::Rgb(255, 0, 0);

// Each case gives the text written, the cell's column, what the grid shows, whether it turns red,
// and what strGrdCell reads back.
struct CellCase {
    const char* written;
    int col;
    const char* shown;
    bool red;
    const char* read;
};

// Columns 15 and 23 hold numbers, 21 text.
const CellCase kCases[] = {
    {"-12.5", 15, "12.5", true, "-12.5"},
    {"12.5", 15, "12.5", false, "12.5"},
    {"0", 15, "", false, ""},
    {"0.00", 23, "", false, ""},
    {"  1,234.50 ", 15, "1,234.50", false, "1234.50"},
    {"-1,234.50", 15, "1,234.50", true, "-1234.50"},
    {"", 15, "", true, ""},  // an empty text leaves the colour; it reads empty, not "-"
    {"-x", 21, "-x", false, "-x"},
    {" 1,234 ", 21, "1,234", false, "1,234"},
};

// Number columns move the sign into the colour, blank out zero and trim spaces. Reading a cell
// puts the sign back and drops the thousands separators: "-1,234.50" is shown as "1,234.50" in red
// and read as "-1234.50". Text column 21 is only trimmed.
TEST(GridCells, NumberCellsHideSignAndZero) {
    DemoAccountSet account;
    auto s = account.SignIn(1, "2026-12-10");
    s.component->ShowOldBill(6);
    CAskPrice& c = s.Controller();
    FlexGrid& g = s.Window().Form().Get<FlexGrid>("grdCol");
    for (const CellCase& k : kCases) {
        // Because every case starts from a red cell, a case that expects no red proves the write
        // reset the colour.
        c.WriteGrd("-99", 1, k.col, true);  // a red cell first: writing must reset the colour
        c.WriteGrd(k.written, 1, k.col, true);
        EXPECT_EQ(g.TextMatrix(1, k.col), k.shown) << k.written;
        // Column 21 holds text, so its colour is not checked.
        if (k.col != 21) {
            EXPECT_EQ(g.CellForeColorAt(1, k.col) == kRed, k.red) << k.written;
        }
        EXPECT_EQ(c.strGrdCell(1, k.col, true), k.read) << k.written;
    }
}

// Rows() is one past the last row, and 47 and -1 lie outside the columns. Writes there must change
// nothing, and reads there must return empty text.
TEST(GridCells, OutsideTheGridNothingIsWrittenOrRead) {
    DemoAccountSet account;
    auto s = account.SignIn(1, "2026-12-10");
    s.component->ShowOldBill(6);
    CAskPrice& c = s.Controller();
    FlexGrid& g = s.Window().Form().Get<FlexGrid>("grdCol");
    c.WriteGrd("5", g.Rows(), 15, true);
    c.WriteGrd("5", 1, 47, true);
    c.WriteGrd("5", -1, 15, true);
    EXPECT_EQ(c.strGrdCell(g.Rows(), 15, true), "");
    EXPECT_EQ(c.strGrdCell(1, -1, true), "");
}

// With a true last argument, writing or reading leaves the grid's current cell where it is. With
// false, the current cell moves to the cell that was written or read.
TEST(GridCells, KeepingTheCurrentCellOrMovingToTheWrittenOne) {
    DemoAccountSet account;
    auto s = account.SignIn(1, "2026-12-10");
    s.component->ShowOldBill(6);
    CAskPrice& c = s.Controller();
    FlexGrid& g = s.Window().Form().Get<FlexGrid>("grdCol");
    g.SetCurrentCell(1, 1);
    c.WriteGrd("3", 2, 15, true);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    c.WriteGrd("3", 2, 17, false);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 17);
    EXPECT_EQ(c.strGrdCell(1, 15, false), "48.0000");
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 15);
    // The painting switch is back as it was.
    c.blnRefresh = true;
    c.WriteGrd("-1", 1, 15, true);
    EXPECT_TRUE(c.blnRefresh);
}

}  // namespace
}  // namespace qv

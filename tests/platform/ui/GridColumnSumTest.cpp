// A column's kept sum follows every change of its cells, as a walk over the rows would find it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/UiError.h"

namespace qv::ui {
namespace {

// The number of a cell, negative in red.
double Signed(const std::string& text, Color fore) {
    // std::atof yields 0 for text that is not a number, so an empty cell or "x" counts 0; a red
    // fore colour flips the sign, so a red "4" counts -4.
    const double v = std::atof(text.c_str());
    return fore == colors::kRed ? -v : v;
}

// Builds the reference total from scratch: it starts at FixedRows, so fixed rows are skipped, and
// it reads every remaining row through Signed. ColSum's kept value must equal it after each step.
double Walked(const FlexGrid& g, int col) {
    double sum = 0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        sum += Signed(g.TextMatrix(r, col), g.CellForeColorAt(r, col));
    return sum;
}

TEST(GridColumnSum, KeptSumFollowsEveryChangeOfTheColumn) {
    FlexGrid g;
    g.SetCols(3);
    g.SetRows(4);
    g.SetTextMatrix(0, 1, "99");  // the caption row never counts
    g.SetTextMatrix(1, 1, "1.5");
    g.SetTextMatrix(2, 1, "2");
    // Rows 1 and 2 hold 1.5 and 2; row 3 is empty and counts 0, giving 3.5.
    ASSERT_DOUBLE_EQ(g.ColSum(1, Signed), 3.5);

    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"text replaced", [&] { g.SetTextMatrix(2, 1, "10"); }},
        {"turned red", [&] { g.SetCellForeColorAt(1, 1, colors::kRed); }},
        {"red cell rewritten", [&] { g.SetTextMatrix(1, 1, "4"); }},
        {"other column", [&] { g.SetTextMatrix(3, 2, "1000"); }},
        {"caption row", [&] { g.SetTextMatrix(0, 1, "7"); }},
        {"row added", [&] { g.AddItem("\t5\t1"); }},
        {"row inserted", [&] { g.AddItem("\t0.25", 2); }},
        {"row removed", [&] { g.RemoveItem(1); }},
        {"rows grown", [&] { g.SetRows(8); }},
        {"filled", [&] { g.SetTextMatrix(7, 1, "3"); }},
        {"whole row written",
         [&] {
             std::vector<std::string> texts{"", "6", "x"};
             g.SetRowCells(6, texts, {0, colors::kRed, 0});
         }},
        {"rows cut", [&] { g.SetRows(4); }},
        {"sorted",
         [&] {
             g.SetCurrentCell(1, 1);
             g.SetRowSel(3);
             g.SetSort(flex::kSortNumericDescending);
         }},
        {"column moved", [&] { g.SetColPosition(1, 2); }},
    };
    // Starts on column 1; after "column moved" the same data sits at position 2, so the checks
    // follow it there.
    int col = 1;
    for (const auto& s : steps) {
        s.change();
        if (std::string(s.name) == "column moved") col = 2;
        EXPECT_DOUBLE_EQ(g.ColSum(col, Signed), Walked(g, col)) << s.name;
    }
}

TEST(GridColumnSum, FixedRowChangesAndClearStartAfresh) {
    FlexGrid g;
    g.SetCols(2);
    g.SetRows(3);
    g.SetTextMatrix(1, 1, "5");
    g.SetTextMatrix(2, 1, "6");
    ASSERT_DOUBLE_EQ(g.ColSum(1, Signed), 11);
    // With two fixed rows, row 1 (5) joins the captions, leaving only row 2's 6 in the sum.
    g.SetFixedRows(2);
    EXPECT_DOUBLE_EQ(g.ColSum(1, Signed), 6);
    g.AddItem("\t8", 0);  // above the fixed rows: a fixed row becomes a line
    EXPECT_DOUBLE_EQ(g.ColSum(1, Signed), Walked(g, 1));
    g.Clear();
    EXPECT_DOUBLE_EQ(g.ColSum(1, Signed), 0);
}

TEST(GridColumnSum, WholeRowMustMatchTheColumns) {
    FlexGrid g;
    g.SetCols(3);
    g.SetRows(2);
    g.SetTextMatrix(1, 1, "5");
    ASSERT_DOUBLE_EQ(g.ColSum(1, Signed), 5);
    std::vector<std::string> texts{"", "1"};
    // Two texts for three columns: the call must throw UiError and leave both the cell text and
    // the kept sum as they were.
    EXPECT_THROW(g.SetRowCells(1, texts, {0, 0}), UiError);
    EXPECT_EQ(g.TextMatrix(1, 1), "5");
    EXPECT_DOUBLE_EQ(g.ColSum(1, Signed), 5);
}

}  // namespace
}  // namespace qv::ui

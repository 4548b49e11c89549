// A row's stamp tells whether its content changed since it was noted, and travels with the row.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace qv::ui {
namespace {

TEST(GridRowStamp, ChangesWithTheRowsContentOnly) {
    FlexGrid g;
    g.SetCols(3);
    g.SetRows(4);
    g.SetTextMatrix(2, 1, "a");
    const struct {
        const char* name;
        std::function<void()> change;
        int after;     // where row 2 is afterwards
        bool touched;  // its stamp changed
    } steps[] = {
        {"text of the row", [&] { g.SetTextMatrix(2, 1, "b"); }, 2, true},
        {"the same text again", [&] { g.SetTextMatrix(2, 1, "b"); }, 2, false},
        {"fore colour (a sign)", [&] { g.SetCellForeColorAt(2, 1, colors::kRed); }, 2, true},
        {"back colour (look only)", [&] { g.SetCellBackColorAt(2, 1, colors::kRed); }, 2, false},
        {"a column's back colour", [&] { g.SetColBackColor(2, Rgb(1, 2, 3)); }, 2, false},
        {"another row", [&] { g.SetTextMatrix(3, 1, "x"); }, 2, false},
        {"a row removed above", [&] { g.RemoveItem(1); }, 1, false},
        {"a row inserted above", [&] { g.AddItem("\tnew", 1); }, 2, false},
        {"whole row written",
         [&] {
             std::vector<std::string> texts{"", "b", ""};
             g.SetRowCells(2, texts, {0, 0, 0});
         },
         2, true},
        {"grid cleared", [&] { g.Clear(); }, 2, true},
        {"columns added", [&] { g.SetCols(4); }, 2, true},
    };
    int row = 2;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const std::uint64_t before = g.RowStamp(row);
        step.change();
        row = step.after;
        EXPECT_EQ(g.RowStamp(row) != before, step.touched);
    }

    // Every row's stamp is its own, new rows included.
    g.SetRows(9);
    std::set<std::uint64_t> stamps;
    for (int r = 0; r < g.Rows(); ++r) stamps.insert(g.RowStamp(r));
    EXPECT_EQ(stamps.size(), 9u);
    // The column colour reaches every line below the fixed rows.
    g.SetColBackColor(1, colors::kRed);
    EXPECT_EQ(g.CellBackColorAt(0, 1), 0);
    for (int r = 1; r < g.Rows(); ++r) EXPECT_EQ(g.CellBackColorAt(r, 1), colors::kRed) << r;
}

}  // namespace
}  // namespace qv::ui

// A cell's colours stay with the cell through every change of the grid's shape, and a cell whose
// colour was never set reads 0, whether or not other cells of its row have colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace qv::ui {
namespace {

// Rows 1..3 of two columns; row 2 has a red text in column 1 and a grey background in column 2.
void Build(FlexGrid& g) {
    g.SetCols(3);
    g.SetRows(4);
    for (int r = 1; r < 4; ++r) {
        g.SetTextMatrix(r, 1, std::to_string(r));
        g.SetTextMatrix(r, 2, "t" + std::to_string(r));
    }
    g.SetCellForeColorAt(2, 1, colors::kRed);
    g.SetCellBackColorAt(2, 2, colors::kGray);
}

struct Seen {
    std::string text;
    Color fore;
    Color back;
    bool operator==(const Seen&) const = default;
};

Seen At(const FlexGrid& g, int r, int c) {
    return {g.TextMatrix(r, c), g.CellForeColorAt(r, c), g.CellBackColorAt(r, c)};
}

TEST(GridCellColor, ColoursGoWhereTheirCellsGo) {
    const Seen red{"2", colors::kRed, 0};
    const Seen grey{"t2", 0, colors::kGray};
    const struct {
        const char* name;
        std::function<void(FlexGrid&)> change;
        int row;  // where row 2's cells are afterwards
        int redCol;
        int greyCol;
    } cases[] = {
        {"nothing changed", [](FlexGrid&) {}, 2, 1, 2},
        {"columns added", [](FlexGrid& g) { g.SetCols(6); }, 2, 1, 2},
        {"columns moved", [](FlexGrid& g) { g.SetColPosition(1, 2); }, 2, 2, 1},
        {"row added above", [](FlexGrid& g) { g.AddItem("x\t0\tnew", 1); }, 3, 1, 2},
        {"row above removed", [](FlexGrid& g) { g.RemoveItem(1); }, 1, 1, 2},
        {"sorted descending",
         [](FlexGrid& g) {
             g.SetCurrentCell(1, 1);
             g.SetRowSel(3);
             g.SetSort(flex::kSortNumericDescending);
         },
         2, 1, 2},
        {"sorted by column 2",
         [](FlexGrid& g) {
             g.SetTextMatrix(1, 2, "z");
             g.SetCurrentCell(1, 2);
             g.SetRowSel(3);
             g.SetSort(flex::kSortGenericAscending);
         },
         1, 1, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        FlexGrid g;
        Build(g);
        k.change(g);
        EXPECT_EQ(At(g, k.row, k.redCol), red);
        EXPECT_EQ(At(g, k.row, k.greyCol), grey);
        // Every other cell of the grid has no colour.
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c) {
                if (r == k.row && (c == k.redCol || c == k.greyCol)) continue;
                EXPECT_EQ(g.CellForeColorAt(r, c), Color{0}) << r << "," << c;
                EXPECT_EQ(g.CellBackColorAt(r, c), Color{0}) << r << "," << c;
            }
    }
}

TEST(GridCellColor, WholeRowWrittenSetsTextColoursAndKeepsBackgrounds) {
    FlexGrid g;
    Build(g);
    std::vector<std::string> texts{"", "-5", "u"};
    // A row written with plain colours loses its text colours, keeps its backgrounds.
    g.SetRowCells(2, texts, std::vector<Color>(3, 0));
    EXPECT_EQ(At(g, 2, 1), (Seen{"-5", 0, 0}));
    EXPECT_EQ(At(g, 2, 2), (Seen{"u", 0, colors::kGray}));
    // A row without colours written with one gets it, and only it.
    texts = {"", "-7", "v"};
    g.SetRowCells(3, texts, {0, colors::kRed, 0});
    EXPECT_EQ(At(g, 3, 1), (Seen{"-7", colors::kRed, 0}));
    EXPECT_EQ(At(g, 3, 2), (Seen{"v", 0, 0}));
    // Clear drops every colour with the texts.
    g.Clear();
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(At(g, r, c), (Seen{"", 0, 0}));
}

TEST(GridCellColor, SettingAColourBackToZeroReadsZero) {
    FlexGrid g;
    Build(g);
    g.SetCellForeColorAt(2, 1, 0);
    g.SetCellBackColorAt(2, 2, 0);
    EXPECT_EQ(At(g, 2, 1), (Seen{"2", 0, 0}));
    EXPECT_EQ(At(g, 2, 2), (Seen{"t2", 0, 0}));
    // A whole column's background, then the rows below the fixed one only.
    g.SetColBackColor(1, colors::kWhite);
    EXPECT_EQ(g.CellBackColorAt(0, 1), Color{0});
    for (int r = 1; r < 4; ++r) EXPECT_EQ(g.CellBackColorAt(r, 1), colors::kWhite);
    EXPECT_EQ(g.CellBackColorAt(3, 2), Color{0});
}

}  // namespace
}  // namespace qv::ui

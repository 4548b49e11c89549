// The grid's own sort of the selected rows by the selected columns, for each kind of sort.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace qv::ui {
namespace {

struct SortCase {
    const char* name;
    int how;
    std::vector<std::string> expected;  // column 1 after sorting rows 1 .. 6
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

// Column 2 numbers the rows, so that equal keys show they kept their order.
const std::vector<std::string> kCells = {"b", "10", "B", "9", "1,000", "a"};

const SortCase kSorts[] = {
    {.name = "GenericAscending",
     .how = flex::kSortGenericAscending,
     .expected = {"9", "10", "1,000", "a", "b", "B"}},
    {.name = "GenericDescending",
     .how = flex::kSortGenericDescending,
     .expected = {"b", "B", "a", "1,000", "10", "9"}},
    {.name = "NumericAscending",
     .how = flex::kSortNumericAscending,
     .expected = {"b", "B", "a", "9", "10", "1,000"}},
    {.name = "NumericDescending",
     .how = flex::kSortNumericDescending,
     .expected = {"1,000", "10", "9", "b", "B", "a"}},
    {.name = "NoCaseAscending",
     .how = flex::kSortStringNoCaseAscending,
     .expected = {"1,000", "10", "9", "a", "b", "B"}},
    {.name = "NoCaseDescending",
     .how = flex::kSortStringNoCaseDescending,
     .expected = {"b", "B", "a", "9", "10", "1,000"}},
    {.name = "CaseAscending",
     .how = flex::kSortStringAscending,
     .expected = {"1,000", "10", "9", "B", "a", "b"}},
    {.name = "CaseDescending",
     .how = flex::kSortStringDescending,
     .expected = {"b", "a", "B", "9", "10", "1,000"}},
};

class GridSort : public testing::TestWithParam<SortCase> {};

TEST_P(GridSort, OrdersTheSelectedRowsStably) {
    const SortCase& c = GetParam();
    FlexGrid g;
    g.SetCols(3);
    g.SetRows(static_cast<int>(kCells.size()) + 1);
    for (int r = 1; r < g.Rows(); ++r) {
        g.SetTextMatrix(r, 1, kCells[static_cast<std::size_t>(r - 1)]);
        g.SetTextMatrix(r, 2, std::to_string(r));
        g.SetRowData(r, r);
    }
    g.SetCurrentCell(1, 1);
    g.SetRowSel(g.Rows() - 1);
    g.SetSort(c.how);
    std::vector<std::string> got;
    for (int r = 1; r < g.Rows(); ++r) {
        got.push_back(g.TextMatrix(r, 1));
        // The whole row travels: its other cells and its data word.
        EXPECT_EQ(g.TextMatrix(r, 2), std::to_string(g.RowData(r)));
    }
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GridSort, testing::ValuesIn(kSorts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::ui

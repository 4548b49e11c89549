// Sorting a list by a column, the arrow on the sorted column's header, and the incremental
// search in the sorted column.
#include <string_view>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Utf8Text.h"
#include "sourcing/Grid.h"

namespace qv {

namespace {

using qv::ui::FlexGrid;

// Compares raw bytes, so the arrow must match the header's tail exactly; a tail longer than the
// text never matches.
bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

// Strips at most one arrow, the first of up and down that the header of column `sortedCol_` ends
// with. It must run before `sortedCol_` changes, or the old column keeps its arrow.
void Grid::ClearSortColArrow() {
    if (!ValidCol(sortedCol_) || grid_->Rows() == 0) return;
    shell::Step([&] {
        const int c = static_cast<int>(sortedCol_);
        const std::string& head = grid_->TextMatrix(0, c);
        for (const char* arrow : {kArrowUp, kArrowDown}) {
            if (EndsWith(head, arrow)) {
                grid_->SetTextMatrix(0, c,
                                     head.substr(0, head.size() - std::string_view(arrow).size()));
                return;
            }
        }
    });
}

void Grid::AddSortColArrow() {
    if (!ValidCol(sortedCol_) || grid_->Rows() == 0) return;
    shell::Step([&] {
        const int c = static_cast<int>(sortedCol_);
        // `sortedType_` 1 shows the up arrow; any other value shows the down arrow.
        const char* arrow = sortedType_ == 1 ? kArrowUp : kArrowDown;
        const std::string& head = grid_->TextMatrix(0, c);
        // The check keeps a repeated sort on the same column from stacking a second arrow.
        if (!EndsWith(head, arrow)) grid_->SetTextMatrix(0, c, head + arrow);
    });
}

// Column 0 and columns at or beyond `Cols()` are refused. Any `lngSortedType` other than 2 is
// stored as 1, ascending.
void Grid::Sort(long lngCol, int lngSortedType) {
    if (!grid_ || !HasDataRows() || lngCol < 1 || lngCol >= grid_->Cols() || !ColSort(lngCol))
        return;
    // Rows still in the result set take part: they could not be put in order later.
    if (rdo_ && !rdo_->Eof()) rdoLoadData(false);
    FlexGrid& g = *grid_;
    shell::Step([&] { g.SetRedraw(false); });
    // The current column and column selection are kept, because the sort moves the selection onto
    // the sorted column; they are put back afterwards unless the grid selects by row.
    const int keptCol = g.Col();
    const int keptColSel = g.ColSel();
    ClearSortColArrow();
    sortedCol_ = lngCol;
    sortedType_ = lngSortedType == 2 ? 2 : 1;
    // A nonzero `ColType` picks the numeric sorts. Zero picks the case-insensitive text sorts.
    const bool number = ColType(lngCol) != 0;
    const bool ascending = sortedType_ == 1;
    shell::Step([&] {
        const int col = static_cast<int>(lngCol);
        // The selection runs from the first data row to the last row in the sorted column, and
        // `SetSort` is applied while that selection is in place.
        g.SetTopRow(g.FixedRows());
        g.SetCurrentCell(g.FixedRows(), col);
        g.SetRowSel(g.Rows() - 1);
        g.SetColSel(col);
        AddSortColArrow();
        g.SetSort(number ? (ascending ? qv::ui::flex::kSortNumericAscending
                                      : qv::ui::flex::kSortNumericDescending)
                         : (ascending ? qv::ui::flex::kSortStringNoCaseAscending
                                      : qv::ui::flex::kSortStringNoCaseDescending));
        // Afterwards the row selection shrinks back to the first data row.
        g.SetRowSel(g.FixedRows());
    });
    shell::Step([&] {
        if (g.SelectionMode() == qv::ui::flex::kSelectionByRow) {
            SelectWholeRow(g.FixedRows());
        } else {
            g.SetCol(keptCol);
            g.SetColSel(keptColSel);
        }
    });
    shell::Step([&] { g.SetRedraw(true); });
}

bool Grid::FindKey(const std::string& strKey) {
    // Column 0 never counts as sorted, so no search runs until `Sort` has set a column.
    if (!grid_ || !HasDataRows() || !ValidCol(sortedCol_) || sortedCol_ == 0) return false;
    FlexGrid& g = *grid_;
    const int col = static_cast<int>(sortedCol_);
    const long row = sourcing::FindInSortedColumn(
        [&](long r) -> const std::string& { return g.TextMatrix(static_cast<int>(r), col); },
        g.FixedRows(), g.Rows() - 1, strKey, ColType(sortedCol_) != 0, sortedType_ == 2);
    if (row < 0) return false;
    shell::Step([&] {
        // The grid scrolls only when the found row lies outside the visible rows.
        if (row < g.TopRow() || row > LastVisibleRow()) g.SetTopRow(static_cast<int>(row));
        SelectWholeRow(row);
    });
    return true;
}

// A character typed into the grid searches the sorted column in row-selection mode.
bool Grid::TypedCharacter(int charCode) {
    if (!grid_ || editing_ || grid_->SelectionMode() != qv::ui::flex::kSelectionByRow) return false;
    // Control characters (codes below 32) are left to the grid.
    if (sortedCol_ <= 0 || grid_->Col() != sortedCol_ || charCode < 32) return false;
    FindKey(search_.Type(qv::ui::ToU8(static_cast<char32_t>(charCode))));
    // True means the key was handled, even when `FindKey` found no row.
    return true;
}

}  // namespace qv

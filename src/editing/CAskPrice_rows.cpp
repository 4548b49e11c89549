// The lines of the grid as the mouse and the editor need them: a press on the grid as a current
// cell, a new empty line before the current one or at the end, and what a line holds.
#include <string>

#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ReferenceList.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using shell::Step;

}  // namespace

bool CAskPrice::blnNotNullRow(long lngRow) {
    if (!frm_) return false;
    const auto& grid = Ui().Grid();
    if (lngRow < 0 || lngRow >= grid.Rows()) return false;
    return text::TextToLng(grid.TextMatrix(static_cast<int>(lngRow), gridcol::kItemId)) != 0;
}

bool CAskPrice::rowIsDone(long RowID) {
    if (!frm_) return false;
    const auto& grid = Ui().Grid();
    if (RowID < 0 || RowID >= grid.Rows()) return false;
    // A line id of 0 is a line that was never stored, as the save counts it.
    return text::TextToLng(grid.TextMatrix(static_cast<int>(RowID), gridcol::kLineId)) != 0;
}

bool CAskPrice::blnRowsMayChange() {
    if (!frm_) return false;
    BillControls& ui = Ui();
    return ui.Check(check::kClosed).Value() != 1 && ui.Status() != status::kApproved;
}

void CAskPrice::InsertARow(bool blnBeforeOrAppend, bool blnSetItem) {
    if (!frm_) return;
    if (!blnRowsMayChange()) return;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();
    const bool hasLines = grid.Rows() > grid.FixedRows();
    const bool append = !blnBeforeOrAppend || !hasLines;

    // Never a new line after an empty one: the last line must have an item, or be about to
    // get one from the item editor open on it.
    if (!blnBeforeOrAppend && hasLines && !blnNotNullRow(grid.Rows() - 1)) {
        auto* items = dynamic_cast<qv::ui::ReferenceList*>(ctrInput_);
        const bool choosingItem = items && !items->IsParked() && bytRegion == region::kGrid &&
                                  lngOldCol == gridcol::kItem && lngOldRow == grid.Rows() - 1 &&
                                  items->ID() >= 1;
        if (!choosingItem) return;
    }

    if (bytRegion == region::kGrid && ctrInput_ && !ctrInput_->IsParked()) {
        SaveInput2Form(true);
        Step([&] { ctrInput_->Move(window::kParked, window::kParked); });
    }

    grid.SetRedraw(false);
    shell::OnExit redrawOn([&grid] { grid.SetRedraw(true); });
    const auto unbound = shell::Restore(blnCtrlBinding, false);
    const int row = grid.Row();
    const int col = grid.Col();

    int added = grid.Rows();
    if (append) {
        grid.SetRows(grid.Rows() + 1);
    } else {
        // The lines from the current one on move down one row, colours and all.
        added = row;
        grid.AddItem("", row);
        InsertItemInfo(row);
    }
    // The new line's read-only cells are not greyed.
    for (int c = 0; c < grid.Cols() && c < static_cast<int>(Columns.size()); ++c)
        if (Columns[static_cast<std::size_t>(c)].blnReadOnly)
            grid.SetCellBackColorAt(added, c, grid.BackColor());

    if (row >= grid.FixedRows() && row < grid.Rows() && col < grid.Cols())
        grid.SetCurrentCell(row, col);
    // The item records reach the new line.
    if (append && blnSetItem)
        while (ItemInfoCount() < static_cast<std::size_t>(grid.Rows()))
            InsertItemInfo(static_cast<long>(ItemInfoCount()));
}

void CAskPrice::GrdCol_Mouseup(int Button, int /*Shift*/, int x, int y) {
    if (!frm_) return;
    BillControls& ui = Ui();
    if (ui.NoRight().Visible()) return;
    auto& grid = ui.Grid();

    if (Button != qv::ui::kLeftButton) {
        // Another button leaves no editor behind.
        if (ctrInput_) {
            SaveInput2Form(true);
            Step([&] { ctrInput_->Move(-5000, -2000, 0, ctrInput_->Height()); });
            ctrInput_ = nullptr;
        }
        return;
    }

    // A press on the caption row only takes the editor's value.
    if (y < grid.RowPos(0) + grid.RowHeight(0)) {
        if (ctrInput_) {
            SaveInput2Form(true);
            Step([&] { ctrInput_->Move(window::kParked, window::kParked); });
        }
        return;
    }
    // The grid's cell moves by code here, which enters nothing by itself. A new line is added
    // outside that quiet: adding it commits the editor first, and the commit must write.
    const auto moveTo = [&](int row, int col) {
        const auto unbound = shell::Restore(blnCtrlBinding, false);
        grid.SetCurrentCell(row, col);
    };
    const int last = grid.Rows() - 1;
    const int below = last >= grid.FixedRows() ? grid.RowPos(last) + grid.RowHeight(last) : 0;
    if (grid.Rows() <= grid.FixedRows()) {
        // The first line.
        InsertARow(true, true);
        moveTo(grid.FixedRows(), gridcol::kItem);
    } else if (y >= below) {
        // Below the last line: a new one, when the current line has an item.
        if (blnNotNullRow(grid.Row())) InsertARow(false, true);
        moveTo(grid.Rows() - 1, gridcol::kItem);
    } else if (x > grid.ColPos(gridcol::kItem) && x < grid.ColPos(grid.LeftCol())) {
        const int under = grid.RowAt(y);
        moveTo(under >= grid.FixedRows() ? under : grid.Rows() - 1, gridcol::kItem);
    }
    grdCol_EnterCell();
}

}  // namespace qv

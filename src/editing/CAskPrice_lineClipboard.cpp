// Deleting a line, moving on to the next one, and copying one line over another.
#include <string>

#include "platform/text/DateText.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextEditBase.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using shell::Step;

// The columns that tie a line to the bill it was taken from: source numbers and line ids.
constexpr int kSourceColumns[] = {gridcol::kPlanNo,        gridcol::kPlanBillNo,
                                  gridcol::kRequisitionNo, gridcol::kSaleOrderNo,
                                  gridcol::kSaleOrderLine, gridcol::kRequisitionLine,
                                  gridcol::kPlanLine};

}  // namespace

// Returns false without touching the grid when lines may not change or the row is a header row or
// past the end. Otherwise the line goes and the bill is marked changed. When it was the only data
// line, the grid is cut back to its fixed rows and one empty line is inserted, so the grid always
// keeps at least one data line.
bool CAskPrice::blnDeleteARow(long lngRow) {
    if (!blnRowsMayChange()) return false;
    auto& grid = Ui().Grid();
    if (bytRegion == region::kGrid) InputCtrInvisible();
    if (lngRow < grid.FixedRows() || lngRow >= grid.Rows()) return false;

    // blnCtrlBinding stays false until the end of the method, so the grid's current cell moving
    // during removal places no editor (grdCol_EnterCell returns at once while it is false).
    const auto unbound = shell::Restore(blnCtrlBinding, false);
    if (grid.Rows() > grid.FixedRows() + 1) {
        grid.RemoveItem(static_cast<int>(lngRow));
        // The per-line item info is removed at the same index, so it stays aligned with the grid's
        // rows.
        RemoveItemInfo(lngRow);
    } else {
        // The only line: an empty one takes its place.
        grid.SetRows(grid.FixedRows());
        InsertARow(false, true);
        grid.SetCurrentCell(grid.FixedRows(), grid.Col());
    }
    blnIsChanged = true;
    // The editor is moved away because the cell it stood over may now hold another line or none.
    if (ctrInput_) Step([&] { ctrInput_->Move(window::kParked, window::kParked); });
    return true;
}

// Moves the current cell one line down, appending a line when it is on the last one. Example: Rows
// 5, Row 4: Rows becomes 6, the new row 5 gets line id "0", and row 5 becomes current. The grid's
// cell moves with binding off, so no editor follows it here.
void CAskPrice::NextLineWithAdded() {
    if (!frm_) return;
    auto& grid = Ui().Grid();
    const auto unbound = shell::Restore(blnCtrlBinding, false);
    if (grid.Row() == grid.Rows() - 1) {
        grid.SetRows(grid.Rows() + 1);
        grid.SetTextMatrix(grid.Rows() - 1, gridcol::kLineId, "0");
    }
    const int next = grid.Row() + 1;
    grid.SetRow(next);
    // Scrolls by one row when the new line lies below the shown rows.
    if (!blnRowIsVisible(next)) Step([&] { grid.SetTopRow(grid.TopRow() + 1); });
    // The line id column is never left as the current column; the item column takes its place.
    if (grid.Col() == gridcol::kLineId) grid.SetCol(gridcol::kItem);
}

// Copies the current line's texts into columnTexts_ for PasteARow. An open grid editor is
// committed first, so the copy holds what was just typed.
void CAskPrice::CopyARow() {
    if (!frm_) return;
    if (bytRegion == region::kGrid && ctrInput_) {
        SaveInput2Form(true);
        ReSetFocus();
    }
    auto& grid = Ui().Grid();
    const int row = grid.Row();
    // A header row or an empty line copies nothing, and an earlier copy stays available.
    if (row < grid.FixedRows() || !blnNotNullRow(row)) return;
    // One slot per grid column; slots before the item column stay empty and are never pasted.
    columnTexts_.assign(static_cast<std::size_t>(grid.Cols()), std::string());
    for (int c = gridcol::kItem; c < grid.Cols(); ++c)
        columnTexts_[static_cast<std::size_t>(c)] = strGrdCell(row, c, true);
    // Only after a copy does PasteARow do anything.
    blnPasteRec = true;
}

// Empties the source numbers and line ids of one line.
void CAskPrice::ClearSourceColumns(long lngRow) {
    auto& grid = Ui().Grid();
    for (const int c : kSourceColumns) grid.SetTextMatrix(static_cast<int>(lngRow), c, "");
}

void CAskPrice::PasteARow() {
    if (!frm_ || !blnPasteRec || !blnRowsMayChange()) return;
    auto& grid = Ui().Grid();
    const int row = grid.Row();
    if (row < grid.FixedRows()) return;
    // Stops at the shorter of the grid's columns and the copy, so a grid whose columns changed
    // since the copy never reads past the copied texts.
    const int cols = std::min(grid.Cols(), static_cast<int>(columnTexts_.size()));
    for (int c = gridcol::kItem; c < cols; ++c) {
        const std::string& text = columnTexts_[static_cast<std::size_t>(c)];
        // Prices show as the grid shows every price.
        if (c == gridcol::kPriceTax || c == gridcol::kPrice)
            WriteGrd(text.empty() ? text : PriceText(text::TextToDbl(text)), row, c, true);
        else
            WriteGrd(text, row, c, true);
    }
    // The pasted line is a new line of this bill, so it keeps no source bill numbers or line ids
    // from the copied one.
    ClearSourceColumns(row);

    // The editor open on the line shows what was pasted under it.
    if (ctrInput_ && !ctrInput_->IsParked() && bytRegion == region::kGrid && lngOldRow == row &&
        lngOldCol > 0 && lngOldCol < static_cast<long>(Columns.size())) {
        // Reached only when the editor is placed on the pasted row inside the grid and its column
        // index is in range.
        const ColumnInfo& column = Columns[static_cast<std::size_t>(lngOldCol)];
        if (auto* list = dynamic_cast<qv::ui::ReferenceList*>(ctrInput_)) {
            // The record id comes from the column's id column; a column without one gives 0.
            const long id =
                column.bytIDCol > 0
                    ? text::TextToLng(grid.TextMatrix(row, static_cast<int>(column.bytIDCol)))
                    : 0;
            if (list->ID() != id) list->SeekId(id);
            lngOldID = id;
        } else {
            const std::string cell = grid.TextMatrix(row, static_cast<int>(lngOldCol));
            // A date cell goes through TextToDate; when that yields nothing, the raw cell text is
            // shown.
            const std::string date = column.lngKind == kind::kDate ? text::TextToDate(cell) : "";
            SetTextOfCtrInput(date.empty() ? cell : date);
        }
        // The remembered old text becomes the pasted text, so a later commit compares the editor
        // against what was pasted.
        strOldText = grid.TextMatrix(row, static_cast<int>(lngOldCol));
    }
    blnIsChanged = true;
    // The pasted line's item record (the other lines keep theirs).
    setItemproperty(row, text::TextToLng(grid.TextMatrix(row, gridcol::kItemId)));
}

}  // namespace qv

// Placing the floating editor over a grid cell, and keeping it there when the grid scrolls.
// The editor lies on the window above the grid, so cell positions are turned into window
// positions from the grid's left and top; it is only shown over a cell that lies wholly inside
// the part of the grid that its scroll bars leave.
#include <algorithm>

#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextBox.h"
#include "shell/IgnoreFailure.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using qv::ui::Control;
using qv::ui::FlexGrid;
using qv::ui::ReferenceList;

using shell::Step;

}  // namespace

void CAskPrice::PlaceGridEditor(long lngRowno, long lngColNo, bool blnCtrNotResize) {
    if (!frm_) return;
    BillControls& ui = Ui();
    FlexGrid* grid = &ui.Grid();

    // The editor of the current column's kind; a lookup column keeps the lookup editor that
    // entering the cell chose. The other editors are hidden. The partner's mark is toggled by
    // entering its cell, never edited.
    Control* editor = nullptr;
    bool lookup = false;
    bool noEditor = false;
    Step([&] {
        const int col = grid->Col();
        const long columnKind = col < static_cast<int>(Columns.size())
                                    ? Columns[static_cast<std::size_t>(col)].lngKind
                                    : kind::kText;
        if (col == gridcol::kClientSign) {
            noEditor = true;
        } else if (columnKind == kind::kNumber) {
            editor = &ui.NumberEditor();
        } else if (columnKind == kind::kDate) {
            editor = &ui.DateEditor();
        } else if (columnKind == kind::kReference) {
            lookup = true;
            if (dynamic_cast<ReferenceList*>(ctrInput_)) editor = ctrInput_;
        } else {
            editor = &ui.TextEditor();
        }
    });
    for (Control* other :
         std::initializer_list<Control*>{&ui.DateEditor(), &ui.NumberEditor(), &ui.TextEditor()}) {
        Step([&] {
            if (other != editor) other->SetVisible(false);
        });
    }
    if (!lookup) {
        for (int i : {0, 1}) Step([&] { ui.Lookup(i).SetVisible(false); });
    }
    if (noEditor) return;

    // Commit the open input and park the editor off the grid.
    if (lngRowno < grid->FixedRows() || lngRowno >= grid->Rows() || lngColNo < 0 ||
        lngColNo >= grid->Cols() || !editor)
        return;
    const int row = static_cast<int>(lngRowno);
    const int col = static_cast<int>(lngColNo);
    // Its size before parking is "its own" size when the caller keeps the editor's size.
    const int ownWidth = editor->Width();
    const int ownHeight = editor->Height();
    // What was typed counts before the editor moves.
    Step([&] { SaveInput2Form(true); });
    Step([&] { editor->Move(-5000, -1000, 500, editor->Height()); });

    // Only over a row that is wholly shown.
    bool rowShown = false;
    Step([&] { rowShown = blnRowIsVisible(row); });
    if (!rowShown) return;

    // The room the scroll bars leave.
    bool horizontal = false;
    bool vertical = false;
    Step([&] { ScrollBarExist(horizontal, vertical); });
    const int usableHeight =
        grid->Height() - (horizontal ? static_cast<int>(ScrollBarHeight()) : 0);
    const int usableWidth =
        grid->Width() - (vertical ? static_cast<int>(ScrollBarWidth()) : static_cast<int>(px_));

    // A hidden current column: the editor stays where it is, in front.
    bool columnHidden = true;
    Step([&] {
        const int current = grid->Col();
        const bool listed = current < static_cast<int>(Columns.size()) &&
                            Columns[static_cast<std::size_t>(current)].blnVisible;
        columnHidden = !listed || grid->ColWidth(current) < 1;
    });
    if (columnHidden) {
        Step([&] { editor->ZOrder(0); });
        return;
    }

    Step([&] {
        const int captionHeight = grid->RowHeight(0);
        const int pos = grid->ColPos(col);
        const int colWidth = grid->ColWidth(col);
        const int rowPos = grid->RowPos(row);
        const int gridLeft = grid->Left();
        const int gridTop = grid->Top();

        // Width: the cell's less a margin, cut at the usable width.
        const int cellWidth = pos + colWidth <= usableWidth ? (colWidth < 21 ? 0 : colWidth - 20)
                                                            : usableWidth - pos - 20;
        int top = gridTop + rowPos;
        int left = gridLeft + pos;
        int width = cellWidth;
        int height = 0;
        bool place = false;
        if (!blnCtrNotResize) {
            // Sized to the cell.
            height = rowPos + captionHeight <= usableHeight ? captionHeight - 10
                                                            : usableHeight - rowPos - 40;
            place = top >= gridTop + captionHeight && top + height <= gridTop + usableHeight &&
                    left >= gridLeft && left <= gridLeft + usableWidth && width >= 1;
        } else {
            // The editor keeps its height, and its width in the first columns; it is
            // shifted left to end inside the grid.
            const int current = grid->Col();
            height = ownHeight;
            width = current <= 2 ? ownWidth : std::max(cellWidth, ownWidth);
            if (left + width > gridLeft + usableWidth) left = gridLeft + usableWidth - width;
            place = top >= gridTop + captionHeight && top <= gridTop + usableHeight &&
                    left >= gridLeft && left <= gridLeft + usableWidth && width >= 1 && height >= 1;
        }
        if (!place || height < 0) return;
        editor->Move(left, top, width, height);
        if (!editor->Visible()) editor->SetVisible(true);
        editor->ZOrder(0);
    });
}

void CAskPrice::ButtonLocal(long lngRowno, long lngColNo, bool blnCtrNotResize) {
    PlaceGridEditor(lngRowno, lngColNo, blnCtrNotResize);
    Step([&] { PlaceTotals(); });
}

void CAskPrice::grdCol_Scroll() {
    if (!frm_) return;
    // While the editor is being placed, its cell is scrolled into view: nothing to write yet.
    if (blnPlacingEditor_) {
        Step([&] { PlaceTotals(); });
        return;
    }
    // The edited value goes into its cell before the editor leaves it (the write needs the
    // editor still in place).
    Control* editor = ctrInput_;
    if (bytRegion == region::kGrid && editor && editor->Visible() && editor->Left() > 0) {
        // Written without the checks of leaving the cell: the cursor stays where it was. A
        // record chosen in a lookup is written as the list shows it; a typed text that matches
        // no record is refused as a commit refuses it, once: the editor shows the cell's record
        // again.
        Step([&] {
            if (RefusedReference()) {
                if (auto* list = dynamic_cast<ReferenceList*>(editor)) list->SeekId(lngOldID);
                return;
            }
            CommitGrid();
            MarkChangedPlace();
        });
        Step([&] { editor->Move(window::kParked, window::kParked); });
    }
    blnRefresh = false;
    if (bytRegion == region::kGrid || bytRegion == region::kGridSpare) {
        Step([&] { ButtonLocal(lngOldRow, lngOldCol, false); });
        Step([&] {
            if (ctrInput_ && ctrInput_->Left() > 0) ctrInput_->SetFocus();
        });
    } else {
        Step([&] { PlaceTotals(); });
    }
    blnRefresh = true;
}

}  // namespace qv

// The arrow keys: to the neighbouring field, cell, button or box. Inside a text editor Left and
// Right move the caret first; only at the start (Left) or the end (Right) of the text does the
// cursor leave the editor.
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

namespace keys = qv::ui::keys;

}  // namespace

// Sends the key to the handler for the region the cursor stands in (bytRegion). Without a form
// nothing happens, and a region not listed ignores the key.
void CAskPrice::MoveCtr(int KeyCode) {
    if (!frm_) return;
    switch (bytRegion) {
        case region::kGridNoEditor:
            return MoveInGridNoEditor(KeyCode);
        case region::kHead:
            return MoveInHead(KeyCode);
        case region::kField:
            return MoveInField(KeyCode);
        case region::kGrid:
            return MoveInGrid(KeyCode);
        case region::kButton:
            return MoveInButtons(KeyCode);
        case region::kFooter:
            return MoveInFooter(KeyCode);
        case region::kCheck:
            return MoveInChecks(KeyCode);
        default:
            return;
    }
}

void CAskPrice::MoveInGridNoEditor(int KeyCode) {
    // The grid has moved its own current cell; the cell it stood on when the key went down
    // decides whether the key leaves the grid.
    const auto& grid = Ui().Grid();
    // True when any column in [from, to) has a width of at least 1, so hidden zero-width columns
    // do not count as a place to go. Example: FixedCols 1, col 3, columns 1 and 2 of width 0 →
    // false, so Left goes to the Next button.
    const auto widthBetween = [&](int from, int to) {
        for (int c = from; c < to; ++c)
            if (grid.ColWidth(c) >= 1) return true;
        return false;
    };
    // These are the row and column saved when the key went down, not grid.Row()/Col(), which the
    // grid has already moved.
    const int row = static_cast<int>(lngRowAtPress_);
    const int col = static_cast<int>(lngColAtPress_);
    switch (KeyCode) {
        case keys::kLeft:
            if (!widthBetween(grid.FixedCols(), col)) CursorToButton(button::kNext);
            return;
        case keys::kRight:
            if (!widthBetween(col + 1, grid.Cols())) CursorToVoidPrintOrButton8();
            return;
        case keys::kDown:
            // Down leaves only from the last row. On any other row the grid's own move stands.
            if (row >= grid.Rows() - 1) CursorToVoidPrintOrButton8();
            return;
        case keys::kUp:
            if (row <= grid.FixedRows()) CursorToButton(button::kNext);
            return;
        default:
            return;
    }
}

void CAskPrice::MoveInHead(int KeyCode) {
    // While the editor's drop-down list is open, the arrows belong to the list.
    if (EditorListOpen()) return;
    if (KeyCode == keys::kRight) {
        // intCaretAtPress_ is the caret position before the key acted. A caret at or past the text
        // length means the caret stood at the end.
        if (intCaretAtPress_ >= EditorTextLength()) CursorToButton(button::kNext);
        return;
    }
    // Left with the caret not at the start stays in the editor. Up, Down and Left at the start all
    // fall through to the bill number field.
    if (KeyCode == keys::kLeft && intCaretAtPress_ != 0) return;
    Field_Click(field::kBillNo, false);
}

void CAskPrice::MoveInField(int KeyCode) {
    // An open list or flexible panel keeps the arrows for itself.
    if (EditorListOpen() || FlexiblePanelOpen()) return;
    switch (KeyCode) {
        case keys::kLeft:
            if (intCaretAtPress_ == 0) PrevVisibleField();
            return;
        case keys::kUp:
            // Up from the unused field or from the bill number field goes back to the template
            // head box; from any other field it steps to the previous visible field.
            if (bytIndex == field::kUnused || bytIndex == field::kBillNo)
                return Head_Click(head::kTemplate, false);
            return PrevVisibleField();
        case keys::kRight:
            if (intCaretAtPress_ >= EditorTextLength()) NextVisibleField();
            return;
        case keys::kDown:
            return NextVisibleField();
        default:
            return;
    }
}

void CAskPrice::MoveInGrid(int KeyCode) {
    // The grid editor must exist, be unparked and visible, with its list closed; otherwise the key
    // is ignored.
    if (!ctrInput_ || ctrInput_->IsParked() || !ctrInput_->Visible() || EditorListOpen()) return;
    auto& grid = Ui().Grid();
    const int row = grid.Row();
    const int col = grid.Col();
    // Both flags are taken before any move. emptyItem holds only in the item column when the
    // editor's text, trimmed, is empty.
    const bool lastRow = row == grid.Rows() - 1;
    const bool emptyItem = col == gridcol::kItem && text::Trim(TextOfCtrInput()).empty();
    switch (KeyCode) {
        case keys::kLeft: {
            if (intCaretAtPress_ != 0) return;
            // When no usable column lies to the left, PrevUsableCol returns the current column and
            // the cursor stays.
            const long prev = PrevUsableCol();
            if (prev != col) GotoGrdCell(row, prev);
            return;
        }
        case keys::kUp:
            if (row > grid.FixedRows()) return GotoGrdCell(row - 1, col);
            // A negative result means no field is visible, and the cursor stays in the grid.
            if (const int last = layout::LastVisibleField(Fields); last >= 0)
                Field_Click(last, false);
            return;
        case keys::kRight: {
            if (intCaretAtPress_ < EditorTextLength()) return;
            // On the last row with an empty item, Right at the end of the text leaves the grid for
            // the note memo instead of the next column.
            if (lastRow && emptyItem) return Memo_Click(memo::kNote, false);
            const long next = NextUsableCol();
            if (next != col) GotoGrdCell(row, next);
            return;
        }
        case keys::kDown:
            if (lastRow && emptyItem) return Memo_Click(memo::kNote, false);
            // Down on a filled last row appends a row first. The bound check keeps the cursor
            // still if no row was added.
            if (lastRow) InsertARow(false, true);
            if (row + 1 < grid.Rows()) GotoGrdCell(row + 1, col);
            return;
        default:
            return;
    }
}

void CAskPrice::MoveInButtons(int KeyCode) {
    // Whether entry is blocked decides where the cursor wraps: to the head boxes, or to the grid
    // without an editor.
    const bool editable = !blnEntryBlocked();
    if (KeyCode == keys::kRight || KeyCode == keys::kDown) {
        // A negative result means no later usable button exists. The cursor then goes to the
        // ToPrint check if usable, else to the first head box when editable, else to the grid.
        const int next = layout::NextUsable(UsableButtons(), bytIndex);
        if (next >= 0) return CursorToButton(next);
        if (CheckUsable(check::kToPrint)) return CursorToCheck(check::kToPrint);
        if (editable) return CursorToFirstHeadBox();
        return CursorToGridNoEditor();
    }
    // Every key other than Right and Down moves backward through the buttons.
    const int prev = layout::PrevUsable(UsableButtons(), bytIndex);
    if (prev >= 0) return CursorToButton(prev);
    if (editable) return Head_Click(head::kTemplate, false);
    CursorToGridNoEditor();
}

void CAskPrice::MoveInFooter(int KeyCode) {
    const bool atEnd = intCaretAtPress_ >= EditorTextLength();
    if ((KeyCode == keys::kRight && atEnd) || KeyCode == keys::kDown)
        return CursorToCheck(CheckUsable(check::kVoid) ? check::kVoid : check::kToPrint);
    if (KeyCode == keys::kUp || (KeyCode == keys::kLeft && intCaretAtPress_ == 0)) {
        auto& grid = Ui().Grid();
        // With no data rows a row is inserted first, so a cell exists to land in.
        if (grid.Rows() <= grid.FixedRows()) InsertARow(true, true);
        // From the note memo the cursor goes to the last row's item cell. From any other footer
        // memo it goes to the note memo.
        if (bytIndex == memo::kNote) return GotoGrdCell(grid.Rows() - 1, gridcol::kItem);
        Memo_Click(memo::kNote, false);
    }
}

void CAskPrice::MoveInChecks(int KeyCode) {
    // Right and Down move forward; every other key moves backward.
    const bool forward = KeyCode == keys::kRight || KeyCode == keys::kDown;
    const bool editable = !blnEntryBlocked();
    // The place after the Void check: the first head box when entry is allowed, otherwise the grid
    // without an editor.
    const auto afterVoid = [&] {
        if (editable) return CursorToFirstHeadBox();
        CursorToGridNoEditor();
    };
    switch (bytIndex) {
        case check::kToPrint:
            if (!forward) return CursorToButton(button::kSelectSources);
            if (CheckUsable(check::kVoid)) return CursorToCheck(check::kVoid);
            return afterVoid();
        case check::kVoid:
            if (forward) return afterVoid();
            // From Void, Left goes to the note memo, while Up goes to ToPrint if usable, else to
            // the SelectSources button.
            if (KeyCode == keys::kLeft) return Memo_Click(memo::kNote, false);
            if (CheckUsable(check::kToPrint)) return CursorToCheck(check::kToPrint);
            return CursorToButton(button::kSelectSources);
        case check::kClosed:
            // The Closed check leads forward to the Next button and backward to the template head
            // box.
            if (forward) return CursorToButton(button::kNext);
            return Head_Click(head::kTemplate, false);
        default:
            return;
    }
}

}  // namespace qv

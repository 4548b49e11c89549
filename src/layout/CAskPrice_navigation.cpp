// Where a released navigation key takes the cursor. Enter and Tab walk the bill like a paper
// form (head boxes, header fields line by line, the grid's lines column by column, the note,
// the buttons and boxes); Shift+Tab walks back; the arrow keys go to the neighbouring place.
// Entering a place is left to the entry operations (Head_Click, Field_Click, Memo_Click,
// grdCol_EnterCell), so a place that refuses the cursor leaves it where it was.
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReferenceList.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

namespace keys = qv::ui::keys;

// NextVisibleField leaves the header for the grid once the walk passes kLastLine, and
// PrevVisibleField leaves it for the partner text once the walk drops below kFirstLine.
constexpr int kFirstLine = 1;  // header fields stand on lines 1 to 4
constexpr int kLastLine = 4;
// When Shift+Tab wraps to the line above, TabBackward takes the last visible column from kItem to
// this one. For example, with columns 5 and 7 hidden it lands on 6.
constexpr int kLastBackColumn = 7;  // Shift+Tab into the line above lands at most here

// The line's item, or the one the item editor open on the line has chosen and is about to
// write there.
long ItemOfLine(CAskPrice& c, long lngRow) {
    // The cast gives null when the open editor is not a reference list, and then only the grid's
    // stored id is used.
    auto* items = dynamic_cast<qv::ui::ReferenceList*>(c.CurrentEditor());
    if (items && !items->IsParked() && c.bytRegion == region::kGrid && c.lngOldRow == lngRow &&
        c.lngOldCol == gridcol::kItem && items->ID() >= 1)
        return items->ID();
    // Otherwise the line's id column text is converted to a number.
    return text::TextToLng(c.Ui().Grid().TextMatrix(static_cast<int>(lngRow), gridcol::kItemId));
}

}  // namespace

// ---- what the cursor may stop at -------------------------------------------------------------

bool CAskPrice::HeadBoxVisible(int intBox) const {
    return Ui().Head(intBox).Visible();
}

// A check box can take the cursor only if it is both visible and enabled.
bool CAskPrice::CheckUsable(int intIndex) const {
    const auto& box = Ui().Check(intIndex);
    return box.Visible() && box.Enabled();
}

// There is one flag per button, in Buttons() order, so a flag's position matches the bytIndex that
// layout::NextUsable and PrevUsable step from.
layout::Usable CAskPrice::UsableButtons() const {
    layout::Usable usable;
    for (const auto* b : Ui().Buttons()) usable.push_back(b->Visible() && b->Enabled());
    return usable;
}

bool CAskPrice::ColumnEnterable(int intCol, int intFirstShown, bool blnFromFixed) {
    auto& grid = Ui().Grid();
    const ColumnInfo& column = Columns[static_cast<std::size_t>(intCol)];
    // Columns of zero width, hidden or read-only never take the cursor. A column left of
    // intFirstShown is also refused unless the move starts in the fixed column, so Tab does not
    // pull a scrolled-off column back into view.
    if (grid.ColWidth(intCol) == 0 || !column.blnVisible || column.blnReadOnly ||
        (!blnFromFixed && intCol < intFirstShown))
        return false;
    // Entering the partner's mark toggles it: the keys pass it by and leave it as it is.
    if (intCol == gridcol::kClientSign) return false;
    // A custom item the line's item does not use, or fixes, takes no editor.
    const int k = intCol - gridcol::kCustom0;
    // k is the column's place among the custom items and is negative for columns before kCustom0.
    if (k >= 0 && k < gridcol::kCustomCount) {
        // The customs are read again for the grid's current row on each custom column checked,
        // because the line's item decides which customs exist.
        ReadItemCustoms(ItemOfLine(*this, grid.Row()));
        const ItemCustom& custom = ItemCustoms()[static_cast<std::size_t>(k)];
        return custom.blnUse && !custom.blnFix;
    }
    return true;
}

// ---- moving to places
// ----------------------------------------------------------------------------

void CAskPrice::CursorToButton(int intIndex) {
    // The open editor is committed and parked first. The region and index then say "button" even
    // when the focus cannot be set, and a failed SetFocus is ignored.
    CommitAndPark();
    bytRegion = region::kButton;
    bytIndex = intIndex;
    auto& b = Ui().Button(intIndex);
    if (b.Visible() && b.Enabled() && frm_->Visible() && frm_->Enabled())
        shell::IgnoreFailure([&] { b.SetFocus(); });
}

void CAskPrice::CursorToCheck(int intIndex) {
    // An unusable box returns before anything is committed, so the cursor stays where it was.
    if (!CheckUsable(intIndex)) return;
    CommitAndPark();
    ChkSetFocus(intIndex);
}

void CAskPrice::CursorToGridNoEditor() {
    CommitAndPark();
    // The grid is focused without an editor; this is the place the cursor rests at while entry is
    // blocked.
    bytRegion = region::kGridNoEditor;
    auto& grid = Ui().Grid();
    if (grid.Visible() && grid.Enabled() && frm_->Visible() && frm_->Enabled())
        shell::IgnoreFailure([&] { grid.SetFocus(); });
}

void CAskPrice::CursorToFirstHeadBox() {
    // The first visible box of partner, type and template wins, and with none visible nothing
    // moves.
    for (const int box : {head::kPartner, head::kType, head::kTemplate})
        if (HeadBoxVisible(box)) return Head_Click(box, false);
}

void CAskPrice::CursorToVoidPrintOrButton8() {
    // The chain runs void, then to-print, then the source-selection button. That last button is
    // taken whether or not it is usable.
    if (CheckUsable(check::kVoid)) return CursorToCheck(check::kVoid);
    if (CheckUsable(check::kToPrint)) return CursorToCheck(check::kToPrint);
    CursorToButton(button::kSelectSources);
}

void CAskPrice::GotoFirstVisibleField() {
    // While entry is blocked the cursor is not placed at all.
    if (!frm_ || blnEntryBlocked()) return;
    CursorToFirstHeadBox();
}

// ---- Enter, Tab and Shift+Tab
// --------------------------------------------------------------------

void CAskPrice::TabOrder(int KeyCode) {
    if (!frm_) return;
    shell::IgnoreFailure([&] {
        // The arrow keys are tested as one range from kLeft to kDown and go to MoveCtr without the
        // button order being fixed. A failure anywhere in the move is swallowed, leaving the
        // cursor wherever it had got to.
        if (KeyCode >= keys::kLeft && KeyCode <= keys::kDown) return MoveCtr(KeyCode);
        FixButtonTabOrder();
        if (KeyCode == keys::kTab && blnShift_)
            TabBackward();
        else
            TabForward();
    });
}

void CAskPrice::TabBackward() {
    const bool editable = !blnEntryBlocked();
    // With entry blocked, the place without an editor steps back to the checks or the
    // source-selection button.
    if (bytRegion == region::kGridNoEditor && !editable) return CursorToVoidPrintOrButton8();
    // While an editor's list is open, the key belongs to the list.
    if (EditorListOpen()) return;
    // Moves out of the head, field and grid places happen only with a live, unparked editor;
    // without one those cases return and the cursor stays put.
    const bool withEditor = ctrInput_ && !ctrInput_->IsParked();
    auto& grid = Ui().Grid();
    switch (bytRegion) {
        case region::kHead: {
            if (!withEditor) return;
            // The walk back runs template, type, partner, then the checks. A hidden type box sends
            // template straight to partner.
            if (bytIndex == head::kTemplate && HeadBoxVisible(head::kType))
                return Head_Click(head::kType, false);
            if (bytIndex != head::kPartner && HeadBoxVisible(head::kPartner))
                return Head_Click(head::kPartner, false);
            return CursorToCheck(CheckUsable(check::kVoid) ? check::kVoid : check::kToPrint);
        }
        case region::kField:
            if (withEditor) PrevVisibleField();
            return;
        case region::kGrid: {
            if (!withEditor) return;
            // For a price/tax check the current cell is entered again instead of moving.
            if (blnIsPriceTaxCheck()) return grdCol_EnterCell();
            const int row = grid.Row();
            const int col = grid.Col();
            // On the first data line's item column the cursor leaves the grid for the date field.
            // If that field is hidden, the walk pretends to stand on date and steps back from
            // there.
            if (row == grid.FixedRows() && col == gridcol::kItem) {
                if (Ui().Field(field::kDate).Visible()) return Field_Click(field::kDate, false);
                bytRegion = region::kField;
                bytIndex = field::kDate;
                return PrevVisibleField();
            }
            const long prev = PrevUsableCol();
            // PrevUsableCol returns the current column when nothing usable lies before it, so this
            // means "at the line's start": wrap to the line above. The first line was handled
            // above, so row - 1 is still a data line.
            if (prev == gridcol::kItem && col == gridcol::kItem) {
                int last = gridcol::kItem;
                for (int c = gridcol::kItem; c <= kLastBackColumn; ++c)
                    if (Columns[static_cast<std::size_t>(c)].blnVisible) last = c;
                return GotoGrdCell(row - 1, last);
            }
            return GotoGrdCell(row, prev);
        }
        case region::kButton: {
            const int prev = layout::PrevUsable(UsableButtons(), bytIndex);
            if (prev >= 0) return CursorToButton(prev);
            // With no earlier usable button, blocked entry goes to the grid without an editor.
            // Otherwise the cursor goes to the last visible head box in the order template, type,
            // partner.
            if (!editable) return CursorToGridNoEditor();
            for (const int box : {head::kTemplate, head::kType, head::kPartner})
                if (HeadBoxVisible(box)) return Head_Click(box, false);
            return;
        }
        case region::kFooter:
            // The maker memo steps back to the note, and the note steps back to the last grid
            // line's item column.
            if (bytIndex == memo::kMaker) return Memo_Click(memo::kNote, false);
            return GotoGrdCell(grid.Rows() - 1, gridcol::kItem);
        case region::kCheck:
            if (bytIndex == check::kToPrint) {
                // Starting from kCount searches back from beyond the last button, which gives the
                // last usable one; with none usable the cursor stays.
                const int last = layout::PrevUsable(UsableButtons(), button::kCount);
                if (last >= 0) CursorToButton(last);
            } else if (bytIndex == check::kVoid) {
                CursorToCheck(check::kToPrint);
            } else {
                Head_Click(head::kTemplate, false);
            }
            return;
        default:
            return;
    }
}

void CAskPrice::TabForward() {
    // An open panel also keeps the key from moving the cursor.
    if (EditorListOpen() || FlexiblePanelOpen()) return;
    const bool editable = !blnEntryBlocked();
    // With entry blocked, the place without an editor goes forward to the Next button.
    if (bytRegion == region::kGridNoEditor && !editable) return CursorToButton(button::kNext);
    const bool withEditor = ctrInput_ && !ctrInput_->IsParked();
    auto& grid = Ui().Grid();
    switch (bytRegion) {
        case region::kHead:
            if (!withEditor) return;
            if (bytIndex == head::kPartner) return Head_Click(head::kTemplate, false);
            return Field_Click(field::kDate, false);
        case region::kField:
            if (withEditor) NextVisibleField();
            return;
        case region::kGrid: {
            if (!withEditor) return;
            const int row = grid.Row();
            const int col = grid.Col();
            // An empty editor on the last line's item column ends grid entry and goes to the note,
            // so a blank trailing line is not extended.
            if (row == grid.Rows() - 1 && col == gridcol::kItem &&
                text::Trim(TextOfCtrInput()).empty())
                return Memo_Click(memo::kNote, false);
            const long next = NextUsableCol();
            // NextUsableCol returns the current column when no later column can be entered.
            if (next != col) return GotoGrdCell(row, next);
            // The end of the line: on to the next one, a new one after the last.
            if (row == grid.Rows() - 1) InsertARow(false, true);
            if (row + 1 >= grid.Rows()) return;
            {
                // The scroll back to the leftmost scrollable column runs with cell binding off, so
                // it fires no cell handling; binding comes back when the block ends.
                const auto unbound = shell::Restore(blnCtrlBinding, false);
                grid.SetLeftCol(2);
            }
            return GotoGrdCell(row + 1, gridcol::kItem);
        }
        case region::kButton: {
            const int next = layout::NextUsable(UsableButtons(), bytIndex);
            if (next >= 0) return CursorToButton(next);
            // After the last usable button the cursor goes to the to-print box. Failing that, it
            // goes to the grid only when entry is blocked, and otherwise stays.
            if (CheckUsable(check::kToPrint)) return CursorToCheck(check::kToPrint);
            if (!editable) CursorToGridNoEditor();
            return;
        }
        case region::kFooter:
            return CursorToButton(button::kNext);
        case region::kCheck:
            // From to-print the cursor goes to void if usable, and from closed to Next. Any other
            // box goes to the first head box, or to the grid without an editor while entry is
            // blocked.
            if (bytIndex == check::kToPrint && CheckUsable(check::kVoid))
                return CursorToCheck(check::kVoid);
            if (bytIndex == check::kClosed) return CursorToButton(button::kNext);
            if (editable) return CursorToFirstHeadBox();
            return CursorToGridNoEditor();
        default:
            return;
    }
}

// ---- header fields
// -------------------------------------------------------------------------------

void CAskPrice::NextVisibleField() {
    if (!frm_) return;
    BillControls& ui = Ui();
    // The rate of the account set's own currency is 1 and stays so.
    FieldInfo& rate = Fields[field::kRate];
    // The rate's read-only flag is worked out again on each walk, so a currency change takes
    // effect at the next Tab.
    rate.blnReadOnly = ctx_.clsAccountBase &&
                       getFieldID(field::kCurrency) == ctx_.clsAccountBase->lngBaseCurrencyID();

    const int from = bytRegion == region::kField ? bytIndex : -1;
    int line = from >= 0 ? Fields[static_cast<std::size_t>(from)].bytLine : 0;
    int position = from >= 0 ? Fields[static_cast<std::size_t>(from)].bytPosition : 0;
    while (true) {
        if (--position < 1) {
            if (++line > kLastLine) break;
            position = layout::LastPositionOfLine(Fields, line);
        }
        const int i = layout::FieldAt(Fields, line, position);
        // Empty slots, read-only fields and hidden fields are skipped.
        if (i < 0 || Fields[static_cast<std::size_t>(i)].blnReadOnly || !ui.Field(i).Visible())
            continue;
        Field_Click(i, false);
        // A field that refused the cursor is passed over.
        if (bytRegion == region::kField && bytIndex == i) return;
    }
    // After the last line: the grid's first line.
    auto& grid = ui.Grid();
    // A grid with no data lines gets one first, otherwise GotoGrdCell would reject the fixed row
    // as out of range.
    if (grid.Rows() <= grid.FixedRows()) InsertARow(true, true);
    GotoGrdCell(grid.FixedRows(), gridcol::kItem);
}

void CAskPrice::PrevVisibleField() {
    if (!frm_) return;
    BillControls& ui = Ui();
    const auto usable = [&](int i) {
        return i >= 0 && !Fields[static_cast<std::size_t>(i)].blnReadOnly && ui.Field(i).Visible();
    };
    // Outside the fields the cursor counts as standing on the partner text, which steps back to
    // the template box.
    const int from = bytRegion == region::kField ? bytIndex : field::kPartnerText;
    if (from == field::kPartnerText) return Head_Click(head::kTemplate, false);

    int line = Fields[static_cast<std::size_t>(from)].bytLine;
    int position = Fields[static_cast<std::size_t>(from)].bytPosition;
    const bool first =
        layout::FieldAt(Fields, kFirstLine, layout::LastPositionOfLine(Fields, kFirstLine)) == from;
    while (!first && line >= kFirstLine) {
        // This is the forward order reversed: positions climb to the line's last, then the line
        // above starts again at position 1.
        if (++position > layout::LastPositionOfLine(Fields, line)) {
            if (--line < kFirstLine) break;
            position = 1;
        }
        const int i = layout::FieldAt(Fields, line, position);
        if (!usable(i)) continue;
        Field_Click(i, false);
        if (bytRegion == region::kField && bytIndex == i) return;
    }
    // The partner text comes before the lines. If it is unusable or refuses the cursor, the
    // template box takes it.
    if (usable(field::kPartnerText)) {
        Field_Click(field::kPartnerText, false);
        if (bytRegion == region::kField && bytIndex == field::kPartnerText) return;
    }
    Head_Click(head::kTemplate, false);
}

// ---- grid columns
// --------------------------------------------------------------------------------

long CAskPrice::NextUsableCol() {
    auto& grid = Ui().Grid();
    const int current = grid.Col();
    // The bound is the smaller of the grid's columns and the settings' columns, so a column
    // without settings is never looked at.
    const int last = std::min(grid.Cols(), static_cast<int>(Columns.size())) - 1;
    for (int c = current + 1; c <= last; ++c) {
        // The left-column limit applies, but is lifted when moving out of the fixed column 0.
        if (!ColumnEnterable(c, grid.LeftCol(), current == 0)) continue;
        ScrollColIntoView(c);
        return c;
    }
    return current;
}

long CAskPrice::PrevUsableCol() {
    auto& grid = Ui().Grid();
    const int current = grid.Col();
    for (int c = std::min(current, static_cast<int>(Columns.size())) - 1; c >= gridcol::kItem;
         --c) {
        // Stepping back has no left-column limit and never goes before the item column.
        if (!ColumnEnterable(c, 0, true)) continue;
        ScrollColIntoView(c);
        return c;
    }
    return current;
}

long CAskPrice::ScrollColIntoView(long lngColNo) {
    auto& grid = Ui().Grid();
    // Redraw refresh and cell binding are off while scrolling and are both restored when the
    // function returns, whichever return it takes.
    const auto quiet = shell::Restore(blnRefresh, false);
    const auto unbound = shell::Restore(blnCtrlBinding, false);
    const int col = static_cast<int>(lngColNo);
    // A fixed column cannot scroll, so the grid is simply scrolled to its first scrollable column.
    if (col < grid.FixedCols()) {
        grid.SetLeftCol(grid.FixedCols());
        return grid.LeftCol();
    }
    // The grid scrolls right one column at a time until the column's right edge fits the client
    // width. It stops early when the grid will scroll no further.
    while (grid.ColPos(col) + grid.ColWidth(col) > grid.ClientWidth() &&
           grid.LeftCol() < grid.Cols() - 1) {
        const int before = grid.LeftCol();
        grid.SetLeftCol(before + 1);
        if (grid.LeftCol() == before) break;  // as far as the grid scrolls
    }
    // If the column now lies left of the first shown column, the grid scrolls back left, one
    // column at a time, down to the first scrollable column.
    while (col < grid.LeftCol() && grid.LeftCol() > grid.FixedCols())
        grid.SetLeftCol(grid.LeftCol() - 1);
    return grid.LeftCol();
}

void CAskPrice::GotoGrdCell(long lngRowno, long lngColNo) {
    if (!frm_) return;
    auto& grid = Ui().Grid();
    // Rows in the fixed header and rows past the end are rejected without any change.
    if (lngRowno < grid.FixedRows() || lngRowno >= grid.Rows()) return;
    {
        // Row and column are set with binding off, so they fire no cell handling; grdCol_EnterCell
        // then runs once, after binding is back.
        const auto unbound = shell::Restore(blnCtrlBinding, false);
        grid.SetRow(static_cast<int>(lngRowno));
        // A line without an item is entered at its item, so that column is the one shown.
        int col = gridcol::kItem;
        // The asked-for column is kept only if it is above 0, within the settings, visible, and
        // the line has an item. Any other case lands on the item column.
        if (lngColNo > 0 && lngColNo < static_cast<long>(Columns.size()) &&
            Columns[static_cast<std::size_t>(lngColNo)].blnVisible &&
            ItemOfLine(*this, lngRowno) != 0)
            col = static_cast<int>(lngColNo);
        ScrollColIntoView(col);
        grid.SetCol(col);
    }
    grdCol_EnterCell();
}

}  // namespace qv

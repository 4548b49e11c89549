// The list controller's life: binding to the grid and its window, the watch on the grid's
// messages, the per-column attributes, the look and the initial selection.
#include "sourcing/Grid.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Message.h"
#include "platform/ui/Paint.h"
#include "platform/ui/ScreenMetrics.h"
#include "shell/IgnoreFailure.h"

namespace qv {

namespace {

using qv::ui::FlexGrid;
using qv::ui::MessageId;
namespace attr = sourcing::colattr;

// The resource id that SetupStyle passes to loadPictureRes, with index 1 for the drag icon and 2
// for the mouse icon.
constexpr long kDragPicture = 101;  // the drag and mouse icons of a list
constexpr int kCustomPointer = 99;  // the pointer shows the mouse icon
constexpr qv::ui::Color kShadow = qv::ui::colors::kGray;
constexpr qv::ui::Color kLight = qv::ui::colors::kWhite;

}  // namespace

// Without clsBusinessPub, listSet_ stays empty: LayoutLoaded is then false and every
// layout-dependent step skips.
Grid::Grid(shell::HostContext& ctx) : ctx_(ctx) {
    if (ctx_.clsBusinessPub) listSet_ = ctx_.clsBusinessPub->NewListSet();
}

Grid::~Grid() {
    // Saving and cancelling run while the grid is still bound. SetGrid(nullptr) then unhooks the
    // grid and gives the owner its handlers back, before the form hook is removed.
    shell::Step([&] { SaveList(true); });
    shell::Step([&] { CancelSave(); });
    SetGrid(nullptr);
    if (form_ && formHook_) form_->RemoveMessageHook(formHook_);
    rdo_.reset();
}

// ---- binding ------------------------------------------------------------------------------

void Grid::SetGrid(FlexGrid* grid) {
    // Rebinding the same grid would make Watch store the controller's own wrapper as the owner's
    // handler, so the wrapper would end up calling itself.
    if (grid == grid_) return;
    // The old grid's hooks go and its owner handlers are restored before another grid is bound.
    Unwatch();
    grid_ = grid;
    if (!grid_) {
        sortedCol_ = 0;
        return;
    }
    Watch();
}

void Grid::Watch() {
    gridHook_ = grid_->AddMessageHook([this](qv::ui::Message& m) { return GridMessage(m); });
    // The form is remembered so that Unwatch removes the keyboard hook from the form it was added
    // to.
    if (qv::ui::Form* f = grid_->Parent()) {
        keyHookForm_ = f;
        keyHook_ = f->AddKeyboardHook([this](const qv::ui::Message& m) { return FormKey(m); });
    }
    // The owner's handlers run after the controller's own.
    const auto chain = [this](std::function<void()>& event, std::function<void()>& owner,
                              void (Grid::*own)()) {
        // The owner's current handler moves into the controller's slot. The grid's event becomes a
        // wrapper that runs the controller's method and then the owner's handler. The wrapper
        // refers to the slot, which Unwatch moves back to the grid.
        owner = std::move(event);
        event = [this, &owner, own] {
            (this->*own)();
            qv::ui::Fire(owner);
        };
    };
    chain(grid_->OnEnterCell, ownerEnterCell_, &Grid::CellEntered);
    chain(grid_->OnLeaveCell, ownerLeaveCell_, &Grid::CellLeft);
    chain(grid_->OnScroll, ownerScroll_, &Grid::Scrolled);
    chain(grid_->OnDblClick, ownerDblClick_, &Grid::DoubleClicked);
}

void Grid::Unwatch() {
    if (!grid_) return;
    grid_->RemoveMessageHook(gridHook_);
    gridHook_ = 0;
    if (keyHookForm_) keyHookForm_->RemoveKeyboardHook(keyHook_);
    keyHookForm_ = nullptr;
    keyHook_ = 0;
    grid_->OnEnterCell = std::move(ownerEnterCell_);
    grid_->OnLeaveCell = std::move(ownerLeaveCell_);
    grid_->OnScroll = std::move(ownerScroll_);
    grid_->OnDblClick = std::move(ownerDblClick_);
}

void Grid::SetForm(qv::ui::Form* form) {
    if (form_ && formHook_) form_->RemoveMessageHook(formHook_);
    formHook_ = 0;
    form_ = form;
    if (!form_) return;
    // On a paint message, the form's default painting runs first, so the total box is drawn over
    // it. The hook returns false in every case.
    formHook_ = form_->AddMessageHook([this](qv::ui::Message& m) {
        if (m.id != MessageId::Paint || !showTotal_) return false;
        m.CallDefault();
        shell::Step([&] { DrawTotalBox(); });
        return false;
    });
    if (!showTotal_ || !grid_) return;
    shell::Step([&] {
        auto labels = form_->Array<qv::ui::Label>("hlb");
        // Labels 0 through Cols() are loaded, one more than there are columns; e.g. with 5
        // columns, labels 0..5 exist with empty captions.
        for (int i = 0; i <= grid_->Cols(); ++i) {
            if (!labels.Exists(i)) labels.Load(i);
            labels(i).SetCaption("");
        }
    });
    TotalRowAdjust();
    InvalidateTotalBox();
}

void Grid::Setrdo(std::shared_ptr<db::ResultSet> rs) {
    rdo_ = std::move(rs);
    // A new result set starts with no rows counted as loaded.
    loadedRows_ = 0;
}

void Grid::SetrdoNext(std::shared_ptr<db::ResultSet> rs) {
    // Before the switch, the remaining rows of the old set are loaded with false. Rows of the new
    // set are loaded at once only when the grid's last row is visible.
    if (rdo_ && !rdo_->Eof()) rdoLoadData(false);
    rdo_ = std::move(rs);
    if (rdo_ && LastRowVisible()) rdoLoadData(true);
}

void Grid::SetColOfs(long v) {
    // A zero or negative offset is ignored. Fixed columns are frozen plus offset, e.g. 2 frozen
    // and offset 1 give 3, and the grid is widened if it has fewer columns.
    if (v <= 0) return;
    colOfs_ = v;
    if (grid_ && LayoutLoaded()) {
        shell::Step([&] {
            const long fixed = listSet_->intFrozenCols() + colOfs_;
            if (grid_->Cols() < fixed) grid_->SetCols(static_cast<int>(fixed));
            grid_->SetFixedCols(static_cast<int>(fixed));
        });
    }
}

// ---- per-column attributes ------------------------------------------------------------------

bool Grid::HasDataRows() const {
    return grid_ && grid_->Rows() > grid_->FixedRows();
}

bool Grid::LayoutLoaded() const {
    return listSet_ && listSet_->blnLoaded();
}

bool Grid::ValidCol(long col) const {
    return grid_ && col >= 0 && col < grid_->Cols();
}

long Grid::ColWord(long col) const {
    // An invalid column reads as word 0, which decodes as read-only text, not sortable, with no
    // editor.
    return ValidCol(col) ? grid_->ColData(static_cast<int>(col)) : 0;
}

void Grid::SetColWord(long col, long word) {
    if (ValidCol(col)) grid_->SetColData(static_cast<int>(col), word);
}

bool Grid::ReadOnlyCol(long lngCol) const {
    return !attr::Editable(ColWord(lngCol));
}

void Grid::SetReadOnlyCol(long lngCol, bool v) {
    // Fixed and out-of-range columns are never made editable or read-only; v true clears the
    // editable nibble.
    if (!grid_ || lngCol < grid_->FixedCols() || lngCol >= grid_->Cols()) return;
    SetColWord(lngCol, attr::WithEditable(ColWord(lngCol), !v));
}

int Grid::ColType(long lngCol) const {
    return attr::Type(ColWord(lngCol));
}

void Grid::SetColType(long lngCol, int v) {
    // The type has only a nibble, so values outside 0..15 are dropped rather than truncated.
    if (v < 0 || v > 15) return;
    SetColWord(lngCol, attr::WithType(ColWord(lngCol), v));
}

bool Grid::ColSort(long lngCol) const {
    return attr::Sortable(ColWord(lngCol));
}

void Grid::SetColSort(long lngCol, bool v) {
    SetColWord(lngCol, attr::WithSortable(ColWord(lngCol), v));
}

long Grid::EditType(long lngCol) const {
    if (!HasDataRows()) return 0;
    // The kind goes back to its place in the word, e.g. a date editor (4) gives 0x4000. Without
    // data rows the result is 0.
    return static_cast<long>(attr::EditorKind(ColWord(lngCol))) << attr::kEditorShift;
}

void Grid::SetEditType(long lngCol, int kind) {
    // Only kinds 0..6 are accepted, and only while the grid has data rows.
    if (!HasDataRows() || kind < 0 || kind >= sourcing::editor::kCount) return;
    SetColWord(lngCol, attr::WithEditorKind(ColWord(lngCol), kind));
}

void Grid::InitAllReadOnlyProperty() {
    if (!grid_) return;
    // Unlike SetReadOnlyCol, this also clears the flag on fixed columns.
    for (int c = 0; c < grid_->Cols(); ++c)
        grid_->SetColData(c, attr::WithEditable(grid_->ColData(c), false));
}

void Grid::SetWriteCol(long lngCol) {
    SetReadOnlyCol(lngCol, false);
}

void Grid::SetWriteCol(const std::string& strColTitle) {
    if (!grid_ || grid_->Rows() == 0) return;
    for (int c = 0; c < grid_->Cols(); ++c) {
        // Every column whose row-0 caption matches exactly is made writable; fixed ones are still
        // refused by SetReadOnlyCol.
        if (grid_->TextMatrix(0, c) == strColTitle) SetReadOnlyCol(c, false);
    }
}

// ---- state ------------------------------------------------------------------------------------

bool Grid::IsSelected() const {
    if (!grid_) return false;
    const int row = grid_->Row();
    // SetupStyle hides column 0 (width 0), so a current cell that sits only on column 0 does not
    // count as a selection.
    return row >= grid_->FixedRows() && row < grid_->Rows() &&
           (grid_->Col() != 0 || grid_->ColSel() != 0);
}

long Grid::FixedHeight() const {
    long h = 0;
    // Callers must have a bound grid; there is no null check here.
    for (int r = 0; r < grid_->FixedRows(); ++r) h += grid_->RowHeight(r);
    return h;
}

long Grid::FixedWidth() const {
    long w = 0;
    for (int c = 0; c < grid_->FixedCols(); ++c) w += grid_->ColWidth(c);
    return w;
}

long Grid::LastVisibleRow() const {
    if (!grid_) return -1;
    const long limit = grid_->ClientHeight();
    long pos = FixedHeight();
    long last = grid_->FixedRows() - 1;
    // Heights are summed from TopRow until the client height is reached, so a partly shown row
    // counts. E.g. client 1000, fixed 300, rows of 300: rows TopRow..TopRow+2 end at 1200, so the
    // last is TopRow+2. With no data row shown, the result is FixedRows()-1.
    for (int r = grid_->TopRow(); r < grid_->Rows() && pos < limit; ++r) {
        pos += grid_->RowHeight(r);
        last = r;
    }
    return last;
}

bool Grid::CellPaste(long lngRow, long lngCol) const {
    if (!grid_ || lngRow < grid_->FixedRows() || lngRow >= grid_->Rows() ||
        lngCol < grid_->FixedCols() || lngCol >= grid_->Cols())
        return false;
    // A paste target must be editable, have a width, and sit wholly inside the client area, below
    // TopRow and right of LeftCol.
    if (ReadOnlyCol(lngCol) || grid_->ColWidth(static_cast<int>(lngCol)) <= 0) return false;
    if (lngRow < grid_->TopRow() || lngRow > LastVisibleRow()) return false;
    if (lngCol < grid_->LeftCol()) return false;
    const int r = static_cast<int>(lngRow);
    const int c = static_cast<int>(lngCol);
    return grid_->RowPos(r) + grid_->RowHeight(r) <= grid_->ClientHeight() &&
           grid_->ColPos(c) + grid_->ColWidth(c) <= grid_->ClientWidth();
}

bool Grid::RowHalf(long lngRow) const {
    if (!grid_ || lngRow < 0 || lngRow >= grid_->Rows()) return false;
    // Fixed rows are tested regardless of scrolling; data rows only while they are on screen.
    if (lngRow >= grid_->FixedRows() && (lngRow < grid_->TopRow() || lngRow > LastVisibleRow()))
        return false;
    const int r = static_cast<int>(lngRow);
    return grid_->RowPos(r) + grid_->RowHeight(r) > grid_->ClientHeight();
}

long Grid::PageSize() const {
    if (pageSize_ > 0) return pageSize_;
    if (!grid_ || grid_->Rows() == 0) return 1;
    const double head = grid_->RowHeight(0);
    if (head <= 0) return 1;
    // The height below the header, in header heights, rounded with a minimum of 1; e.g. height
    // 3000 and header 240 give 11.5 → 12.
    return std::max(1L, std::lround((grid_->Height() - head) / head));
}

// ---- look ---------------------------------------------------------------------------------

void Grid::SetupStyle() {
    if (!grid_) return;
    FlexGrid& g = *grid_;
    shell::Step([&] { g.SetRedraw(false); });
    shell::Step([&] {
        // The cache is cleared first so that PageSize computes the value rather than returning the
        // old one.
        pageSize_ = 0;
        pageSize_ = PageSize();
    });
    shell::Step([&] {
        g.SetBorderStyle(1);
        // Background, grid and fixed colours all take the back colour and grid lines are off; the
        // header edges come from PaintHeader instead.
        g.SetBackColorBkg(g.BackColor());
        g.SetGridColor(g.BackColor());
        g.SetGridColorFixed(g.BackColor());
        g.SetBackColorFixed(g.BackColor());
        g.SetGridLines(0);
        g.SetGridLinesFixed(0);
        g.SetTabStop(true);
        if (HasDataRows() && g.FixedRows() != 1) g.SetFixedRows(1);
        g.SetMousePointer(kCustomPointer);
        if (ctx_.mainForm) {
            dragIcon_ = ctx_.mainForm->mclsDllInterface().loadPictureRes(kDragPicture, 1);
            mouseIcon_ = ctx_.mainForm->mclsDllInterface().loadPictureRes(kDragPicture, 2);
        }
    });
    shell::Step([&] {
        if (g.Rows() == 0) return;
        for (int c = 0; c < g.Cols(); ++c) g.SetCellBackColorAt(0, c, qv::ui::colors::kButtonFace);
    });
    shell::Step([&] {
        if (LayoutLoaded()) {
            const long need = listSet_->intFieldCount() + colOfs_;
            if (g.Cols() < need) g.SetCols(static_cast<int>(need));
            // The grid gets at least one column per layout field after the offset, and frozen plus
            // offset columns stay fixed.
            g.SetFixedCols(static_cast<int>(listSet_->intFrozenCols() + colOfs_));
        } else {
            g.SetFixedCols(static_cast<int>(std::min<long>(colOfs_, g.Cols())));
        }
        // Column 0 is hidden, which IsSelected relies on.
        g.SetColWidth(0, 0);
    });
    shell::Step([&] {
        if (HasDataRows()) {
            rowSelected_ = true;
            // Whole-row mode selects row 1 across all columns. Otherwise the cursor goes to the
            // first scrollable column when there are at least 2 fixed ones, else to column 1, or 0
            // for a one-column grid.
            if (g.SelectionMode() == qv::ui::flex::kSelectionByRow) {
                g.SetCurrentCell(1, 0);
                g.SetColSel(g.Cols() - 1);
            } else {
                const int col = g.FixedCols() >= 2 ? g.FixedCols() : std::min(1, g.Cols() - 1);
                g.SetCurrentCell(1, col);
            }
        } else {
            rowSelected_ = false;
            g.SetRow(0);
        }
    });
    shell::Step([&] {
        if (!LayoutLoaded()) return;
        for (int i = 1; i <= listSet_->intFieldCount(); ++i) {
            // Layout field i shows in column colOfs_+i-1, e.g. with offset 1 field 1 is column 1.
            // Alignment stops at the first field past the grid's columns.
            const long col = colOfs_ + i - 1;
            if (!ValidCol(col)) break;
            g.SetColAlignment(static_cast<int>(col),
                              sourcing::IsNumberType(listSet_->strFieldType(i))
                                  ? qv::ui::flex::kAlignRightCenter
                                  : qv::ui::flex::kAlignLeftCenter);
        }
    });
    // A remembered sorted column that no longer exists falls back to 0.
    if (sortedCol_ >= g.Cols()) sortedCol_ = 0;
    shell::Step([&] { g.SetRedraw(true); });
    RefreshGridData();
}

void Grid::SelectWholeRow(long row) {
    if (!grid_ || row < 0 || row >= grid_->Rows()) return;
    shell::Step([&] {
        grid_->SetRow(static_cast<int>(row));
        grid_->SetRowSel(static_cast<int>(row));
        grid_->SetColSel(grid_->Cols() - 1);
    });
    rowSelected_ = true;
}

// The raised look of the header row: light edges at the top and left of each caption, a
// shadow along the bottom of row 0 and between the fixed and the scrollable columns.
void Grid::PaintHeader(qv::ui::PaintSurface& s) {
    if (grid_->Rows() == 0) return;
    const int px = qv::ui::Screen().twipsPerPixelX;
    const int py = qv::ui::Screen().twipsPerPixelY;
    // Coordinates are in twips; subtracting one pixel keeps the edges on the cell's last pixel row
    // and column.
    const int bottom = grid_->RowHeight(0) - py;
    const int right = grid_->ClientWidth();
    for (int c = 0; c < grid_->Cols(); ++c) {
        if (!grid_->ColIsVisible(c)) continue;
        const int left = grid_->ColPos(c);
        const int end = left + grid_->ColWidth(c) - px;
        s.Line(left, 0, end, 0, kLight);
        s.Line(left, 0, left, bottom, kLight);
        s.Line(end, 0, end, bottom, kShadow);
    }
    s.Line(0, bottom, right, bottom, kShadow);
    // The separator is drawn only when there are both fixed and scrollable columns.
    if (grid_->FixedCols() > 0 && grid_->FixedCols() < grid_->Cols()) {
        const int x = static_cast<int>(FixedWidth()) - px;
        if (x > 0) s.Line(x, 0, x, grid_->ClientHeight(), kShadow);
    }
}

// ---- the watch ------------------------------------------------------------------------------

bool Grid::GridMessage(qv::ui::Message& m) {
    switch (m.id) {
        case MessageId::Paint:
            // The grid paints itself first, so the header edges land on top; every grid paint also
            // invalidates the total box.
            m.CallDefault();
            if (m.surface) shell::Step([&] { PaintHeader(*m.surface); });
            if (showTotal_) InvalidateTotalBox();
            return false;
        case MessageId::LButtonDown:
            return MouseDown(m);
        case MessageId::MouseMove:
            return MouseMove(m);
        case MessageId::LButtonUp:
            return MouseUp(m);
        case MessageId::KeyDown:
            return KeyDown(m.keyCode, m.shift);
        case MessageId::Char:
            return TypedCharacter(m.charCode);
        default:
            return false;
    }
}

void Grid::CellEntered() {
    if (showTotal_) {
        TotalRowAdjust();
        InvalidateTotalBox();
    }
}

void Grid::CellLeft() {
    // Leaving a cell while editing stores the typed text.
    if (editing_) SaveText();
}

void Grid::Scrolled() {
    // A pending save is dropped before the totals and data are refreshed for the new scroll
    // position.
    CancelSave();
    if (showTotal_) {
        TotalRowAdjust();
        InvalidateTotalBox();
    }
    RefreshGridData();
}

void Grid::DoubleClicked() {
    if (!grid_ || !HasDataRows()) return;
    const int row = grid_->MouseRow();
    const int col = grid_->MouseCol();
    // Editing starts, with empty text, only when the double click is on a data row in the current
    // column.
    if (row < grid_->FixedRows() || col != grid_->Col()) return;
    BeginEdit("");
}

}  // namespace qv

// The header row under the mouse: a click sorts a sortable column, a drag exchanges columns,
// a drag of a border resizes one. And the column layout: applied to the grid, written back
// from it, saved.
#include <algorithm>
#include <cstdlib>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Message.h"
#include "platform/ui/ScreenMetrics.h"
#include "sourcing/Grid.h"

namespace qv {

namespace {

using qv::ui::FlexGrid;
namespace attr = sourcing::colattr;

constexpr int kMarkPen = 3;    // pixels: the insertion mark while a column is dragged
constexpr int kMinWidth = 30;  // a layout column is never narrower

int Px() {
    return qv::ui::Screen().twipsPerPixelX;
}

}  // namespace

// ---- mouse ------------------------------------------------------------------------------------

// The header column under the pointer, found among the fixed columns, then the scrollable
// ones; the pointer must lie more than a pixel inside the column's edges. -1: none.
long Grid::HeaderColumnAt(long x) const {
    const int col = grid_->ColAt(static_cast<int>(x));
    if (col < 0) return -1;
    const int left = grid_->ColPos(col);
    const int right = left + grid_->ColWidth(col);
    return x > left + Px() && x < right - Px() ? col : -1;
}

// The column whose right edge lies within a pixel right of the pointer. -1: none.
long Grid::ResizeColumnAt(long x) const {
    for (int c = 0; c < grid_->Cols(); ++c) {
        if (grid_->ColWidth(c) <= 0 || !grid_->ColIsVisible(c)) continue;
        const int right = grid_->ColPos(c) + grid_->ColWidth(c);
        if (x >= right - Px() && x <= right) return c;
    }
    return -1;
}

bool Grid::MouseDown(qv::ui::Message& m) {
    if (!grid_) return false;
    FlexGrid& g = *grid_;
    const int x = m.xTwips;
    const int y = m.yTwips;
    const int row = g.RowAt(y);
    const int col = g.ColAt(x);
    const bool byRow = g.SelectionMode() == qv::ui::flex::kSelectionByRow;
    bool handled = false;
    pressedCol_ = -1;
    if (row < 0 || col < 0) {
        // Outside every cell: the grid does not see it.
        if ((byRow || editing_) && (m.shift & (qv::ui::kShiftMask | qv::ui::kCtrlMask)) == 0) {
            shell::Step([&] {
                g.SetColSel(g.Col());
                g.SetRowSel(g.Row());
            });
            rowSelected_ = false;
        }
        handled = true;
    } else if (row == 0) {
        pressedCol_ = HeaderColumnAt(x);
        if (pressedCol_ >= 0) {
            handled = true;
        } else {
            resizingCol_ = ResizeColumnAt(x);
        }
    } else if (row >= g.FixedRows() && byRow) {
        m.CallDefault();
        shell::Step([&] {
            if (col >= g.FixedCols()) g.SetCol(col);
            SelectWholeRow(row);
        });
    }
    shell::Step([&] {
        if (g.Visible() && g.Enabled() && !g.HasFocus()) g.SetFocus();
    });
    return handled;
}

bool Grid::MouseMove(qv::ui::Message& m) {
    if (!grid_) return false;
    FlexGrid& g = *grid_;
    const int x = m.xTwips;
    if (draggedCol_ >= 0) {
        DrawInsertionMark(DropPosition(x));
        return true;
    }
    if (pressedCol_ <= 0 || !(m.button & qv::ui::kLeftButton)) return false;
    // A tremble on the pressed caption is still a click.
    if (g.RowAt(m.yTwips) == 0 && HeaderColumnAt(x) == pressedCol_) return true;
    const long pressed = pressedCol_;
    pressedCol_ = -1;
    CancelSave();
    if (!LayoutLoaded() || !colExchange_ || resizingCol_ >= 0 || pressed < colOfs_) return true;
    bool cancel = false;
    qv::ui::Fire(OnBeforeColChange, cancel);
    if (cancel) return true;
    draggedCol_ = pressed;
    DrawInsertionMark(DropPosition(x));
    return true;
}

bool Grid::MouseUp(qv::ui::Message& m) {
    if (!grid_) return false;
    if (draggedCol_ >= 0) {
        DrawInsertionMark(-1);
        shell::Step([&] { DropColumn(m.xTwips); });
        draggedCol_ = -1;
        return true;
    }
    if (pressedCol_ >= 0) {
        const long col = pressedCol_;
        pressedCol_ = -1;
        if (ColSort(col) && HasDataRows()) {
            Sort(col, col == sortedCol_ && sortedType_ == 1 ? 2 : 1);
            qv::ui::Fire(OnAfterSort, col);
            RefreshGridData();
        }
        return true;
    }
    if (resizingCol_ >= 0) {
        m.CallDefault();
        const long col = resizingCol_;
        resizingCol_ = -1;
        layoutChanged_ = true;
        TotalRowAdjust();
        InvalidateTotalBox();
        qv::ui::Fire(OnAfterColResize, col);
    }
    return false;
}

// Where a dragged column would go: the column whose span holds the pointer, among the fixed
// columns for a fixed one, else among the scrollable ones; left of the first gives the first,
// right of the last one past the last.
long Grid::DropPosition(long x) const {
    const FlexGrid& g = *grid_;
    const bool fixed = draggedCol_ < g.FixedCols();
    const int first = fixed ? 0 : g.LeftCol();
    const int last = fixed ? g.FixedCols() - 1 : g.Cols() - 1;
    if (last < first) return first;
    if (x < g.ColPos(first)) return first;
    for (int c = first; c <= last; ++c) {
        const int left = g.ColPos(c);
        if (x >= left && x < left + g.ColWidth(c)) return c;
    }
    return last + 1;
}

// The mark is drawn with an inverting pen: drawing it again where it was erases it.
void Grid::DrawInsertionMark(long col) {
    shell::Step([&] {
        auto surface = grid_->Surface();
        const int height = grid_->ClientHeight();
        if (markX_ >= 0) surface.InvertLine(markX_, 0, markX_, height, kMarkPen);
        markX_ = -1;
        if (col < 0) return;
        markX_ = col < grid_->Cols()
                     ? grid_->ColPos(static_cast<int>(col))
                     : grid_->ColPos(grid_->Cols() - 1) + grid_->ColWidth(grid_->Cols() - 1);
        surface.InvertLine(markX_, 0, markX_, height, kMarkPen);
    });
}

void Grid::DropColumn(long x) {
    FlexGrid& g = *grid_;
    const long from = draggedCol_;
    long to = DropPosition(x);
    if (to > from) to = to < g.Cols() ? to - 1 : g.Cols() - 1;
    to = std::max(to, colOfs_);
    if (to == from || !ValidCol(to)) return;
    g.SetColPosition(static_cast<int>(from), static_cast<int>(to));
    MoveLayoutField(from, to);
    if (sortedCol_ == from) {
        sortedCol_ = to;
    } else if (from < sortedCol_ && sortedCol_ <= to) {
        --sortedCol_;
    } else if (to <= sortedCol_ && sortedCol_ < from) {
        ++sortedCol_;
    }
    TotalRowAdjust();
    InvalidateTotalBox();
    qv::ui::Fire(OnAfterColChange, to, from);
}

// The layout's fields and the totals' captions follow a column moved from one place to another,
// one neighbour exchange at a time.
void Grid::MoveLayoutField(long from, long to) {
    const int step = to > from ? 1 : -1;
    if (LayoutLoaded()) {
        for (long c = from; c != to; c += step) {
            const int a = static_cast<int>(c - colOfs_ + 1);
            const int b = static_cast<int>(c + step - colOfs_ + 1);
            if (a >= 1 && b >= 1 && a <= listSet_->intFieldCount() &&
                b <= listSet_->intFieldCount())
                listSet_->SwapFields(a, b);
        }
        layoutChanged_ = true;
    }
    if (!form_ || !showTotal_) return;
    shell::Step([&] {
        auto labels = form_->Array<qv::ui::Label>("hlb");
        for (long c = from; c != to; c += step) {
            const int a = static_cast<int>(c);
            const int b = static_cast<int>(c + step);
            if (!labels.Exists(a) || !labels.Exists(b)) continue;
            std::string caption = labels(a).Caption();
            labels(a).SetCaption(labels(b).Caption());
            labels(b).SetCaption(std::move(caption));
        }
    });
}

// ---- the column layout ----------------------------------------------------------------------

void Grid::ListSetToGrid() {
    if (!grid_ || !LayoutLoaded()) return;
    FlexGrid& g = *grid_;
    shell::Step([&] { g.SetRedraw(false); });
    long initialSort = 0;
    int initialOrder = 1;
    shell::Step([&] {
        const int count = listSet_->intFieldCount();
        if (g.Cols() < count + colOfs_) g.SetCols(static_cast<int>(count + colOfs_));
        for (int i = 1; i <= count; ++i) {
            const long col = colOfs_ + i - 1;
            long word = attr::WithEditable(ColWord(col), false);
            word = attr::WithType(word, sourcing::IsNumberType(listSet_->strFieldType(i)) ? 1 : 0);
            word = attr::WithSortable(word, listSet_->blnSortable(i));
            SetColWord(col, word);
            g.SetColWidth(static_cast<int>(col), std::max(kMinWidth, listSet_->intWidth(i)));
            if (listSet_->bytSortOrder(i) != 0) {
                initialSort = col;
                initialOrder = listSet_->bytSortOrder(i);
            }
        }
        g.SetFixedCols(
            static_cast<int>(std::min<long>(listSet_->intFrozenCols() + colOfs_, g.Cols())));
        g.SetColWidth(0, 0);
    });
    TotalRowAdjust();
    InvalidateTotalBox();
    if (initialSort > 0) Sort(initialSort, initialOrder);
    RefreshGridData();
    shell::Step([&] { g.SetRedraw(true); });
}

void Grid::GridToListSet() {
    if (!grid_ || !LayoutLoaded()) return;
    for (int i = 1; i <= listSet_->intFieldCount(); ++i) {
        const long col = colOfs_ + i - 1;
        if (!ValidCol(col)) break;
        listSet_->SetWidth(i, std::max(kMinWidth, grid_->ColWidth(static_cast<int>(col))));
        listSet_->SetSortOrder(i, col == sortedCol_ ? sortedType_ : 0);
    }
}

void Grid::ReListSetToGrid() {
    GridToListSet();
    ListSetToGrid();
}

bool Grid::SaveList(bool blnSaveChanged) {
    if (!LayoutLoaded() || (blnSaveChanged && !layoutChanged_)) return false;
    GridToListSet();
    listSet_->Save();
    layoutChanged_ = false;
    return true;
}

}  // namespace qv

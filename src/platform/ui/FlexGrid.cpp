/*
 * A grid of rows of cells with per-column settings, row heights kept in heights_, whose Before(n)
 * is the offset at which row n starts, and optional running column sums. Each change of shape or
 * geometry ends in Normalize, which clamps the current cell, the selection end and the scroll
 * position back into range and forgets the cached content width, followed by Invalidate. ColSum
 * computes a column's sum once for a value function, and from then on cell, colour and row changes
 * in the non-fixed rows adjust it. Changes that move rows across the fixed boundary drop the sums
 * through ForgetSums instead. Moves of the current cell or the selection go through ChangeCell,
 * which raises the cell events in a fixed order, and the key and mouse handlers turn input into
 * ChangeCell, ShowCell and column resizing.
 */
#include "platform/ui/FlexGrid.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/UiError.h"

namespace qv::ui {

// Starts with two rows and two columns. Every row's cells vector must match cols_.size(), because
// the cell accessors index it after checking only the row and column numbers.
FlexGrid::FlexGrid() : Control(ControlKind::FlexGrid) {
    rows_.resize(2);
    cols_.resize(2);
    for (auto& r : rows_) r.cells.resize(cols_.size());
    heights_.Resize(2);
    SetBorderStyle(1);
    Move(0, 0, 4800, 2400);
}

// ---- checks and sums ------------------------------------------------------------------------

namespace {

// Out of line, so that the checks of every cell access stay small enough to inline.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowOutside(int code, const std::string& grid,
                                                         const char* what, int at) {
    // Builds a message such as "grdCol: invalid row 5" with the given error code.
    throw UiError(code, grid + ": invalid " + what + " " + std::to_string(at));
}

}  // namespace

void FlexGrid::CheckRow(int row) const {
    // Valid rows are 0..Rows()-1, fixed rows included.
    if (row >= 0 && row < Rows()) [[likely]]
        return;
    ThrowOutside(uierr::kInvalidRow, DisplayName(), "row", row);
}

void FlexGrid::CheckCol(int col) const {
    if (col >= 0 && col < Cols()) [[likely]]
        return;
    ThrowOutside(uierr::kInvalidCol, DisplayName(), "column", col);
}

int FlexGrid::FixedWidth() const {
    int w = 0;
    // Adds the effective widths of the fixed columns, as the grid draws them.
    for (int c = 0; c < fixedCols_ && c < Cols(); ++c)
        w += EffWidth(cols_[static_cast<std::size_t>(c)]);
    return w;
}

int FlexGrid::FixedHeight() const {
    // The offset at which the first scrollable row starts, which is the height of all fixed rows.
    return static_cast<int>(heights_.Before(std::min(fixedRows_, Rows())));
}

long FlexGrid::ContentWidth() const {
    // Every change of a column's width or of the columns passes Normalize, which forgets this.
    if (totalWidth_ < 0) {
        totalWidth_ = 0;
        for (const auto& c : cols_) totalWidth_ += EffWidth(c);
    }
    return totalWidth_;
}

int FlexGrid::BorderWidth() const {
    if (BorderStyle() == 0) return 0;
    // A 3D border takes two pixels and a flat one takes one pixel, both converted to twips; border
    // style 0 takes none.
    return (Appearance() == 1 ? 2 : 1) * Screen().twipsPerPixelX;
}

void FlexGrid::ScrollBarsNeeded(bool& h, bool& v) const {
    const ScreenMetrics& s = Screen();
    const long w0 = Width() - 2L * BorderWidth();
    const long h0 = Height() - 2L * BorderWidth();
    const long cw = ContentWidth();
    const long ch = heights_.Total();
    const bool allowH = (scrollBars_ & flex::kScrollHorizontal) != 0;
    const bool allowV = (scrollBars_ & flex::kScrollVertical) != 0;
    h = false;
    v = false;
    // One bar takes room from the other direction; settles within two rounds.
    for (int round = 0; round < 3; ++round) {
        const bool nh = allowH && cw > w0 - (v ? s.vScrollBarWidth : 0);
        const bool nv = allowV && ch > h0 - (nh ? s.hScrollBarHeight : 0);
        if (nh == h && nv == v) break;
        h = nh;
        v = nv;
    }
}

bool FlexGrid::HScrollBarShown() const {
    bool h, v;
    ScrollBarsNeeded(h, v);
    return h;
}

bool FlexGrid::VScrollBarShown() const {
    bool h, v;
    ScrollBarsNeeded(h, v);
    return v;
}

int FlexGrid::ClientWidth() const {
    bool h, v;
    ScrollBarsNeeded(h, v);
    // Clamped at zero for a control too small to hold its borders and bars.
    return std::max(0, Width() - 2 * BorderWidth() - (v ? Screen().vScrollBarWidth : 0));
}

int FlexGrid::ClientHeight() const {
    bool h, v;
    ScrollBarsNeeded(h, v);
    return std::max(0, Height() - 2 * BorderWidth() - (h ? Screen().hScrollBarHeight : 0));
}

int FlexGrid::MaxTopRow() const {
    // With no scrollable rows the top row is fixedRows_, even when that is not a valid row.
    if (Rows() <= fixedRows_) return fixedRows_;
    const long avail = ClientHeight() - FixedHeight();
    // The last row r from which the rows to the end take more than the room: every row
    // starting before Total - avail. The top row may go one further, up to the last row.
    const int r = std::min(heights_.LastStartingBefore(heights_.Total() - avail), Rows() - 1);
    // When every scrollable row fits, r falls among the fixed rows and no scrolling is possible.
    if (r < fixedRows_) return fixedRows_;
    return std::min(r + 1, Rows() - 1);
}

int FlexGrid::MaxLeftCol() const {
    if (Cols() <= fixedCols_) return fixedCols_;
    const long avail = ClientWidth() - FixedWidth();
    long acc = 0;
    // Adds widths from the right: with five columns of 1000, no fixed columns and avail 2500, the
    // sum passes 2500 at column 2, so the left column may be at most 3.
    for (int c = Cols() - 1; c >= fixedCols_; --c) {
        acc += EffWidth(cols_[static_cast<std::size_t>(c)]);
        if (acc > avail) return std::min(c + 1, Cols() - 1);
    }
    return fixedCols_;
}

void FlexGrid::Normalize() {
    // The cache is dropped first, because MaxLeftCol reads ClientWidth, which reads ContentWidth.
    totalWidth_ = -1;
    // std::max keeps each clamp range valid when the grid has no rows or no columns.
    const int lastRow = std::max(0, Rows() - 1);
    const int lastCol = std::max(0, Cols() - 1);
    row_ = std::clamp(row_, 0, lastRow);
    col_ = std::clamp(col_, 0, lastCol);
    rowSel_ = std::clamp(rowSel_, 0, lastRow);
    colSel_ = std::clamp(colSel_, 0, lastCol);
    // The scroll position is pulled back into fixedRows_..MaxTopRow, so shrinking the grid or
    // growing the control never leaves blank space at the end.
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, MaxTopRow()));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
}

// Control's setters call this after size, visibility, border or appearance change, and those all
// change the client area that the scroll limits depend on.
void FlexGrid::Changed() {
    Normalize();
    Invalidate();
}

bool FlexGrid::CanPaint() const {
    // Painting needs the grid visible, drawing switched on, and a form that can paint itself.
    return Visible() && redraw_ && Parent() && Parent()->CanPaint();
}

// ---- shape ----------------------------------------------------------------------------------

void FlexGrid::SetRows(int n) {
    // Rejects the count before anything changes, so fixed rows can never be cut away.
    if (n < fixedRows_ || n < 0)
        throw UiError(uierr::kInvalidRow, DisplayName() + ": Rows below FixedRows");
    if (n == Rows()) return;
    const int before = Rows();
    // Rows about to go are subtracted from the sums while their cells still exist.
    if (sumsKept_) {
        for (int r = std::max(n, fixedRows_); r < before; ++r)
            CountRow(rows_[static_cast<std::size_t>(r)], -1);
    }
    // The cell vectors of removed rows are kept in spareCells_, so that a later growth can reuse
    // them; this must happen before resize destroys the rows.
    for (int r = n; r < before; ++r)
        spareCells_.push_back(std::move(rows_[static_cast<std::size_t>(r)].cells));
    rows_.resize(static_cast<std::size_t>(n));
    for (int r = before; r < n; ++r) {
        RowInfo& row = rows_[static_cast<std::size_t>(r)];
        // A reused vector has its texts cleared and is then resized, since the column count may
        // have changed while it was spare.
        if (!spareCells_.empty()) {
            row.cells = std::move(spareCells_.back());
            spareCells_.pop_back();
            for (Cell& cell : row.cells) cell.text.clear();
        }
        row.cells.resize(cols_.size());
        // Touch is applied to every row whose cells change, new rows included.
        Touch(row);
        // A new scrollable row enters the sums with its cleared cells.
        if (sumsKept_ && r >= fixedRows_) CountRow(row, 1);
    }
    // The heights must match the row count before Normalize reads them.
    heights_.Resize(n);
    Normalize();
    Invalidate();
}

void FlexGrid::SetCols(int n) {
    if (n < fixedCols_ || n < 0)
        throw UiError(uierr::kInvalidCol, DisplayName() + ": Cols below FixedCols");
    if (n == Cols()) return;
    cols_.resize(static_cast<std::size_t>(n));
    for (auto& r : rows_) {
        r.cells.resize(cols_.size());
        // Only rows that already hold colours get colour entries for the new columns; an empty
        // colour vector stays empty.
        if (!r.colors.empty()) r.colors.resize(cols_.size());
        Touch(r);
    }
    Normalize();
    Invalidate();
}

void FlexGrid::SetFixedRows(int n) {
    if (n < 0 || n > Rows())
        throw UiError(uierr::kInvalidRow, DisplayName() + ": FixedRows beyond Rows");
    if (n == fixedRows_) return;
    // A new fixed count moves rows into or out of the summed range, so the sums are dropped rather
    // than adjusted, and the next ColSum recomputes them.
    ForgetSums();
    fixedRows_ = n;
    // A current cell that would become fixed moves to the first scrollable row, with the selection
    // collapsed onto it; it stays where it is when no scrollable row is left.
    if (row_ < n && n < Rows()) row_ = rowSel_ = n;
    Normalize();
    Invalidate();
}

void FlexGrid::SetFixedCols(int n) {
    if (n < 0 || n > Cols())
        throw UiError(uierr::kInvalidCol, DisplayName() + ": FixedCols beyond Cols");
    if (n == fixedCols_) return;
    fixedCols_ = n;
    // Column sums run over rows only, so fixed columns need no change to them.
    if (col_ < n && n < Cols()) col_ = colSel_ = n;
    Normalize();
    Invalidate();
}

// ---- cells ----------------------------------------------------------------------------------

const std::string& FlexGrid::TextMatrix(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)].text;
}

void FlexGrid::SetTextMatrix(int row, int col, std::string text) {
    CheckRow(row);
    CheckCol(col);
    RowInfo& line = rows_[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(col);
    auto& cell = line.cells[at];
    // An unchanged text returns before Touch, the sums and the repaint.
    if (cell.text == text) return;
    Touch(line);
    // The kept sum gains the new value and loses the old one, both read with the cell's colour:
    // with a value function that reads numbers, "5" replaced by "12" adds 7. Fixed rows are never
    // summed.
    if (const ColInfo& c = cols_[at]; c.sumOf && row >= fixedRows_) {
        const Color fore = ForeOf(line, at);
        cols_[at].sum += static_cast<long double>(c.sumOf(text, fore)) - c.sumOf(cell.text, fore);
    }
    cell.text = std::move(text);
    // With drawing off the whole grid is repainted when it is switched on again.
    if (redraw_) Invalidate();
}

void FlexGrid::SetRowCells(int row, std::vector<std::string>& texts,
                           const std::vector<Color>& fores) {
    // Each text is moved into its cell and the source string cleared, so the caller's vector ends
    // up holding empty strings of a known state.
    CheckRow(row);
    if (texts.size() != cols_.size() || fores.size() != cols_.size())
        throw UiError(uierr::kInvalidCol, DisplayName() + ": a row of " +
                                              std::to_string(texts.size()) + " cells for " +
                                              std::to_string(cols_.size()) + " columns");
    RowInfo& line = rows_[static_cast<std::size_t>(row)];
    const bool counted = sumsKept_ && row >= fixedRows_;
    // The old row leaves the sums before its texts change and comes back with the new texts and
    // colours.
    if (counted) CountRow(line, -1);
    // Colours are stored only when the row already has them or some new colour is non-zero, so a
    // plain row keeps no colour vector.
    bool coloured = !line.colors.empty();
    for (std::size_t c = 0; c < cols_.size(); ++c) {
        line.cells[c].text = std::move(texts[c]);
        texts[c].clear();
        coloured = coloured || fores[c] != 0;
    }
    if (coloured)
        for (std::size_t c = 0; c < cols_.size(); ++c) ColorsOf(line, c).fore = fores[c];
    if (counted) CountRow(line, 1);
    Touch(line);
    if (redraw_) Invalidate();
}

template <class F>
void FlexGrid::ForSelection(F f) {
    // The single fill style touches only the current cell, whatever the selection.
    if (fillStyle_ == flex::kFillSingle) {
        f(row_, col_);
        return;
    }
    // Otherwise every cell of the rectangle between the current cell and the selection end, in
    // either order: row_ 5 with rowSel_ 3 covers rows 3..5.
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r)
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c) f(r, c);
}

void FlexGrid::SetText(const std::string& text) {
    ForSelection([&](int r, int c) { SetTextMatrix(r, c, text); });
}

Color FlexGrid::CellForeColorAt(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    return ForeOf(rows_[static_cast<std::size_t>(row)], static_cast<std::size_t>(col));
}

void FlexGrid::SetCellForeColorAt(int row, int col, Color c) {
    CheckRow(row);
    CheckCol(col);
    RowInfo& line = rows_[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(col);
    // A change of colour re-values the cell in the sum, because the value function takes the
    // colour as well as the text.
    const Color was = ForeOf(line, at);
    if (was == c) return;
    Touch(line);
    const std::string& text = line.cells[at].text;
    if (ColInfo& info = cols_[at]; info.sumOf && row >= fixedRows_)
        info.sum += static_cast<long double>(info.sumOf(text, c)) - info.sumOf(text, was);
    ColorsOf(line, at).fore = c;
    if (redraw_) Invalidate();
}

Color FlexGrid::CellBackColorAt(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    return BackOf(rows_[static_cast<std::size_t>(row)], static_cast<std::size_t>(col));
}

void FlexGrid::SetCellBackColorAt(int row, int col, Color c) {
    CheckRow(row);
    CheckCol(col);
    RowInfo& line = rows_[static_cast<std::size_t>(row)];
    const auto at = static_cast<std::size_t>(col);
    if (BackOf(line, at) == c) return;
    // The back colour plays no part in sums or stamps, so it only changes the colour and repaints.
    ColorsOf(line, at).back = c;
    if (redraw_) Invalidate();
}

void FlexGrid::SetColBackColor(int col, Color c) {
    CheckCol(col);
    bool changed = false;
    // Only scrollable rows are painted, and the grid repaints once after all of them.
    for (std::size_t r = static_cast<std::size_t>(fixedRows_); r < rows_.size(); ++r) {
        RowInfo& line = rows_[r];
        const auto at = static_cast<std::size_t>(col);
        if (BackOf(line, at) == c) continue;
        ColorsOf(line, at).back = c;
        changed = true;
    }
    if (changed && redraw_) Invalidate();
}

std::uint64_t FlexGrid::RowStamp(int row) const {
    CheckRow(row);
    return rows_[static_cast<std::size_t>(row)].stamp;
}

void FlexGrid::SetCellForeColor(Color c) {
    ForSelection([&](int r, int col) { SetCellForeColorAt(r, col, c); });
}

void FlexGrid::SetCellBackColor(Color c) {
    ForSelection([&](int r, int col) { SetCellBackColorAt(r, col, c); });
}

double FlexGrid::ColSum(int col, CellValue value) {
    CheckCol(col);
    ColInfo& info = cols_[static_cast<std::size_t>(col)];
    // Recomputes only when another value function is asked for. sumOf stays null during the scan,
    // so a value function that throws leaves no half-made sum kept.
    if (info.sumOf != value) {
        info.sumOf = nullptr;
        long double sum = 0;
        for (std::size_t r = static_cast<std::size_t>(fixedRows_); r < rows_.size(); ++r) {
            const auto at = static_cast<std::size_t>(col);
            sum += value(rows_[r].cells[at].text, ForeOf(rows_[r], at));
        }
        info.sumOf = value;
        info.sum = sum;
        // From now on row and cell changes keep the sums up to date.
        sumsKept_ = true;
    }
    // Asking again with the same function returns the kept sum without reading any cell.
    return static_cast<double>(info.sum);
}

void FlexGrid::CountRow(const RowInfo& row, int sign) {
    for (std::size_t c = 0; c < cols_.size(); ++c) {
        ColInfo& info = cols_[c];
        if (!info.sumOf) continue;
        // sign is 1 for a row entering the sums and -1 for one leaving them.
        info.sum += sign * static_cast<long double>(info.sumOf(row.cells[c].text, ForeOf(row, c)));
    }
}

FlexGrid::CellColors& FlexGrid::ColorsOf(RowInfo& row, std::size_t col) {
    // The colour vector is created on the first colour write, with one entry per column.
    if (row.colors.empty()) row.colors.resize(cols_.size());
    return row.colors[col];
}

void FlexGrid::ForgetSums() {
    if (!sumsKept_) return;
    // Clearing every sumOf makes the next ColSum for any column a full recount.
    for (ColInfo& c : cols_) c.sumOf = nullptr;
    sumsKept_ = false;
}

void FlexGrid::Clear() {
    ForgetSums();
    for (auto& r : rows_) {
        // Every cell of every row is reset, fixed rows included, and all colours are dropped; row
        // and column counts, widths and heights stay.
        for (auto& c : r.cells) c = Cell{};
        r.colors.clear();
        Touch(r);
    }
    Invalidate();
}

// ---- current cell and selection -------------------------------------------------------------

void FlexGrid::ChangeCell(int row, int col, int rowSel, int colSel) {
    // Callers pass cells already in range, since nothing is checked here.
    const bool moved = row != row_ || col != col_;
    const bool selChanged = rowSel != rowSel_ || colSel != colSel_;
    if (!moved && !selChanged) return;
    // OnLeaveCell runs while row_ and col_ still name the old cell; OnEnterCell and OnRowColChange
    // run after the move, and OnSelChange runs last. A change of the selection end alone raises
    // only OnSelChange.
    if (moved) Fire(OnLeaveCell);
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    Invalidate();
    if (moved) {
        Fire(OnEnterCell);
        Fire(OnRowColChange);
    }
    if (selChanged) Fire(OnSelChange);
}

void FlexGrid::SetRow(int row) {
    CheckRow(row);
    if (row == row_) return;
    // Moving the current row collapses the selection onto the new cell.
    ChangeCell(row, col_, row, col_);
}

void FlexGrid::SetCol(int col) {
    CheckCol(col);
    if (col == col_) return;
    ChangeCell(row_, col, row_, col);
}

void FlexGrid::SetCurrentCell(int row, int col) {
    CheckRow(row);
    CheckCol(col);
    if (row == row_ && col == col_) return;
    ChangeCell(row, col, row, col);
}

void FlexGrid::SetRowSel(int row) {
    CheckRow(row);
    if (row == rowSel_) return;
    // Moves only the selection end; the current cell stays.
    ChangeCell(row_, col_, row, colSel_);
}

void FlexGrid::SetColSel(int col) {
    CheckCol(col);
    if (col == colSel_) return;
    ChangeCell(row_, col_, rowSel_, col);
}

// ---- scrolling ------------------------------------------------------------------------------

void FlexGrid::SetScroll(int topRow, int leftCol) {
    // Out-of-range requests are clamped without an error, and OnScroll is raised only when the
    // position really moves.
    topRow = std::clamp(topRow, fixedRows_, std::max(fixedRows_, MaxTopRow()));
    leftCol = std::clamp(leftCol, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
    if (topRow == topRow_ && leftCol == leftCol_) return;
    topRow_ = topRow;
    leftCol_ = leftCol;
    Invalidate();
    Fire(OnScroll);
}

void FlexGrid::SetTopRow(int row) {
    if (row < fixedRows_ || row >= Rows())
        throw UiError(uierr::kInvalidRow,
                      DisplayName() + ": invalid TopRow " + std::to_string(row));
    // A valid row beyond MaxTopRow is accepted but clamped: with only rows 6..9 fitting at the
    // end, asking for 9 gives 6.
    SetScroll(row, leftCol_);
}

void FlexGrid::SetLeftCol(int col) {
    if (col < fixedCols_ || col >= Cols())
        throw UiError(uierr::kInvalidCol,
                      DisplayName() + ": invalid LeftCol " + std::to_string(col));
    SetScroll(topRow_, col);
}

void FlexGrid::SetScrollBars(int v) {
    if (v == scrollBars_) return;
    scrollBars_ = v;
    Normalize();
    Invalidate();
}

void FlexGrid::ShowCell(int row, int col) {
    CheckRow(row);
    CheckCol(col);
    int top = topRow_;
    int left = leftCol_;
    // Fixed rows and columns are always shown, so asking for one does not scroll.
    if (row >= fixedRows_) {
        if (row < top) {
            top = row;
        } else {
            // Rows top .. row fit when they start at or after Before(row + 1) - avail: move the
            // top down to the first row that does, but never past the row itself.
            const long avail = ClientHeight() - FixedHeight();
            // Example: ten rows of 240, no fixed rows, avail 1000, row 9 and top 2: need is 2400 -
            // 1000 = 1400, row 2 starts at 480 < 1400, so top becomes min(5 + 1, 9) = 6.
            const long need = heights_.Before(row + 1) - avail;
            if (heights_.Before(top) < need)
                top = std::min(heights_.LastStartingBefore(need) + 1, row);
        }
    }
    if (col >= fixedCols_) {
        if (col < left) {
            left = col;
        } else {
            const long avail = ClientWidth() - FixedWidth();
            long right = 0;
            for (int c = left; c <= col; ++c) right += EffWidth(cols_[static_cast<std::size_t>(c)]);
            // Drops columns from the left until the target fits or becomes the left column itself;
            // a column wider than the room is shown from its own left edge.
            while (right > avail && left < col) {
                right -= EffWidth(cols_[static_cast<std::size_t>(left)]);
                ++left;
            }
        }
    }
    SetScroll(top, left);
}

// ---- geometry -------------------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const {
    CheckCol(col);
    return EffWidth(cols_[static_cast<std::size_t>(col)]);
}

void FlexGrid::SetColWidth(int col, int width) {
    // -1 selects the column's default width, as EffWidth reads it; any other negative value is
    // rejected.
    if (width < -1) throw UiError(uierr::kInvalidValue, DisplayName() + ": negative column width");
    if (col == -1) {
        // -1 as the column sets every column, with no check for an unchanged width.
        for (auto& c : cols_) c.width = width;
    } else {
        CheckCol(col);
        auto& c = cols_[static_cast<std::size_t>(col)];
        // Asking for -1 on a column already below zero counts as no change.
        if (c.width == width || (width == -1 && c.width < 0)) return;
        c.width = width;
    }
    Normalize();
    Invalidate();
}

int FlexGrid::RowHeight(int row) const {
    CheckRow(row);
    return heights_.Height(row);
}

void FlexGrid::SetRowHeight(int row, int height) {
    if (height < -1) throw UiError(uierr::kInvalidValue, DisplayName() + ": negative row height");
    // -1 is stored as defaultRowHeight_ taken at this moment.
    const int h = height < 0 ? defaultRowHeight_ : height;
    if (row == -1) {
        heights_.SetAll(h);
    } else {
        CheckRow(row);
        if (heights_.Height(row) == h) return;
        heights_.Set(row, h);
    }
    Normalize();
    Invalidate();
}

int FlexGrid::ColPos(int col) const {
    CheckCol(col);
    int pos = 0;
    // Fixed columns never scroll, so their position counts from the left edge.
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c) pos += EffWidth(cols_[static_cast<std::size_t>(c)]);
        return pos;
    }
    pos = FixedWidth();
    // Scrollable columns count from the end of the fixed columns at leftCol_. A column scrolled
    // off to the left gets a position below FixedWidth: with one fixed column of 500, leftCol_ 3
    // and columns 1 and 2 of 800 each, column 1 sits at -1100.
    if (col >= leftCol_) {
        for (int c = leftCol_; c < col; ++c) pos += EffWidth(cols_[static_cast<std::size_t>(c)]);
    } else {
        for (int c = col; c < leftCol_; ++c) pos -= EffWidth(cols_[static_cast<std::size_t>(c)]);
    }
    return pos;
}

int FlexGrid::RowPos(int row) const {
    CheckRow(row);
    if (row < fixedRows_) return static_cast<int>(heights_.Before(row));
    // The same for rows: a row above topRow_ gets a position above the scrollable area.
    return static_cast<int>(FixedHeight() + heights_.Before(row) - heights_.Before(topRow_));
}

bool FlexGrid::ColIsVisible(int col) const {
    CheckCol(col);
    const int w = EffWidth(cols_[static_cast<std::size_t>(col)]);
    // A column of zero width is hidden.
    if (w <= 0) return false;
    // A scrollable column left of leftCol_ is hidden, whatever its position.
    if (col >= fixedCols_ && col < leftCol_) return false;
    const int pos = ColPos(col);
    // A column counts as visible when any part of it lies inside the client area.
    return pos < ClientWidth() && pos + w > 0;
}

bool FlexGrid::RowIsVisible(int row) const {
    CheckRow(row);
    const int h = heights_.Height(row);
    if (h <= 0) return false;
    if (row >= fixedRows_ && row < topRow_) return false;
    const int pos = RowPos(row);
    return pos < ClientHeight() && pos + h > 0;
}

int FlexGrid::RowAt(int y) const {
    const int limit = ClientHeight();
    if (y < 0 || y >= limit) return -1;
    // The fixed rows, then the rows from TopRow: the row holding y in the rows' own offsets.
    const int fixedHeight = FixedHeight();
    // Example: one fixed row of 300, other rows of 240 and topRow_ 3, so Before(3) is 780: y 500
    // gives 780 + 200 = 980, which lies in row 3 (from 780 to 1020).
    const long at = y < fixedHeight ? y : heights_.Before(topRow_) + (y - fixedHeight);
    const int r = heights_.LastStartingAtOrBefore(at);
    // An offset past the last row gives -1, the same as a point outside the client area.
    return r < Rows() ? r : -1;
}

int FlexGrid::ColAt(int x) const {
    const int limit = ClientWidth();
    if (x < 0 || x >= limit) return -1;
    int pos = 0;
    // Fixed columns first, then the columns from leftCol_; the pos < limit test stops at the
    // client edge.
    for (int c = 0; c < fixedCols_ && c < Cols(); ++c) {
        const int w = EffWidth(cols_[static_cast<std::size_t>(c)]);
        if (x < pos + w) return c;
        pos += w;
    }
    for (int c = leftCol_; c < Cols() && pos < limit; ++c) {
        const int w = EffWidth(cols_[static_cast<std::size_t>(c)]);
        if (x < pos + w) return c;
        pos += w;
    }
    // A point right of the last column gives -1.
    return -1;
}

int FlexGrid::ColAlignment(int col) const {
    CheckCol(col);
    return cols_[static_cast<std::size_t>(col)].alignment;
}

void FlexGrid::SetColAlignment(int col, int alignment) {
    if (col == -1) {
        for (auto& c : cols_) c.alignment = alignment;
    } else {
        CheckCol(col);
        cols_[static_cast<std::size_t>(col)].alignment = alignment;
    }
    // Any alignment call repaints, even when nothing changed.
    Invalidate();
}

long FlexGrid::ColData(int col) const {
    CheckCol(col);
    return cols_[static_cast<std::size_t>(col)].data;
}

void FlexGrid::SetColData(int col, long v) {
    CheckCol(col);
    // Column and row data are not drawn, so setting them neither repaints nor touches the row.
    cols_[static_cast<std::size_t>(col)].data = v;
}

long FlexGrid::RowData(int row) const {
    CheckRow(row);
    return rows_[static_cast<std::size_t>(row)].data;
}

void FlexGrid::SetRowData(int row, long v) {
    CheckRow(row);
    rows_[static_cast<std::size_t>(row)].data = v;
}

// ---- rows, sort, columns --------------------------------------------------------------------

void FlexGrid::AddItem(const std::string& tabbedText, int index) {
    // -1 and Rows() both append; any other index inserts before that row.
    if (index < -1 || index > Rows())
        throw UiError(uierr::kSubscript, DisplayName() + ": AddItem index out of range");
    RowInfo row;
    row.cells.resize(cols_.size());
    Touch(row);
    std::size_t start = 0;
    // Tabs split the text across the cells from the left: "a\tb" in three columns gives "a", "b"
    // and "", and text after the last column is dropped.
    for (std::size_t c = 0; c < cols_.size(); ++c) {
        const std::size_t tab = tabbedText.find('\t', start);
        row.cells[c].text =
            tabbedText.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    const int at = index == -1 ? Rows() : index;
    // A row above the fixed ones shifts a fixed row into the lines.
    if (at < fixedRows_)
        ForgetSums();
    else if (sumsKept_)
        CountRow(row, 1);
    rows_.insert(rows_.begin() + at, std::move(row));
    // The new row gets the default height at the same position.
    heights_.Insert(at, defaultRowHeight_);
    Normalize();
    Invalidate();
}

void FlexGrid::RemoveItem(int index) {
    CheckRow(index);
    // Fixed rows cannot be removed, and at least one scrollable row always stays.
    if (index < fixedRows_)
        throw UiError(uierr::kInvalidCall, DisplayName() + ": cannot remove a fixed row");
    if (Rows() - fixedRows_ <= 1)
        throw UiError(uierr::kLastRow, DisplayName() + ": cannot remove the last non-fixed row");
    // The row leaves the sums while its cells still exist.
    if (sumsKept_) CountRow(rows_[static_cast<std::size_t>(index)], -1);
    rows_.erase(rows_.begin() + index);
    heights_.Erase(index);
    Normalize();
    Invalidate();
}

namespace {

bool ReadNumber(const std::string& text, double& out) {
    std::string plain;
    for (char c : text) {
        if (c != ',') plain += c;
    }
    const char* s = plain.c_str();
    while (*s == ' ') ++s;
    char* end = nullptr;
    out = std::strtod(s, &end);
    if (end == s) {
        out = 0;
        return false;
    }
    while (*end == ' ') ++end;
    return *end == '\0';
}

// These sorts compare text lower-cased.
bool CaseBlind(int how) {
    return how == flex::kSortGenericAscending || how == flex::kSortGenericDescending ||
           how == flex::kSortStringNoCaseAscending || how == flex::kSortStringNoCaseDescending;
}

// Covers the sort codes from generic ascending through numeric descending, which read a number
// from each cell.
bool ByNumber(int how) {
    return how >= flex::kSortGenericAscending && how <= flex::kSortNumericDescending;
}

// A cell as a sort compares it, read once per sort: its number, and its text (lower-cased
// for the sorts that ignore letter case).
struct SortKey {
    double number = 0;
    bool isNumber = false;
    std::string text;
};

SortKey KeyOf(const std::string& text, int how) {
    SortKey k;
    if (ByNumber(how)) k.isNumber = ReadNumber(text, k.number);
    // The numeric sorts compare numbers only, so no text is kept.
    if (how == flex::kSortNumericAscending || how == flex::kSortNumericDescending) return k;
    k.text = text;
    if (CaseBlind(how)) {
        // Letter case is folded one byte at a time.
        for (char& c : k.text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return k;
}

int CompareKeys(const SortKey& a, const SortKey& b, int how) {
    const auto numbers = [&] { return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0); };
    switch (how) {
        case flex::kSortGenericAscending:
        case flex::kSortGenericDescending:
            // Generic sorts compare as numbers only when both cells read as numbers, so "9" comes
            // before "10" while "10" and "x" are compared as text.
            if (a.isNumber && b.isNumber) return numbers();
            break;
        case flex::kSortNumericAscending:
        case flex::kSortNumericDescending:
            // Numeric sorts always compare the numbers, so text that fails to read compares by
            // whatever number ReadNumber left.
            return numbers();
        default:
            break;
    }
    // Plain byte-wise string order, reduced to -1, 0 or 1.
    const int c = a.text.compare(b.text);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

void FlexGrid::SetSort(int how) {
    // kSortNone and unknown codes do nothing.
    if (how <= flex::kSortNone || how > flex::kSortStringDescending) return;
    // Sorts the rows between the current row and the selection row, fixed rows excluded; a range
    // of one row or none needs no work.
    const int lo = std::max(std::min(row_, rowSel_), fixedRows_);
    const int hi = std::max(row_, rowSel_);
    if (hi <= lo) return;
    const int c0 = std::min(col_, colSel_);
    const int c1 = std::max(col_, colSel_);
    // Sort codes with even values sort descending.
    const bool descending = how % 2 == 0;
    // Every key is read once, so that comparing two rows touches only their keys.
    const std::size_t n = static_cast<std::size_t>(hi - lo + 1);
    const std::size_t width = static_cast<std::size_t>(c1 - c0 + 1);
    std::vector<SortKey> keys;
    keys.reserve(n * width);
    for (int r = lo; r <= hi; ++r) {
        for (int c = c0; c <= c1; ++c)
            keys.push_back(KeyOf(
                rows_[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)].text, how));
    }
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    // Compares the selected columns from left to right. The sort is stable, so rows with equal
    // keys keep their order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t c = 0; c < width; ++c) {
            const int cmp = CompareKeys(keys[a * width + c], keys[b * width + c], how);
            if (cmp != 0) return descending ? cmp > 0 : cmp < 0;
        }
        return false;
    });
    if (lo < fixedRows_) ForgetSums();
    // Sorting only reorders scrollable rows, so the kept sums stay right.
    std::vector<RowInfo> sorted;
    sorted.reserve(n);
    for (std::size_t i : order)
        sorted.push_back(std::move(rows_[static_cast<std::size_t>(lo) + i]));
    // The sorted rows go back into the same slots lo..hi.
    std::move(sorted.begin(), sorted.end(), rows_.begin() + lo);
    heights_.Reorder(lo, order);  // each row's height goes along with its cells
    // The row count is unchanged, so no Normalize is needed; the current cell keeps its indexes
    // and now names whichever row landed there.
    Invalidate();
}

void FlexGrid::SetColPosition(int col, int position) {
    CheckCol(col);
    CheckCol(position);
    if (col == position) return;
    // Takes the item out and puts it back at position: column 1 moved to 3 in A B C D E gives A C
    // D B E.
    auto move = [&](auto& v) {
        auto item = std::move(v[static_cast<std::size_t>(col)]);
        v.erase(v.begin() + col);
        v.insert(v.begin() + position, std::move(item));
    };
    // Column info moves with its column, sums included, so kept sums follow their cells.
    move(cols_);
    for (auto& r : rows_) {
        move(r.cells);
        // Only rows that hold colours have a colour vector to reorder.
        if (!r.colors.empty()) move(r.colors);
        Touch(r);
    }
    Normalize();
    Invalidate();
}

void FlexGrid::SetRedraw(bool v) {
    if (v == redraw_) return;
    redraw_ = v;
    // Switching drawing back on repaints everything changed meanwhile.
    if (v) Invalidate();
}

// ---- user input -----------------------------------------------------------------------------

int FlexGrid::NextShownCol(int col, int step) const {
    // Skips zero-width columns among the scrollable ones and returns col itself when none is left.
    // Home starts from fixedCols_ - 1 and End from Cols(), so each finds the first or last shown
    // column.
    for (int c = col + step; c >= fixedCols_ && c < Cols(); c += step) {
        if (EffWidth(cols_[static_cast<std::size_t>(c)]) > 0) return c;
    }
    return col;
}

int FlexGrid::NextShownRow(int row, int step) const {
    // The nearest row with a height, from row + step on in the direction of step, among the
    // scrollable rows; row itself when there is none. Hidden rows add nothing to the running
    // sums, so the search skips any number of them at once.
    const int first = row + step;
    // A step out of the scrollable rows stays on the row.
    if (first < fixedRows_ || first >= Rows()) return row;
    if (step > 0) {
        // Hidden rows share their start with the next row, so the last row starting at that offset
        // is the first shown one: with rows 5 and 6 hidden and row 4 current, rows 5, 6 and 7
        // start at the same offset and the result is 7.
        const int r = heights_.LastStartingAtOrBefore(heights_.Before(first));
        return r < Rows() ? r : row;
    }
    // The last row starting before this row's start is the nearest shown row above: with rows 2
    // and 3 hidden and row 4 current, that is row 1.
    const int r = heights_.LastStartingBefore(heights_.Before(row));
    return r >= fixedRows_ ? r : row;
}

void FlexGrid::DefaultKeyDown(int keyCode, int shift) {
    // With no scrollable cell there is nothing to move to, so keys are ignored.
    if (Rows() <= fixedRows_ || Cols() <= fixedCols_) return;
    const bool extend = (shift & kShiftMask) != 0;
    const bool ctrl = (shift & kCtrlMask) != 0;
    // Shift moves the selection end from where it is, and without Shift the current cell moves.
    int r = extend ? rowSel_ : row_;
    int c = extend ? colSel_ : col_;
    // A page is the number of default-height rows that fit the scrollable area, at least 1: client
    // 2700, fixed 300 and rows of 240 give 10.
    const int page = std::max(1, (ClientHeight() - FixedHeight()) / std::max(1, defaultRowHeight_));
    switch (keyCode) {
        case keys::kLeft:
            c = NextShownCol(c, -1);
            break;
        case keys::kRight:
            c = NextShownCol(c, 1);
            break;
        case keys::kUp:
            r = NextShownRow(r, -1);
            break;
        case keys::kDown:
            r = NextShownRow(r, 1);
            break;
        case keys::kHome:
            c = NextShownCol(fixedCols_ - 1, 1);
            if (ctrl) r = NextShownRow(fixedRows_ - 1, 1);
            break;
        case keys::kEnd:
            c = NextShownCol(Cols(), -1);
            if (ctrl) r = NextShownRow(Rows(), -1);
            break;
        case keys::kPageUp:
            // PageUp and PageDown count rows without skipping hidden ones, unlike the arrow keys.
            r = std::max(fixedRows_, r - page);
            break;
        case keys::kPageDown:
            r = std::min(Rows() - 1, r + page);
            break;
        default:
            return;
    }
    // Only free selection with Shift extends the selection. By-row mode keeps the selection to the
    // end of the row, and every other case collapses the selection onto the new cell.
    if (extend && selectionMode_ == flex::kSelectionFree) {
        ChangeCell(row_, col_, r, c);
    } else if (selectionMode_ == flex::kSelectionByRow) {
        ChangeCell(r, c, r, Cols() - 1);
    } else {
        ChangeCell(r, c, r, c);
    }
    // Scrolls to the cell just reached, which is the selection end when extending.
    ShowCell(r, c);
}

void FlexGrid::DefaultMouseDown(int button, int shift, int x, int y) {
    // The cell under the mouse is recorded for every button, as -1 outside the cells.
    mouseRow_ = RowAt(y);
    mouseCol_ = ColAt(x);
    if (button != kLeftButton) return;
    const int px = Screen().twipsPerPixelX;
    // A left press within two pixels of a shown column's right edge in a fixed row starts resizing
    // that column and selects nothing.
    if ((allowUserResizing_ & flex::kResizeColumns) && mouseRow_ >= 0 && mouseRow_ < fixedRows_) {
        for (int c = 0; c < Cols(); ++c) {
            if (!ColIsVisible(c)) continue;
            const int right = ColPos(c) + ColWidth(c);
            if (std::abs(x - right) <= 2 * px) {
                resizingCol_ = c;
                return;
            }
        }
    }
    // Presses on fixed cells or outside the cells select nothing.
    if (mouseRow_ < fixedRows_ || mouseCol_ < fixedCols_) return;
    if (selectionMode_ == flex::kSelectionByRow) {
        // By-row mode selects the whole row from the first scrollable column, and by-column mode
        // the whole column from the first scrollable row.
        ChangeCell(mouseRow_, fixedCols_, mouseRow_, Cols() - 1);
    } else if (selectionMode_ == flex::kSelectionByColumn) {
        ChangeCell(fixedRows_, mouseCol_, Rows() - 1, mouseCol_);
    } else if (shift & kShiftMask) {
        ChangeCell(row_, col_, mouseRow_, mouseCol_);
    } else {
        ChangeCell(mouseRow_, mouseCol_, mouseRow_, mouseCol_);
    }
    // Starts the drag that DefaultMouseMove extends.
    selecting_ = true;
}

void FlexGrid::DefaultMouseMove(int button, int, int x, int y) {
    mouseRow_ = RowAt(y);
    mouseCol_ = ColAt(x);
    // Dragging extends the selection only with the left button held after a press on a cell, never
    // while resizing, and only in free selection mode.
    if (!(button & kLeftButton) || !selecting_ || resizingCol_ >= 0) return;
    if (selectionMode_ != flex::kSelectionFree) return;
    if (mouseRow_ < fixedRows_ || mouseCol_ < fixedCols_) return;
    ChangeCell(row_, col_, mouseRow_, mouseCol_);
}

void FlexGrid::DefaultMouseUp(int button, int, int x, int y) {
    mouseRow_ = RowAt(y);
    mouseCol_ = ColAt(x);
    // Any release ends the drag.
    selecting_ = false;
    if (button == kLeftButton && resizingCol_ >= 0) {
        const int c = resizingCol_;
        resizingCol_ = -1;
        // The new width runs from the column's left edge to the release point, never below zero: a
        // column at 1200 released at x 2000 becomes 800. Going through SetColWidth normalises and
        // repaints.
        SetColWidth(c, std::max(0, x - ColPos(c)));
    }
}

}  // namespace qv::ui

#pragma once
// The grid (`grdCol`, `grdList`): rows and columns of text cells, fixed rows and columns at the
// top and left, a current cell and a selection, scrolling, per-cell colours, and the geometry
// the owner reads to place editors and draw over it.
//
// Geometry (twips). The grid's client area lies inside its border (1 pixel per side for a flat
// grid, 2 for a 3D one; none without a border) and excludes the scroll bars shown. ColPos and
// RowPos, mouse positions and the grid's drawing are relative to the client area's top left.
// Fixed columns come first; scrollable columns follow from LeftCol. A scrollable column left
// of LeftCol (scrolled off) reports the position it would have if the columns between it and
// LeftCol were laid out leftwards from the fixed columns, so that ColPos(c + 1) - ColPos(c) is
// always ColWidth(c) (its position is then at or left of the fixed columns' right edge). Rows
// likewise with TopRow.
//
// A scroll bar is shown when the content (all column widths, all row heights) does not fit
// the client area and the ScrollBars setting allows it; showing one bar narrows the room for
// the other, which may then be needed too. ColIsVisible and RowIsVisible are true when any part
// of the column or row lies inside the client area. TopRow and LeftCol cannot scroll beyond the
// point where the last row (column) is wholly shown, so the grid never shows empty space
// after its last row or column.
//
// Row geometry does not grow with the rows: RowPos, RowIsVisible, RowAt, ShowCell, the limit of
// TopRow and the rows the arrow, Home and End keys reach come from running sums of the row
// heights (RowHeights.h), arithmetic while the rows have the default height and O(log n) at
// most; Rows, AddItem and RemoveItem keep the sums without a walk over the rows.
//
// Events: moving the current cell, by code (Row, Col) or by the user (mouse, keys), raises
// LeaveCell, EnterCell, RowColChange and, when the selection changed, SelChange. A change of
// TopRow or LeftCol (by code, by the user or to show the current cell) raises Scroll.
// Setting a property to its current value raises nothing. Structural changes (rows removed,
// widths changed) that force Row, Col, TopRow or LeftCol back into range do so silently.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/RowHeights.h"
#include "platform/ui/Window.h"

namespace qv::ui {

namespace flex {
// ScrollBars
constexpr int kScrollNone = 0;
constexpr int kScrollHorizontal = 1;
constexpr int kScrollVertical = 2;
constexpr int kScrollBoth = 3;
// SelectionMode
constexpr int kSelectionFree = 0;
constexpr int kSelectionByRow = 1;
constexpr int kSelectionByColumn = 2;
// Sort
constexpr int kSortNone = 0;
constexpr int kSortGenericAscending = 1;
constexpr int kSortGenericDescending = 2;
constexpr int kSortNumericAscending = 3;
constexpr int kSortNumericDescending = 4;
constexpr int kSortStringNoCaseAscending = 5;
constexpr int kSortStringNoCaseDescending = 6;
constexpr int kSortStringAscending = 7;
constexpr int kSortStringDescending = 8;
// ColAlignment
constexpr int kAlignLeftTop = 0;
constexpr int kAlignLeftCenter = 1;
constexpr int kAlignLeftBottom = 2;
constexpr int kAlignCenterTop = 3;
constexpr int kAlignCenterCenter = 4;
constexpr int kAlignCenterBottom = 5;
constexpr int kAlignRightTop = 6;
constexpr int kAlignRightCenter = 7;
constexpr int kAlignRightBottom = 8;
constexpr int kAlignGeneral = 9;
// FillStyle
constexpr int kFillSingle = 0;
constexpr int kFillRepeat = 1;
// AllowUserResizing
constexpr int kResizeNone = 0;
constexpr int kResizeColumns = 1;
constexpr int kResizeRows = 2;
constexpr int kResizeBoth = 3;
}  // namespace flex

class FlexGrid : public Control, public Window {
  public:
    FlexGrid();
    std::unique_ptr<Control> Clone() const override { return std::make_unique<FlexGrid>(*this); }

    // ---- shape ----------------------------------------------------------------------------
    int Rows() const { return static_cast<int>(rows_.size()); }
    void SetRows(int n);
    int Cols() const { return static_cast<int>(cols_.size()); }
    void SetCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);

    // ---- cells ----------------------------------------------------------------------------
    const std::string& TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, std::string text);
    // Every cell text and fore colour of a row at once, one entry per column (back colours
    // stay): the texts are moved in and their entries left empty. One new stamp, one change of
    // the kept sums and one repaint for the row, for a loader that fills many rows.
    void SetRowCells(int row, std::vector<std::string>& texts, const std::vector<Color>& fores);
    // Text of the current cell; setting it fills the selection with FillStyle repeat.
    const std::string& Text() const { return TextMatrix(row_, col_); }
    void SetText(const std::string& text);
    // Colours of the current cell (0: the grid's colour); setting fills the selection with
    // FillStyle repeat. 0 means "the grid's colour", not black: a cell never coloured and a cell
    // given back its colour read alike.
    Color CellForeColor() const { return CellForeColorAt(row_, col_); }
    void SetCellForeColor(Color c);
    Color CellBackColor() const { return CellBackColorAt(row_, col_); }
    void SetCellBackColor(Color c);
    Color CellForeColorAt(int row, int col) const;
    void SetCellForeColorAt(int row, int col, Color c);
    Color CellBackColorAt(int row, int col) const;
    void SetCellBackColorAt(int row, int col, Color c);
    // The back colour of a column's cells in every row below the fixed rows, in one pass.
    void SetColBackColor(int col, Color c);
    // A number that changes whenever a cell text or fore colour of the row changes (the back
    // colour is look, not content) and that no other row state of the grid ever had; it moves
    // with the row (AddItem, RemoveItem, sort). An owner that noted it sees later whether the
    // row's content was touched without keeping its texts.
    std::uint64_t RowStamp(int row) const;
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int v) { fillStyle_ = v; }
    // Empties every cell (text and colours).
    void Clear();

    // ---- column sums ----------------------------------------------------------------------
    // The number a cell counts for in its column's sum, from its text and its fore colour.
    using CellValue = double (*)(const std::string& text, Color fore);
    // Sum of a column's cell values over the rows below the fixed rows. The first ask walks
    // the rows once; from then on the grid keeps the sum by the difference of each change to
    // the column's cells (text, colour, rows added or removed), so asking again does not walk
    // the rows. A change of the fixed rows, Clear or a sort that moves fixed rows drops the
    // kept sums (the next ask walks again).
    double ColSum(int col, CellValue value);

    // ---- current cell and selection -------------------------------------------------------
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    // Moves the current cell to (row, col) in one step (one set of cell events).
    void SetCurrentCell(int row, int col);
    int RowSel() const { return rowSel_; }
    void SetRowSel(int row);
    int ColSel() const { return colSel_; }
    void SetColSel(int col);
    int SelectionMode() const { return selectionMode_; }
    void SetSelectionMode(int v) { selectionMode_ = v; }

    // ---- scrolling ------------------------------------------------------------------------
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int v);
    bool HScrollBarShown() const;
    bool VScrollBarShown() const;
    // Scrolls so that a cell is wholly shown (as far as it fits).
    void ShowCell(int row, int col);

    // ---- geometry -------------------------------------------------------------------------
    int BorderWidth() const;  // one side, twips
    int ClientWidth() const;
    int ClientHeight() const;
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);  // col -1: every column; width -1: the default
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);  // row -1: every row; height -1: the default
    int ColPos(int col) const;
    int RowPos(int row) const;
    bool ColIsVisible(int col) const;
    bool RowIsVisible(int row) const;
    // Place of the current cell.
    int CellLeft() const { return ColPos(col_); }
    int CellTop() const { return RowPos(row_); }
    int CellWidth() const { return ColWidth(col_); }
    int CellHeight() const { return RowHeight(row_); }
    // The row or column under a client position; -1 outside every cell.
    int RowAt(int y) const;
    int ColAt(int x) const;
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    // Sums of widths and heights of every column and row.
    long ContentWidth() const;
    long ContentHeight() const { return heights_.Total(); }

    int ColAlignment(int col) const;
    void SetColAlignment(int col, int alignment);  // col -1: every column
    long ColData(int col) const;
    void SetColData(int col, long v);
    long RowData(int row) const;
    void SetRowData(int row, long v);

    // ---- rows, sort, columns --------------------------------------------------------------
    // Adds a row (cells from a tab-separated text, starting at column 0) at index, or at the end.
    void AddItem(const std::string& tabbedText, int index = -1);
    void RemoveItem(int index);
    // Sorts rows Row..RowSel by the columns Col..ColSel (left key first).
    void SetSort(int how);
    // Moves a column to another position (cells, width, alignment and data go along).
    void SetColPosition(int col, int position);

    // ---- look and drawing -----------------------------------------------------------------
    bool Redraw() const { return redraw_; }
    void SetRedraw(bool v);
    Color BackColorFixed() const { return backColorFixed_; }
    void SetBackColorFixed(Color v) { backColorFixed_ = v; }
    Color ForeColorFixed() const { return foreColorFixed_; }
    void SetForeColorFixed(Color v) { foreColorFixed_ = v; }
    Color BackColorSel() const { return backColorSel_; }
    void SetBackColorSel(Color v) { backColorSel_ = v; }
    Color ForeColorSel() const { return foreColorSel_; }
    void SetForeColorSel(Color v) { foreColorSel_ = v; }
    Color BackColorBkg() const { return backColorBkg_; }
    void SetBackColorBkg(Color v) { backColorBkg_ = v; }
    Color GridColor() const { return gridColor_; }
    void SetGridColor(Color v) { gridColor_ = v; }
    Color GridColorFixed() const { return gridColorFixed_; }
    void SetGridColorFixed(Color v) { gridColorFixed_ = v; }
    int GridLines() const { return gridLines_; }  // 0 none, 1 flat, ...
    void SetGridLines(int v) { gridLines_ = v; }
    int GridLinesFixed() const { return gridLinesFixed_; }
    void SetGridLinesFixed(int v) { gridLinesFixed_ = v; }
    int HighLight() const { return highLight_; }  // 0 never, 1 always, 2 with focus
    void SetHighLight(int v) { highLight_ = v; }
    int FocusRect() const { return focusRect_; }
    void SetFocusRect(int v) { focusRect_ = v; }
    int AllowUserResizing() const { return allowUserResizing_; }
    void SetAllowUserResizing(int v) { allowUserResizing_ = v; }
    bool AllowBigSelection() const { return allowBigSelection_; }
    void SetAllowBigSelection(bool v) { allowBigSelection_ = v; }
    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }

    // ---- events ---------------------------------------------------------------------------
    std::function<void()> OnEnterCell;
    std::function<void()> OnLeaveCell;
    std::function<void()> OnRowColChange;
    std::function<void()> OnSelChange;
    std::function<void()> OnScroll;

    // ---- window and control ---------------------------------------------------------------
    Window* AsWindow() override { return this; }
    int ClientOffset() const override { return BorderWidth(); }
    Rect ClientRect() const override { return Rect::FromSize(0, 0, ClientWidth(), ClientHeight()); }
    bool CanPaint() const override;
    std::optional<double> ViewValue() const override { return std::nullopt; }

    void DefaultKeyDown(int keyCode, int shift) override;
    void DefaultMouseDown(int button, int shift, int x, int y) override;
    void DefaultMouseMove(int button, int shift, int x, int y) override;
    void DefaultMouseUp(int button, int shift, int x, int y) override;

  protected:
    void Changed() override;

  private:
    struct Cell {
        std::string text;
    };
    struct CellColors {
        Color fore = 0;
        Color back = 0;
    };
    // A row's colours are kept apart from its texts and only once one of its cells has a colour
    // other than 0: most rows never do, and a row then costs its texts alone (a stored bill of
    // many lines is written into the grid at the speed its memory allows).
    struct RowInfo {
        std::vector<Cell> cells;
        std::vector<CellColors> colors;  // empty, or one per column
        long data = 0;
        std::uint64_t stamp = 0;
    };
    struct ColInfo {
        int width = -1;
        int alignment = flex::kAlignGeneral;
        long data = 0;
        CellValue sumOf = nullptr;  // the column's sum is kept with these values
        long double sum = 0;
    };

    static Color ForeOf(const RowInfo& row, std::size_t col) {
        return row.colors.empty() ? 0 : row.colors[col].fore;
    }
    static Color BackOf(const RowInfo& row, std::size_t col) {
        return row.colors.empty() ? 0 : row.colors[col].back;
    }
    // The colours of one cell of the row, the row's colours made first when it has none.
    CellColors& ColorsOf(RowInfo& row, std::size_t col);
    // Counts a row's cells in (sign 1) or out (-1) of the kept column sums.
    void CountRow(const RowInfo& row, int sign);
    void ForgetSums();
    // A new stamp for a row whose cells changed (or a new row).
    void Touch(RowInfo& row) { row.stamp = ++lastStamp_; }
    void CheckRow(int row) const;
    void CheckCol(int col) const;
    int EffWidth(const ColInfo& c) const { return c.width < 0 ? defaultColWidth_ : c.width; }
    int FixedWidth() const;
    int FixedHeight() const;
    void ScrollBarsNeeded(bool& h, bool& v) const;
    int MaxTopRow() const;
    int MaxLeftCol() const;
    void Normalize();
    void ChangeCell(int row, int col, int rowSel, int colSel);
    void SetScroll(int topRow, int leftCol);
    template <class F>
    void ForSelection(F f);
    int NextShownCol(int col, int step) const;
    int NextShownRow(int row, int step) const;

    std::vector<RowInfo> rows_;
    // The cells of rows dropped by Rows, handed cleared to the rows it adds next: a grid
    // emptied and filled again (every bill shown) keeps its cells' storage instead of
    // allocating each cell anew.
    std::vector<std::vector<Cell>> spareCells_;
    std::vector<ColInfo> cols_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    int scrollBars_ = flex::kScrollBoth;
    int selectionMode_ = flex::kSelectionFree;
    int fillStyle_ = flex::kFillSingle;
    bool redraw_ = true;
    int defaultColWidth_ = 960;
    bool sumsKept_ = false;         // some column keeps its sum
    std::uint64_t lastStamp_ = 0;   // the last row stamp handed out
    mutable long totalWidth_ = -1;  // sum of the column widths; -1 until asked again
    int defaultRowHeight_ = 240;
    // Every row's height and the running sums that place rows in O(log n), beside rows_.
    RowHeights heights_{defaultRowHeight_};
    Color backColorFixed_ = colors::kButtonFace;
    Color foreColorFixed_ = colors::kButtonText;
    Color backColorSel_ = colors::kHighlight;
    Color foreColorSel_ = colors::kHighlightText;
    Color backColorBkg_ = colors::kAppWorkspace;
    Color gridColor_ = Rgb(192, 192, 192);
    Color gridColorFixed_ = Rgb(0, 0, 0);
    int gridLines_ = 1;
    int gridLinesFixed_ = 2;
    int highLight_ = 1;
    int focusRect_ = 1;
    int allowUserResizing_ = flex::kResizeNone;
    bool allowBigSelection_ = true;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    int resizingCol_ = -1;
    bool selecting_ = false;
};

}  // namespace qv::ui

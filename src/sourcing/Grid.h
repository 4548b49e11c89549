#pragma once
// Grid: the controller that gives a plain grid the behaviour of a list. A raised header row,
// sorting by a click on a sortable header (an arrow "↑"/"↓" marks the sorted column),
// incremental search in the sorted column, a totals row of labels under the grid with "合计"
// at its left, exchanging columns by dragging a header, tracking of column resizing, in-cell
// editing through one of six editors, paged loading of rows from a result set (at most 15000),
// and number formatting of the visible rows from the list's column layout (`ListSet`).
//
// The controller watches the bound grid's window (paint, mouse and key messages) and chains
// itself in front of the grid's cell, scroll and double-click events; an owner wires its own
// handlers of those events before it binds the grid. Operations are defined beside this file
// by concern (Grid_sort.cpp, Grid_totals.cpp, Grid_edit.cpp, Grid_load.cpp, Grid_columns.cpp).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/db/ResultSet.h"
#include "shell/HostContext.h"
#include "shell/IgnoreFailure.h"
#include "sourcing/ColumnAttributes.h"
#include "sourcing/IncrementalSearch.h"

namespace qv::ui {
class Control;
class FlexGrid;
class Form;
class PaintSurface;
struct Message;
}  // namespace qv::ui

namespace qv {

class Grid {
  public:
    // Loading never goes beyond this many rows.
    static constexpr long kMaxRows = 15000;
    // The arrows that mark the sorted column's header.
    static constexpr const char* kArrowUp = "↑";
    static constexpr const char* kArrowDown = "↓";
    static constexpr const char* kTotalCaption = "合计";

    explicit Grid(shell::HostContext& ctx);
    // Saves a changed layout, releases the watch, the editors and the result set.
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    // ---- binding --------------------------------------------------------------------------
    // The bound grid (the `Grid` property). Binding watches its window; nullptr releases the
    // watch and clears SortedCol.
    qv::ui::FlexGrid* GridControl() const { return grid_; }
    void SetGrid(qv::ui::FlexGrid* grid);
    // The window that holds the grid and the label array `hlb` of the totals row.
    qv::ui::Form* Form() const { return form_; }
    void SetForm(qv::ui::Form* form);
    bool ShowTotal() const { return showTotal_; }
    void SetShowTotal(bool v) { showTotal_ = v; }
    // The result set rows are loaded from; setting it restarts loading.
    std::shared_ptr<db::ResultSet> rdo() const { return rdo_; }
    void Setrdo(std::shared_ptr<db::ResultSet> rs);
    // Replaces the result set: the rest of the old one is loaded first, then one page of the
    // new one when the grid's last row is visible.
    std::shared_ptr<db::ResultSet> rdoNext() const { return rdo_; }
    void SetrdoNext(std::shared_ptr<db::ResultSet> rs);

    // ---- editors ---------------------------------------------------------------------------
    // The editor in use. Setting a control registers it as the editor of its kind (a text
    // box 1, number editor 2, reference list 3, date box 4, other text editor 5, drop-down
    // list 6), hidden, tagged "Saved", and clears the format text and the relation column.
    qv::ui::Control* EditText() const { return editor_; }
    void SetEditText(qv::ui::Control* editor);
    // A companion control hidden whenever the editor is hidden.
    void SetEditBox(qv::ui::Control* box) { editBox_ = box; }
    // The editor registered for a kind (1-6), or nullptr.
    qv::ui::Control* Editor(int kind) const;

    // ---- settings -------------------------------------------------------------------------
    bool FormatData() const { return formatData_; }
    void SetFormatData(bool v) { formatData_ = v; }
    long HwndCancel() const { return hwndCancel_; }
    void SetHwndCancel(long v) { hwndCancel_ = v; }
    bool ColExchange() const { return colExchange_; }
    void SetColExchange(bool v) { colExchange_ = v; }
    long ColOfs() const { return colOfs_; }
    void SetColOfs(long v);
    shell::clsListSet* ListSet() const { return listSet_.get(); }
    // Where incremental search reads the time.
    void SetClock(sourcing::SearchClock clock) { search_.SetClock(std::move(clock)); }

    // ---- per-column attributes (kept in the column's data word) ----------------------------
    bool ReadOnlyCol(long lngCol) const;
    // Only columns from the first scrollable one to the last can be changed.
    void SetReadOnlyCol(long lngCol, bool v);
    int ColType(long lngCol) const;  // 0 text, 1 number
    void SetColType(long lngCol, int v);
    bool ColSort(long lngCol) const;
    void SetColSort(long lngCol, bool v);
    // The column's editor kind × 4096; both act only while the grid has data rows.
    long EditType(long lngCol) const;
    void SetEditType(long lngCol, int kind);

    // ---- state ----------------------------------------------------------------------------
    long SortedCol() const { return sortedCol_; }
    int SortedType() const { return sortedType_; }
    bool RowSelected() const { return rowSelected_; }
    // The current row is a data row and the current column or the selection's end column is
    // not column 0.
    bool IsSelected() const;
    // The cell lies in the data area, in a shown editable column, wholly inside the visible
    // part of the grid.
    bool CellPaste(long lngRow, long lngCol) const;
    // The row is visible but its lower edge lies below the visible part of the grid.
    bool RowHalf(long lngRow) const;
    // The rows a full page of loading brings (the rows that fit the grid).
    long PageSize() const;

    // ---- methods --------------------------------------------------------------------------
    // The look and the initial selection, once the rows are in.
    void SetupStyle();
    // Sorts by a data column: 1 ascending, 2 descending. Rows still in the result set are
    // loaded first, so that every row takes part.
    void Sort(long lngCol, int lngSortedType);
    // Searches the sorted column; true when a row was found (it becomes current).
    bool FindKey(const std::string& strKey);
    void ClearSortColArrow();
    void AddSortColArrow();

    void ListSetToGrid();
    void ReListSetToGrid();
    void GridToListSet();
    bool SaveList(bool blnSaveChanged);

    void InitAllReadOnlyProperty();
    // Makes a column editable, by number or by its header text.
    void SetWriteCol(long lngCol);
    void SetWriteCol(const std::string& strColTitle);
    // Makes the column headed EditColTitle editable with EditObject (its kind is stored in the
    // column); with a relation column, only rows whose text there equals RalationValue.
    void SetEditText(const std::string& EditColTitle, const std::string& FormatStr,
                     const std::string& RalationColTitle, const std::string& RalationValue,
                     qv::ui::Control* EditObject);
    // Opens the current column's editor over the current cell with a text (empty: the
    // trimmed cell text).
    void BeginEdit(const std::string& strValue = "");
    // Commits the open editor (Save raises ValidateEdit first; SaveText writes).
    void Save();
    void SaveText();
    // Hides every editor without writing.
    void CancelSave();
    // Key handling of the open editor; true when the key was taken.
    bool EditKeyCode(int intKeyCode, int intShift = 0);

    void FormatCell(long lngRow, long lngCol1, long lngCol2 = 0);
    void RefreshGridData();
    void rdoLoadData(bool blnOnePage);

    void TotalRowAdjust();
    // Draws the box on the window (its paint does it); InvalidateTotalBox asks for that paint.
    void DrawTotalBox();
    void InvalidateTotalBox();

    // ---- events to the owner ----------------------------------------------------------------
    std::function<void(bool& Cancel)> OnValidateEdit;
    std::function<void(bool& Cancel)> OnBeforeEdit;
    std::function<void(bool& Cancel)> OnBeforeSave;
    std::function<void()> OnAfterSave;
    std::function<void(long row)> OnBeforeRefresh;
    std::function<void(long row)> OnAfterRefresh;
    std::function<void(long col)> OnAfterSort;
    std::function<void(long col)> OnAfterColResize;
    std::function<void(bool& Cancel)> OnBeforeColChange;
    std::function<void(long newPosition, long movedCol)> OnAfterColChange;
    std::function<void()> OnDataChanged;

  private:
    // ---- binding (Grid.cpp) ----
    void Watch();
    void Unwatch();
    bool GridMessage(qv::ui::Message& m);
    bool FormKey(const qv::ui::Message& m);
    void CellEntered();
    void CellLeft();
    void Scrolled();
    void DoubleClicked();
    bool HasDataRows() const;
    bool LayoutLoaded() const;
    bool ValidCol(long col) const;
    long ColWord(long col) const;
    void SetColWord(long col, long word);
    // The last row that shows any part (bounded by the rows that fit, not by the row count).
    long LastVisibleRow() const;
    long FixedHeight() const;
    long FixedWidth() const;
    void SelectWholeRow(long row);
    void PaintHeader(qv::ui::PaintSurface& surface);

    // ---- mouse (Grid_columns.cpp) ----
    bool MouseDown(qv::ui::Message& m);
    bool MouseMove(qv::ui::Message& m);
    bool MouseUp(qv::ui::Message& m);
    long HeaderColumnAt(long x) const;
    long ResizeColumnAt(long x) const;
    long DropPosition(long x) const;
    void DrawInsertionMark(long col);
    void DropColumn(long x);
    void MoveLayoutField(long from, long to);

    // ---- keys (Grid_edit.cpp, Grid_sort.cpp) ----
    bool KeyDown(int keyCode, int shift);
    bool TypedCharacter(int charCode);
    void NextEditableCell();
    int EditorKindFor(long col) const;
    bool OpenEditor(int keyCode, int shift, const std::string& text, bool keepText);
    void HideEditor();
    void PlaceEditor(qv::ui::Control& editor, long row, long col);

    // ---- loading and formatting (Grid_load.cpp) ----
    bool LastRowVisible() const;
    void FormatRow(long row);
    int FieldDecimals(int field, bool byDisplayKind) const;

    shell::HostContext& ctx_;
    qv::ui::FlexGrid* grid_ = nullptr;
    qv::ui::Form* form_ = nullptr;
    std::unique_ptr<shell::clsListSet> listSet_;
    std::shared_ptr<db::ResultSet> rdo_;
    bool showTotal_ = false;
    bool formatData_ = true;
    bool colExchange_ = true;
    long hwndCancel_ = 0;
    long colOfs_ = 1;
    long sortedCol_ = 0;
    int sortedType_ = 1;
    bool rowSelected_ = false;
    long pageSize_ = 0;
    long dragIcon_ = 0;  // host pictures of the drag and mouse icons
    long mouseIcon_ = 0;
    long loadedRows_ = 0;
    bool loading_ = false;
    bool layoutChanged_ = false;

    // Editing.
    std::array<qv::ui::Control*, sourcing::editor::kCount> editors_{};
    qv::ui::Control* editor_ = nullptr;  // the editor in use
    qv::ui::Control* editBox_ = nullptr;
    std::string formatStr_;
    long relationCol_ = 0;  // 0: none
    std::string relationValue_;
    long editRow_ = 0;
    long editCol_ = 0;
    bool editing_ = false;      // an editor is open over a cell
    bool swallowChar_ = false;  // the character of the key that opened the editor

    // Mouse.
    long pressedCol_ = -1;   // header pressed (for a sort or a drag)
    long resizingCol_ = -1;  // column border dragged
    long draggedCol_ = -1;   // header being dragged
    int markX_ = -1;         // where the insertion mark is drawn

    sourcing::SearchText search_;

    // The watch on the grid and the form, and the grid's events the controller chained.
    int gridHook_ = 0;
    int formHook_ = 0;
    int keyHook_ = 0;
    qv::ui::Form* keyHookForm_ = nullptr;
    std::function<void()> ownerEnterCell_;
    std::function<void()> ownerLeaveCell_;
    std::function<void()> ownerScroll_;
    std::function<void()> ownerDblClick_;
};

}  // namespace qv

#pragma once
// The reference control (`refInput`): a text box with a drop-down list of master records.
//
// The list is a table of strings, row 0 its header. Fixed entries added with AddFixedEntry
// (the maintenance entries "<新增>", "<修改>", "<删除>") come first, from row 1; the data rows
// follow. Column 0 of every row is its id in decimal; columns 1.. are the cells of a data row
// (a fixed entry shows its text in every column). The column setting ("1,2,3") names the
// columns the open list shows. The rows are plain strings and ids, so the window model needs no
// database: the caller fills them from a result set.
//
// Choosing a data row (Choose, or Enter on the selected row while the list is open) makes it
// the selected row (`ReferRow`), takes its id and display text, closes the list and raises
// OnChoose. Choosing a maintenance entry raises OnNew, OnEdit or OnDelete instead. A typed text
// that equals a data row's display text or one of its cells selects that row; any other typed
// text leaves the control without an entry (ID 0).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TextEditBase.h"

namespace qv::ui {

struct ReferenceRow {
    long id = 0;
    std::string text;                // what the control shows once the row is chosen
    std::vector<std::string> cells;  // list columns 1, 2, ...
};

inline constexpr const char* kEntryNew = "<新增>";
inline constexpr const char* kEntryEdit = "<修改>";
inline constexpr const char* kEntryDelete = "<删除>";

class ReferenceList : public TextEditBase {
  public:
    ReferenceList() : TextEditBase(ControlKind::ReferenceList) {}
    std::unique_ptr<Control> Clone() const override {
        return std::make_unique<ReferenceList>(*this);
    }

    const std::string& ColumnSetting() const { return columnSetting_; }
    void SetColumnSetting(std::string v) { columnSetting_ = std::move(v); }
    std::vector<int> ShownColumns() const;  // the column setting read as numbers
    const std::string& QueryText() const { return queryText_; }
    void SetQueryText(std::string v) { queryText_ = std::move(v); }

    // Replaces header and data rows; fixed entries are dropped (they are added again after a
    // new list). The current ID is kept and its row sought again.
    void SetColumnNames(std::vector<std::string> names);
    void SetRows(std::vector<ReferenceRow> rows);
    void ClearRows() { SetRows({}); }
    // Adds a fixed entry after those already added, before the data rows.
    void AddFixedEntry(const std::string& text, long id = 0);
    int FixedCount() const { return static_cast<int>(fixed_.size()); }
    int DataRowCount() const { return static_cast<int>(rows_.size()); }
    bool IsDataRow(int row) const { return row > FixedCount() && row < ReferRows(); }
    bool IsFixedRow(int row) const { return row >= 1 && row <= FixedCount(); }

    long ID() const { return id_; }
    // Selects the data row with this id (its text becomes the control's); none found: ID 0 and
    // an empty text. False when not found.
    bool SeekId(long id);
    // Opens the list when dropDown is true, closes it otherwise.
    void PopRefer(bool dropDown) { SetListShown(dropDown); }
    int ReferRow() const { return referRow_; }
    // Selects a row as the current one (its id and text); 0 selects none.
    void SetReferRow(int row);
    int ReferRows() const { return 1 + FixedCount() + DataRowCount(); }  // header included
    std::string TextMatrix(int row, int col) const;
    int ColWidth(int col) const;  // -1: not set
    void SetColWidth(int col, int width) { colWidths_[col] = width; }
    long ParenthWnd() const { return parentHwnd_; }
    void SetParenthWnd(long hwnd) { parentHwnd_ = hwnd; }
    long ListHandle() const { return listHandle_; }
    void SetListHandle(long v) { listHandle_ = v; }
    int Mode() const { return mode_; }
    void SetMode(int v) { mode_ = v; }
    int SecondMode() const { return secondMode_; }
    void SetSecondMode(int v) { secondMode_ = v; }
    bool ListShown() const { return listShown_; }
    void SetListShown(bool v) { listShown_ = v; }

    // The operator picks a list row (a click in the open list).
    void Choose(int row);
    // The operator picks the data row with this id; false when the list has none.
    bool ChooseId(long id);

    std::optional<double> ViewValue() const override { return static_cast<double>(id_); }
    void DefaultKeyDown(int keyCode, int shift) override;

    std::function<void()> OnChoose;
    std::function<void()> OnNew;
    std::function<void()> OnEdit;
    std::function<void()> OnDelete;

  protected:
    void TextChanged(bool byUser) override;

  private:
    const ReferenceRow* RowAt(int row) const;
    int RowOfId(long id) const;
    void Select(int row);

    std::string columnSetting_ = "1,2,3";
    std::string queryText_;
    std::vector<std::string> columnNames_;
    std::vector<ReferenceRow> fixed_;
    std::vector<ReferenceRow> rows_;
    std::map<int, int> colWidths_;
    long id_ = 0;
    int referRow_ = 0;
    long parentHwnd_ = 0;
    long listHandle_ = 0;
    int mode_ = 0;
    int secondMode_ = 0;
    bool listShown_ = false;
    bool selecting_ = false;
};

}  // namespace qv::ui

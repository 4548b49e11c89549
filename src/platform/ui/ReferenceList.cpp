/*
 * Keeps the drop-down reference list as fixed entries followed by data rows, with row 0 as the
 * header. It maps between 1-based row numbers, the vectors fixed_ and rows_, and ids. Select is
 * the single place where the current row, the id and the shown text are set together. The
 * selecting_ flag stops the TextChanged override from undoing that selection. Choose, ChooseId and
 * the keyboard handler build on Select, and then raise the maintenance or choose events.
 */
#include "platform/ui/ReferenceList.h"

#include <sstream>

#include "platform/ui/Keys.h"
#include "platform/ui/UiError.h"

namespace qv::ui {

std::vector<int> ReferenceList::ShownColumns() const {
    std::vector<int> out;
    std::stringstream in(columnSetting_);
    std::string part;
    // Each comma-separated piece is parsed on its own. For example, "1,x,3" yields {1, 3}.
    while (std::getline(in, part, ',')) {
        try {
            out.push_back(std::stoi(part));
        } catch (const std::exception&) {
            // a malformed entry names no column
        }
    }
    return out;
}

void ReferenceList::SetColumnNames(std::vector<std::string> names) {
    columnNames_ = std::move(names);
}

void ReferenceList::SetRows(std::vector<ReferenceRow> rows) {
    rows_ = std::move(rows);
    // Fixed entries are dropped here, so the row of the kept id is sought among the data rows
    // alone.
    fixed_.clear();
    referRow_ = id_ != 0 ? RowOfId(id_) : 0;
}

void ReferenceList::AddFixedEntry(const std::string& text, long id) {
    fixed_.push_back(ReferenceRow{id, text, {}});
    // A new fixed entry pushes every data row down by one, so a selected row keeps pointing at the
    // same record.
    if (referRow_ > 0) ++referRow_;
}

const ReferenceRow* ReferenceList::RowAt(int row) const {
    if (row >= 1 && row <= FixedCount()) return &fixed_[static_cast<std::size_t>(row - 1)];
    // Data rows start after the header and the fixed entries. With 3 fixed entries, row 4 is
    // rows_[0].
    const int data = row - 1 - FixedCount();
    if (data >= 0 && data < DataRowCount()) return &rows_[static_cast<std::size_t>(data)];
    return nullptr;
}

int ReferenceList::RowOfId(long id) const {
    for (int i = 0; i < DataRowCount(); ++i) {
        // The first data row with a matching id wins, and fixed entries are never searched. 0
        // means the id was not found.
        if (rows_[static_cast<std::size_t>(i)].id == id) return 1 + FixedCount() + i;
    }
    return 0;
}

std::string ReferenceList::TextMatrix(int row, int col) const {
    if (row < 0 || row >= ReferRows() || col < 0)
        throw UiError(uierr::kSubscript, DisplayName() + ": no list cell " + std::to_string(row) +
                                             "," + std::to_string(col));
    // In the header, column 0 is empty and columns 1.. are the names. A column past the names
    // gives an empty string rather than an error.
    if (row == 0) {
        if (col == 0) return {};
        const auto c = static_cast<std::size_t>(col - 1);
        return c < columnNames_.size() ? columnNames_[c] : std::string();
    }
    // The range check above guarantees r is not null for rows 1 and up.
    const ReferenceRow* r = RowAt(row);
    if (col == 0) return std::to_string(r->id);
    if (IsFixedRow(row)) return r->text;
    const auto c = static_cast<std::size_t>(col - 1);
    return c < r->cells.size() ? r->cells[c] : std::string();
}

int ReferenceList::ColWidth(int col) const {
    auto it = colWidths_.find(col);
    return it == colWidths_.end() ? -1 : it->second;
}

void ReferenceList::Select(int row) {
    const ReferenceRow* r = RowAt(row);
    // This guards the SetText below, so TextChanged does not clear the id and row just chosen.
    selecting_ = true;
    if (r) {
        referRow_ = row;
        id_ = r->id;
        // A row that RowAt cannot resolve, 0 included, clears the selection and empties the text.
        SetText(r->text);
    } else {
        referRow_ = 0;
        id_ = 0;
        SetText("");
    }
    selecting_ = false;
}

bool ReferenceList::SeekId(long id) {
    const int row = RowOfId(id);
    Select(row);
    return row != 0;
}

void ReferenceList::SetReferRow(int row) {
    if (row < 0 || row >= ReferRows())
        throw UiError(uierr::kSubscript, DisplayName() + ": no list row " + std::to_string(row));
    Select(row);
}

void ReferenceList::Choose(int row) {
    const ReferenceRow* r = RowAt(row);
    if (!r)
        throw UiError(uierr::kSubscript, DisplayName() + ": no list row " + std::to_string(row));
    listShown_ = false;
    // The three maintenance texts raise their own event without changing the selection. Any other
    // fixed entry is selected and chosen like a data row.
    if (IsFixedRow(row)) {
        if (r->text == kEntryNew) return Fire(OnNew);
        if (r->text == kEntryEdit) return Fire(OnEdit);
        if (r->text == kEntryDelete) return Fire(OnDelete);
    }
    Select(row);
    Fire(OnChoose);
}

bool ReferenceList::ChooseId(long id) {
    const int row = RowOfId(id);
    if (row == 0) return false;
    Choose(row);
    return true;
}

void ReferenceList::TextChanged(bool byUser) {
    // Text set by code or by Select leaves the current row alone. Only typing resolves a row.
    if (selecting_ || !byUser) return;
    id_ = 0;
    referRow_ = 0;
    for (int i = 0; i < DataRowCount(); ++i) {
        const ReferenceRow& r = rows_[static_cast<std::size_t>(i)];
        bool match = r.text == Text();
        // An empty cell never matches, but an empty display text still can.
        for (const auto& cell : r.cells) match = match || (!cell.empty() && cell == Text());
        if (match) {
            id_ = r.id;
            referRow_ = 1 + FixedCount() + i;
            return;
        }
    }
}

void ReferenceList::DefaultKeyDown(int keyCode, int shift) {
    // F4 or Alt+Down toggles the list in any state, before the other keys are handled.
    if (keyCode == keys::kF4 || (keyCode == keys::kDown && (shift & kAltMask))) {
        listShown_ = !listShown_;
        return;
    }
    if (keyCode == keys::kEscape && listShown_) {
        listShown_ = false;
        return;
    }
    if (listShown_ && shift == 0) {
        if (keyCode == keys::kDown) {
            // Down from no selection (row 0) goes to row 1, and it stops at the last row.
            if (referRow_ + 1 < ReferRows()) Select(referRow_ + 1);
            return;
        }
        if (keyCode == keys::kUp) {
            // Up never goes back to the header or to "none"; row 1 is the top.
            if (referRow_ > 1) Select(referRow_ - 1);
            return;
        }
        if (keyCode == keys::kReturn) {
            if (referRow_ > 0) Choose(referRow_);
            listShown_ = false;
            return;
        }
    }
    // Any key not used by the list, and every key while the list is closed, falls through to the
    // ordinary caret editing.
    TextEditBase::DefaultKeyDown(keyCode, shift);
}

}  // namespace qv::ui

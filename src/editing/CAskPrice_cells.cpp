// The controller's two grid-cell routines. A number column never shows a minus sign or a
// zero: a negative value is written in red without its sign, a zero as an empty cell, and
// reading a cell gives the signed value back without grouping commas.
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

const qv::ui::Color kNegative = qv::ui::Rgb(255, 0, 0);
constexpr qv::ui::Color kNormal = 0;  // the grid's own text colour

bool InsideGrid(const qv::ui::FlexGrid& grid, long row, long col) {
    return row >= 0 && col >= 0 && row < grid.Rows() && col < grid.Cols();
}

// A number cell's text without its sign, in red when it had one; a zero leaves the cell empty.
void WriteSignedCell(qv::ui::FlexGrid& grid, int row, int col, std::string text, bool zero) {
    if (text.front() == '-') {
        grid.SetCellForeColorAt(row, col, kNegative);
        grid.SetTextMatrix(row, col, text.substr(1));
    } else {
        grid.SetCellForeColorAt(row, col, kNormal);
        grid.SetTextMatrix(row, col, zero ? std::string() : std::move(text));
    }
}

}  // namespace

bool CAskPrice::IsNumberColumn(long lngCol) const {
    return lngCol >= 0 && lngCol < static_cast<long>(Columns.size()) &&
           Columns[static_cast<std::size_t>(lngCol)].lngKind == kind::kNumber;
}

void CAskPrice::WriteGrd(const std::string& strText, long lngRow, long lngCol, bool blnBackRowCol) {
    if (!frm_) return;
    auto& grid = Ui().Grid();
    if (!InsideGrid(grid, lngRow, lngCol)) return;
    const int row = static_cast<int>(lngRow), col = static_cast<int>(lngCol);
    std::string text = text::Trim(strText);
    const auto quiet = shell::Restore(blnRefresh, false);

    if (!IsNumberColumn(lngCol) || text.empty()) {
        grid.SetTextMatrix(row, col, std::move(text));
        return;
    }
    // A caller that does not keep the current cell leaves it on the written cell; one that
    // keeps it sees no move at all (the colour is set on the cell itself). The move enters
    // nothing.
    const auto unbound = shell::Restore(blnCtrlBinding, false);
    if (!blnBackRowCol) grid.SetCurrentCell(row, col);
    const bool zero = text.front() != '-' && text::TextToDbl(text) == 0;
    WriteSignedCell(grid, row, col, std::move(text), zero);
}

void CAskPrice::WriteNumberCell(long lngRow, long lngCol, std::string strNumber) {
    if (!frm_) return;
    auto& grid = Ui().Grid();
    if (!InsideGrid(grid, lngRow, lngCol)) return;
    const int row = static_cast<int>(lngRow), col = static_cast<int>(lngCol);
    const auto quiet = shell::Restore(blnRefresh, false);
    if (!IsNumberColumn(lngCol) || strNumber.empty()) {
        grid.SetTextMatrix(row, col, std::move(strNumber));
        return;
    }
    qv::ui::Color color = kNormal;
    NumberCellLook(lngCol, strNumber, color);
    grid.SetCellForeColorAt(row, col, color);
    grid.SetTextMatrix(row, col, std::move(strNumber));
}

void CAskPrice::NumberCellLook(long lngCol, std::string& strNumber, qv::ui::Color& color) const {
    if (!IsNumberColumn(lngCol) || strNumber.empty()) return;
    if (strNumber.front() == '-') {
        color = kNegative;
        strNumber.erase(0, 1);
        return;
    }
    color = kNormal;
    if (strNumber.find_first_of("123456789") == std::string::npos) strNumber.clear();
}

std::string CAskPrice::strGrdCell(long lngRow, long lngCol, bool blnBackRowCol) {
    if (!frm_) return "";
    auto& grid = Ui().Grid();
    if (!InsideGrid(grid, lngRow, lngCol)) return "";
    const int row = static_cast<int>(lngRow), col = static_cast<int>(lngCol);
    if (!IsNumberColumn(lngCol)) return grid.TextMatrix(row, col);

    const auto quiet = shell::Restore(blnRefresh, false);
    const auto unbound = shell::Restore(blnCtrlBinding, false);
    if (!blnBackRowCol) grid.SetCurrentCell(row, col);
    const bool negative = grid.CellForeColorAt(row, col) == kNegative;
    std::string text = text::RemoveChar(grid.TextMatrix(row, col), ",");
    // An empty cell has no sign to give back, whatever its colour.
    return negative && !text.empty() ? "-" + text : text;
}

// The number strGrdCell gives as text. Most cells (no thousands separator, not shown as
// negative) are read where they stand, without a copy: the save and the checks read every line.
double CAskPrice::CellNumber(long lngRow, long lngCol) {
    if (!frm_) return 0;
    auto& grid = Ui().Grid();
    if (!InsideGrid(grid, lngRow, lngCol)) return 0;
    const int row = static_cast<int>(lngRow), col = static_cast<int>(lngCol);
    const std::string& shown = grid.TextMatrix(row, col);
    if (shown.find(',') == std::string::npos &&
        (shown.empty() || !IsNumberColumn(lngCol) || grid.CellForeColorAt(row, col) != kNegative))
        return text::TextToDbl(shown);
    return text::TextToDbl(strGrdCell(lngRow, lngCol, true));
}

}  // namespace qv

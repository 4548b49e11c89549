// Column totals of the lines. The grid keeps each column's sum once it has been asked for and
// follows every change of the column's cells by its difference, so a total is not summed over
// every line again.
#include "platform/text/TextConvert.h"
#include "platform/ui/Color.h"
#include "platform/ui/FlexGrid.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

// A number column's cell: its number, negative when it is shown in red (the grid shows no sign).
double SignedCellValue(const std::string& text, qv::ui::Color fore) {
    if (fore != qv::ui::colors::kRed || text.empty()) return text::TextToDbl(text);
    return text::TextToDbl("-" + text);
}

// Another column's cell: the number its text reads as (0 for a text that is not a number).
double PlainCellValue(const std::string& text, qv::ui::Color) {
    return text::TextToDbl(text);
}

}  // namespace

// The totals row draws its sums itself when it is painted, so there is nothing to keep here.
void CAskPrice::WriteTotal() {}

double CAskPrice::dblTotalOfCol(long intCol) {
    if (!frm_) return 0;
    auto& grid = Ui().Grid();
    if (intCol < 0 || intCol >= grid.Cols()) return 0;
    const int col = static_cast<int>(intCol);
    return grid.ColSum(col, IsNumberColumn(intCol) ? SignedCellValue : PlainCellValue);
}

}  // namespace qv

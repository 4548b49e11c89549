// Column totals of the lines.
#include "commands/BillControls.h"
#include "layout/CAskPrice.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"

namespace qv {

// The totals row draws its sums itself when it is painted, so there is nothing to keep here.
void CAskPrice::WriteTotal() {}

double CAskPrice::dblTotalOfCol(long intCol) {
    if (!frm_) return 0;
    const auto& grid = Ui().Grid();
    if (intCol < 0 || intCol >= grid.Cols()) return 0;
    // Cells are read with their sign (a negative number shows in red without it); reading
    // them keeps the current cell.
    double sum = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) sum += CellNumber(r, intCol);
    return sum;
}

}  // namespace qv

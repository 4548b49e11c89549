// Laying the bill window out: head line, field lines, grid, totals, footer and buttons.
#include "layout/CAskPrice.h"

namespace qv {

void CAskPrice::Form_Resize() {}

void CAskPrice::ArrangeBill() {}

}  // namespace qv

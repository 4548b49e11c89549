// The hook every change that may alter column totals calls.
#include "layout/CAskPrice.h"

namespace qv {

// The totals row draws its sums itself when it is painted, so there is nothing to keep here.
void CAskPrice::WriteTotal() {}

}  // namespace qv

// The controller's accounting-period check of a bill date.
#include "layout/CAskPrice.h"
#include "store/PeriodRules.h"

namespace qv {

short CAskPrice::PeriodClosed(const std::string& strDate, long lngModuleID) {
    if (!ctx_.clsAccountBase) return store::kPeriodOpen;
    auto& account = *ctx_.clsAccountBase;
    return store::PeriodClosed(account.AccountConnection(), account.PeriodCalendar(), strDate,
                               lngModuleID);
}

}  // namespace qv

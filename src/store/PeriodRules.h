#pragma once
// Whether a bill date lies in an accounting period that is still open for a module.
#include <string>

#include "shell/HostServices.h"

namespace qv::store {

// Results of PeriodClosed.
inline constexpr short kPeriodOpen = 0;        // open, or the date cannot be judged
inline constexpr short kBeforeAccountSet = 1;  // before the first period's start
inline constexpr short kAfterAccountSet = 2;   // after the last period's end
inline constexpr short kPeriodShut = -1;       // closed, or the module not in use then

// The first period's start and the last period's end; false (both the calendar's current
// date) when the account set has no periods.
bool GetAccountRange(shell::clsPeriodCalendar& calendar, std::string& strStartDate,
                     std::string& strEndDate);

// The state of a date for a module, judged on the calendar's periods and modules (read once
// for the judgement). Never raises: unreadable dates and an empty period table count as open,
// a close column or module record that cannot be read as closed.
short PeriodClosed(shell::clsPeriodCalendar& calendar, const std::string& strDate,
                   long lngModuleID);

}  // namespace qv::store

#include "store/PeriodRules.h"

#include "platform/text/DateText.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"

namespace qv::store {

bool GetAccountRange(shell::clsPeriodCalendar& calendar, std::string& strStartDate,
                     std::string& strEndDate) {
    const db::ResultSet rs = calendar.PeriodRows();
    if (rs.Empty()) {
        strStartDate = strEndDate = calendar.strCurrentDate();
        return false;
    }
    strStartDate = text::TextToDate(db::ToText(rs.ValueAt(0, "strStartDate")));
    strEndDate = text::TextToDate(db::ToText(rs.ValueAt(rs.RowCount() - 1, "strEndDate")));
    return true;
}

short PeriodClosed(shell::clsPeriodCalendar& calendar, const std::string& strDate,
                   long lngModuleID) {
    // Only a date can be judged; it compares as "yyyy-mm-dd" text from here on.
    const std::string d = text::TextToDate(strDate);
    if (d.empty()) return kPeriodOpen;
    // The calendar is read once for the whole judgement.
    calendar.BeginCalendarReads();
    const shell::OnExit calendarEnd([&calendar] { calendar.EndCalendarReads(); });

    // Inside the account set's periods.
    std::string start, end;
    bool range = false;
    shell::IgnoreFailure([&] { range = GetAccountRange(calendar, start, end); });
    if (!range) return kPeriodOpen;
    if (!start.empty() && d < start) return kBeforeAccountSet;
    if (!end.empty() && d > end) return kAfterAccountSet;

    // Before the first day any module in use can still book.
    short result = kPeriodOpen;
    bool decided = false;
    shell::IgnoreFailure([&] {
        const std::string firstOpen = text::TextToDate(calendar.strFirstOpenDate());
        if (!firstOpen.empty() && firstOpen > d) {
            result = kPeriodShut;
            decided = true;
        }
    });
    if (decided) return result;

    // The date's year and period.
    shell::AccountPeriodInfo period;
    shell::IgnoreFailure([&] { calendar.GetPeriodOfDate(d, period); });

    // The period's close mark for this module, in the periods holding the date as stored. The
    // column is looked up by name in the period rows; a module without a close column skips
    // the step as a failing read would.
    shell::IgnoreFailure([&] {
        const db::ResultSet rs = calendar.PeriodRows();
        const std::string column = "lngCloseID" + std::to_string(lngModuleID);
        if (!rs.HasColumn(column)) return;
        for (std::size_t r = 0; r < rs.RowCount(); ++r) {
            const db::Value& start = rs.ValueAt(r, "strStartDate");
            const db::Value& end = rs.ValueAt(r, "strEndDate");
            if (db::IsNull(start) || db::IsNull(end) || db::ToText(start) > d ||
                db::ToText(end) < d)
                continue;
            // A null mark fails the comparison and counts as open; a mark that does not read
            // as a number counts as closed.
            const db::Value& mark = rs.ValueAt(r, column);
            if (db::IsNull(mark)) continue;
            if (db::ToDouble(mark, 1) > 0) {
                result = kPeriodShut;
                decided = true;
                return;
            }
        }
    });
    if (decided) return result;

    // The module's own state and first period.
    try {
        const db::ResultSet rs = calendar.ModuleRows();
        for (std::size_t r = 0; r < rs.RowCount(); ++r) {
            if (db::IsNull(rs.ValueAt(r, "lngModuleID")) ||
                db::ToInt64(rs.ValueAt(r, "lngModuleID"), 0) != lngModuleID)
                continue;
            const auto status = db::ToInt64(rs.ValueAt(r, "bytStatus"), 0);
            if (status == 0 || status == 2) return kPeriodShut;
            const auto year = db::ToInt64(rs.ValueAt(r, "intYear"), 0);
            const auto firstPeriod = db::ToInt64(rs.ValueAt(r, "bytPeriod"), 0);
            if (period.intYear < year || (period.intYear == year && period.bytPeriod < firstPeriod))
                return kPeriodShut;
            return kPeriodOpen;
        }
        return kPeriodOpen;
    } catch (const std::runtime_error&) {
        return kPeriodShut;
    }
}

}  // namespace qv::store

#include "store/PeriodRules.h"

#include "platform/text/DateText.h"
#include "shell/IgnoreFailure.h"

namespace qv::store {

bool GetAccountRange(db::Connection& conn, shell::clsPeriodCalendar& calendar,
                     std::string& strStartDate, std::string& strEndDate) {
    const db::ResultSet rs =
        conn.Query("SELECT * FROM AccountPeriod ORDER BY intYear, bytPeriod ASC");
    if (rs.Empty()) {
        strStartDate = strEndDate = calendar.strCurrentDate();
        return false;
    }
    strStartDate = text::TextToDate(db::ToText(rs.ValueAt(0, "strStartDate")));
    strEndDate = text::TextToDate(db::ToText(rs.ValueAt(rs.RowCount() - 1, "strEndDate")));
    return true;
}

short PeriodClosed(db::Connection& conn, shell::clsPeriodCalendar& calendar,
                   const std::string& strDate, long lngModuleID) {
    // Only a date can be judged; it compares as "yyyy-mm-dd" text from here on.
    const std::string d = text::TextToDate(strDate);
    if (d.empty()) return kPeriodOpen;

    // Inside the account set's periods.
    std::string start, end;
    bool range = false;
    shell::IgnoreFailure([&] { range = GetAccountRange(conn, calendar, start, end); });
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

    // The period's close mark for this module. The column is looked up by name in the
    // period row rather than named in the statement; a module without a close column skips
    // the step as a failing query would.
    shell::IgnoreFailure([&] {
        const db::ResultSet rs = conn.Query(
            "SELECT * FROM AccountPeriod WHERE strStartDate <= $1 AND strEndDate >= $1", {d});
        const std::string column = "lngCloseID" + std::to_string(lngModuleID);
        if (!rs.HasColumn(column)) return;
        for (std::size_t r = 0; r < rs.RowCount(); ++r) {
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
        const db::ResultSet rs =
            conn.Query("SELECT * FROM MODULE WHERE lngModuleID = $1", {db::Id(lngModuleID)});
        if (rs.Empty()) return kPeriodOpen;
        const auto status = rs.GetLong("bytStatus", 0);
        if (status == 0 || status == 2) return kPeriodShut;
        const auto year = rs.GetLong("intYear", 0);
        const auto firstPeriod = rs.GetLong("bytPeriod", 0);
        if (period.intYear < year || (period.intYear == year && period.bytPeriod < firstPeriod))
            return kPeriodShut;
        return kPeriodOpen;
    } catch (const std::runtime_error&) {
        return kPeriodShut;
    }
}

}  // namespace qv::store

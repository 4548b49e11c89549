/*
 * Answers calendar questions from the AccountPeriod rows, read in year and period order, and from
 * the MODULE rows. Periods() turns the period rows into records, and the current period, the
 * period of a date and the opening period all build on it. The current date is the session's
 * sign-in date, else today. Between BeginCalendarReads and EndCalendarReads both row sets come
 * from the caches, so several questions share one read.
 */
#include "host/HostPeriodCalendar.h"

#include <map>

#include "platform/text/DateText.h"
#include "platform/text/TextConvert.h"

namespace qv::host {

db::ResultSet HostPeriodCalendar::PeriodRows() {
    const auto read = [&] {
        return s_.conn.Query("SELECT * FROM AccountPeriod ORDER BY intYear, bytPeriod");
    };
    // Outside such a pair every call queries the database again.
    return rows_.Active() ? rows_.Get(read) : read();
}

db::ResultSet HostPeriodCalendar::ModuleRows() {
    const auto read = [&] {
        return s_.conn.Query(
            "SELECT lngModuleID, bytStatus, intYear, bytPeriod FROM MODULE ORDER BY lngModuleID");
    };
    return modules_.Active() ? modules_.Get(read) : read();
}

std::vector<shell::AccountPeriodInfo> HostPeriodCalendar::Periods() {
    std::vector<shell::AccountPeriodInfo> out;
    for (auto rs = PeriodRows(); !rs.Eof(); rs.MoveNext()) {
        out.push_back({static_cast<int>(rs.GetLong("intYear")),
                       static_cast<int>(rs.GetLong("bytPeriod")),
                       text::TextToDate(rs.GetText("strStartDate")),
                       text::TextToDate(rs.GetText("strEndDate"))});
    }
    return out;
}

std::string HostPeriodCalendar::strCurrentDate() {
    return s_.strSignInDate.empty() ? text::TodayText() : s_.strSignInDate;
}

shell::AccountPeriodInfo HostPeriodCalendar::CurrentPeriod() {
    const std::string today = strCurrentDate();
    const auto periods = Periods();
    // With no periods every field keeps its default.
    if (periods.empty()) return {};
    for (const auto& p : periods) {
        // The first period that has not ended yet: the one holding the date, or the next.
        if (today <= p.strEndDate) return p;
    }
    // Every period has ended before the date, so the last one stands.
    return periods.back();
}

int HostPeriodCalendar::intCurrentYear() {
    return CurrentPeriod().intYear;
}

int HostPeriodCalendar::bytCurrentPeriod() {
    return CurrentPeriod().bytPeriod;
}

bool HostPeriodCalendar::GetPeriodOfDate(const std::string& strDate,
                                         shell::AccountPeriodInfo& period) {
    const std::string date = text::TextToDate(strDate);
    // Text that does not convert gives an empty date and no period.
    if (date.empty()) return false;
    for (const auto& p : Periods()) {
        // Both bounds are inclusive; the first matching period in calendar order wins.
        if (p.strStartDate <= date && date <= p.strEndDate) {
            period = p;
            return true;
        }
    }
    return false;
}

bool HostPeriodCalendar::GetOpeningPeriod(shell::AccountPeriodInfo& period) {
    const auto periods = Periods();
    if (periods.empty()) return false;
    period = periods.front();
    return true;
}

bool HostPeriodCalendar::blnIsStartPeriod(const std::string& strDate) {
    shell::AccountPeriodInfo opening;
    shell::AccountPeriodInfo of;
    return GetOpeningPeriod(opening) && GetPeriodOfDate(strDate, of) &&
           of.intYear == opening.intYear && of.bytPeriod == opening.bytPeriod;
}

std::string HostPeriodCalendar::strFirstOpenDate() {
    struct Start {
        int year;
        int period;
    };
    std::map<long, Start> inUse;
    for (auto mods = ModuleRows(); !mods.Eof(); mods.MoveNext()) {
        // Only modules with status 1 count; each keeps the year and period it starts from.
        if (mods.IsNull("bytStatus") || mods.GetLong("bytStatus") != 1) continue;
        inUse[static_cast<long>(mods.GetLong("lngModuleID"))] = {
            static_cast<int>(mods.GetLong("intYear")), static_cast<int>(mods.GetLong("bytPeriod"))};
    }
    std::string lastEnd;
    for (auto rs = PeriodRows(); !rs.Eof(); rs.MoveNext()) {
        const int year = static_cast<int>(rs.GetLong("intYear"));
        const int period = static_cast<int>(rs.GetLong("bytPeriod"));
        lastEnd = text::TextToDate(rs.GetText("strEndDate"));
        for (const auto& [module, start] : inUse) {
            const std::string column = "lngCloseID" + std::to_string(module);
            // A period is open for a module when its lngCloseID column for that module exists and
            // is not above 0; module 3, for example, reads lngCloseID3.
            if (!rs.HasColumn(column) || rs.GetLong(column) > 0) continue;
            // Periods before the module's start are skipped, so with a start of year Y period 4,
            // period 2 of Y never counts.
            if (year < start.year || (year == start.year && period < start.period)) continue;
            return text::TextToDate(rs.GetText("strStartDate"));
        }
    }
    // With no open period the answer is the day after the last period's end, or the current date
    // when there are no periods.
    return lastEnd.empty() ? strCurrentDate() : text::AddDays(lastEnd, 1);
}

bool HostPeriodCalendar::blnIsAccountDate(const std::string& strDate) {
    shell::AccountPeriodInfo p;
    return GetPeriodOfDate(strDate, p);
}

}  // namespace qv::host

// The accounting calendar of the demo account set: the twelve months of 2026; the general
// ledger is open from October, purchasing, sales and stock from November.
#include <gtest/gtest.h>

#include "DemoHost.h"

namespace qv::host {
namespace {

TEST(PeriodCalendar, PeriodsOfDates) {
    testing::DemoHost demo;
    shell::clsPeriodCalendar& cal = demo.host->AccountBase().PeriodCalendar();
    const struct {
        const char* date;
        bool inside;
        int year;
        int period;
        const char* first;
        const char* last;
    } cases[] = {
        {"2026-02-28", true, 2026, 2, "2026-02-01", "2026-02-28"},
        {"2026/1/5", true, 2026, 1, "2026-01-01", "2026-01-31"},
        {"2026-01-01", true, 2026, 1, "2026-01-01", "2026-01-31"},
        {"2026.12.31", true, 2026, 12, "2026-12-01", "2026-12-31"},
        {"2025-12-31", false, 0, 0, "", ""},
        {"2027-01-01", false, 0, 0, "", ""},
        {"2026-02-30", false, 0, 0, "", ""},
        {"", false, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        shell::AccountPeriodInfo p;
        ASSERT_EQ(cal.GetPeriodOfDate(c.date, p), c.inside);
        EXPECT_EQ(cal.blnIsAccountDate(c.date), c.inside);
        if (!c.inside) continue;
        EXPECT_EQ(p.intYear, c.year);
        EXPECT_EQ(p.bytPeriod, c.period);
        EXPECT_EQ(p.strStartDate, c.first);
        EXPECT_EQ(p.strEndDate, c.last);
    }
}

TEST(PeriodCalendar, OpeningPeriodAndFirstOpenDate) {
    testing::DemoHost demo;
    shell::clsPeriodCalendar& cal = demo.host->AccountBase().PeriodCalendar();
    shell::AccountPeriodInfo opening;
    ASSERT_TRUE(cal.GetOpeningPeriod(opening));
    EXPECT_EQ(opening.intYear, 2026);
    EXPECT_EQ(opening.bytPeriod, 1);
    EXPECT_TRUE(cal.blnIsStartPeriod("2026-01-20"));
    EXPECT_FALSE(cal.blnIsStartPeriod("2026-02-01"));
    EXPECT_FALSE(cal.blnIsStartPeriod("2025-12-31"));
    EXPECT_EQ(cal.strFirstOpenDate(), "2026-10-01");

    // Once every module in use has closed October, November is the first open day; with
    // every period closed, the day after the last.
    demo.conn->Execute("UPDATE AccountPeriod SET lngCloseID1 = 1 WHERE bytPeriod = 10");
    EXPECT_EQ(cal.strFirstOpenDate(), "2026-11-01");
    demo.conn->Execute(
        "UPDATE AccountPeriod SET lngCloseID1 = 1, lngCloseID3 = 1, lngCloseID4 = 1,"
        " lngCloseID5 = 1");
    EXPECT_EQ(cal.strFirstOpenDate(), "2027-01-01");
}

TEST(PeriodCalendar, CurrentDateIsTheSignInDate) {
    const struct {
        const char* signIn;
        int year;
        int period;
    } cases[] = {
        {"2026-11-15", 2026, 11},
        {"2026-06-30", 2026, 6},
        {"2027-03-01", 2026, 12},  // after the account set: its last period
        {"2025-06-01", 2026, 1},   // before it: its first
    };
    for (const auto& c : cases) {
        testing::DemoHost demo(1, c.signIn);
        shell::clsPeriodCalendar& cal = demo.host->AccountBase().PeriodCalendar();
        EXPECT_EQ(cal.strCurrentDate(), c.signIn);
        EXPECT_EQ(cal.intCurrentYear(), c.year) << c.signIn;
        EXPECT_EQ(cal.bytCurrentPeriod(), c.period) << c.signIn;
    }
    testing::DemoHost today(1, "");
    EXPECT_EQ(today.host->AccountBase().PeriodCalendar().strCurrentDate().size(), 10u);
}

}  // namespace
}  // namespace qv::host

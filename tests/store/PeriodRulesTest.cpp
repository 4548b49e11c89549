// Whether a bill date lies in an open period of a module. Demo calendar: the months of 2026;
// purchasing (3) closed to October, the general ledger (1) to September, accounts payable (2)
// not started.
#include <gtest/gtest.h>

#include <ostream>

#include "store/PeriodRules.h"
#include "tests/host/DemoHost.h"

namespace qv::store {
namespace {

// One row of the table. A non-null setup is SQL run on that case's demo database before the check,
// to stop a module, move its start or empty the periods. The expected value is one of the four
// answers the table uses: open, shut, before the account set or after it.
struct PeriodCase {
    const char* name;
    const char* setup;  // SQL run first, or nullptr
    const char* date;
    long module;
    short expected;
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.name;
}

// Four inputs expect kPeriodOpen: a date the check cannot read (February 30), a module with no
// record (9), an empty period table, and an open period. The two edge dates sit one day outside
// the 2026 calendar and get the before and after answers, not a shut period.
const PeriodCase kCases[] = {
    {.name = "OpenPeriod",
     .setup = nullptr,
     .date = "2026-11-15",
     .module = 3,
     .expected = kPeriodOpen},
    {.name = "OtherDateForms",
     .setup = nullptr,
     .date = "2026/11/5",
     .module = 3,
     .expected = kPeriodOpen},
    {.name = "ClosedForThisModule",
     .setup = nullptr,
     .date = "2026-10-15",
     .module = 3,
     .expected = kPeriodShut},
    {.name = "OpenForAnotherModule",
     .setup = nullptr,
     .date = "2026-10-15",
     .module = 1,
     .expected = kPeriodOpen},
    {.name = "DayBeforeTheFirstPeriod",
     .setup = nullptr,
     .date = "2025-12-31",
     .module = 3,
     .expected = kBeforeAccountSet},
    {.name = "DayAfterTheLastPeriod",
     .setup = nullptr,
     .date = "2027-01-01",
     .module = 3,
     .expected = kAfterAccountSet},
    {.name = "NotADate",
     .setup = nullptr,
     .date = "2026-02-30",
     .module = 3,
     .expected = kPeriodOpen},
    {.name = "ModuleNotStarted",
     .setup = nullptr,
     .date = "2026-11-15",
     .module = 2,
     .expected = kPeriodShut},
    {.name = "ModuleStopped",
     .setup = "UPDATE MODULE SET bytStatus = 2 WHERE lngModuleID = 3",
     .date = "2026-11-15",
     .module = 3,
     .expected = kPeriodShut},
    {.name = "ModuleStartedLater",
     .setup = "UPDATE MODULE SET bytPeriod = 12 WHERE lngModuleID = 3",
     .date = "2026-11-15",
     .module = 3,
     .expected = kPeriodShut},
    {.name = "UnknownModule",
     .setup = nullptr,
     .date = "2026-11-15",
     .module = 9,
     .expected = kPeriodOpen},
    {.name = "NoPeriodsAtAll",
     .setup = "DELETE FROM AccountPeriod",
     .date = "2026-11-15",
     .module = 3,
     .expected = kPeriodOpen},
};

class PeriodClosedTest : public ::testing::TestWithParam<PeriodCase> {};

// Each case builds its own demo host. A setup statement therefore changes only that case's
// database and never leaks into the next case.
TEST_P(PeriodClosedTest, Answers) {
    const PeriodCase& c = GetParam();
    host::testing::DemoHost demo(1, "2026-12-10");
    if (c.setup) demo.conn->ExecuteScript(c.setup);
    // The calendar is fetched after the setup script has run. The stopped, later-started and
    // no-periods cases rely on the calendar reflecting those changes.
    auto& calendar = demo.host->AccountBase().PeriodCalendar();
    EXPECT_EQ(PeriodClosed(calendar, c.date, c.module), c.expected);
}

// The generator names each instance after its name field. gtest accepts only letters, digits and
// underscores there, so every name in the table stays a single CamelCase word.
INSTANTIATE_TEST_SUITE_P(Cases, PeriodClosedTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::store

// Whether a bill date lies in an open period of a module. Demo calendar: the months of 2026;
// purchasing (3) closed to October, the general ledger (1) to September, accounts payable (2)
// not started.
#include <gtest/gtest.h>

#include "store/PeriodRules.h"
#include "tests/platform/host/DemoHost.h"

namespace qv::store {
namespace {

struct PeriodCase {
    const char* name;
    const char* setup;  // SQL run first, or nullptr
    const char* date;
    long module;
    short expected;
};

const PeriodCase kCases[] = {
    {"OpenPeriod", nullptr, "2026-11-15", 3, kPeriodOpen},
    {"OtherDateForms", nullptr, "2026/11/5", 3, kPeriodOpen},
    {"ClosedForThisModule", nullptr, "2026-10-15", 3, kPeriodShut},
    {"OpenForAnotherModule", nullptr, "2026-10-15", 1, kPeriodOpen},
    {"DayBeforeTheFirstPeriod", nullptr, "2025-12-31", 3, kBeforeAccountSet},
    {"DayAfterTheLastPeriod", nullptr, "2027-01-01", 3, kAfterAccountSet},
    {"NotADate", nullptr, "2026-02-30", 3, kPeriodOpen},
    {"ModuleNotStarted", nullptr, "2026-11-15", 2, kPeriodShut},
    {"ModuleStopped", "UPDATE MODULE SET bytStatus = 2 WHERE lngModuleID = 3", "2026-11-15", 3,
     kPeriodShut},
    {"ModuleStartedLater", "UPDATE MODULE SET bytPeriod = 12 WHERE lngModuleID = 3", "2026-11-15",
     3, kPeriodShut},
    {"UnknownModule", nullptr, "2026-11-15", 9, kPeriodOpen},
    {"NoPeriodsAtAll", "DELETE FROM AccountPeriod", "2026-11-15", 3, kPeriodOpen},
};

class PeriodClosedTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodClosedTest, Answers) {
    const PeriodCase& c = GetParam();
    host::testing::DemoHost demo(1, "2026-12-10");
    if (c.setup) demo.conn->ExecuteScript(c.setup);
    auto& calendar = demo.host->AccountBase().PeriodCalendar();
    EXPECT_EQ(PeriodClosed(*demo.conn, calendar, c.date, c.module), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PeriodClosedTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::store

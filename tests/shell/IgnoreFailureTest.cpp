// Steps that ignore their failure swallow the world's failures and record them, never our own
// mistakes; the scope helper puts values back on every way out.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/db/DbError.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiError.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "tests/shell/ComponentFixture.h"
#include "window/FrmAskPrice.h"

namespace qv::shell {
namespace {

using qv::testing::DemoAccountSet;

TEST(IgnoreFailure, OurOwnMistakesReachTheCallerThroughEveryStep) {
    DemoAccountSet account;
    auto session = account.SignIn();
    session.component->ShowNewBill(kAskPriceReceiptType, true);
    qv::ui::Form& form = session.Window().Form();
    db::Connection& conn = account.Conn();

    // A misspelt control name, an array element the design never made, a $n without a value,
    // a column the statement lacks.
    EXPECT_THROW(IgnoreFailure([&] { form.Get<qv::ui::Label>("lblCaptoin"); }), qv::ui::UsageError);
    EXPECT_THROW(Step([&] { form.Array<qv::ui::Label>("lblMemo")(9); }), qv::ui::UsageError);
    EXPECT_THROW(IgnoreFailure([&] {
                     conn.Query("SELECT * FROM AskPrice WHERE lngAskPriceID = $1 AND intYear = $2",
                                {db::Value{std::int64_t{1}}});
                 }),
                 db::UsageError);
    EXPECT_THROW(Step([&] {
                     conn.Query("SELECT lngAskPriceID FROM AskPrice WHERE lngAskPriceID = $1",
                                {db::Value{std::int64_t{6}}})
                         .GetLong("lngAskPriceId2");
                 }),
                 db::UsageError);
    EXPECT_EQ(SwallowedFailures::Instance().Count(), 0u);
}

TEST(IgnoreFailure, TheWorldsFailuresAreSwallowedAndRecorded) {
    DemoAccountSet account;
    account.ExpectSwallowed("no such table");
    account.ExpectSwallowed("记录已不存在");
    EXPECT_FALSE(IgnoreFailure([&] { account.Conn().Query("SELECT * FROM NoSuchTable"); }));
    Step([] { throw db::DbError(0, db::kErrOther, "记录已不存在"); });
    EXPECT_TRUE(IgnoreFailure([] {}));
    EXPECT_EQ(SwallowedFailures::Instance().Count(), 2u);
    // A step that is not to ignore its failure lets it end the procedure.
    EXPECT_THROW(Step([] { throw std::runtime_error("gone"); }, false), std::runtime_error);
}

TEST(IgnoreFailure, TheFixtureFailsATestThatSwallowedSomethingUnexpected) {
    EXPECT_NONFATAL_FAILURE(
        {
            DemoAccountSet account;
            IgnoreFailure([] { throw std::runtime_error("盘点失败"); });
        },
        "unexpected failure: 盘点失败");
    EXPECT_NONFATAL_FAILURE(
        {
            DemoAccountSet account;
            account.ExpectSwallowed("盘点失败");
        },
        "no step swallowed the expected failure: 盘点失败");
}

TEST(OnExit, PutsTheValueBackOnEveryWayOut) {
    bool refresh = true;
    int calls = 0;
    try {
        const auto quiet = Restore(refresh, false);
        OnExit count([&] { ++calls; });
        EXPECT_FALSE(refresh);
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(refresh);
    EXPECT_EQ(calls, 1);
    {
        const auto keep = Restore(refresh);
        refresh = false;
    }
    EXPECT_TRUE(refresh);
}

}  // namespace
}  // namespace qv::shell

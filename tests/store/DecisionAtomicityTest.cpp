// Every decision on a stored bill is all or nothing: a failure at any statement of a delete
// (from the window or the list), a void stored by the save, or a submission leaves the bills,
// their lines and their approval records either as they were or wholly done.
#include <gtest/gtest.h>

#include "platform/ui/CheckBox.h"
#include "platform/ui/Input.h"
#include "shell/MainControl.h"
#include "tests/store/SaveFixture.h"

namespace qv {
namespace {

using qv::testing::SaveSession;
using qv::testing::StoreSnapshot;

void Yes(int times) {
    for (int i = 0; i < times; ++i) qv::ui::MessageBoxService::Instance().QueueAnswer(6);
}

struct Decision {
    const char* name;
    long bill;                      // shown in the window
    void (*prepare)(SaveSession&);  // before the statements are counted
    void (*run)(SaveSession&);
};

const Decision kDecisions[] = {
    {"window delete of a submitted bill", 3, [](SaveSession&) {},
     [](SaveSession& t) {
         Yes(2);
         t.w().mclsMainControl->RaiseEvent("EditDel");
     }},
    {"void of a submitted bill, saved", 3,
     [](SaveSession& t) {
         Yes(1);
         qv::ui::Click(t.ui().Check(check::kVoid));
     },
     [](SaveSession& t) { t.w().SaveBill(); }},
    {"submission", 6, [](SaveSession&) {}, [](SaveSession& t) { t.w().ApprovalCommand(); }},
    // From the list while the window shows bill 6.
    {"list delete of an unapproved bill", 6, [](SaveSession&) {},
     [](SaveSession& t) {
         Yes(1);
         t.s.component->DelOrVoid(0, 8, false);
     }},
    {"list void", 6, [](SaveSession&) {},
     [](SaveSession& t) {
         Yes(1);
         t.s.component->DelOrVoid(0, 8, true);
     }},
};

TEST(DecisionAtomicity, AFailureAtAnyStatementLeavesTheStoreAsItWasOrWhollyDone) {
    for (const Decision& d : kDecisions) {
        SCOPED_TRACE(d.name);
        std::string before, done, boxes;
        int statements = 0;
        {
            SaveSession t(d.bill, 1, true);
            d.prepare(t);
            before = StoreSnapshot(t.conn());
            t.failing->FailAt(0);
            d.run(t);
            statements = t.failing->Count();
            done = StoreSnapshot(t.conn());
            for (const auto& b : t.Boxes()) boxes += b.text + " / ";
        }
        ASSERT_NE(done, before) << "the decision did nothing: " << boxes;
        ASSERT_GT(statements, 1);
        int untouched = 0;
        for (int n = 1; n <= statements; ++n) {
            SCOPED_TRACE("failing statement " + std::to_string(n));
            SaveSession t(d.bill, 1, true);
            d.prepare(t);
            t.s.host->System().ClearNotices();
            t.failing->FailAt(n);
            d.run(t);
            const std::string after = StoreSnapshot(t.conn());
            EXPECT_TRUE(after == before || after == done) << t.failing->FailedSql();
            if (after == before) {
                ++untouched;
                EXPECT_TRUE(t.s.host->System().Notices().empty() ||
                            t.s.host->System().Notices().back().lngCode != 265)
                    << "the host heard of a change that was rolled back";
            }
        }
        EXPECT_GT(untouched, 0);
    }
}

}  // namespace
}  // namespace qv

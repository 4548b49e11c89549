// Rights and data rights of the demo operators: 1 holds every right, 2 may only look at
// quotations (head office, no entry), 3 has none, 4 enters quotations within her data rights.
#include <gtest/gtest.h>

#include "DemoHost.h"

namespace qv::host {
namespace {

TEST(Rights, NumberedRightsPerOperator) {
    const long rights[] = {1316, 1317, 1322, 1323, 1324, 1325, 1560};
    const struct {
        long op;
        const char* held;  // one letter per right above: y held, n not
        bool entry;        // the organization's entry flag
    } cases[] = {
        {1, "yyyyyyy", true},
        {2, "nynnnnn", false},
        {3, "nnnnnnn", true},
        {4, "yyynnnn", true},
    };
    for (const auto& c : cases) {
        testing::DemoHost demo(c.op);
        shell::clsRight& right = demo.host->Right();
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(right.blnHasRight(rights[i]), c.held[i] == 'y')
                << "operator " << c.op << " right " << rights[i];
        }
        EXPECT_EQ(demo.host->AccountBase().CurrentOrganization().blnIsEntry, c.entry);
        EXPECT_EQ(right.lngReceiptRight(119, -1, 0), 1316);
    }
}

TEST(Rights, DataRightsRestrictOnlyListedKinds) {
    const struct {
        long op;
        long kind;
        long id;
        bool allowed;
    } cases[] = {
        {4, 2, 3, true},                    // her department
        {4, 2, 4, false}, {4, 3, 2, true},  // her employee record, as kind 3 and as 55
        {4, 55, 2, true}, {4, 3, 1, false}, {4, 55, 1, false}, {4, 8, 1, true},  // listed items
        {4, 8, 3, false}, {4, 4, 3, true},  // statistics: not restricted
        {4, 8, 0, true},                    // nothing chosen
        {1, 2, 4, true},                    // operator 1 is restricted on nothing
        {1, 8, 3, true},  {3, 8, 3, true},
    };
    for (const auto& c : cases) {
        testing::DemoHost demo(c.op);
        EXPECT_EQ(demo.host->Right().blnHasDataRight(c.kind, c.id), c.allowed)
            << "operator " << c.op << " kind " << c.kind << " id " << c.id;
    }
}

TEST(Rights, BillContentHiddenForItemsOutsideDataRights) {
    testing::DemoHost restricted(4);
    EXPECT_FALSE(restricted.host->BusinessPub().blnMayViewBill(119, 1));  // bolts and nuts
    EXPECT_TRUE(restricted.host->BusinessPub().blnMayViewBill(119, 2));   // office goods
    testing::DemoHost admin(1);
    EXPECT_TRUE(admin.host->BusinessPub().blnMayViewBill(119, 1));
}

TEST(Rights, SignInNeedsAKnownOperator) {
    testing::DemoHost demo;
    EXPECT_THROW(ReferenceHost::Open(*demo.conn, 99, "2026-11-15"), std::runtime_error);
    EXPECT_THROW(ReferenceHost::Open(*demo.conn, 1, "2026-02-30"), std::runtime_error);
    // Operator 0 is the account set's administrator.
    EXPECT_EQ(ReferenceHost::Open(*demo.conn, 0)->AccountBase().CurrentOperator().lngOperatorID, 1);
}

}  // namespace
}  // namespace qv::host

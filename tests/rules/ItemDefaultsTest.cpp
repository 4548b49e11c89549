// Defaults that follow from a line's item, unit and partner.
#include <gtest/gtest.h>

#include "platform/ui/FlexGrid.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::FlexGrid;

struct Session {
    DemoAccountSet account;
    DemoAccountSet::Session s = account.SignIn(1, "2026-12-10");
    Session() { s.component->ShowOldBill(6); }
    CAskPrice& c() { return s.Controller(); }
    FlexGrid& grid() { return s.Window().Form().Get<FlexGrid>("grdCol"); }
};

TEST(ItemDefaults, PackSpecificationIsUnitFactorPerPackAndPackUnit) {
    Session t;
    const struct {
        long item, unit;
        const char* expected;
    } cases[] = {
        {11, 23, "12.0000双"},  // a dozen, packed in pairs (pack factor 1)
        {1, 2, "1.0000盒"},     // a box of 12, packed in boxes of 12
        {1, 1, "0.0833盒"},     // one pen of a box of 12
        {1, 999, ""},           // no such unit
        {999, 1, ""},           // no such item
        {0, 1, ""},             // no item
    };
    for (const auto& k : cases) {
        t.grid().SetTextMatrix(1, 8, "old");
        t.c().WritePackSpec(k.item, k.unit, 1);
        EXPECT_EQ(t.grid().TextMatrix(1, 8), k.expected) << k.item << "/" << k.unit;
    }
}

TEST(ItemDefaults, PartnersOwnCodeOrNothing) {
    Session t;
    t.c().WriteClientItemInfo(1, 1, 1);
    EXPECT_EQ(t.grid().TextMatrix(1, 9), "HL-ZXB05");
    EXPECT_EQ(t.grid().TextMatrix(1, 10), "晨光按动中性笔0.5黑");
    for (const auto& [item, partner] : {std::pair{1L, 5L}, std::pair{0L, 1L}, std::pair{1L, 0L}}) {
        t.c().WriteClientItemInfo(1, 1, 1);
        t.c().WriteClientItemInfo(item, partner, 1);
        EXPECT_EQ(t.grid().TextMatrix(1, 9), "") << item << "/" << partner;
        EXPECT_EQ(t.grid().TextMatrix(1, 10), "") << item << "/" << partner;
    }
}

TEST(ItemDefaults, PositionCodeAndName) {
    Session t;
    EXPECT_EQ(t.c().GetPosition(4), "B 五金配件库");
    EXPECT_EQ(t.c().GetPosition(0), "");
    EXPECT_EQ(t.c().GetPosition(999), "");
}

// The business service, counting how often it is asked for item records.
class CountingBusiness : public host::HostBusinessPub {
  public:
    using HostBusinessPub::HostBusinessPub;
    bool GetItemInfo(long id, shell::ItemInfo& info, long a, const std::string& b,
                     long c) override {
        ++asked;
        return HostBusinessPub::GetItemInfo(id, info, a, b, c);
    }
    int asked = 0;
};

TEST(ItemDefaults, RebuildingTheItemRecordsAsksOncePerDistinctItem) {
    Session t;
    auto& h = *t.s.host;
    CountingBusiness counting(h.Session(), dynamic_cast<host::HostAccountBase&>(h.AccountBase()),
                              h.Tools(), h.CallLog());
    t.s.component->SetclsBusinessPub(&counting);
    FlexGrid& g = t.grid();
    g.SetRows(5);
    const char* items[] = {"", "7", "8", "7", "7"};
    for (int r = 1; r < 5; ++r) g.SetTextMatrix(r, 31, items[r]);

    t.c().setAllItemproperty();
    EXPECT_EQ(counting.asked, 2);
    const auto& list = t.c().ItemInfoList();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[3].lngItemID, 7);
    EXPECT_EQ(list[4].lngDefaultUnitID, list[1].lngDefaultUnitID);
    EXPECT_EQ(list[2].lngItemID, 8);

    // One row's record; the list grows to reach it.
    EXPECT_TRUE(t.c().setItemproperty(7, 1));
    EXPECT_EQ(t.c().ItemInfoList().size(), 8u);
    EXPECT_EQ(t.c().ItemInfoList()[7].lngItemID, 1);
    EXPECT_FALSE(t.c().setItemproperty(7, 999));
    t.s.component->SetclsBusinessPub(&h.BusinessPub());
}

}  // namespace
}  // namespace qv

// Defaults that follow from a line's item, unit and partner.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/ReferenceList.h"
#include "tests/rules/RulesFixture.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::testing::RulesSession;
using qv::ui::FlexGrid;
namespace demo = qv::testing::demo;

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
    std::map<long, shell::ItemInfo> GetItemInfos(const std::vector<long>& ids) override {
        ++together;
        asked += static_cast<int>(std::set<long>(ids.begin(), ids.end()).size());
        return HostBusinessPub::GetItemInfos(ids);
    }
    int asked = 0;     // items asked for, alone or together
    int together = 0;  // times several were asked together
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
    EXPECT_EQ(counting.together, 1);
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

TEST(ItemDefaults, TaxAndPriceWithoutTaxOfALine) {
    RulesSession t;
    FlexGrid& g = t.grid();
    const auto line = [&](long item, long tax, const char* priceTax, long unit = 1) {
        t.SetLine(1, item, unit, tax);
        t.SetPrices(1, priceTax, "1");
        t.c().WriteClientOtherInfo(item, 1, 0, 1);
        return std::vector<std::string>{g.TextMatrix(1, gridcol::kTax),
                                        g.TextMatrix(1, gridcol::kTaxId),
                                        g.TextMatrix(1, gridcol::kPrice)};
    };
    using Cells = std::vector<std::string>;
    // The row's own tax (17 %) wins over the pen's default (13 %).
    EXPECT_EQ(line(demo::kPen, demo::kTax17, "117"), (Cells{"增值税17%", "5", "100.0000"}));
    EXPECT_EQ(line(demo::kPen, 0, "117"), (Cells{"增值税13%", "2", "103.5398"}));
    // A box of 12 at 113 is 100 a box: the price with tax is already per the line's unit.
    EXPECT_EQ(line(demo::kPen, 0, "113", 2), (Cells{"增值税13%", "2", "100.0000"}));
    // Rice computes its tax the other way: 9 % off the price with tax.
    EXPECT_EQ(line(demo::kRice, 0, "109"), (Cells{"增值税9%", "3", "99.1900"}));
    EXPECT_EQ(line(demo::kPen, 0, ""), (Cells{"增值税13%", "2", ""}));
    // No item, an unknown tax, an item without a default tax: no tax and no price.
    EXPECT_EQ(line(0, demo::kTax13, "117"), (Cells{"", "0", ""}));
    EXPECT_EQ(line(demo::kPen, 999, "117"), (Cells{"", "0", ""}));
    t.account.Conn().Execute("UPDATE Item SET lngTaxID = 0 WHERE lngItemID = 11");
    EXPECT_EQ(line(11, 0, "117"), (Cells{"", "0", ""}));
}

TEST(ItemDefaults, ItemRecordsMoveWithTheirLines) {
    RulesSession t(6);  // items 7 and 8 on lines 1 and 2
    CAskPrice& c = t.c();
    const auto items = [&] {
        std::vector<long> v;
        for (const auto& info : c.ItemInfoList()) v.push_back(info.lngItemID);
        return v;
    };
    c.InsertItemInfo(1);
    EXPECT_EQ(items(), (std::vector<long>{0, 0, 7, 8}));
    c.InsertItemInfo(4);  // after the last line
    c.RemoveItemInfo(4);
    c.RemoveItemInfo(1);
    EXPECT_EQ(items(), (std::vector<long>{0, 7, 8}));
    c.RemoveItemInfo(9);
    c.InsertItemInfo(9);
    EXPECT_EQ(items(), (std::vector<long>{0, 7, 8}));

    EXPECT_EQ(c.GetMinUnitID(1), 14);  // the bearing's set; it is stocked by the set too
    EXPECT_EQ(c.GetStockUnitID(1), 14);
    EXPECT_EQ(c.GetMinUnitID(2), 16);
    EXPECT_EQ(c.GetStockUnitID(2), 16);
    EXPECT_EQ(c.GetMinUnitID(-1), 0);
    EXPECT_EQ(c.GetStockUnitID(3), 0);
}

TEST(ItemDefaults, ItemAndUnitOfTheFirstLineWhileEditingTheGrid) {
    RulesSession t(6);
    CAskPrice& c = t.c();
    long item = -1, unit = -1;
    c.bytRegion = region::kField;
    EXPECT_FALSE(c.GetCurrentItemInfo(item, unit));
    c.bytRegion = region::kGrid;
    EXPECT_TRUE(c.GetCurrentItemInfo(item, unit));
    EXPECT_EQ(item, 7);
    EXPECT_EQ(unit, 15);
    EXPECT_TRUE(t.s.Window().GetCurrentItemInfo(item, unit));

    t.grid().SetTextMatrix(1, gridcol::kItem, "");
    EXPECT_TRUE(c.GetCurrentItemInfo(item, unit));
    EXPECT_EQ(item, 0);
    EXPECT_EQ(unit, 0);

    item = unit = -1;
    t.grid().SetTextMatrix(1, gridcol::kItemId, "0");
    EXPECT_TRUE(c.GetCurrentItemInfo(item, unit));
    EXPECT_EQ(item, -1) << "untouched without an item";
}

TEST(ItemDefaults, CustomItemsTheItemUsesAndFixes) {
    RulesSession t;
    CAskPrice& c = t.c();
    FlexGrid& g = t.grid();
    // The bolt fixes its origin (custom item 1) and material (3).
    for (int col = gridcol::kCustom0; col < gridcol::kCustom0 + 6; ++col)
        g.SetTextMatrix(1, col, "x");
    c.WriteFixedCustoms(1, 3);
    const auto& customs = c.ItemCustoms();
    EXPECT_EQ(customs[1].lngID, 1);
    EXPECT_EQ(customs[1].strName, "01 江苏");
    EXPECT_TRUE(customs[1].blnUse);
    EXPECT_TRUE(customs[1].blnFix);
    EXPECT_EQ(customs[3].strName, "01 304不锈钢");
    EXPECT_FALSE(customs[0].blnUse);
    EXPECT_EQ(customs[0].strName, "");
    EXPECT_EQ(g.TextMatrix(1, gridcol::kCustom0 + 1), "01 江苏");
    EXPECT_EQ(g.TextMatrix(1, gridcol::kCustomId0 + 1), "1");
    EXPECT_EQ(g.TextMatrix(1, gridcol::kCustom0 + 3), "01 304不锈钢");
    EXPECT_EQ(g.TextMatrix(1, gridcol::kCustom0), "x") << "not fixed: left as it is";

    // The pen uses a colour with a default but fixes nothing.
    c.ReadItemCustoms(1);
    EXPECT_EQ(customs[0].strName, "01 黑色");
    EXPECT_TRUE(customs[0].blnUse);
    EXPECT_FALSE(customs[0].blnFix);
    EXPECT_FALSE(customs[1].blnUse);

    // An unknown item uses nothing: none of the pen's settings stay.
    c.ReadItemCustoms(999);
    for (const auto& custom : customs) {
        EXPECT_EQ(custom.lngID, 0);
        EXPECT_EQ(custom.strName, "");
        EXPECT_FALSE(custom.blnUse);
        EXPECT_FALSE(custom.blnFix);
    }
}

TEST(ItemDefaults, ItemListFollowsPartnerDepartmentAndStaff) {
    RulesSession t;
    CAskPrice& c = t.c();
    qv::ui::ReferenceList& list = t.ui().Lookup(1);
    list.SetSecondMode(1);
    list.SetMode(2);
    c.AddReferOfItem(false);  // the first rebuild happens whatever changed
    EXPECT_EQ(list.Tag(), "33");
    EXPECT_EQ(list.ColumnSetting(), "1,2,3,4,5");
    EXPECT_FALSE(list.QueryText().empty());
    EXPECT_EQ(list.DataRowCount(), 12) << "every item in use";
    ASSERT_EQ(list.FixedCount(), 3);
    EXPECT_EQ(list.TextMatrix(1, 1), "<新增>");
    EXPECT_EQ(list.TextMatrix(3, 1), "<删除>");
    ASSERT_TRUE(list.SeekId(1));
    EXPECT_EQ(list.Text(), "0101001 中性笔 0.5mm 黑色 按动式");
    EXPECT_EQ(list.ColWidth(3), 3700);
    EXPECT_EQ(list.ColWidth(5), 0);
    EXPECT_EQ(list.SecondMode(), 0);
    EXPECT_EQ(list.Mode(), 0);

    // S003 may supply two items only: the list follows once department or staff changed,
    // or when asked to.
    t.ui().SetPartnerId(3);
    c.AddReferOfItem(false);
    EXPECT_EQ(list.DataRowCount(), 12);
    c.setFieldID(field::kDepartment, 3);
    c.AddReferOfItem(false);
    EXPECT_EQ(list.DataRowCount(), 2);
    t.ui().SetPartnerId(0);
    c.AddReferOfItem(true);
    EXPECT_EQ(list.DataRowCount(), 12);

    // The host's notice that items changed rebuilds the list.
    t.ui().SetPartnerId(3);
    FrmAskPrice& w = t.s.Window();
    w.mclsMainControl->Messages().Add(9);
    w.mclsMainControl->RaiseEvent("ChildActive");
    EXPECT_FALSE(w.mclsMainControl->Messages().Contains("9"));
    EXPECT_EQ(list.DataRowCount(), 2);
}

}  // namespace
}  // namespace qv

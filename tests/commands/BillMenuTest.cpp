// The bill pop-up menu: what it offers as the bill and the operator's rights stand, that an
// item not offered does nothing whoever sends it, and what the offered items do.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "shell/NotBuilt.h"
#include "tests/commands/CommandFixture.h"

namespace qv {
namespace {

using testing::CommandSession;
using testing::Without;

// One menu case: operator, bill to open (0 for a new bill), SQL the session runs first, and the
// enabled state expected for five items.
struct MenuCase {
    const char* name;
    long op;
    long bill;
    std::string sql = {};
    // new, delete, copy, paste, number query
    bool expected[5];
};

// Lets gtest print a failing case by its name.
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class BillMenuOffers : public ::testing::TestWithParam<MenuCase> {};

// The session signs in as m.op, runs m.sql and opens m.bill; then the five checked items must
// match expected, while the other items are always enabled.
TEST_P(BillMenuOffers, AsTheBillAndTheRightsStand) {
    const MenuCase& m = GetParam();
    CommandSession t(m.op, m.sql);
    t.Open(m.bill);
    // Menu indices that expected[] follows position by position: new, delete, copy, paste, number
    // query.
    const int items[] = {0, 1, 3, 4, 7};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.Item(items[i]).blnEnabled, m.expected[i]) << "item " << items[i];
    // Always there, and the hidden item never shows.
    for (int i : {9, 11, 12, 13, 14, 16}) EXPECT_TRUE(t.Item(i).blnEnabled) << i;
    // Item 6 must stay hidden for every bill and operator.
    EXPECT_FALSE(t.Item(6).blnVisible);
}

// The rows show how each right gates the items. On approved bill 2, delete and paste are off.
// Operator 2, who may only query, gets none of the five. Removing right 1560 from operator 1 with
// Without turns off only the number query.
INSTANTIATE_TEST_SUITE_P(
    Cases, BillMenuOffers,
    ::testing::Values(MenuCase{.name = "new bill",
                               .op = 1,
                               .bill = 0,
                               .expected = {true, false, true, true, true}},
                      MenuCase{.name = "own stored bill",
                               .op = 1,
                               .bill = 6,
                               .expected = {true, true, true, true, true}},
                      MenuCase{.name = "approved bill",
                               .op = 1,
                               .bill = 2,
                               .expected = {true, false, true, false, true}},
                      // Operator 4 lacks 1324: neither copy nor paste of her own printed bill.
                      MenuCase{.name = "printed bill without 1324",
                               .op = 4,
                               .bill = 5,
                               .expected = {true, true, false, false, false}},
                      MenuCase{.name = "query only",
                               .op = 2,
                               .bill = 6,
                               .expected = {false, false, false, false, false}},
                      // Bill 6's items lie outside operator 4's data rights: header only.
                      MenuCase{.name = "content hidden",
                               .op = 4,
                               .bill = 6,
                               .expected = {true, false, false, false, false}},
                      MenuCase{.name = "without 1560",
                               .op = 1,
                               .bill = 6,
                               .sql = Without(1, 1560),
                               .expected = {true, true, true, true, false}}),
    testing::CaseName<MenuCase>);

// BuildEditMenu fills the host's mnuListEditMenu with 17 entries, index 15 a separator and 16
// quick entry. It first updates the main menu, so mnuEditDel is off for this approved bill, and
// MenuVisible ends false.
TEST(BillMenu, BuildingItPutsTheItemsOnTheHostsMenu) {
    CommandSession t(1);
    t.Open(2);
    t.w().BuildEditMenu();
    auto& menu = t.host().Main().MenuArray("mnuListEditMenu");
    ASSERT_EQ(menu.size(), 17u);
    EXPECT_EQ(menu[1].strCaption, "删除单据(&D)");
    EXPECT_FALSE(menu[1].blnEnabled) << "an approved bill is not deleted from the menu";
    EXPECT_TRUE(menu[15].blnSeparator);
    EXPECT_EQ(menu[16].strCaption, "快速录入(&G)");
    // The main menu was brought up to date first.
    EXPECT_FALSE(t.host().Main().MenuItem("mnuEditDel").blnEnabled);
    EXPECT_FALSE(t.c().MenuVisible);
}

// ListEditMenu returns false for an item not offered: delete on approved bill 2, the hidden item
// 6, and 17, which is past the last index 16. The host events sent for the same items must not
// throw.
TEST(BillMenu, AnItemNotOfferedDoesNothingWhoeverSendsIt) {
    CommandSession t(1);
    t.Open(2);  // approved: not deleted from the window
    EXPECT_FALSE(t.w().ListEditMenu(1));
    EXPECT_NO_THROW(t.w().mclsMainControl->RaiseEvent("EditDel"));
    EXPECT_NO_THROW(t.w().mclsMainControl->RaiseEvent("ListEditMenu", 1));
    EXPECT_FALSE(t.w().ListEditMenu(6)) << "the hidden item";
    EXPECT_FALSE(t.w().ListEditMenu(17));
    // Offered, the delete goes to the window delete, which asks first.
    t.Open(6);
    // The queued No answers the delete confirmation, so only the question text is checked and
    // nothing is deleted.
    qv::ui::MessageBoxService::Instance().QueueAnswer(qv::answer::kNo);
    t.w().ListEditMenu(1);
    ASSERT_FALSE(t.Boxes().empty());
    EXPECT_EQ(t.Boxes().back().text, "您确实要删除本张询价单的全部分录吗？");
}

// On an untouched new bill, item 0 reports handled but keeps the proposed number. It takes no new
// entry in ReceiptNumber and leaves the cursor on the button region.
TEST(BillMenu, NewBillDoesNothingOnAnUntouchedNewBill) {
    CommandSession t(1);
    t.Open(0);
    const std::string number = t.ui().Field(field::kBillNo).Caption();
    const auto proposals = t.conn().QueryLong("SELECT COUNT(*) FROM ReceiptNumber");
    t.c().bytRegion = region::kButton;
    EXPECT_TRUE(t.w().ListEditMenu(0));
    EXPECT_EQ(t.ui().Field(field::kBillNo).Caption(), number);
    EXPECT_EQ(t.conn().QueryLong("SELECT COUNT(*) FROM ReceiptNumber"), proposals);
    EXPECT_EQ(t.c().bytRegion, region::kButton) << "the cursor stays";

    // From a stored bill it shows a new one with the cursor on the partner.
    t.Open(6);
    // EditNew from the host on stored bill 6 shows a new bill (lngNowID 0) with the cursor on the
    // head's partner field.
    t.w().mclsMainControl->RaiseEvent("EditNew");
    EXPECT_EQ(t.c().lngNowID, 0);
    EXPECT_EQ(t.c().bytRegion, region::kHead);
    EXPECT_EQ(t.c().bytIndex, head::kPartner);
}

// Item 16 toggles blnQuick and checks the item. Unloading stores it in OperatorSetting under the
// operator's own section, so a later sign-in of operator 1 reads it back. Operator 4's row and
// operator 3's lack of rows must be unchanged.
TEST(BillMenu, QuickEntryIsKeptPerOperator) {
    CommandSession t(1);
    t.Open(0);
    ASSERT_FALSE(t.w().blnQuick);
    t.w().ListEditMenu(16);
    EXPECT_TRUE(t.w().blnQuick);
    EXPECT_TRUE(t.Item(16).blnChecked);
    t.w().Form().Unload();

    // Operator 1 finds it on again; operator 4's own switch is untouched.
    auto again = t.account.SignIn(1, "2026-12-10");
    again.component->ShowNewBill(119, true);
    EXPECT_TRUE(again.Window().blnQuick);
    again.Window().Form().Unload();
    EXPECT_EQ(t.conn().QueryText("SELECT strValue FROM OperatorSetting WHERE strSection = "
                                 "'lngReceiptTypeID1' AND strKey = 'Quick'"),
              "True");
    EXPECT_EQ(t.conn().QueryText("SELECT strValue FROM OperatorSetting WHERE strSection = "
                                 "'lngReceiptTypeID4' AND strKey = 'Quick'"),
              "True");
    EXPECT_EQ(t.conn().QueryLong("SELECT COUNT(*) FROM OperatorSetting WHERE strSection = "
                                 "'lngReceiptTypeID3'"),
              0);
}

TEST(BillMenu, HostServicesBehindTheItems) {
    CommandSession t(1);
    t.Open(6);
    struct {
        int item;
        const char* logged;
    } cases[] = {
        {7, "ShowReceiptNoForm 119"},
        {9, "RestoreColumnWidths 1"},
        {11, "BillCallList 119 filter"},
        {12, "BillCallList 119"},
    };
    // Each item must report handled and leave its host call in the log, e.g. item 7 logs
    // ShowReceiptNoForm for receipt type 119.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        EXPECT_TRUE(t.w().ListEditMenu(c.item));
        EXPECT_TRUE(t.Logged(c.logged));
    }
    t.w().mclsMainControl->RaiseEvent("EditShowList");
    EXPECT_TRUE(t.Logged("ShowRelationCodeList"));
}

// Item 9 restores the template's column width, undoing a widening of 900.
TEST(BillMenu, ColumnWidthsComeBackFromTheTemplate) {
    CommandSession t(1);
    t.Open(6);
    auto& grid = t.ui().Grid();
    const int width = grid.ColWidth(gridcol::kItem);
    grid.SetColWidth(gridcol::kItem, width + 900);
    t.w().ListEditMenu(9);
    EXPECT_EQ(grid.ColWidth(gridcol::kItem), width);
}

}  // namespace
}  // namespace qv

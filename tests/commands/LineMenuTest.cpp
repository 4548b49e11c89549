// The line pop-up menu: what it offers as the bill and the window stand, that a line command
// not offered does nothing whoever sends it, and how the grid shows the menu.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "tests/commands/CommandFixture.h"

namespace qv {
namespace {

using testing::CommandSession;

struct LineMenuCase {
    const char* name;
    long op;
    long bill;
    // insert, delete, copy, paste, the first separator, the number query
    bool expected[6];
};

void PrintTo(const LineMenuCase& c, std::ostream* os) {
    *os << c.name;
}

class LineMenuOffers : public ::testing::TestWithParam<LineMenuCase> {};

TEST_P(LineMenuOffers, AsTheBillAndTheWindowStand) {
    const LineMenuCase& m = GetParam();
    CommandSession t(m.op);
    t.Open(m.bill);
    const auto items = t.w().LineMenuItems();
    const int checked[] = {0, 1, 3, 4, 2, 7};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(items[checked[i]].blnEnabled, m.expected[i]) << "item " << checked[i];
    // The second separator follows the first; the hidden items never show.
    EXPECT_EQ(items[5].blnEnabled, items[2].blnEnabled);
    for (int i : {6, 8, 9}) EXPECT_FALSE(items[i].blnVisible) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineMenuOffers,
    ::testing::Values(
        LineMenuCase{"new bill", 1, 0, {true, true, true, true, true, true}},
        LineMenuCase{"own stored bill", 1, 6, {true, true, true, true, true, true}},
        LineMenuCase{"approved bill", 1, 2, {false, false, false, false, true, true}},
        LineMenuCase{"void bill", 1, 4, {false, false, false, false, false, true}},
        // Operator 4 lacks 1324: no line command on her own printed bill.
        LineMenuCase{"printed bill without 1324", 4, 5, {false, false, false, false, false, true}},
        // Operator 4's bill in operator 1's window: a copy, but nothing that changes the lines.
        LineMenuCase{"no-edit window", 1, 5, {false, false, true, false, false, true}}),
    testing::CaseName<LineMenuCase>);

TEST(LineMenu, AVoidTickedOnTheWindowTakesTheLineCommandsAway) {
    CommandSession t(1);
    t.Open(6);
    qv::ui::MessageBoxService::Instance().QueueAnswer(answer::kYes);
    t.Box(check::kVoid).SetValue(1);
    ASSERT_EQ(t.Box(check::kVoid).Value(), 1);
    for (int i : {0, 1, 3, 4}) EXPECT_FALSE(t.w().LineMenuItems()[i].blnEnabled) << i;
}

TEST(LineMenu, BuildingItPutsTheItemsOnTheHostsMenu) {
    CommandSession t(1);
    t.Open(5);  // operator 4's bill: the window does not allow editing
    auto& main = t.host().Main();
    main.MenuArray("mnuListActivityMenu")[12].strCaption = "left from an older menu";
    t.w().BuildLineMenu();
    auto& menu = main.MenuArray("mnuListActivityMenu");
    ASSERT_EQ(menu.size(), 10u);
    EXPECT_EQ(menu[0].strCaption, "插入分录(&I)");
    EXPECT_EQ(menu[7].strCaption, "询价单单据号查询(&Q)");
    EXPECT_EQ(menu[9].strCaption, "存货明细账查询(&T)");
    EXPECT_TRUE(menu[8].blnSeparator);
    EXPECT_FALSE(menu[0].blnEnabled);
    EXPECT_TRUE(menu[3].blnEnabled);
    // The host's own line entries were brought up to date and offer no more than the menu.
    EXPECT_EQ(main.MenuItem("mnuEditInsLine").strCaption, "插入分录(&I)");
    EXPECT_FALSE(main.MenuItem("mnuEditInsLine").blnEnabled);
    EXPECT_FALSE(main.MenuItem("mnuEditDelLine").blnEnabled);
    EXPECT_FALSE(t.c().MenuVisible);
}

TEST(LineMenu, ACommandNotOfferedDoesNothingWhoeverSendsIt) {
    CommandSession t(1);
    t.Open(5);
    auto& grid = t.ui().Grid();
    const int rows = grid.Rows();
    grid.SetRow(1);
    EXPECT_FALSE(t.w().ListActivityMenu(0));
    EXPECT_TRUE(t.w().mclsMainControl->RaiseEvent("EditInsLine"));
    qv::ui::MessageBoxService::Instance().QueueAnswer(answer::kYes);
    EXPECT_TRUE(t.w().mclsMainControl->RaiseEvent("EditDelLine"));
    EXPECT_FALSE(t.w().ListActivityMenu(6)) << "the hidden item";
    EXPECT_FALSE(t.w().ListActivityMenu(8)) << "the hidden separator";
    EXPECT_FALSE(t.w().ListActivityMenu(10));
    EXPECT_EQ(grid.Rows(), rows);
    EXPECT_TRUE(t.Boxes().empty()) << "no delete was asked";
    // The copy is offered and takes the line.
    EXPECT_TRUE(t.w().ListActivityMenu(3));
    EXPECT_TRUE(t.c().blnPasteRec);
}

TEST(LineMenu, ARightClickOnTheGridShowsItWhileTheEditorIsPutAway) {
    CommandSession t(1);
    t.Open(6);
    t.c().GotoGrdCell(1, gridcol::kQuantityLow);
    ASSERT_EQ(t.c().bytRegion, region::kGrid);
    std::string shown;
    bool visibleWhileShown = false;
    t.host().Main().SetPopupHandler([&](const std::string& menu) {
        shown = menu;
        visibleWhileShown = t.c().MenuVisible;
    });
    auto& grid = t.ui().Grid();
    qv::ui::ClickAt(grid, grid.ColPos(2) + 20, grid.RowPos(1) + 20, qv::ui::kRightButton);
    EXPECT_EQ(shown, "mnuListActivity");
    EXPECT_TRUE(visibleWhileShown);
    EXPECT_FALSE(t.c().MenuVisible);
    EXPECT_EQ(t.c().CurrentEditor(), nullptr);
    EXPECT_EQ(t.host().Main().MenuArray("mnuListActivityMenu").size(), 10u);
}

}  // namespace
}  // namespace qv

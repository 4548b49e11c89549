// The window's key shortcuts: they act when the key is released, follow the button they stand
// for, leave the cursor where it was, and are the menu's while a pop-up menu is shown; the
// context-menu key picks the line or the bill menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "tests/commands/CommandFixture.h"

namespace qv {
namespace {

using testing::CommandSession;
namespace keys = qv::ui::keys;
using qv::ui::kCtrlMask;

// KeyDown alone leaves bill 6 shown. The move to another bill happens on KeyUp, after the host's
// main window has recorded the key.
TEST(Shortcuts, CtrlPageDownAndPageUpMoveBetweenBillsWhenReleased) {
    CommandSession t(1);
    t.Open(6);
    auto& form = t.w().Form();
    qv::ui::KeyDown(form, keys::kPageDown, kCtrlMask);
    EXPECT_EQ(t.c().lngNowID, 6) << "nothing on the press";
    qv::ui::KeyUp(form, keys::kPageDown, kCtrlMask);
    EXPECT_NE(t.c().lngNowID, 6);
    // The host heard the release first.
    EXPECT_EQ(t.host().Main().LastKey(), std::make_pair(keys::kPageDown, kCtrlMask));

    // PressKey sends both the press and the release. Ctrl+PageUp steps back the other way, which
    // returns the window to bill 6.
    qv::ui::PressKey(form, keys::kPageUp, kCtrlMask);
    EXPECT_EQ(t.c().lngNowID, 6);
    // Without Ctrl the keys are no shortcut.
    qv::ui::PressKey(form, keys::kPageDown);
    EXPECT_EQ(t.c().lngNowID, 6);
}

// Each shortcut is paired with the button whose enabled state it follows. Disabling only that
// button must stop the key, so the bill stays at 6 and no wizard entry is logged. Every case
// starts a fresh session, so one disabled button never carries into the next case.
TEST(Shortcuts, AShortcutWhoseButtonIsDisabledDoesNothing) {
    const struct {
        const char* name;
        int key;
        int button;
    } cases[] = {
        {"Ctrl+PageDown", keys::kPageDown, button::kNext},
        {"Ctrl+PageUp", keys::kPageUp, button::kPrevious},
        {"Ctrl+Enter", keys::kReturn, button::kMakeOrders},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CommandSession t(1);
        t.Open(6);
        t.c().SetcmdButtonEnabled(k.button, false);
        qv::ui::PressKey(t.w().Form(), k.key, kCtrlMask);
        EXPECT_EQ(t.c().lngNowID, 6);
        // This is the log entry that Ctrl+Enter on bill 6 produces in the next test. Its absence
        // is what checks the third case.
        EXPECT_FALSE(t.Logged("ShowWizard 119 6"));
    }
}

// The contract number field is opened for editing first. After Ctrl+Enter runs the wizard, the
// region, the field index and the very same editor object must be back, and blnCommandBusy must be
// false again.
TEST(Shortcuts, CtrlEnterRunsTheOrderWizardAndLeavesTheCursorInItsEditor) {
    CommandSession t(1);
    t.Open(6);
    t.c().Field_Click(field::kContractNo, false);
    qv::ui::Control* editor = t.c().CurrentEditor();
    ASSERT_NE(editor, nullptr);
    qv::ui::PressKey(t.w().Form(), keys::kReturn, kCtrlMask);
    EXPECT_TRUE(t.Logged("ShowWizard 119 6"));
    EXPECT_EQ(t.c().bytRegion, region::kField);
    EXPECT_EQ(t.c().bytIndex, field::kContractNo);
    EXPECT_EQ(t.c().CurrentEditor(), editor);
    EXPECT_FALSE(t.w().blnCommandBusy);
}

// The popup handler runs while the edit menu is shown, and it sends Ctrl+PageDown and the
// context-menu key on its first call only. Because the menu takes those keys, the bill stays at 6,
// no second popup opens, and MenuVisible is false once the menu closes.
TEST(Shortcuts, KeysReleasedWhileAPopupMenuIsShownAreTheMenus) {
    CommandSession t(1);
    t.Open(6);
    int popups = 0;
    t.host().Main().SetPopupHandler([&](const std::string&) {
        if (popups++ > 0) return;
        qv::ui::PressKey(t.w().Form(), keys::kPageDown, kCtrlMask);
        qv::ui::PressKey(t.w().Form(), keys::kApps);
    });
    t.w().ShowEditMenu();
    EXPECT_EQ(popups, 1) << "the context-menu key showed no second menu";
    EXPECT_EQ(t.c().lngNowID, 6);
    EXPECT_FALSE(t.c().MenuVisible);
}

// Each case places the focus and then presses the context-menu key. The grid gets the line menu
// whether or not it has an editor; anywhere else gets the bill menu. The command button case
// leaves the focus wherever Open put it.
TEST(Shortcuts, TheContextMenuKeyShowsTheLineMenuInTheGridElseTheBillMenu) {
    const struct {
        const char* name;
        long bill;
        std::function<void(CommandSession&)> place;
        const char* menu;
    } cases[] = {
        {"grid cell with its editor", 6,
         [](CommandSession& t) { t.c().GotoGrdCell(1, gridcol::kQuantityLow); }, "mnuListActivity"},
        // Operator 4's bill: a click on the grid gives it the focus without an editor.
        {"grid without an editor", 5,
         [](CommandSession& t) {
             // Clicks 20 pixels into column 2 of row 1, which puts the click inside a cell rather
             // than on a border.
             auto& grid = t.ui().Grid();
             qv::ui::ClickAt(grid, grid.ColPos(2) + 20, grid.RowPos(1) + 20);
         },
         "mnuListActivity"},
        {"header field", 6, [](CommandSession& t) { t.c().Field_Click(field::kContractNo, false); },
         "mnuListEdit"},
        {"command button", 6, [](CommandSession&) {}, "mnuListEdit"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        CommandSession t(1);
        t.Open(k.bill);
        k.place(t);
        std::string shown;
        t.host().Main().SetPopupHandler([&](const std::string& menu) { shown = menu; });
        qv::ui::PressKey(t.w().Form(), keys::kApps);
        EXPECT_EQ(shown, k.menu);
    }
}

}  // namespace
}  // namespace qv

// Keyboard delivery: order, cancelling, dialog keys, posted keys, mnemonics; mouse on labels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TextBox.h"

namespace qv::ui {
namespace {

// Which stage of the delivery chain a case makes stop the key: none, the form's keyboard hook, the
// form's preview handlers, or the text box's own handlers.
enum class Stop { None, KeyboardHook, Preview, Control };

// One delivery scenario. The expected list holds stage labels in the order the handlers push them
// during a single Shift+A press, and textAfter is the box's text once that press is over.
struct DeliveryCase {
    std::string name;
    Stop stopAt;
    std::vector<std::string> expected;  // what each stage saw of the key 'A' pressed
    // The box starts empty, so this is "A" only when nothing stops the key, and empty whenever any
    // stage cancels or zeroes it.
    std::string textAfter;
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const DeliveryCase& c, std::ostream* os) {
    *os << c.name;
}

// Parameterised over DeliveryCase; the name lambda in the instantiation gives each case its test
// name.
class KeyDelivery : public testing::TestWithParam<DeliveryCase> {};

// Every stage records what it sees of one press of A in a focused text box, and the stage the
// case names cancels or zeroes the key down (and the character that would follow).
TEST_P(KeyDelivery, HookThenPreviewThenControlThenItsOwnHandling) {
    const DeliveryCase& c = GetParam();
    // Drops messages left queued by earlier tests, so that only this press is delivered.
    MessageQueue::Discard();
    Form form("frmKeys");
    auto& box = form.Add<TextBox>("txtInput");
    form.Show();
    box.SetFocus();
    // With key preview on, the form's OnKeyDown and OnKeyPress run before the box's handlers,
    // which the "preview" entries in every expected list rely on.
    form.SetKeyPreview(true);
    std::vector<std::string> seen;
    // Turns a message id into a label suffix; any id other than KeyDown or KeyUp is labelled as a
    // character.
    auto kind = [](MessageId id) {
        return id == MessageId::KeyDown ? "down" : (id == MessageId::KeyUp ? "up" : "char");
    };
    // A true return stops the message. It is true only in the KeyboardHook case and never for
    // KeyUp, so the up still reaches the box and every expected list ends with "hook up", "control
    // up".
    form.AddKeyboardHook([&](const Message& m) {
        seen.push_back(std::string("hook ") + kind(m.id));
        return c.stopAt == Stop::KeyboardHook && m.id != MessageId::KeyUp;
    });
    // Zeroing k in the Preview case keeps the down from the box's handler. The character still
    // reaches the hook and the preview, and zeroing ch there keeps it out of the box.
    form.OnKeyDown = [&](int& k, int) {
        seen.push_back("preview down");
        if (c.stopAt == Stop::Preview) k = 0;
    };
    form.OnKeyPress = [&](int& ch) {
        seen.push_back("preview char");
        if (c.stopAt == Stop::Preview) ch = 0;
    };
    // In the Control case every box handler still runs. Zeroing both the key and the character is
    // what leaves the text empty.
    box.OnKeyDown = [&](int& k, int) {
        seen.push_back("control down");
        if (c.stopAt == Stop::Control) k = 0;
    };
    box.OnKeyPress = [&](int& ch) {
        seen.push_back("control char");
        if (c.stopAt == Stop::Control) ch = 0;
    };
    box.OnKeyUp = [&](int&, int) { seen.push_back("control up"); };

    // Shift is held so that the character typed is an upper-case A, which is the text the
    // nothing_cancels case expects.
    PressKey(form, 'A', kShiftMask);

    EXPECT_EQ(seen, c.expected);
    EXPECT_EQ(box.Text(), c.textAfter);
}

// In the keyboard_hook case no "char" entry appears at all: a down cancelled by the hook produces
// no character message, unlike a down zeroed later in the chain.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyDelivery,
    testing::Values(DeliveryCase{"nothing_cancels",
                                 Stop::None,
                                 {"hook down", "preview down", "control down", "hook char",
                                  "preview char", "control char", "hook up", "control up"},
                                 "A"},
                    DeliveryCase{"keyboard_hook_cancels_down_and_so_the_character",
                                 Stop::KeyboardHook,
                                 {"hook down", "hook up", "control up"},
                                 ""},
                    DeliveryCase{"preview_zeroes_the_key_and_the_character",
                                 Stop::Preview,
                                 {"hook down", "preview down", "hook char", "preview char",
                                  "hook up", "control up"},
                                 ""},
                    DeliveryCase{"control_zeroes_the_key_and_the_character",
                                 Stop::Control,
                                 {"hook down", "preview down", "control down", "hook char",
                                  "preview char", "control char", "hook up", "control up"},
                                 ""}),
    [](const testing::TestParamInfo<DeliveryCase>& info) { return info.param.name; });

// Each test starts with an empty queue and a fresh form on which its controls are created.
class InputTest : public testing::Test {
  protected:
    void SetUp() override { MessageQueue::Discard(); }
    Form form{"frmInput"};
};

// Tab and Shift+Tab move the focus by tab index. The keyboard hook sees each Tab down, but no
// control's OnKeyDown receives it.
TEST_F(InputTest, TabMovesTheFocusInTabOrderWithoutKeyEvents) {
    auto& a = form.Add<TextBox>("txtA");
    auto& b = form.Add<CommandButton>("cmdB");
    auto& c = form.Add<TextBox>("txtC");
    // Index 0 puts txtC first, so the order is c, a, b. From a, Tab reaches b, the next Tab wraps
    // round to c, and Shift+Tab goes back to b.
    c.SetTabIndex(0);  // c, a, b
    form.Show();
    a.SetFocus();
    int downs = 0;
    a.OnKeyDown = [&](int&, int) { ++downs; };
    int hookSawTab = 0;
    form.AddKeyboardHook([&](const Message& m) {
        hookSawTab += m.id == MessageId::KeyDown && m.keyCode == keys::kTab;
        return false;
    });
    PressKey(form, keys::kTab);
    EXPECT_EQ(form.ActiveControl(), &b);
    PressKey(form, keys::kTab);
    EXPECT_EQ(form.ActiveControl(), &c);
    PressKey(form, keys::kTab, kShiftMask);
    EXPECT_EQ(form.ActiveControl(), &b);
    // The handler is only on a, which has the focus only until the first Tab. A count of 0 shows
    // that Tab was not delivered to a as a key down.
    EXPECT_EQ(downs, 0);
    // 3 is the two Tabs plus the Shift+Tab, each seen once by the hook.
    EXPECT_EQ(hookSawTab, 3);
}

TEST_F(InputTest, APostedKeyWaitsForTheQueueAndTakesTheSamePath) {
    auto& spin = form.Add<TextBox>("SpinInput");
    form.Show();
    spin.SetFocus();
    std::vector<int> hookKeys;
    form.AddKeyboardHook([&](const Message& m) {
        if (m.id == MessageId::KeyDown) hookKeys.push_back(m.keyCode);
        return false;
    });
    // A forbidden character typed: the change handler posts a Backspace, as the bill does.
    spin.OnChange = [&] {
        // The Backspace posted while the '?' is being typed is delivered within the same TypeText
        // call, through the keyboard hook like a typed key. So the hook records it right after the
        // '?' down, and the text ends as "12".
        if (spin.Text().find('?') != std::string::npos) PostKey(spin, keys::kBack);
    };
    TypeText(form, "12?");
    EXPECT_EQ(spin.Text(), "12");
    EXPECT_EQ(hookKeys, (std::vector<int>{'1', '2', 191, keys::kBack}));

    // Outside an input delivery the post waits until pending messages run.
    spin.OnChange = nullptr;
    spin.SetText("x?");
    // The caret is placed after the '?', so the Backspace removes that character. Posted outside
    // any input delivery, it stays queued until DoEvents runs it.
    spin.SetSelStart(2);
    PostKey(spin, keys::kBack);
    EXPECT_EQ(spin.Text(), "x?");
    DoEvents();
    EXPECT_EQ(spin.Text(), "x");
}

TEST_F(InputTest, AGridsMessageHookSeesItsKeysAfterTheKeyboardHookAndMayKeepThem) {
    auto& grid = form.Add<FlexGrid>("grdList");
    grid.SetRows(5);
    grid.SetCols(3);
    form.SetKeyPreview(true);
    form.Show();
    grid.SetFocus();
    std::vector<std::string> seen;
    form.AddKeyboardHook([&](const Message& m) {
        if (m.id == MessageId::KeyDown) seen.push_back("keyboard hook");
        return false;
    });
    // A true return keeps the message from the grid, and this hook keeps only Down. So Down
    // reaches neither the preview nor the grid's OnKeyDown, and the current row stays 1 both after
    // Down and after Right.
    grid.AddMessageHook([&](Message& m) {
        if (m.id != MessageId::KeyDown) return false;
        seen.push_back("grid hook");
        return m.keyCode == keys::kDown;  // the grid never sees Down
    });
    form.OnKeyDown = [&](int&, int) { seen.push_back("preview"); };
    grid.OnKeyDown = [&](int&, int) { seen.push_back("grid"); };
    PressKey(form, keys::kDown);
    EXPECT_EQ(grid.Row(), 1);
    PressKey(form, keys::kRight);
    // For each key the keyboard hook runs before the grid's hook. The preview and the grid handler
    // follow only for Right, the key the grid hook let through, which moves the column to 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"keyboard hook", "grid hook", "keyboard hook",
                                              "grid hook", "preview", "grid"}));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 2);
}

// Escape clicks the cancel button and Enter clicks the default button. Neither key reaches the
// focused box's OnKeyDown.
TEST_F(InputTest, EscapeAndEnterClickTheCancelAndDefaultButtons) {
    auto& box = form.Add<TextBox>("txtInput");
    auto& ok = form.Add<CommandButton>("cmdOk");
    auto& cancel = form.Add<CommandButton>("cmdCancel");
    ok.SetDefault(true);
    cancel.SetCancel(true);
    form.Show();
    box.SetFocus();
    std::vector<std::string> clicks;
    ok.OnClick = [&] { clicks.push_back("ok"); };
    cancel.OnClick = [&] { clicks.push_back("cancel"); };
    int boxDowns = 0;
    box.OnKeyDown = [&](int&, int) { ++boxDowns; };
    PressKey(form, keys::kEscape);
    PressKey(form, keys::kReturn);
    EXPECT_EQ(clicks, (std::vector<std::string>{"cancel", "ok"}));
    EXPECT_EQ(boxDowns, 0);
}

// Alt+P matches the letter marked with & in the caption. It clicks the check box once, moves its
// value from 0 to 1 and gives it the focus.
TEST_F(InputTest, AltWithAMnemonicClicksTheCheckBox) {
    auto& box = form.Add<TextBox>("txtInput");
    auto& chk = form.Add<CheckBox>("chkPrint", 0);
    chk.SetCaption("待打印(&P)");
    form.Show();
    box.SetFocus();
    int clicks = 0;
    chk.OnClick = [&] { ++clicks; };
    PressKey(form, 'P', kAltMask);
    EXPECT_EQ(chk.Value(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.ActiveControl(), &chk);
    EXPECT_EQ(box.Text(), "");  // Alt keys type nothing
}

// The form's hook gets the label's mouse message first, in form coordinates. The label's handler
// then gets the same point relative to the label: 1100 - 1000 = 100 and 600 - 500 = 100, with
// button 1 for the left button.
TEST_F(InputTest, ALabelsMouseMessagesReachItsFormsHooksFirst) {
    auto& lbl = form.Add<Label>("lblField", 1);
    lbl.Move(1000, 500, 1200, 255);
    form.Show();
    std::vector<std::string> seen;
    form.AddMessageHook([&](Message& m) {
        if (m.id == MessageId::LButtonDown)
            seen.push_back("form hook " + std::to_string(m.xTwips) + "," +
                           std::to_string(m.yTwips));
        return false;
    });
    lbl.OnMouseDown = [&](int b, int, int x, int y) {
        seen.push_back("label " + std::to_string(b) + " " + std::to_string(x) + "," +
                       std::to_string(y));
    };
    lbl.OnClick = [&] { seen.push_back("click"); };
    Click(form, 1100, 600);
    EXPECT_EQ(seen, (std::vector<std::string>{"form hook 1100,600", "label 1 100,100", "click"}));
}

// A click on the form where no control is goes to the form. The right-button click (button 2)
// raises down and up but no Click; only the left click adds "click".
TEST_F(InputTest, AClickOnAnEmptyPartOfTheFormIsTheForms) {
    form.Show();
    std::vector<std::string> seen;
    form.OnMouseDown = [&](int b, int, int, int) { seen.push_back("down " + std::to_string(b)); };
    form.OnMouseUp = [&](int b, int, int, int) { seen.push_back("up " + std::to_string(b)); };
    form.OnClick = [&] { seen.push_back("click"); };
    Click(form, 50, 50, kRightButton);
    Click(form, 50, 50);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 2", "up 2", "down 1", "up 1", "click"}));
}

}  // namespace
}  // namespace qv::ui

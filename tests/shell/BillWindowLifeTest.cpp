// The bill window's life as the host drives it: loading, becoming active, notifications,
// closing, and the controller's frame.
#include <gtest/gtest.h>

#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/QuantityEdit.h"
#include "platform/ui/ScreenMetrics.h"
#include "tests/shell/ComponentFixture.h"
#include "window/BillControls.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::Label;

// The records of the one message box service, shared by all tests; tests use it to check that no
// box was shown.
const auto& Boxes() {
    return qv::ui::MessageBoxService::Instance().Records();
}

// Makes the bill window become active again, as switching back from another window does.
void Reactivate(FrmAskPrice& w) {
    qv::ui::Form other("Other");
    other.Show();
    w.Form().Activate();
    // Queued events are processed here, so the window's activation handling has run before the
    // test reads the results.
    qv::ui::DoEvents();
}

TEST(BillWindowLife, BeforeInitTheWindowLoadsButActivationStopsEarlyAndCloseSkipsPrompt) {
    // Without Init no host services are set up, which is what lets the window load while
    // activation and closing take their short paths.
    InterFace component;  // no Init: no host services at all
    FrmAskPrice& w = component.GetfrmAskPrice();
    w.EnsureLoaded();
    ASSERT_TRUE(w.Loaded());
    EXPECT_EQ(w.Form().Caption(), "询价单");
    auto head = w.Form().Array<Label>("lblHead");
    EXPECT_EQ(head(2).Tag(), "119");
    EXPECT_EQ(head(3).Caption(), "询价单");
    // Activation stops before the template step: the tag is still the design's.
    w.Form().Show();
    // Tag 4 is still "0" because activation stopped early; the template test below shows the full
    // path turning "0" into "1".
    EXPECT_EQ(head(4).Tag(), "0");
    EXPECT_EQ(w.mclsMainControl, nullptr);

    // Unload succeeds without any prompt: Boxes stays empty below.
    EXPECT_TRUE(w.Form().Unload());
    EXPECT_FALSE(w.Loaded());
    EXPECT_EQ(w.clsAskPrice(), nullptr);
    EXPECT_TRUE(Boxes().empty());

    // Asked for a new bill without any host, the window has no rights and closes quietly.
    component.ShowNewBill(119, true);
    EXPECT_FALSE(w.Loaded());
    EXPECT_TRUE(Boxes().empty());
}

TEST(BillWindowLife, LoadSetsUpTheController) {
    DemoAccountSet account;
    // Signing in on 2026-12-10 sets the controller's year to 2026 and period to 12.
    auto s = account.SignIn(1, "2026-12-10");
    s.component->ShowNewBill(119, true);
    FrmAskPrice& w = s.Window();
    CAskPrice& c = s.Controller();
    // The controller starts on the first button; the new bill puts the cursor in the partner
    // box.
    EXPECT_EQ(c.bytRegion, region::kHead);
    EXPECT_EQ(c.bytIndex, head::kPartner);
    EXPECT_EQ(c.intAccountYear, 2026);
    EXPECT_EQ(c.bytAccountPeriod, 12);
    EXPECT_TRUE(c.blnCtrlBinding);
    // 20 fields and 47 columns, the counts the default template captions.
    EXPECT_EQ(c.Fields.size(), 20u);
    EXPECT_EQ(c.Columns.size(), 47u);
    EXPECT_EQ(w.Form().Get<qv::ui::FlexGrid>("grdCol").Cols(), 47);
    EXPECT_EQ(w.Form().Array<Label>("lblTotal").UBound(), 47);
    EXPECT_EQ(w.Form().Array<Label>("lblTotal")(1).Caption(), "合计");
    EXPECT_EQ(w.Form().Array<Label>("lblField").UBound(), 19);
    EXPECT_EQ(w.Form().HelpContextID(), 921001);
    EXPECT_EQ(w.Form().Array<Label>("lblMemo")(4).ForeColor(), qv::ui::Rgb(255, 0, 0));
    // -32000 is where unused editors are parked off screen; the editor test below expects the same
    // value after editing ends.
    for (const char* editor : {"curInput", "txtInput", "dtmInput", "QuanInput"})
        EXPECT_EQ(w.Form().Find(editor)->Left(), -32000) << editor;
    EXPECT_EQ(w.Form().Find("refInput", 1)->Top(), -32000);
    EXPECT_EQ(c.DropButtonWidth(), 285);
    // The grid border is one pixel, expressed in twips.
    EXPECT_EQ(c.grdBorderWidth(), qv::ui::Screen().twipsPerPixelX);
}

// An empty tag and "0" both become template 1 on reactivation, while "2" is kept.
TEST(BillWindowLife, TemplateTagOfNothingBecomesTemplateOne) {
    DemoAccountSet account;
    auto s = account.SignIn();
    s.component->ShowNewBill(119, true);
    auto head = s.Window().Form().Array<Label>("lblHead");
    const struct {
        const char* tag;
        const char* after;
    } cases[] = {{"", "1"}, {"0", "1"}, {"2", "2"}};
    for (const auto& c : cases) {
        head(4).SetTag(c.tag);
        // The caption is cleared before each reactivation, so finding the template's name
        // afterwards shows the template step filled it in.
        head(5).SetCaption("");
        Reactivate(s.Window());
        EXPECT_EQ(head(4).Tag(), c.after) << "tag '" << c.tag << "'";
        if (std::string(c.after) == "1") {
            EXPECT_EQ(head(5).Caption(), "询价单标准模板");
        }
    }
}

TEST(BillWindowLife, WindowOffTheScreenComesBackAt300) {
    DemoAccountSet account;
    auto s = account.SignIn();
    s.component->ShowNewBill(119, true);
    qv::ui::Form& f = s.Window().Form();
    const int screen = qv::ui::Screen().screenWidth;
    const struct {
        int left;
        int after;
    } cases[] = {{-f.Width() - 1, 300},
                 {screen + 15, 300},
                 {-f.Width() + 600, -f.Width() + 600},
                 {screen - 600, screen - 600}};
    for (const auto& c : cases) {
        f.SetLeft(c.left);
        Reactivate(s.Window());
        EXPECT_EQ(f.Left(), c.after) << "left " << c.left;
    }
}

TEST(BillWindowLife, NotificationsAreAcknowledgedAndOthersStay) {
    DemoAccountSet account;
    auto s = account.SignIn();
    s.component->ShowNewBill(119, true);
    FrmAskPrice& w = s.Window();
    ASSERT_NE(w.mclsMainControl, nullptr);
    auto& messages = w.mclsMainControl->Messages();
    // Codes 71 and 1 are taken off the list on ChildActive; 5 and 300 stay.
    for (long code : {71L, 5L, 1L, 300L}) messages.Add(code);
    w.mclsMainControl->RaiseEvent("ChildActive");
    EXPECT_FALSE(messages.Contains("71"));
    EXPECT_FALSE(messages.Contains("1"));
    EXPECT_TRUE(messages.Contains("5"));
    EXPECT_TRUE(messages.Contains("300"));
    // A new bill stays as it was.
    EXPECT_EQ(s.Controller().lngNowID, 0);
    EXPECT_FALSE(s.Controller().blnIsChanged);
    EXPECT_TRUE(Boxes().empty());
}

// The first loop flips each operator's quick setting and saves it; signing in again shows each
// operator gets back the flipped value, not the other's.
TEST(BillWindowLife, QuickEntryIsKeptPerOperator) {
    DemoAccountSet account;
    // The demo has quick entry off for the administrator and on for operator 4.
    const struct {
        long op;
        bool before;
    } operators[] = {{1, false}, {4, true}};
    for (const auto& o : operators) {
        auto s = account.SignIn(o.op);
        s.component->ShowNewBill(119, true);
        EXPECT_EQ(s.Window().blnQuick, o.before) << o.op;
        s.Window().blnQuick = !o.before;
        s.Window().SaveQuick();
    }
    for (const auto& o : operators) {
        auto s = account.SignIn(o.op);
        s.component->ShowNewBill(119, true);
        EXPECT_EQ(s.Window().blnQuick, !o.before) << o.op;
    }
    EXPECT_EQ(account.Conn().QueryText(
                  "SELECT strValue FROM OperatorSetting WHERE strSection = $1 AND strKey = $2",
                  {db::Value{std::string("lngReceiptTypeID1")}, db::Value{std::string("Quick")}}),
              "True");
}

// While open, the grid and the form each hold one message hook; closing removes the grid's and
// writes at least one layout row.
TEST(BillWindowLife, ClosingStoresLayoutReleasesHooksAndForgetsTheWindow) {
    DemoAccountSet account;
    auto s = account.SignIn();
    s.component->ShowNewBill(119, true);
    FrmAskPrice& w = s.Window();
    auto& grid = w.Form().Get<qv::ui::FlexGrid>("grdCol");
    EXPECT_EQ(grid.MessageHookCount(), 1u);
    EXPECT_EQ(w.Form().MessageHookCount(), 1u);

    EXPECT_TRUE(w.Form().Unload());
    EXPECT_EQ(grid.MessageHookCount(), 0u);
    EXPECT_EQ(w.mclsMainControl, nullptr);
    EXPECT_EQ(w.clsAskPrice(), nullptr);
    EXPECT_GE(account.Conn().QueryLong("SELECT COUNT(*) FROM FormLayout WHERE strFormName = $1",
                                       {db::Value{std::string("FrmAskPrice")}}),
              1);
    // Shown again, the window loads afresh.
    s.component->ShowNewBill(119, true);
    EXPECT_NE(w.clsAskPrice(), nullptr);
}

// Positive text above the cap reads back as twelve nines plus as many nines as the editor has
// digits; 999999999999.5 is below the cap and stays.
TEST(ControllerFrame, TextOfCtrInputClampsLargeAmounts) {
    DemoAccountSet account;
    auto s = account.SignIn();
    s.component->ShowNewBill(119, true);
    CAskPrice& c = s.Controller();
    qv::ui::Form& f = s.Window().Form();
    auto& amount = f.Get<qv::ui::NumberEdit>("curInput");
    auto& quantity = f.Get<qv::ui::QuantityEdit>("QuanInput");
    const struct {
        qv::ui::TextEditBase* editor;
        int digits;
        const char* typed;
        const char* read;
    } cases[] = {
        {&amount, 2, "1000000000000", "999999999999.99"},
        {&amount, 0, "2000000000000", "999999999999"},
        {&amount, 2, "-1000000000000", "-1000000000000"},
        {&amount, 2, "999999999999.5", "999999999999.5"},
        {&quantity, 3, "1000000000000", "999999999999.999"},
        {&quantity, 0, "-1000000000000", "-999999999999"},
        {&quantity, 2, "12.5", "12.5"},
    };
    for (const auto& k : cases) {
        if (k.editor == &amount) {
            amount.SetDigits(k.digits);
        } else {
            quantity.SetDigits(k.digits);
        }
        c.SetCurrentEditor(k.editor);
        c.SetTextOfCtrInput(k.typed);
        EXPECT_EQ(c.TextOfCtrInput(), k.read) << k.typed << " digits " << k.digits;
    }
    // With no current editor the text is empty.
    c.SetCurrentEditor(nullptr);
    EXPECT_EQ(c.TextOfCtrInput(), "");
}

TEST(ControllerFrame, ReadingTheEditFlagWhileFalseParksTheEditor) {
    DemoAccountSet account;
    auto s = account.SignIn();
    s.component->ShowNewBill(119, true);
    CAskPrice& c = s.Controller();
    auto& editor = s.Window().Form().Get<qv::ui::NumberEdit>("curInput");
    editor.Move(600, 600);
    c.SetCurrentEditor(&editor);
    c.SetmblnEdit(true);
    EXPECT_TRUE(c.mblnEdit());
    EXPECT_EQ(editor.Left(), 600);
    // Setting the flag to false parks the editor off screen and clears the current editor.
    c.SetmblnEdit(false);
    EXPECT_FALSE(c.mblnEdit());
    EXPECT_EQ(editor.Left(), -32000);
    EXPECT_EQ(c.CurrentEditor(), nullptr);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A message of spaces only returns 0 with no box; the record count of 1 below proves it showed
// nothing.
TEST(ControllerFrame, ShowMsgSpeaksOnlyThroughAVisibleWindow) {
    qv::testing::DemoAccountSet account;
    auto s = account.SignIn();
    s.component->ShowNewBill(119, true);
    CAskPrice& c = s.Controller();
    auto& boxes = qv::ui::MessageBoxService::Instance();

    EXPECT_EQ(c.ShowMsg("   ", 8240, "保存单据"), 0);
    // The queued answer 7 is what the next box returns, and the empty title is replaced by the
    // default title.
    boxes.QueueAnswer(7);
    EXPECT_EQ(c.ShowMsg("继续吗？", 8484, ""), 7);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].title, "提示信息");
    EXPECT_EQ(boxes.Records()[0].flags, 8484);

    // Once the window is hidden, ShowMsg returns 0 and adds no record.
    s.Window().Form().Hide();
    EXPECT_EQ(c.ShowMsg("看不见", 8240, "保存单据"), 0);
    EXPECT_EQ(boxes.Records().size(), 1u);
}

}  // namespace
}  // namespace qv

// The window's command buttons: the click gate, the cursor moving onto the button (which
// commits the open input) before every action but closing, the actions, and the host's
// commands that follow the enabled state of what they stand for.
#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/NotBuilt.h"
#include "tests/commands/CommandFixture.h"

namespace qv {
namespace {

using testing::CommandSession;

TEST(Buttons, AClickIsIgnoredWhileAnotherWindowIsActiveOrAClickIsHandled) {
    CommandSession t(1);
    t.Open(6);
    qv::ui::Form other("frmPSOderInfo");
    t.host().Main().SetActiveForm(&other);
    t.Press(button::kClose);
    EXPECT_TRUE(t.w().Loaded()) << "another window was active";

    // The host's active window named in other letters is still this one.
    qv::ui::Form same("FRMASKPRICE");
    t.host().Main().SetActiveForm(&same);
    t.w().blnCommandBusy = true;
    t.Press(button::kClose);
    EXPECT_TRUE(t.w().Loaded()) << "a click was being handled";
    t.w().blnCommandBusy = false;
    t.Press(button::kClose);
    EXPECT_FALSE(t.w().Loaded());
}

TEST(Buttons, EveryButtonButCloseCommitsTheOpenInputFirst) {
    CommandSession t(1);
    t.Open(6);
    t.c().Field_Click(field::kContractNo, false);
    ASSERT_EQ(t.c().bytRegion, region::kField);
    t.ui().TextEditor().SetText("HT-42");
    t.Press(button::kMakeOrders);
    EXPECT_EQ(t.ui().Field(field::kContractNo).Caption(), "HT-42");
    EXPECT_TRUE(t.c().blnIsChanged);
    EXPECT_EQ(t.c().bytRegion, region::kButton);
    EXPECT_EQ(t.c().bytIndex, button::kMakeOrders);
    EXPECT_TRUE(t.Logged("ShowWizard 119 6"));
}

TEST(Buttons, CloseAsksNothingAndGivesTheProposedNumberBack) {
    CommandSession t(1);
    t.Open(0);
    const std::string number = t.ui().Field(field::kBillNo).Caption();
    const auto proposed = [&] { return t.conn().QueryLong("SELECT COUNT(*) FROM ReceiptNumber"); };
    const auto before = proposed();
    t.c().Field_Click(field::kContractNo, false);
    t.ui().TextEditor().SetText("typed, not committed");
    t.c().blnIsChanged = true;
    t.Press(button::kClose);
    EXPECT_FALSE(t.w().Loaded());
    EXPECT_TRUE(t.Boxes().empty());
    EXPECT_EQ(proposed(), before - 1) << number << " is free again";
}

TEST(Buttons, EachButtonFreesTheWindowWhenItsActionEnds) {
    CommandSession t(1);
    t.Open(6);
    t.Press(button::kApproval);  // an unchanged stored bill is submitted as it is
    EXPECT_EQ(t.ui().Status(), status::kSubmitted);
    EXPECT_FALSE(t.w().blnCommandBusy);
    // The execution status of a void bill is not asked for.
    t.Open(4);
    t.c().SetcmdButtonEnabled(button::kExecution, true);
    t.Press(button::kExecution);
    EXPECT_EQ(t.w().ExecutionWindow(), nullptr);
    EXPECT_FALSE(t.w().blnCommandBusy);
}

TEST(Buttons, APrintedBillWithoutTheRightsStaysLockedForItsMaker) {
    CommandSession t(4);
    t.Open(5);
    EXPECT_FALSE(t.c().EditAllowed());
    EXPECT_FALSE(t.Box(check::kVoid).Enabled());
    EXPECT_FALSE(t.c().cmdButtonEnabled(button::kPrint));
    EXPECT_FALSE(t.host().Main().MenuItem("mnuFilePrint").blnEnabled);
    // Becoming active again gives back neither the approval button nor the void box.
    EXPECT_FALSE(t.c().cmdButtonEnabled(button::kApproval));
    t.w().Form_Activate();
    EXPECT_FALSE(t.c().cmdButtonEnabled(button::kApproval));
    // The host's commands follow: the void box stays, nothing is printed.
    t.w().mclsMainControl->RaiseEvent("EditInActive");
    t.w().mclsMainControl->RaiseEvent("FilePrint");
    EXPECT_EQ(t.Box(check::kVoid).Value(), 0);
    EXPECT_TRUE(t.Boxes().empty());
    EXPECT_FALSE(t.c().blnIsChanged);
}

TEST(Buttons, TheHostTicksTheBoxesTheWindowOffers) {
    CommandSession t(1);
    t.Open(6);
    t.w().mclsMainControl->RaiseEvent("EditShowAll");
    EXPECT_EQ(t.Box(check::kToPrint).Value(), 1);
    EXPECT_TRUE(t.c().blnIsChanged);
    qv::ui::MessageBoxService::Instance().QueueAnswer(qv::answer::kYes);  // the void question
    t.w().mclsMainControl->RaiseEvent("EditInActive");
    EXPECT_EQ(t.Box(check::kVoid).Value(), 1);
    EXPECT_TRUE(t.w().mclsMainControl->RaiseEvent("EditSearch"));
}

}  // namespace
}  // namespace qv

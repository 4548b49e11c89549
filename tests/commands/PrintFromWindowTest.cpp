// Printing from the bill window: the questions and refusals before a print, in their order and
// with their texts, titles and flags; what the window shows after a print; the batch print; a
// bill whose content is hidden is never printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "tests/commands/CommandFixture.h"
#include "tests/store/SaveFixture.h"

namespace qv {
namespace {

using testing::CommandSession;
using testing::Without;

// One case for the print button: the operator and the bill to open (0 opens a new bill), SQL run
// before sign-in, and the single message box the press must raise, with its exact text, title and
// flags as the message box service records them.
struct Refusal {
    const char* name;
    long op;
    long bill;
    std::string sql;
    const char* text;
    const char* title;
    int flags;
};

// Each case gets a session of its own, so a right taken away by one case's SQL never reaches the
// next, and each case starts with an empty print folder.
TEST(PrintFromWindow, RefusesAndAsksInOrderAndPrintsNothing) {
    const Refusal cases[] = {
        {"nothing stored", 1, 0, "", "单据为空，无可打印信息！", "打印单据", 8256},
        // Operator 1 may still change printed bills, so button 6 is there to press.
        {"printed, without 1325", 1, 1, Without(1, 1325),
         "本张报价单已经打印，没有再打印权限,不能再打印！", "打印单据", 8496},
        {"printed, with 1325, answered No", 1, 1, "", "本张报价单已经打印，您确实要打印吗？",
         "打印单据", 8484},
        {"unapproved, without 1322", 1, 6, Without(1, 1322), "无打印未审批单据的权限，不能打印！",
         "提示", 8240},
    };
    for (const Refusal& r : cases) {
        SCOPED_TRACE(r.name);
        CommandSession t(r.op, r.sql);
        t.Open(r.bill);
        // The printed mark is read before the press so that the check afterwards compares against
        // whatever the demo data holds. A new bill has no stored row, so it gets no reading and no
        // comparison.
        const auto printed = r.bill ? t.Stored(r.bill, "blnIsPrinted") : 0;
        // No answer is queued before the press. The third case relies on this to decline the
        // reprint question.
        t.Press(button::kPrint);
        // Exactly one box must appear. The first refusal or question ends the print, so no later
        // check on the print path can add a message of its own.
        ASSERT_EQ(t.Boxes().size(), 1u);
        EXPECT_EQ(t.Boxes()[0].text, r.text);
        EXPECT_EQ(t.Boxes()[0].title, r.title);
        EXPECT_EQ(t.Boxes()[0].flags, r.flags);
        EXPECT_TRUE(std::filesystem::is_empty(t.dir));
        if (r.bill) {
            EXPECT_EQ(t.Stored(r.bill, "blnIsPrinted"), printed);
        }
    }
}

// With 1325 taken away, the host's print item is off. The FilePrint event is then raised directly
// to show that it is ignored, so not even the reprint refusal box appears.
TEST(PrintFromWindow, WithoutTheReprintRightThePrintItemIsOff) {
    CommandSession t(1, Without(1, 1325));
    t.Open(1);
    EXPECT_FALSE(t.host().Main().MenuItem("mnuFilePrint").blnEnabled);
    EXPECT_FALSE(t.c().cmdButtonEnabled(button::kApproval));
    t.w().mclsMainControl->RaiseEvent("FilePrint");
    EXPECT_TRUE(t.Boxes().empty()) << "the item is off, so the event does nothing";
}

// The SQL takes 1322 from operator 1 and sets bill 8's stored bytStatus to 2. The press must then
// print bill 8 with no box at all and store its printed mark.
TEST(PrintFromWindow, AnUnapprovedBillPrintsOnceApproved) {
    CommandSession t(
        1, Without(1, 1322) + "UPDATE AskPrice SET bytStatus = 2 WHERE lngAskPriceID = 8;");
    t.Open(8);
    t.Press(button::kPrint);
    EXPECT_TRUE(t.Boxes().empty());
    EXPECT_TRUE(t.Printed(8));
    EXPECT_EQ(t.Stored(8, "blnIsPrinted"), 1);
}

// A print clears the to-print box and sets the printed mark in both the window and the store. It
// leaves blnIsChanged false and stored blnIsPrint at 0, so a print needs no save. A second press
// asks the reprint question with flags 8484, and the queued Yes answers it.
TEST(PrintFromWindow, APrintClearsTheToPrintBoxAndMarksTheBillWithoutChangingIt) {
    CommandSession t(1);
    t.Open(3);  // to be printed, submitted
    ASSERT_EQ(t.Box(check::kToPrint).Value(), 1);
    t.Press(button::kPrint);
    EXPECT_TRUE(t.Printed(3));
    EXPECT_EQ(t.Box(check::kToPrint).Value(), 0);
    EXPECT_TRUE(t.c().blnIsPrinted());
    EXPECT_FALSE(t.c().blnIsChanged);
    EXPECT_EQ(t.Stored(3, "blnIsPrinted"), 1);
    EXPECT_EQ(t.Stored(3, "blnIsPrint"), 0);
    // Printing again asks first.
    qv::ui::MessageBoxService::Instance().QueueAnswer(answer::kYes);
    t.Press(button::kPrint);
    ASSERT_EQ(t.Boxes().size(), 1u);
    EXPECT_EQ(t.Boxes()[0].flags, 8484);
}

// Uses the save fixture instead of CommandSession, so the print folder is gtest's TempDir and the
// PDF is removed by hand. PrintBill on an unsaved new bill must store it first, which gives
// lngNowID the positive id that names the file.
TEST(PrintFromWindow, ANewBillWithLinesIsSavedFirst) {
    testing::SaveSession t;
    t.s.host->Dialogs().SetPrintDirectory(::testing::TempDir());
    t.FillNewBill();
    t.w().PrintBill();
    const long id = t.c().lngNowID;
    ASSERT_GT(id, 0) << t.LastBox();
    EXPECT_FALSE(t.c().blnIsChanged);
    const std::string pdf = ::testing::TempDir() + "/bill-" + std::to_string(id) + ".pdf";
    EXPECT_TRUE(std::filesystem::exists(pdf));
    std::filesystem::remove(pdf);
    EXPECT_EQ(t.conn().QueryLong("SELECT blnIsPrinted FROM AskPrice WHERE lngAskPriceID = $1",
                                 {db::Id(id)}),
              1);
}

// The mark is set in the store behind the window's back. After an edit and a save, the stored 1
// must remain and the window must show it, so the save never writes the window's older 0 over it.
TEST(PrintFromWindow, ASaveNeverLowersAStoredPrintedMark) {
    CommandSession t(1);
    t.Open(6);
    // Printed elsewhere (another workstation's batch) while the bill is shown here.
    t.conn().Execute("UPDATE AskPrice SET blnIsPrinted = 1 WHERE lngAskPriceID = 6");
    t.ui().Memo(memo::kNote).SetCaption("改过的备注");
    t.c().blnIsChanged = true;
    ASSERT_TRUE(t.w().SaveBill());
    EXPECT_EQ(t.Stored(6, "blnIsPrinted"), 1);
    EXPECT_TRUE(t.c().blnIsPrinted());
}

// The batch dialog is queued to choose bills 6 and 8 while bill 6 holds an unsaved note.
// FilePrintReceipt must store that note, print both bills, reread the shown bill's mark and
// rebuild both menus.
TEST(PrintFromWindow, BatchPrintSavesFirstAndTheShownBillRereadsItsMark) {
    CommandSession t(1);
    t.Open(6);
    t.ui().Memo(memo::kNote).SetCaption("批量打印前的修改");
    t.c().blnIsChanged = true;
    t.host().Dialogs().QueueBatchChoice({6, 8});
    auto& lineMenu = t.host().Main().MenuArray("mnuListActivityMenu");
    // A stale caption placed on the line menu proves the rebuild when it comes back as the real
    // first caption.
    lineMenu[0].strCaption = "left from before the print";
    t.w().mclsMainControl->RaiseEvent("FilePrintReceipt");
    EXPECT_EQ(t.conn().QueryText("SELECT strNote FROM AskPrice WHERE lngAskPriceID = 6"),
              "批量打印前的修改");
    const auto& batch = t.host().Dialogs().LastBatchResult();
    EXPECT_EQ(batch.printed, (std::vector<long>{6, 8}));
    EXPECT_TRUE(t.c().blnIsPrinted());
    EXPECT_FALSE(t.c().blnIsChanged);
    EXPECT_EQ(t.Stored(8, "blnIsPrinted"), 1);
    EXPECT_EQ(t.host().Main().MenuArray("mnuListEditMenu").size(), 17u) << "menu rebuilt";
    EXPECT_EQ(lineMenu.size(), 10u);
    EXPECT_EQ(lineMenu[0].strCaption, "插入分录(&I)") << "line menu rebuilt";
}

// Operator 4 cannot see bill 6's items, so every way to print is closed: the button, the host
// item, the event and a direct PrintBill call. Each of them must fail silently and write no file.
TEST(PrintFromWindow, WhatCannotBeSeenCannotBePrinted) {
    CommandSession t(4);
    t.Open(6);  // its items lie outside operator 4's data rights
    ASSERT_TRUE(t.w().ContentHidden());
    EXPECT_FALSE(t.c().cmdButtonEnabled(button::kPrint));
    EXPECT_FALSE(t.host().Main().MenuItem("mnuFilePrint").blnEnabled);
    t.w().mclsMainControl->RaiseEvent("FilePrint");
    t.w().PrintBill();
    EXPECT_TRUE(t.Boxes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(t.dir));
    EXPECT_EQ(t.ui().Status(), 0) << "bill 6 is not in the workflow";
    // The stored status stays in the tag of a hidden bill.
    t.Open(8);
    EXPECT_EQ(t.ui().Status(), status::kEnded);
}

// With the host's print flag off, the PDF is still written, but neither the window nor the store
// marks the bill as printed.
TEST(PrintFromWindow, WithoutThePrintFlagAPrintIsAPreview) {
    CommandSession t(1);
    t.host().Rights().SetPrintFlag(false);
    t.Open(6);
    t.Press(button::kPrint);
    EXPECT_TRUE(t.Printed(6));
    EXPECT_FALSE(t.c().blnIsPrinted());
    EXPECT_EQ(t.Stored(6, "blnIsPrinted"), 0);
}

}  // namespace
}  // namespace qv

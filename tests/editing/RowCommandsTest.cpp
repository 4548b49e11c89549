// The line commands of the host's menus: inserting, deleting, copying and pasting a line, and
// copying a whole bill into a new one.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "shell/MainControl.h"
#include "tests/editing/EditingFixture.h"
#include "window/BillControls.h"
#include "window/FrmAskPrice.h"

namespace qv {
namespace {

using qv::testing::EditSession;
namespace demo = qv::testing::demo;

// These indices are raised as the host's ListActivityMenu event.
constexpr int kInsert = 0;
constexpr int kDelete = 1;
constexpr int kCopy = 3;
constexpr int kPaste = 4;

// Demo bills: 3 is in approval (status 1) with lines taken from a requisition, 1 is approved.
constexpr long kBillInApproval = 3;
constexpr long kApprovedBill = 1;

// A failed ASSERT here ends only this helper, so the test then goes on without the command having
// run.
void Command(EditSession& t, int index) {
    ASSERT_TRUE(t.s.Window().mclsMainControl);
    ASSERT_TRUE(t.s.Window().mclsMainControl->RaiseEvent("ListActivityMenu", index));
}

// Ticks the Closed box while blnChangeEvent is held false through Restore.
void Close(EditSession& t) {
    const auto quiet = shell::Restore(t.c().blnChangeEvent, false);
    t.ui().Check(check::kClosed).SetValue(1);
}

TEST(LineCommands, DeleteAsksFirstAndNeverLeavesTheBillWithoutALine) {
    const struct {
        const char* name;
        int lines;  // lines of the new bill, each with an item
        int current;
        const char* answer;
        bool closed;
        int linesAfter;
        long itemOnCurrentAfter;  // the item the current line shows afterwards (0: empty line)
        bool asked;
        bool changed;
    } cases[] = {
        {"NoDeletesNothing", 3, 2, "No", false, 3, demo::kPen + 1, true, false},
        {"YesDeletesTheCurrentLine", 3, 2, "Yes", false, 2, demo::kPen + 2, true, true},
        {"TheOnlyLineIsEmptied", 1, 1, "Yes", false, 1, 0, true, true},
        {"AClosedBillIsAskedThenKeepsItsLine", 3, 2, "Yes", true, 3, demo::kPen + 1, true, false},
    };
    for (const auto& k : cases) {
        EditSession t;
        for (int r = 1; r <= k.lines; ++r) t.SetLine(r, demo::kPen + r - 1, 1, demo::kTax13);
        if (k.closed) Close(t);
        t.MoveCell(k.current, gridcol::kQuantityLow);
        // The changed flag and the box log are cleared here, so only the delete's own effects are
        // counted.
        t.c().blnIsChanged = false;
        t.ForgetBoxes();
        // The answer is queued before the command, since the confirmation box takes its reply from
        // this queue.
        qv::ui::MessageBoxService::Instance().QueueAnswer(qv::ui::AnswerFromName(k.answer));
        Command(t, kDelete);

        EXPECT_EQ(t.grid().Rows() - 1, k.linesAfter) << k.name;
        // Column 31 is read as the current line's item id. An empty line counts as 0.
        EXPECT_EQ(t.c().blnNotNullRow(t.grid().Row()) ? std::stol(t.cell(t.grid().Row(), 31)) : 0,
                  k.itemOnCurrentAfter)
            << k.name;
        EXPECT_EQ(t.c().blnIsChanged, k.changed) << k.name;
        // ASSERT rather than EXPECT, so that Boxes()[0] is never read when no box was recorded.
        ASSERT_EQ(t.Boxes().size(), k.asked ? 1u : 0u) << k.name;
        if (k.asked) {
            EXPECT_EQ(t.Boxes()[0].text, "您确实要删除该条询价单的分录吗？") << k.name;
            EXPECT_EQ(t.Boxes()[0].title, "删除分录") << k.name;
            EXPECT_EQ(t.Boxes()[0].flags, msgflag::kYesNoQuestionNoDefault) << k.name;
        }
    }
}

// Deleting a line of a submitted bill writes nothing to FlowRecord and leaves the status as it
// was.
TEST(LineCommands, ALineOfABillInApprovalIsDeletedAndItsFlowWaitsForTheSave) {
    EditSession t(kBillInApproval);
    ASSERT_EQ(t.ui().Status(), status::kSubmitted);
    const int lines = t.grid().Rows() - 1;
    // Counts the bill's flow records with a bound id, read before and after the delete.
    const auto flowRecords = [&] {
        return t.account.Conn()
            .Query("SELECT COUNT(*) FROM FlowRecord WHERE lngBillID = $1",
                   {db::Id(kBillInApproval)})
            .GetLong(0);
    };
    const long flowBefore = flowRecords();
    t.MoveCell(1, gridcol::kQuantityLow);
    qv::ui::MessageBoxService::Instance().QueueAnswer(answer::kYes);
    Command(t, kDelete);
    EXPECT_EQ(t.grid().Rows() - 1, lines - 1);
    EXPECT_EQ(flowRecords(), flowBefore);
    EXPECT_EQ(t.ui().Status(), status::kSubmitted);
}

TEST(LineCommands, AnApprovedBillTakesNoLineChange) {
    EditSession t(kApprovedBill);
    ASSERT_EQ(t.ui().Status(), status::kApproved);
    const int rows = t.grid().Rows();
    const std::string item = t.cell(1, gridcol::kItem);
    t.MoveCell(1, gridcol::kQuantityLow);
    Command(t, kCopy);
    t.MoveCell(2, gridcol::kQuantityLow);
    for (int index : {kInsert, kDelete, kPaste}) {
        qv::ui::MessageBoxService::Instance().QueueAnswer(answer::kYes);
        Command(t, index);
    }
    EXPECT_EQ(t.grid().Rows(), rows);
    EXPECT_NE(t.cell(2, gridcol::kItem), item);
    EXPECT_TRUE(t.Boxes().empty());
}

TEST(LineCommands, InsertPutsAnEmptyLineBeforeTheCurrentOneAndEntersIt) {
    EditSession t;
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.SetLine(2, demo::kPen + 1, 1, demo::kTax13);
    t.Enter(2, gridcol::kQuantityLow);
    t.Type("7");
    Command(t, kInsert);
    EXPECT_EQ(t.grid().Rows(), 4);
    // What was typed went into the line before it moved down.
    EXPECT_EQ(t.cell(3, gridcol::kQuantityLow), "7");
    EXPECT_EQ(t.cell(2, gridcol::kItemId), "");
    EXPECT_EQ(t.grid().Row(), 2);
    EXPECT_EQ(t.c().bytRegion, region::kGrid);
    EXPECT_EQ(t.c().lngOldRow, 2);
    EXPECT_EQ(t.c().lngOldCol, gridcol::kItem);
}

TEST(LineCommands, APastedLineKeepsItsValuesButNoSource) {
    EditSession t(kBillInApproval);
    // Line 1 came from a requisition.
    ASSERT_NE(t.cell(1, gridcol::kRequisitionNo), "");
    ASSERT_NE(t.cell(1, gridcol::kRequisitionLine), "");
    // A plan number and line are set as well, so the copied line carries both kinds of source.
    t.grid().SetTextMatrix(1, gridcol::kPlanNo, "JH-1");
    t.grid().SetTextMatrix(1, gridcol::kPlanLine, "9");
    const int copiedColumns[] = {gridcol::kItem,     gridcol::kItemId,      gridcol::kUnit,
                                 gridcol::kUnitId,   gridcol::kQuantityLow, gridcol::kQuantityHigh,
                                 gridcol::kPriceTax, gridcol::kPrice,       gridcol::kTaxId};
    t.MoveCell(1, gridcol::kQuantityLow);
    Command(t, kCopy);
    t.MoveCell(2, gridcol::kQuantityLow);
    t.c().blnIsChanged = false;
    Command(t, kPaste);

    for (const int c : copiedColumns) EXPECT_EQ(t.cell(2, c), t.cell(1, c)) << "column " << c;
    for (const int c : {27, 28, 29, 30, 42, 43, 44}) EXPECT_EQ(t.cell(2, c), "") << "column " << c;
    // The line keeps its own id: it is the stored line 2, now holding line 1's values.
    EXPECT_NE(t.cell(2, gridcol::kLineId), t.cell(1, gridcol::kLineId));
    EXPECT_TRUE(t.c().blnIsChanged);
    ASSERT_NE(t.c().RowItemInfo(2), nullptr);
    EXPECT_EQ(t.c().RowItemInfo(2)->lngItemID, std::stol(t.cell(1, gridcol::kItemId)));
}

TEST(LineCommands, NothingIsCopiedFromALineWithoutItemAndNothingPastedBeforeACopy) {
    EditSession t;
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.SetLine(2, 0, 0, 0);
    t.MoveCell(2, gridcol::kQuantityLow);
    Command(t, kCopy);
    EXPECT_FALSE(t.c().blnPasteRec);
    t.MoveCell(2, gridcol::kQuantityLow);
    Command(t, kPaste);
    EXPECT_EQ(t.cell(2, gridcol::kItemId), "0");
    EXPECT_FALSE(t.c().blnIsChanged);
}

// The copy of the bill carries its head, its note and its lines. The new bill keeps its own
// number, date and template and has the To print and Void boxes cleared. Every line loses its line
// id and its requisition source, the bill is marked changed, and lngNowID is 0, so it is still
// unsaved.
TEST(BillClipboard, ABillPastedIntoANewOneKeepsItsContentAndTheNewBillsNumber) {
    EditSession t(kBillInApproval);
    auto& ui = t.ui();
    const std::string partner = ui.Head(head::kPartner).Caption();
    const long partnerId = ui.PartnerId();
    const std::string department = ui.Field(field::kDepartment).Caption();
    const long departmentId = t.c().getFieldID(field::kDepartment);
    const std::string note = ui.Memo(memo::kNote).Caption();
    const int rows = t.grid().Rows();
    const std::string item1 = t.cell(1, gridcol::kItem);
    const std::string price2 = t.cell(2, gridcol::kPriceTax);
    // The source bill is marked to print, so the 0 found afterwards shows the mark was cleared,
    // not copied.
    ASSERT_EQ(ui.Check(check::kToPrint).Value(), 1);
    t.c().SaveBillToCollection();
    ASSERT_TRUE(t.c().blnPasteBill());

    t.s.component->ShowNewBill(119, true);
    // These are read after the new bill opens and before the load, so they are the values the load
    // must keep.
    const std::string number = ui.Field(field::kBillNo).Caption();
    const std::string date = ui.Field(field::kDate).Caption();
    const long templateId = ui.TemplateId();
    const std::string templateName = ui.Head(head::kTemplate).Caption();
    t.c().LoadBillFromCollection();

    EXPECT_EQ(ui.PartnerId(), partnerId);
    EXPECT_EQ(ui.Head(head::kPartner).Caption(), partner);
    EXPECT_EQ(ui.Field(field::kDepartment).Caption(), department);
    EXPECT_EQ(t.c().getFieldID(field::kDepartment), departmentId);
    EXPECT_EQ(ui.Memo(memo::kNote).Caption(), note);
    EXPECT_EQ(ui.Field(field::kBillNo).Caption(), number);
    EXPECT_EQ(ui.Field(field::kDate).Caption(), date);
    EXPECT_EQ(ui.TemplateId(), templateId);
    EXPECT_EQ(ui.Head(head::kTemplate).Caption(), templateName);
    EXPECT_EQ(ui.Check(check::kToPrint).Value(), 0);
    EXPECT_EQ(ui.Check(check::kVoid).Value(), 0);
    ASSERT_EQ(t.grid().Rows(), rows);
    EXPECT_EQ(t.cell(1, gridcol::kItem), item1);
    EXPECT_EQ(t.cell(2, gridcol::kPriceTax), price2);
    for (int r = 1; r < rows; ++r) {
        EXPECT_EQ(t.cell(r, gridcol::kLineId), "") << "line " << r;
        EXPECT_EQ(t.cell(r, gridcol::kRequisitionNo), "") << "line " << r;
        EXPECT_EQ(t.cell(r, gridcol::kRequisitionLine), "") << "line " << r;
    }
    EXPECT_TRUE(t.c().blnIsChanged);
    EXPECT_EQ(t.c().lngNowID, 0);
}

}  // namespace
}  // namespace qv

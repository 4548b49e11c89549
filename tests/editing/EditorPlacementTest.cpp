// Where the floating editor goes when the operator enters a place, and where it must not go.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/CheckBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/ReferenceList.h"
#include "shell/BillConstants.h"
#include "tests/editing/EditingFixture.h"
#include "window/BillControls.h"

namespace qv {
namespace {

using qv::testing::EditSession;
namespace demo = qv::testing::demo;

constexpr long kBolt = 3;  // uses and fixes custom item 1

// Each press lands on the drop button when x is at least Width() minus DropButtonWidth(). With a
// 200-wide field and a 20-wide button, x = 180 and x = 200 - 20 drop the list, while x = 150 and x
// = 10 only place it. In every case the field's lookup list, Lookup(0), becomes the editor at
// field.Left() + 15.
TEST(EditorPlacement, APressOnTheDropButtonOfAFieldDropsItsList) {
    EditSession t;
    auto& field = t.ui().Field(field::kDepartment);
    const long dropWidth = t.c().DropButtonWidth();
    const struct {
        int x;
        bool dropped;
    } cases[] = {
        {field.Width() - 20, true},
        {static_cast<int>(field.Width() - dropWidth), true},
        {static_cast<int>(field.Width() - dropWidth - 30), false},
        {10, false},
    };
    // One session serves all the cases, so the two presses off the button come after presses that
    // dropped the list. They check that the list is placed closed again, not left open.
    for (const auto& k : cases) {
        t.c().Field_MouseUp(field::kDepartment, qv::ui::kLeftButton, k.x, field.Height() / 2);
        auto& list = t.ui().Lookup(0);
        EXPECT_EQ(t.editor(), &list) << k.x;
        EXPECT_EQ(list.ListShown(), k.dropped) << k.x;
        EXPECT_EQ(list.Left(), field.Left() + 15) << k.x;
    }
}

TEST(EditorPlacement, TheRateIsLockedForTheBaseCurrencyAndForLinesFromSources) {
    const struct {
        const char* name;
        long currency;
        int sourceColumn;  // 0: no line from a source
        bool editable;
    } cases[] = {
        {"BaseCurrency", 1, 0, false},
        {"Dollars", 2, 0, true},
        {"DollarsWithARequisitionLine", 2, gridcol::kRequisitionLine, false},
        {"DollarsWithAPlanLine", 2, gridcol::kPlanLine, false},
    };
    // Each case gets a fresh session, so the currency and source marks of one case never reach the
    // next.
    for (const auto& k : cases) {
        EditSession t;
        t.c().setFieldID(field::kCurrency, k.currency);
        t.SetLine(2, demo::kPen, 1, demo::kTax13);
        if (k.sourceColumn) t.grid().SetTextMatrix(2, k.sourceColumn, "7");
        t.c().Field_Click(field::kRate, false);
        // A locked rate means the editor is anything but the number editor, including none.
        EXPECT_EQ(t.editor() == &t.ui().NumberEditor(), k.editable) << k.name;
    }
}

// Entering the price of a line with no item sends the grid to the item column and places lookup
// list 1 there. lngOldCol records the item column, not the price column that was asked for.
TEST(EditorPlacement, ACellOfALineWithoutItemTakesTheItem) {
    EditSession t;
    t.SetLine(1, 0, 0, 0);
    t.Enter(1, gridcol::kPriceTax);
    EXPECT_EQ(t.grid().Col(), gridcol::kItem);
    EXPECT_EQ(t.editor(), &t.ui().Lookup(1));
    EXPECT_EQ(t.c().lngOldCol, gridcol::kItem);
}

// The column's read-only flag is cleared first, so only the line's item decides whether an editor
// is placed.
TEST(EditorPlacement, ACustomColumnTakesAnEditorOnlyWhereTheItemUsesItFreely) {
    const struct {
        const char* name;
        long item;
        int col;
        bool editor;
    } cases[] = {
        {"PenUsesItsColour", demo::kPen, gridcol::kCustom0, true},
        {"PenUsesNoSecondItem", demo::kPen, gridcol::kCustom0 + 1, false},
        {"BoltFixesIt", kBolt, gridcol::kCustom0 + 1, false},
    };
    for (const auto& k : cases) {
        EditSession t;
        t.SetLine(1, k.item, 1, demo::kTax13);
        // Columns is indexed by std::size_t, and every column in the cases is non-negative.
        t.c().Columns[static_cast<std::size_t>(k.col)].blnReadOnly = false;
        t.Enter(1, k.col);
        EXPECT_EQ(t.editor() == &t.ui().Lookup(0), k.editor) << k.name;
    }
}

// Entering the sign column toggles its mark and sets blnIsChanged without placing any editor. The
// detour through the item column makes the second entry a new one, which turns "√" back to empty.
TEST(EditorPlacement, TheClientSignTogglesWithoutAnEditor) {
    EditSession t;
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.c().Columns[gridcol::kClientSign].blnReadOnly = false;
    t.Enter(1, gridcol::kClientSign);
    EXPECT_EQ(t.cell(1, gridcol::kClientSign), "√");
    EXPECT_TRUE(t.c().blnIsChanged);
    EXPECT_EQ(t.editor(), nullptr);
    t.Enter(1, gridcol::kItem);
    t.Enter(1, gridcol::kClientSign);
    EXPECT_EQ(t.cell(1, gridcol::kClientSign), "");
}

// A bill that may not be changed takes no editor anywhere.
TEST(EditorPlacement, ABillThatMayNotChangeOpensNoEditor) {
    // Each case locks the bill in its own way and is then entered through a field, a head, a memo
    // and a grid cell. Operator 4 is used for the printed case, and the same printed lock is
    // checked again for operator 1 at the end.
    const struct {
        const char* name;
        long operatorId;
        void (*lock)(EditSession&);
    } cases[] = {
        {"Approved", 1, [](EditSession& t) { t.ui().SetStatus(status::kApproved); }},
        {"Closed", 1,
         [](EditSession& t) {
             const auto quiet = shell::Restore(t.c().blnChangeEvent, false);
             t.ui().Check(check::kClosed).SetValue(1);
         }},
        {"PrintedWithoutTheRight", 4, [](EditSession& t) { t.c().SetblnIsPrinted(true); }},
        {"NotInEditMode", 1, [](EditSession& t) { t.c().SetmblnEdit(false); }},
    };
    for (const auto& k : cases) {
        EditSession t;
        // Signing in replaces the session, so c() and ui() then refer to the new operator's
        // controller. A new bill must be opened in it before lines can be set.
        if (k.operatorId != 1) t.s = t.account.SignIn(k.operatorId, "2026-12-10");
        if (k.operatorId != 1) t.s.component->ShowNewBill(119, true);
        t.SetLine(1, demo::kPen, 1, demo::kTax13);
        // The partner box the new bill opened with is put away before the bill is locked.
        t.c().InputCtrInvisible();
        k.lock(t);
        // Every kind of place is tried: field, head, memo and grid cell. The lock must stop each
        // of them.
        t.c().Field_Click(field::kDepartment, false);
        t.c().Head_Click(head::kPartner, false);
        t.c().Memo_Click(memo::kNote, false);
        t.Enter(1, gridcol::kPriceTax);
        EXPECT_EQ(t.editor(), nullptr) << k.name;
    }
    // The printed bill is open to an operator who holds the right.
    EditSession t;
    // Operator 1 from the fixture signs this session, and that operator may still edit the printed
    // bill.
    t.c().SetblnIsPrinted(true);
    t.c().Field_Click(field::kDepartment, false);
    EXPECT_EQ(t.editor(), &t.ui().Lookup(0));
}

// The discount cell is edited with 2 digits and the price cells with 3. Entering the discount
// column before each price column makes every price entry set the digits anew rather than keep
// those of the previous cell.
TEST(EditorPlacement, PricesAreEditedWithThePriceDecimals) {
    EditSession t(0, 3);
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.Enter(1, gridcol::kDiscount);
    EXPECT_EQ(t.ui().NumberEditor().Digits(), 2);
    for (const int col : {gridcol::kPriceTax, gridcol::kPrice}) {
        t.Enter(1, gridcol::kDiscount);
        t.Enter(1, col);
        EXPECT_EQ(t.editor(), &t.ui().NumberEditor());
        EXPECT_EQ(t.ui().NumberEditor().Digits(), 3) << col;
    }
}

}  // namespace
}  // namespace qv

// Lines added by the mouse and the editor, and the characters the bill number box refuses.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TextBox.h"
#include "shell/BillConstants.h"
#include "tests/editing/EditingFixture.h"
#include "window/BillControls.h"

namespace qv {
namespace {

using qv::testing::EditSession;
namespace demo = qv::testing::demo;

// rowsAfter is compared with Rows(), which counts one row besides the lines, so 3 means two lines
// and 4 means one was added. Appending is refused after an empty last line or on a closed bill,
// but inserting before the current line always adds one.
TEST(Lines, ANewLineNeverFollowsAnEmptyOne) {
    const struct {
        const char* name;
        long lastItem;  // the item of line 2, the last one
        bool before;    // insert before the current line (line 1) rather than append
        bool closed;
        int rowsAfter;  // 3 lines before
    } cases[] = {
        {"AppendAfterAnItem", demo::kPen, false, false, 4},
        {"AppendAfterAnEmptyLine", 0, false, false, 3},
        {"InsertBeforeAlways", 0, true, false, 4},
        {"ClosedBill", demo::kPen, false, true, 3},
    };
    for (const auto& k : cases) {
        EditSession t;
        t.SetLine(1, demo::kPen, 1, demo::kTax13);
        t.SetLine(2, k.lastItem, 1, demo::kTax13);
        t.c().WriteGrd("5", 1, gridcol::kPriceTax, true);
        if (k.closed) {
            const auto quiet = shell::Restore(t.c().blnChangeEvent, false);
            t.ui().Check(check::kClosed).SetValue(1);
        }
        t.MoveCell(1, gridcol::kPriceTax);
        t.c().InsertARow(k.before, true);
        EXPECT_EQ(t.grid().Rows(), k.rowsAfter) << k.name;
        if (k.before) {
            // The current line moved down with its values; the new one is empty.
            EXPECT_EQ(t.cell(1, gridcol::kItemId), "") << k.name;
            EXPECT_EQ(t.cell(2, gridcol::kPriceTax), "5") << k.name;
            EXPECT_TRUE(t.c().blnNotNullRow(2)) << k.name;
            EXPECT_FALSE(t.c().blnNotNullRow(1)) << k.name;
        }
    }
}

TEST(Lines, AStoredLineHasAnId) {
    EditSession t(6);
    EXPECT_TRUE(t.c().rowIsDone(1));
    EXPECT_TRUE(t.c().blnNotNullRow(1));
    t.grid().SetTextMatrix(1, gridcol::kLineId, "  ");
    EXPECT_FALSE(t.c().rowIsDone(1));
    EXPECT_FALSE(t.c().rowIsDone(t.grid().Rows()));
}

TEST(Lines, ARightPressOnTheGridCommitsAndLeavesNoEditor) {
    EditSession t;
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.Enter(1, gridcol::kQuantityLow);
    t.Type("12");
    auto& g = t.grid();
    qv::ui::ClickAt(g, g.ColPos(gridcol::kItem) + 30, g.RowPos(1) + 30, qv::ui::kRightButton);
    EXPECT_EQ(t.cell(1, gridcol::kQuantityLow), "12");
    EXPECT_EQ(t.editor(), nullptr);
    EXPECT_TRUE(t.c().blnIsChanged);
}

// Forbidden characters are dropped whether one is typed or many are pasted, and the caret counts
// only the kept ones. Pasting "'0|0?1.2," after "XJ" keeps 0, 0, 1 and 2, which gives "XJ0012"
// with the caret at 6. A single "/" leaves the text and the caret at 4.
TEST(NumberBox, EveryForbiddenCharacterGoesHoweverItCame) {
    const struct {
        const char* before;
        int caret;
        const char* inserted;  // typed or pasted at the caret
        const char* kept;
        int caretAfter;
    } cases[] = {
        {"XJ00", 4, "12", "XJ0012", 6},
        {"XJ0012", 4, "/", "XJ0012", 4},      // typed in the middle
        {"XJ", 2, "'0|0?1.2,", "XJ0012", 6},  // pasted
        {"XJ", 0, "<>@#$%^&*=+;:!~`\\\"", "XJ", 0},
    };
    for (const auto& k : cases) {
        EditSession t;
        t.c().Field_Click(field::kBillNo, false);
        // The bill number field is edited with the spin editor, which must be the placed editor
        // before any text is set.
        auto& box = t.ui().SpinEditor();
        ASSERT_EQ(t.editor(), &box);
        box.SetText(k.before);
        box.SetSelStart(k.caret);
        box.SetSelLength(0);
        // SetSelText with an empty selection inserts at the caret, the way typing or pasting does.
        box.SetSelText(k.inserted);
        EXPECT_EQ(box.Text(), k.kept) << k.inserted;
        EXPECT_EQ(box.SelStart(), k.caretAfter) << k.inserted;
    }
}

}  // namespace
}  // namespace qv

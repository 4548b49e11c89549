// The floating editors: typing, caret, limits, and the reference list's rows and choices.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/ComboBox.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextBox.h"

namespace qv::ui {
namespace {

// Before each test, messages left queued by another test are discarded and the form is shown, so
// the keys sent by TypeText and PressKey reach the focused control.
class EditorsTest : public testing::Test {
  protected:
    void SetUp() override {
        MessageQueue::Discard();
        form.Show();
    }
    // Adds a control of type T under the given name and focuses it, so typed keys go to it.
    template <class T>
    T& Focused(const std::string& name) {
        T& c = form.Add<T>(name);
        c.SetFocus();
        return c;
    }
    Form form{"frmEditors"};
};

TEST_F(EditorsTest, TypingCountsCharactersNotBytesAndStopsAtMaxLength) {
    auto& box = Focused<TextBox>("txtInput");
    box.SetMaxLength(6);
    // The limit counts characters: three CJK characters plus "ABC" make six, so "D" is refused and
    // the caret stops after the sixth character.
    TypeText(form, "询价单ABCD");
    EXPECT_EQ(box.Text(), "询价单ABC");
    EXPECT_EQ(box.SelStart(), 6);
    PressKey(form, keys::kLeft);
    PressKey(form, keys::kLeft);
    // Two Left presses move the caret from 6 to 4, between "A" and "B". Back then removes "A" and
    // leaves the caret at 3.
    PressKey(form, keys::kBack);
    EXPECT_EQ(box.Text(), "询价单BC");
    EXPECT_EQ(box.SelStart(), 3);
    // Shift+End selects from the caret to the end, "BC", and the character typed next replaces
    // that selection.
    PressKey(form, keys::kEnd, kShiftMask);
    EXPECT_EQ(box.SelText(), "BC");
    TypeText(form, "号");
    EXPECT_EQ(box.Text(), "询价单号");
}

TEST_F(EditorsTest, ATextSetByCodePutsTheCaretAtTheStartAndIgnoresMaxLength) {
    auto& box = Focused<TextBox>("txtInput");
    box.SetMaxLength(2);
    TypeText(form, "ab");
    // Text set by code is kept whole even past the limit of 2, and the caret goes back to 0.
    box.SetText("abcdef");
    EXPECT_EQ(box.Text(), "abcdef");
    EXPECT_EQ(box.SelStart(), 0);
}

// One typed sequence, the number of decimals allowed, and the text expected afterwards. The name
// also becomes the generated test's name.
struct NumberCase {
    std::string name;
    std::string typed;
    int digits;
    std::string text;
};

// Lets gtest print a case readably in failure output instead of as raw bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name << " (\"" << c.typed << "\" with " << c.digits << " decimals)";
}

class NumberTyping : public testing::TestWithParam<NumberCase> {};

// This parameterised suite does not use the EditorsTest fixture, so each case clears the queue and
// builds its own shown form.
TEST_P(NumberTyping, TakesOnlyWhatANumberWithItsDecimalsCanHold) {
    MessageQueue::Discard();
    Form form("frmNumbers");
    form.Show();
    auto& cur = form.Add<NumberEdit>("curInput");
    cur.SetDigits(GetParam().digits);
    cur.SetFocus();
    TypeText(form, GetParam().typed);
    EXPECT_EQ(cur.Text(), GetParam().text);
}

// Each case's name becomes its test name, so the names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTyping,
    testing::Values(
        NumberCase{.name = "decimals_beyond_the_digits_are_refused",
                   .typed = "12.345",
                   .digits = 2,
                   .text = "12.34"},
        NumberCase{.name = "letters_are_refused", .typed = "-1a2", .digits = 2, .text = "-12"},
        NumberCase{.name = "minus_only_in_front", .typed = "1-2", .digits = 2, .text = "12"},
        NumberCase{.name = "no_point_without_decimals", .typed = "3.5", .digits = 0, .text = "35"},
        NumberCase{.name = "one_point_only", .typed = "1.2.3", .digits = 4, .text = "1.23"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

// No form or focus is needed here, because Value and SetValue are read and written directly. Value
// takes the leading number after spaces, skipping commas, and gives 0 for "abc".
TEST(NumberEditValue, ReadsTheLeadingNumberAndWritesWithItsDigits) {
    NumberEdit cur;
    cur.SetText(" 1,234.5x");
    EXPECT_DOUBLE_EQ(cur.Value(), 1234.5);
    cur.SetText("abc");
    EXPECT_DOUBLE_EQ(cur.Value(), 0.0);
    cur.SetDigits(2);
    cur.SetValue(2.675);  // half away from zero on the decimal value
    EXPECT_EQ(cur.Text(), "2.68");
    // At two decimals, -0.001 rounds to zero, and the text shows "0.00" with no minus sign.
    cur.SetValue(-0.001);
    EXPECT_EQ(cur.Text(), "0.00");
}

// A focused reference list with three columns, two data rows and the three fixed maintenance
// entries. Each handler appends to events, so tests can check which events fired and in what
// order.
class ReferenceListTest : public EditorsTest {
  protected:
    void SetUp() override {
        EditorsTest::SetUp();
        ref = &Focused<ReferenceList>("refInput");
        ref->SetColumnNames({"ID", "编码", "名称"});
        ref->SetRows({{11, "01 北京供应商", {"11", "01", "北京供应商"}},
                      {12, "02 上海供应商", {"12", "02", "上海供应商"}}});
        for (const char* e : {kEntryNew, kEntryEdit, kEntryDelete}) ref->AddFixedEntry(e);
        // ID is read when the event fires, so the entry records the id of the row just chosen.
        ref->OnChoose = [this] { events.push_back("choose " + std::to_string(ref->ID())); };
        ref->OnNew = [this] { events.push_back("new"); };
        ref->OnEdit = [this] { events.push_back("edit"); };
        ref->OnDelete = [this] { events.push_back("delete"); };
    }
    ReferenceList* ref = nullptr;
    std::vector<std::string> events;
};

TEST_F(ReferenceListTest, MaintenanceEntriesComeFirstAndDataRowsFromRowFour) {
    // Six rows in all: the header in row 0, the fixed entries in rows 1 to 3, and the two data
    // rows in rows 4 and 5.
    EXPECT_EQ(ref->ReferRows(), 6);
    EXPECT_EQ(ref->TextMatrix(0, 2), "编码");
    EXPECT_EQ(ref->TextMatrix(1, 2), "<新增>");
    EXPECT_EQ(ref->TextMatrix(4, 0), "11");
    EXPECT_EQ(ref->TextMatrix(5, 3), "上海供应商");
    EXPECT_TRUE(ref->IsDataRow(4));
    EXPECT_FALSE(ref->IsDataRow(3));
    // Seeking id 12 selects row 5 and shows its display text. An unknown id sets ID to 0 and
    // empties the text.
    EXPECT_TRUE(ref->SeekId(12));
    EXPECT_EQ(ref->ReferRow(), 5);
    EXPECT_EQ(ref->Text(), "02 上海供应商");
    EXPECT_FALSE(ref->SeekId(99));
    EXPECT_EQ(ref->ID(), 0);
    EXPECT_EQ(ref->Text(), "");
    EXPECT_TRUE(events.empty());  // seeking is no choice
}

TEST_F(ReferenceListTest, ChoosingRaisesTheEventOfTheRowChosen) {
    ref->PopRefer(true);
    // Row 1 is the new entry and row 3 the delete entry, and each raises its own event. Row 4, the
    // first data row, raises choose with id 11 and closes the list.
    ref->Choose(1);
    ref->Choose(3);
    ref->Choose(4);
    EXPECT_EQ(events, (std::vector<std::string>{"new", "delete", "choose 11"}));
    EXPECT_FALSE(ref->ListShown());
    EXPECT_EQ(ref->Text(), "01 北京供应商");
}

TEST_F(ReferenceListTest, KeysOpenTheListMoveInItAndChoose) {
    PressKey(form, keys::kDown, kAltMask);
    EXPECT_TRUE(ref->ListShown());
    ref->SetReferRow(4);
    // Down moves from row 4 to row 5 and updates ID without raising choose; only Return chooses.
    PressKey(form, keys::kDown);
    EXPECT_EQ(ref->ID(), 12);
    EXPECT_TRUE(events.empty());
    PressKey(form, keys::kReturn);
    EXPECT_EQ(events, (std::vector<std::string>{"choose 12"}));
    EXPECT_FALSE(ref->ListShown());
    PressKey(form, keys::kF4);
    PressKey(form, keys::kEscape);
    EXPECT_FALSE(ref->ListShown());
}

TEST_F(ReferenceListTest, TypedTextFindsItsRowOrLeavesNoEntry) {
    // "02" matches the code of the row with id 12. Typing "x" after it matches no row, so ID drops
    // to 0 while the typed text stays.
    TypeText(form, "02");
    EXPECT_EQ(ref->ID(), 12);
    TypeText(form, "x");
    EXPECT_EQ(ref->ID(), 0);
    EXPECT_EQ(ref->Text(), "02x");
}

TEST_F(EditorsTest, TheDateBoxAndTheComboOpenWithAltDown) {
    auto& dtm = Focused<DateEdit>("dtmInput");
    // Alt+Down opens the focused date box's calendar. Picking a date closes the calendar and
    // writes the date as the box's text.
    PressKey(form, keys::kDown, kAltMask);
    EXPECT_TRUE(dtm.CalendarShown());
    dtm.PickDate("2024-03-05");
    EXPECT_FALSE(dtm.CalendarShown());
    EXPECT_EQ(dtm.Text(), "2024-03-05");

    auto& cmb = Focused<ComboBox>("cmbInput");
    cmb.AddItem("询价单");
    cmb.AddItem("报价单");
    int clicks = 0;
    cmb.OnClick = [&] { ++clicks; };
    // PostKey queues the key instead of handling it at once, so the list shows only after
    // DoEvents.
    PostKey(cmb, keys::kDown, kAltMask);  // as the bill opens it
    DoEvents();
    EXPECT_TRUE(cmb.ListShown());
    // Item 1 is the second one added. Choosing it sets the text, raises exactly one click and
    // closes the list.
    cmb.ChooseItem(1);
    EXPECT_EQ(cmb.Text(), "报价单");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(cmb.ListShown());
}

}  // namespace
}  // namespace qv::ui

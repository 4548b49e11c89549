// Keyboard movement that operator scripts cannot show: a key that arrives while a movement
// runs, the field order read from the catalogue, and what a key costs the drawing.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"
#include "tests/editing/EditingFixture.h"
#include "window/BillControls.h"
#include "window/FieldOrder.h"
#include "window/FrmAskPrice.h"

namespace qv {
namespace {

using qv::testing::EditSession;
namespace demo = qv::testing::demo;
namespace keys = qv::ui::keys;

TEST(KeyboardHook, AKeySentWhileAMovementShowsAMessageIsSwallowed) {
    EditSession t;
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.SetLine(2, demo::kPen, 1, demo::kTax13);
    t.c().WriteGrd("5", 2, gridcol::kPriceTax, true);
    // Line 1 has no price: leaving it shows a message, and the operator presses Tab while
    // the box is open.
    t.Enter(1, gridcol::kPriceTax);
    auto& boxes = qv::ui::MessageBoxService::Instance();
    qv::ui::Form& form = t.s.Window().Form();
    bool pressed = false;
    boxes.Presenter = [&](const qv::ui::MessageBoxRecord&) {
        if (!pressed) {
            pressed = true;
            qv::ui::PressKey(form, keys::kTab);
        }
        return qv::ui::mb::kOK;
    };
    qv::ui::PressKey(form, keys::kDown);
    boxes.Presenter = nullptr;

    ASSERT_TRUE(pressed);
    ASSERT_EQ(t.Boxes().size(), 1u);
    EXPECT_EQ(t.Boxes()[0].text, "第1行含税单价必须大于0！");
    // The cursor is back on the price of line 1, not a column further.
    EXPECT_EQ(t.c().bytRegion, region::kGrid);
    EXPECT_EQ(t.c().lngOldRow, 1);
    EXPECT_EQ(t.c().lngOldCol, gridcol::kPriceTax);
    EXPECT_FALSE(t.c().blnKeyPending());
    // The next key moves again: nothing was left swallowing keys.
    t.Type("6");
    qv::ui::PressKey(form, keys::kDown);
    EXPECT_EQ(t.c().lngOldRow, 2);
}

TEST(KeyboardHook, KeysAreLeftAloneWhileTheHostShowsAMenu) {
    EditSession t;
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.Enter(1, gridcol::kQuantityLow);
    t.c().MenuVisible = true;
    qv::ui::PressKey(t.s.Window().Form(), keys::kTab);
    EXPECT_EQ(t.c().lngOldCol, gridcol::kQuantityLow);
    t.c().MenuVisible = false;
    qv::ui::PressKey(t.s.Window().Form(), keys::kTab);
    EXPECT_GT(t.c().lngOldCol, gridcol::kQuantityLow);
}

TEST(KeyboardHook, MovingBackAndForthCostsTheDrawingNothingMore) {
    EditSession t;
    for (int r = 1; r <= 3; ++r) t.SetLine(r, demo::kPen, 1, demo::kTax13);
    for (int r = 1; r <= 3; ++r) t.c().WriteGrd("5", r, gridcol::kPriceTax, true);
    t.Enter(1, gridcol::kQuantityLow);
    qv::ui::Form& form = t.s.Window().Form();
    const auto drawn = [&] {
        return form.GetDrawing().Records().size() + t.grid().GetDrawing().Records().size();
    };
    const auto roundTrip = [&] {
        qv::ui::PressKey(form, keys::kDown);
        qv::ui::PressKey(form, keys::kDown);
        qv::ui::PressKey(form, keys::kUp);
        qv::ui::PressKey(form, keys::kUp);
    };
    roundTrip();
    const std::size_t after = drawn();
    for (int i = 0; i < 10; ++i) roundTrip();
    EXPECT_EQ(drawn(), after);
    EXPECT_EQ(t.c().lngOldRow, 1);
}

// Fields 1 to 5 on two lines; position 1 is the rightmost, the forward order is from the
// highest position of a line to its position 1.
std::vector<FieldInfo> TwoLines() {
    std::vector<FieldInfo> f(6);
    const struct {
        int line, position;
        bool visible;
    } at[] = {{0, 0, true}, {1, 2, true}, {1, 1, false}, {2, 3, true}, {2, 2, true}, {2, 1, false}};
    for (std::size_t i = 0; i < f.size(); ++i) {
        f[i].bytLine = static_cast<std::uint8_t>(at[i].line);
        f[i].bytPosition = static_cast<std::uint8_t>(at[i].position);
        f[i].blnVisible = at[i].visible;
    }
    return f;
}

TEST(FieldOrder, LookUpsOnTheCatalogue) {
    const auto f = TwoLines();
    EXPECT_EQ(layout::LastVisibleField(f), 4);
    EXPECT_EQ(layout::LastVisibleField(std::vector<FieldInfo>(3)), -1);
    EXPECT_EQ(layout::LastPositionOfLine(f, 1), 1);  // of field 2, the highest on the line
    EXPECT_EQ(layout::LastPositionOfLine(f, 2), 1);
    EXPECT_EQ(layout::LastPositionOfLine(f, 3), 1);  // no field there
    EXPECT_EQ(layout::LastVisibleFieldOfLine(f, 2), 4);
    EXPECT_EQ(layout::LastVisibleFieldOfLine(f, 3), 1);
    EXPECT_EQ(layout::FieldAt(f, 2, 3), 3);
    EXPECT_EQ(layout::FieldAt(f, 2, 4), -1);
    const layout::Usable buttons = {true, false, true, false};
    EXPECT_EQ(layout::NextUsable(buttons, 0), 2);
    EXPECT_EQ(layout::NextUsable(buttons, 2), -1);
    EXPECT_EQ(layout::PrevUsable(buttons, 2), 0);
    EXPECT_EQ(layout::PrevUsable(buttons, 0), -1);
    EXPECT_EQ(layout::PrevUsable(buttons, 9), 2);
}

}  // namespace
}  // namespace qv

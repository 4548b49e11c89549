// Grid events: cell entry on moves by code, mouse and keys; scrolling; the grid's own hooks.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageQueue.h"

namespace qv::ui {
namespace {

// A shown form with a 6 x 5 grid of 1000 x 240 cells, 3000 x 1200 inside a flat border.
class GridEvents : public testing::Test {
  protected:
    // Drops any messages left queued, so none of them reaches this test's form.
    void SetUp() override {
        MessageQueue::Discard();
        grid = &form.Add<FlexGrid>("grdCol");
        grid->SetAppearance(0);
        grid->Move(300, 600, 3030, 1230);
        grid->SetCols(5);
        grid->SetRows(6);
        // Column -1 sets the width of every column, so all five are 1000 twips wide.
        grid->SetColWidth(-1, 1000);
        form.Move(0, 0, 6000, 4000);
        form.Show();
        // Every handler appends to log, so a case can compare the exact order of events raised.
        grid->OnLeaveCell = [this] { log.push_back("leave"); };
        grid->OnEnterCell = [this] {
            log.push_back("enter " + std::to_string(grid->Row()) + "," +
                          std::to_string(grid->Col()));
        };
        grid->OnRowColChange = [this] { log.push_back("rowcol"); };
        grid->OnScroll = [this] { log.push_back("scroll"); };
    }

    Form form{"frmTest"};
    FlexGrid* grid = nullptr;
    std::vector<std::string> log;
};

// act runs against the shown form and grid; expected is the whole log it must produce, and row and
// col are the current cell afterwards.
struct MoveCase {
    std::string name;
    std::function<void(Form&, FlexGrid&)> act;
    std::vector<std::string> expected;
    int row;
    int col;
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class GridMoves : public GridEvents, public testing::WithParamInterface<MoveCase> {};

// The grid starts on cell 1,1, so an act that ends there must log nothing.
TEST_P(GridMoves, RaiseLeaveEnterAndRowColOnlyForARealMove) {
    const MoveCase& c = GetParam();
    c.act(form, *grid);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(grid->Row(), c.row);
    EXPECT_EQ(grid->Col(), c.col);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridMoves,
    testing::Values(
        MoveCase{.name = "row_by_code",
                 .act = [](Form&, FlexGrid& g) { g.SetRow(3); },
                 .expected = {"leave", "enter 3,1", "rowcol"},
                 .row = 3,
                 .col = 1},
        MoveCase{.name = "col_by_code",
                 .act = [](Form&, FlexGrid& g) { g.SetCol(2); },
                 .expected = {"leave", "enter 1,2", "rowcol"},
                 .row = 1,
                 .col = 2},
        MoveCase{.name = "both_at_once_is_one_move",
                 .act = [](Form&, FlexGrid& g) { g.SetCurrentCell(4, 3); },
                 .expected = {"leave", "enter 4,3", "rowcol"},
                 .row = 4,
                 .col = 3},
        MoveCase{.name = "same_cell_by_code_raises_nothing",
                 .act =
                     [](Form&, FlexGrid& g) {
                         g.SetRow(1);
                         g.SetCol(1);
                     },
                 .expected = {},
                 .row = 1,
                 .col = 1},
        // Client (0,0) is 315,615 on the form: row 2 spans 480..720, column 2 2000..3000.
        MoveCase{.name = "click_on_a_cell_of_the_form",
                 .act = [](Form& f, FlexGrid&) { Click(f, 315 + 2500, 615 + 600); },
                 .expected = {"leave", "enter 2,2", "rowcol"},
                 .row = 2,
                 .col = 2},
        MoveCase{.name = "click_on_the_grid",
                 .act = [](Form&, FlexGrid& g) { ClickAt(g, 1500, 900); },
                 .expected = {"leave", "enter 3,1", "rowcol"},
                 .row = 3,
                 .col = 1},
        MoveCase{.name = "click_on_the_current_cell_raises_nothing",
                 .act = [](Form&, FlexGrid& g) { ClickAt(g, 1500, 300); },
                 .expected = {},
                 .row = 1,
                 .col = 1},
        MoveCase{.name = "click_on_the_header_row_moves_nothing",
                 .act = [](Form&, FlexGrid& g) { ClickAt(g, 2500, 100); },
                 .expected = {},
                 .row = 1,
                 .col = 1},
        MoveCase{.name = "click_below_the_last_row_moves_nothing",
                 .act =
                     [](Form&, FlexGrid& g) {
                         // With three rows, rows 0..2 end at 720, so y 900 lies below every row
                         // and hits no cell.
                         g.SetRows(3);
                         ClickAt(g, 2500, 900);
                     },
                 .expected = {},
                 .row = 1,
                 .col = 1},
        MoveCase{.name = "arrow_key_moves_and_scrolls_into_view",
                 .act =
                     [](Form& f, FlexGrid& g) {
                         g.SetFocus();
                         // Four presses walk from row 1 to row 5; in the expected log the move to
                         // row 2 does not scroll, and each later move does, because it brings in a
                         // row that was not wholly shown.
                         for (int i = 0; i < 4; ++i) PressKey(f, keys::kDown);
                     },
                 .expected = {"leave", "enter 2,1", "rowcol", "leave", "enter 3,1", "rowcol",
                              "scroll", "leave", "enter 4,1", "rowcol", "scroll", "leave",
                              "enter 5,1", "rowcol", "scroll"},
                 .row = 5,
                 .col = 1},
        MoveCase{.name = "top_row_by_code_scrolls",
                 .act = [](Form&, FlexGrid& g) { g.SetTopRow(2); },
                 .expected = {"scroll"},
                 .row = 1,
                 .col = 1}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// The hook returns true for the button press, so the grid never sees it: no events are logged and
// the row stays 1.
TEST_F(GridEvents, AHookThatTakesTheButtonKeepsTheClickFromTheGrid) {
    int downs = 0;
    grid->AddMessageHook([&](Message& m) {
        if (m.id != MessageId::LButtonDown) return false;
        ++downs;
        // The hook gets pixels: the twip position divided by 15, so 2500 becomes 166 and 600
        // becomes 40.
        EXPECT_EQ(m.x, 2500 / 15);  // pixels, as Windows mouse messages carry them
        EXPECT_EQ(m.y, 600 / 15);
        return true;
    });
    ClickAt(*grid, 2500, 600);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(GridEvents, AHookThatPassesTheButtonOnSeesTheGridMoveAfterIt) {
    std::vector<std::string> order;
    // The hook returns false, so the grid still handles every message; for the release it calls
    // the default first, so the grid's mouse-up handler logs before the hook does.
    grid->AddMessageHook([&](Message& m) {
        if (m.id == MessageId::LButtonUp) {
            m.CallDefault();  // the grid handles the release first
            order.push_back("hook after the grid");
        }
        return false;
    });
    grid->OnMouseUp = [&](int, int, int, int) { order.push_back("mouse up"); };
    ClickAt(*grid, 2500, 600);
    EXPECT_EQ(order, (std::vector<std::string>{"mouse up", "hook after the grid"}));
    // y 600 falls in row 2 (480..720), so the click still moved the current row.
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridEvents, DraggingAColumnBorderInTheHeaderResizesIt) {
    grid->SetAllowUserResizing(flex::kResizeColumns);
    // Column 1 spans 1000..2000 in the client. Pressing on its right edge in header row 0 and
    // releasing 600 twips further right widens it from 1000 to 1600, and no cell move is logged.
    MouseDown(*grid, kLeftButton, 0, 2000, 100);  // right edge of column 1
    MouseUp(*grid, kLeftButton, 0, 2600, 100);
    EXPECT_EQ(grid->ColWidth(1), 1600);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace qv::ui

// A navigation key as the operator presses it, on a bill of 10,000 lines against one of 10, and
// inserting and deleting a line in the middle of 10,000 lines against 1,000 (see PairTimer.h;
// "ratio" is large/small). A key must not walk the lines, so its ratio stays near 1; a line
// inserted or removed moves the lines after it, so that ratio may follow the line count.
#include <benchmark/benchmark.h>

#include "bench/BillFixture.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "shell/OnExit.h"

namespace {

using qv::bench::BillFixture;
using qv::bench::TimePair;
namespace keys = qv::ui::keys;

// The editor on a cell of the middle line, as a click would place it.
void EnterMiddle(BillFixture& bill, int col) {
    qv::CAskPrice& c = *bill.c;
    auto& grid = c.Ui().Grid();
    {
        const auto unbound = qv::shell::Restore(c.blnCtrlBinding, false);
        grid.SetCurrentCell(bill.lines / 2 + 1, col);
    }
    c.grdCol_EnterCell();
}

qv::ui::Form& Window(BillFixture& bill) {
    return bill.component.GetfrmAskPrice().Form();
}

// The key forward from the middle line's quantity, and the way back the next time.
void BM_NavigationKey(benchmark::State& state, int forward, int back, int backShift) {
    TimePair(state, 10000, 10, "us", 1e6, [&](BillFixture& bill, bool flip) {
        if (!flip) {
            EnterMiddle(bill, qv::gridcol::kQuantityLow);
            qv::ui::PressKey(Window(bill), forward);
        } else {
            qv::ui::PressKey(Window(bill), back, backShift);
        }
    });
}
BENCHMARK_CAPTURE(BM_NavigationKey, Enter, keys::kReturn, keys::kTab, qv::ui::kShiftMask)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_NavigationKey, Tab, keys::kTab, keys::kTab, qv::ui::kShiftMask)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_NavigationKey, Down, keys::kDown, keys::kUp, 0)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// A line inserted before the middle one, then deleted again.
void BM_InsertAndDeleteMiddleLine(benchmark::State& state) {
    TimePair(state, 10000, 1000, "us", 1e6, [](BillFixture& bill, bool flip) {
        qv::CAskPrice& c = *bill.c;
        const int middle = bill.lines / 2 + 1;
        if (!flip) {
            {
                const auto unbound = qv::shell::Restore(c.blnCtrlBinding, false);
                c.Ui().Grid().SetCurrentCell(middle, qv::gridcol::kItem);
            }
            c.InsertARow(true, true);
        } else {
            c.blnDeleteARow(middle);
        }
        qv::ui::DoEvents();
    });
}
BENCHMARK(BM_InsertAndDeleteMiddleLine)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

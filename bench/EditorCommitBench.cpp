// Committing one price cell as the operator does, on a bill of 10,000 lines against one of 10
// (see PairTimer.h; "ratio" is large/small): the editor is placed on the price with tax of the
// middle line, the price is typed and the editor is committed and parked. Nothing of it may
// walk every line, so the ratio stays near 1.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BillFixture.h"
#include "platform/ui/NumberEdit.h"
#include "shell/OnExit.h"

namespace {

using qv::bench::BillFixture;
using qv::bench::TimePair;

void CommitPriceCell(BillFixture& bill, const std::string& text) {
    qv::CAskPrice& c = *bill.c;
    auto& grid = c.Ui().Grid();
    const int row = bill.lines / 2 + 1;
    {
        const auto unbound = qv::shell::Restore(c.blnCtrlBinding, false);
        grid.SetCurrentCell(row, qv::gridcol::kPriceTax);
    }
    c.grdCol_EnterCell();
    c.Ui().NumberEditor().SetText(text);
    c.SaveInput2Form(true);
    c.InputCtrInvisible();
}

void BM_CommitOnePriceCell(benchmark::State& state) {
    TimePair(state, 10000, 10, "us", 1e6,
             [](BillFixture& bill, bool flip) { CommitPriceCell(bill, flip ? "117" : "234.56"); });
}
BENCHMARK(BM_CommitOnePriceCell)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

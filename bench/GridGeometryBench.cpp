// The grid's row geometry on 10 and on 10,000 rows: each iteration runs the same step on both
// grids (see PairTimer.h) and reports large/small as "ratio", which stays near 1 when the
// step costs the same however many rows there are. Steps: the position of the last row,
// whether the last row and the current one are shown, PageDown, Ctrl+End (each with the way
// back, so that every iteration starts alike) and showing the last cell from the top.
// Also: a column's total after one of its cells changed (the grid keeps the sum by the
// difference). Argument 0: every row has the default height (positions are arithmetic); 1: the
// caption row is taller (a tree of one node); 2: every seventh line is hidden and every fiftieth
// taller, so the tree spans the grid and each question costs O(log n).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/PairTimer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"

namespace {

using qv::ui::FlexGrid;
namespace keys = qv::ui::keys;

constexpr int kRepeat = 1000;  // steps per timed run: each step takes well under a microsecond

// A bill-like grid: one caption row, a hidden id column and 30 columns; about five lines are
// shown, so that PageDown and Ctrl+End scroll on 10 lines as on 10,000.
std::unique_ptr<FlexGrid> MakeGrid(int lines, int heights) {
    auto g = std::make_unique<FlexGrid>();
    g->SetAppearance(0);
    g->Move(0, 0, 12000, 1800);
    g->SetCols(31);
    g->SetColWidth(-1, 900);
    g->SetColWidth(0, 0);
    g->SetRows(lines + 1);
    if (heights >= 1) g->SetRowHeight(0, 360);
    if (heights >= 2) {
        for (int r = 7; r < lines; r += 7) g->SetRowHeight(r, 0);
        for (int r = 5; r < lines; r += 50) g->SetRowHeight(r, 480);
    }
    g->SetCurrentCell(1, 1);
    return g;
}

struct Grids {
    std::unique_ptr<FlexGrid> small, large;
    explicit Grids(const benchmark::State& state)
        : small(MakeGrid(10, static_cast<int>(state.range(0)))),
          large(MakeGrid(10000, static_cast<int>(state.range(0)))) {}
};

template <class Step>
void Compare(benchmark::State& state, Step step) {
    Grids grids(state);
    qv::bench::PairTimer timer;
    const auto run = [&](FlexGrid& g) {
        for (int k = 0; k < kRepeat; ++k) step(g);
    };
    for (auto _ : state) timer.Time([&] { run(*grids.large); }, [&] { run(*grids.small); });
    timer.Report(state, "lines10000_ns", "lines10_ns", 1e9 / kRepeat);
}

void BM_GridRowPosOfLastRow(benchmark::State& state) {
    Compare(state, [](FlexGrid& g) { benchmark::DoNotOptimize(g.RowPos(g.Rows() - 1)); });
}

void BM_GridRowIsVisible(benchmark::State& state) {
    Compare(state, [](FlexGrid& g) {
        benchmark::DoNotOptimize(g.RowIsVisible(g.Rows() - 1));
        benchmark::DoNotOptimize(g.RowIsVisible(g.Row()));
    });
}

void BM_GridPageDown(benchmark::State& state) {
    Compare(state, [](FlexGrid& g) {
        g.DefaultKeyDown(keys::kPageDown, 0);
        g.DefaultKeyDown(keys::kPageUp, 0);
    });
}

void BM_GridCtrlEnd(benchmark::State& state) {
    Compare(state, [](FlexGrid& g) {
        g.DefaultKeyDown(keys::kEnd, qv::ui::kCtrlMask);
        g.DefaultKeyDown(keys::kHome, qv::ui::kCtrlMask);
    });
}

void BM_GridShowLastCell(benchmark::State& state) {
    Compare(state, [](FlexGrid& g) {
        g.SetTopRow(1);
        g.ShowCell(g.Rows() - 1, 1);
    });
}

// One cell of a number column changed, then the column's total asked for.
double Number(const std::string& text, qv::ui::Color) {
    return std::atof(text.c_str());
}
void BM_GridColumnTotalAfterOneChange(benchmark::State& state) {
    Compare(state, [](FlexGrid& g) {
        const int row = g.Rows() / 2;
        g.SetTextMatrix(row, 3, g.TextMatrix(row, 3) == "2.5" ? "4" : "2.5");
        benchmark::DoNotOptimize(g.ColSum(3, Number));
    });
}

BENCHMARK(BM_GridRowPosOfLastRow)->DenseRange(0, 2);
BENCHMARK(BM_GridRowIsVisible)->DenseRange(0, 2);
BENCHMARK(BM_GridPageDown)->DenseRange(0, 2);
BENCHMARK(BM_GridCtrlEnd)->DenseRange(0, 2);
BENCHMARK(BM_GridShowLastCell)->DenseRange(0, 2);
BENCHMARK(BM_GridColumnTotalAfterOneChange)->Arg(0);

}  // namespace

// The list grid at two sizes, each iteration timing the large list and the small one and
// reporting large/small as "ratio":
// - sorting by a column (15,000 rows against 1,500; the two number columns take turns, so
//   every sort starts from an order unrelated to its key);
// - one key of the incremental search typed into the grid (15,000 rows against 150; the key
//   comes more than half a second after the previous one, so each starts a new search).
// The rows come from the demo account set's database; the window is shown, so that the paints
// a key causes are part of the cost. Times are the thread's processor time, so that other work
// on a shared machine does not tilt the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/PairTimer.h"
#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageQueue.h"
#include "schema/AccountSet.h"
#include "sourcing/Grid.h"
#include "window/InterFace.h"

namespace {

using qv::bench::PairTimer;
using SearchTime = std::chrono::steady_clock::time_point;

// n rows: a key, a three-letter word and two number columns, each a scrambled order of the
// rows.
std::string RowsSql(int n) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(n) +
           ") SELECT i AS k, char(97 + (i * 7919) % 26) || char(97 + (i * 104729) % 26) || "
           "char(97 + (i * 15485863) % 26) AS word, (i * 7919) % 100003 AS a, "
           "(i * 104729) % 99991 AS b FROM n";
}

// The demo account set with the reference host, the component's context, and a window with a
// list grid of n rows sorted by the word.
struct ListFixture {
    std::unique_ptr<qv::db::Connection> conn = qv::db::Open(":memory:");
    std::unique_ptr<qv::host::ReferenceHost> host;
    qv::InterFace component;
    qv::ui::Form form{"frmBench"};
    qv::ui::FlexGrid* grid = nullptr;
    std::unique_ptr<qv::Grid> list;
    SearchTime now{};  // the clock incremental search reads

    explicit ListFixture(int n) {
        qv::schema::CreateAccountSet(*conn, true);
        host = qv::host::ReferenceHost::Open(*conn, 1, "2026-12-10");
        qv::host::AttachComponent(*host, component);
        grid = &form.Add<qv::ui::FlexGrid>("grdList");
        form.Add<qv::ui::Label>("hlb", 0);
        form.Move(0, 0, 12000, 8000);
        grid->Move(100, 100, 11000, 6000);
        grid->SetSelectionMode(qv::ui::flex::kSelectionByRow);
        form.Show();
        list = std::make_unique<qv::Grid>(component.Context());
        list->SetClock([this] { return now; });
        list->SetShowTotal(true);
        list->SetGrid(grid);
        list->SetForm(&form);
        list->Setrdo(std::make_shared<qv::db::ResultSet>(conn->Query(RowsSql(n))));
        list->rdoLoadData(false);
        list->SetupStyle();
        for (int c = 1; c <= 3; ++c) list->SetColSort(c, true);
        list->SetColType(2, 1);
        list->SetColType(3, 1);
        list->Sort(1, 1);
        qv::ui::DoEvents();
        if (grid->Rows() != n + 1) throw std::runtime_error("the rows did not load");
    }
    ~ListFixture() {
        list.reset();
        qv::ui::MessageQueue::Discard();
    }
};

void BM_SortListGrid(benchmark::State& state) {
    ListFixture large(15000);
    ListFixture small(1500);
    PairTimer timer;
    long column = 2;
    for (auto _ : state) {
        timer.Time([&] { large.list->Sort(column, 1); }, [&] { small.list->Sort(column, 1); });
        column = column == 2 ? 3 : 2;
    }
    timer.Report(state, "ms", 1e3);
}
BENCHMARK(BM_SortListGrid)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SearchKeyListGrid(benchmark::State& state) {
    ListFixture large(15000);
    ListFixture small(150);
    PairTimer timer;
    int letter = 0;
    for (auto _ : state) {
        const int key = qv::ui::keys::kA + letter;
        large.now += std::chrono::seconds(1);
        small.now += std::chrono::seconds(1);
        timer.Time([&] { qv::ui::PressKey(*large.grid, key); },
                   [&] { qv::ui::PressKey(*small.grid, key); });
        letter = (letter + 7) % 26;
    }
    timer.Report(state, "us", 1e6);
}
BENCHMARK(BM_SearchKeyListGrid)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

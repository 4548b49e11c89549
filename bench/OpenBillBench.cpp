// Opening a stored bill in the window beside the bare read of its lines: a bill of 10, 1,000
// and 10,000 lines in an account set on a temporary file. Each iteration reads the lines with
// the engine alone (its statement prepared once, as the layer's cache does) and shows the bill
// as the host does (ShowOldBill); the ratio is open/bare (see PairTimer.h). A second benchmark
// sets opening 10,000 lines beside opening 1,000, and a third reports the peak memory of
// opening 10,000 lines.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/HeapPeak.h"
#include "bench/PairTimer.h"
#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "platform/db/SqliteConnection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"
#include "schema/AccountSet.h"
#include "store/StoredBillQueries.h"
#include "window/FrmAskPrice.h"
#include "window/InterFace.h"

namespace {

using qv::db::Value;

// An account set with the demo records and one more bill of n lines, made by the
// administrator in an open period, over every unit of the demo items; every tenth line
// comes from a purchase plan and every tenth from a requisition.
struct Fixture {
    std::filesystem::path file;
    std::unique_ptr<qv::db::SqliteConnection> conn;
    std::unique_ptr<qv::host::ReferenceHost> host;
    std::unique_ptr<qv::InterFace> component;
    std::int64_t billId = 100;

    sqlite3_stmt* rawLines = nullptr;  // the bare read's statement, prepared once

    explicit Fixture(int n, bool voided = false) {
        file = std::filesystem::temp_directory_path() /
               ("qv_bench_open_bill_" + std::to_string(n) + (voided ? "v" : "") + ".sqlite");
        Remove();
        conn = std::make_unique<qv::db::SqliteConnection>(file.string());
        qv::schema::CreateAccountSet(*conn, true);

        struct Unit {
            std::int64_t unit, item;
        };
        std::vector<Unit> units;
        for (auto rs = conn->Query("SELECT lngUnitID, lngItemID FROM ItemUnit ORDER BY lngUnitID");
             !rs.Eof(); rs.MoveNext())
            units.push_back({rs.GetLong(0), rs.GetLong(1)});

        conn->Begin();
        conn->Execute(
            "INSERT INTO AskPrice (lngAskPriceID, lngCustomerID, intYear, bytPeriod, strReceiptNo, "
            "lngReceiptNo, lngTemplateID, lngCurrencyID, dblRate, strDate, lngOperatorID, "
            "lngOrganizationID, strNote) VALUES ($1, 1, 2026, 12, 'XJ', 100, 1, 1, 1, "
            "'2026-12-09', 1, 2, '批量询价')",
            {Value{billId}});
        for (int i = 0; i < n; ++i) {
            const Unit& u = units[static_cast<std::size_t>(i) % units.size()];
            conn->Execute(
                "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, "
                "lngItemID, lngUnitID, dblQuantityLow, dblQuantityHigh, dblPriceTax, dblPrice, "
                "dblDiscountRate, lngTaxID, strPromiseDate, lngPositionID, lngJobID, "
                "lngCustomID2, dblReserve1, lngPurchasePlanDetailID, lngAskPurchaseDetailID) "
                "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, 100, 2, '2027-01-31', 4, $10, $11, "
                "$12, $13, $14)",
                {Value{std::int64_t{1'000'000} + i}, Value{billId}, Value{std::int64_t{i + 1}},
                 Value{u.item}, Value{u.unit}, Value{12.0 * (i % 7 + 1)},
                 Value{120.0 * (i % 7 + 1)}, Value{1.13 * (i % 50 + 1)}, Value{1.0 * (i % 50 + 1)},
                 Value{std::int64_t{i % 3 == 0 ? 1 : 0}}, Value{std::int64_t{i % 4 == 0 ? 1 : 0}},
                 Value{i % 5 == 0 ? 0.25 : 0.0},
                 Value{std::int64_t{i % 10 == 0 ? i / 10 % 5 + 1 : 0}},
                 Value{std::int64_t{i % 10 == 5 ? i / 10 % 7 + 1 : 0}}});
        }
        if (voided)
            conn->Execute("UPDATE AskPrice SET blnIsVoid = 1 WHERE lngAskPriceID = $1",
                          {Value{billId}});
        conn->Commit();

        host = qv::host::ReferenceHost::Open(*conn, 1, "2026-12-10");
        component = std::make_unique<qv::InterFace>();
        qv::host::AttachComponent(*host, *component);
    }
    ~Fixture() {
        sqlite3_finalize(rawLines);
        component.reset();
        host.reset();
        conn.reset();
        Remove();
    }
    void Remove() {
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + s);
    }
};

// Every column of every line, straight from the engine.
double ReadRaw(Fixture& f) {
    sqlite3* db = f.conn->Handle();
    if (!f.rawLines &&
        sqlite3_prepare_v3(db, qv::store::kStoredLinesSql, -1, SQLITE_PREPARE_PERSISTENT,
                           &f.rawLines, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_stmt* st = f.rawLines;
    sqlite3_bind_int64(st, sqlite3_bind_parameter_index(st, "$1"), f.billId);
    double sum = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER:
                    sum += static_cast<double>(sqlite3_column_int64(st, c) % 7);
                    break;
                case SQLITE_FLOAT:
                    sum += sqlite3_column_double(st, c);
                    break;
                case SQLITE_TEXT: {
                    const std::string text(
                        reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                        static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                    sum += static_cast<double>(text.size());
                    break;
                }
                default:
                    break;
            }
        }
    }
    sqlite3_reset(st);
    return sum;
}

// The window has shown the bill once, as in use.
void OpenOnce(Fixture& f) {
    f.component->ShowOldBill(f.billId);
    if (!f.component->GetfrmAskPrice().Loaded() ||
        f.component->GetfrmAskPrice().getID() != f.billId)
        throw std::runtime_error("the bill did not open");
}

void BM_OpenStoredBill(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    OpenOnce(f);
    qv::bench::PairTimer timer;
    for (auto _ : state)
        timer.Time([&] { f.component->ShowOldBill(f.billId); },
                   [&] { benchmark::DoNotOptimize(ReadRaw(f)); });
    if (!qv::ui::MessageBoxService::Instance().Records().empty())
        state.SkipWithError("a message box was shown");
    timer.Report(state, "open_ms", "raw_ms", 1e3);
}
BENCHMARK(BM_OpenStoredBill)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Opening 10,000 lines beside opening 1,000: ten times the lines should cost about ten times.
void BM_OpenStoredBillGrowth(benchmark::State& state) {
    Fixture small(1000);
    Fixture large(10000);
    OpenOnce(small);
    OpenOnce(large);
    qv::bench::PairTimer timer;
    for (auto _ : state)
        timer.Time([&] { large.component->ShowOldBill(large.billId); },
                   [&] { small.component->ShowOldBill(small.billId); });
    timer.Report(state, "lines10000_ms", "lines1000_ms", 1e3);
}
BENCHMARK(BM_OpenStoredBillGrowth)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Peak memory of opening a bill of n lines in a window that has shown none yet, beyond what
// the account set and the window held before: "peak_MB". The rows should be held once, in the
// grid, not a second time beside it.
void BM_OpenStoredBillPeakMemory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Fixture f(n);
        state.ResumeTiming();
        qv::bench::HeapPeak heap;
        f.component->ShowOldBill(f.billId);
        peak = heap.PeakBytes();
        state.PauseTiming();
        if (f.component->GetfrmAskPrice().getID() != f.billId)
            state.SkipWithError("the bill did not open");
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenStoredBillPeakMemory)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The bill window on 10 and on 10,000 lines, side by side, the cursor in the grid on the first
// line's highest quantity: each step runs on both (see PairTimer.h) and reports 10,000/10 as
// "ratio", which stays near 1 when the step costs the same however long the bill is.
struct WindowPair {
    Fixture small;
    Fixture large;
    explicit WindowPair(bool voided) : small(10, voided), large(10000, voided) {
        for (Fixture* f : {&small, &large}) {
            OpenOnce(*f);
            // A low window, so that 10 lines scroll as 10,000 do.
            qv::ui::Form& form = f->component->GetfrmAskPrice().Form();
            form.Move(form.Left(), form.Top(), form.Width(), 4800);
            qv::CAskPrice& c = Controller(*f);
            c.bytRegion = qv::region::kGrid;
            c.lngOldRow = 1;
            c.lngOldCol = qv::gridcol::kQuantityHigh;
            Grid(*f).SetCurrentCell(1, qv::gridcol::kQuantityHigh);
            c.PlaceGridEditor(1, qv::gridcol::kQuantityHigh, false);
            if (Grid(*f).Height() >= 10 * Grid(*f).RowHeight(1))
                throw std::runtime_error("10 lines fit the grid: nothing would scroll");
        }
    }
    static qv::CAskPrice& Controller(Fixture& f) {
        return *f.component->GetfrmAskPrice().clsAskPrice();
    }
    static qv::ui::FlexGrid& Grid(Fixture& f) { return Controller(f).Ui().Grid(); }
};

constexpr int kWindowRepeat = 20;  // steps per timed run

template <class Step>
void CompareWindows(benchmark::State& state, bool voided, Step step) {
    WindowPair w(voided);
    qv::bench::PairTimer timer;
    const auto run = [&](Fixture& f) {
        for (int k = 0; k < kWindowRepeat; ++k) step(f);
    };
    for (auto _ : state) timer.Time([&] { run(w.large); }, [&] { run(w.small); });
    if (!qv::ui::MessageBoxService::Instance().Records().empty())
        state.SkipWithError("a message box was shown");
    timer.Report(state, "lines10000_us", "lines10_us", 1e6 / kWindowRepeat);
}

// The current cell goes to the last line and back to the first, the editor placed over it
// each time.
void BM_BillCellMoveWithEditor(benchmark::State& state) {
    CompareWindows(state, false, [](Fixture& f) {
        qv::CAskPrice& c = WindowPair::Controller(f);
        qv::ui::FlexGrid& g = WindowPair::Grid(f);
        for (int row : {g.Rows() - 1, 1}) {
            g.SetCurrentCell(row, qv::gridcol::kQuantityHigh);
            g.ShowCell(row, qv::gridcol::kQuantityHigh);
            c.lngOldRow = row;
            c.PlaceGridEditor(row, qv::gridcol::kQuantityHigh, false);
        }
    });
}
BENCHMARK(BM_BillCellMoveWithEditor);

// PageDown and PageUp in the bill's grid, as the operator presses them.
void BM_BillGridPageDown(benchmark::State& state) {
    CompareWindows(state, false, [](Fixture& f) {
        qv::ui::FlexGrid& g = WindowPair::Grid(f);
        qv::ui::PressKey(g, qv::ui::keys::kPageDown);
        qv::ui::PressKey(g, qv::ui::keys::kPageUp);
    });
}
BENCHMARK(BM_BillGridPageDown);

// Ctrl+End and Ctrl+Home in the bill's grid.
void BM_BillGridCtrlEnd(benchmark::State& state) {
    CompareWindows(state, false, [](Fixture& f) {
        qv::ui::FlexGrid& g = WindowPair::Grid(f);
        qv::ui::PressKey(g, qv::ui::keys::kEnd, qv::ui::kCtrlMask);
        qv::ui::PressKey(g, qv::ui::keys::kHome, qv::ui::kCtrlMask);
    });
}
BENCHMARK(BM_BillGridCtrlEnd);

// The whole window of a void bill painted: the grid's lines, the void stamp and the frames.
void BM_VoidBillPaint(benchmark::State& state) {
    CompareWindows(state, true, [](Fixture& f) { f.component->GetfrmAskPrice().Form().Refresh(); });
}
BENCHMARK(BM_VoidBillPaint);

}  // namespace

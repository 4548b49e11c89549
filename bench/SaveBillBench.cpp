// Saving and validating a bill of 1,000 and 10,000 lines beside the bare engine doing the same
// rows: inserting a new bill beside bare inserts of its header and lines; saving a stored bill
// in which one line changed beside updating that row and reading the bill; validating the
// lines (on screen and stored) beside bare set-based queries of the same rules. Each reports
// layer/bare as "ratio" (the median of paired iterations, bench/PairTimer.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/PairTimer.h"
#include "bench/PenBill.h"
#include "commands/BillControls.h"
#include "commands/FrmAskPrice.h"
#include "platform/db/SqliteConnection.h"
#include "platform/host/AttachComponent.h"
#include "platform/host/ReferenceHost.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "schema/AccountSet.h"
#include "shell/InterFace.h"
#include "store/StoredBillQueries.h"

namespace {

using qv::db::Value;

// The demo account set on a temporary file, the host signed in and the component on it.
struct Fixture {
    std::filesystem::path file;
    std::unique_ptr<qv::db::SqliteConnection> conn;
    std::unique_ptr<qv::host::ReferenceHost> host;
    std::unique_ptr<qv::InterFace> component;

    Fixture() {
        file = std::filesystem::temp_directory_path() / "qv_bench_save_bill.sqlite";
        Remove();
        conn = std::make_unique<qv::db::SqliteConnection>(file.string());
        qv::schema::CreateAccountSet(*conn, true);
        host = qv::host::ReferenceHost::Open(*conn, 1, "2026-12-10");
        component = std::make_unique<qv::InterFace>();
        qv::host::AttachComponent(*host, *component);
    }
    ~Fixture() {
        if (auto* c = Window().clsAskPrice()) c->blnIsChanged = false;
        component.reset();
        host.reset();
        conn.reset();
        Remove();
    }
    void Remove() {
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + s);
    }
    qv::FrmAskPrice& Window() { return component->GetfrmAskPrice(); }
    qv::CAskPrice& C() { return *Window().clsAskPrice(); }

    // A new bill of n lines of black pens, as the editors leave it.
    void FillNewBill(int n) { qv::bench::FillPenBill(*component, n); }
    // Such a bill saved and shown again as stored; its id.
    long StoredBill(int n) {
        FillNewBill(n);
        if (!Window().SaveBill()) throw std::runtime_error("the bill was not saved");
        const long id = C().lngNowID;
        component->ShowOldBill(id);
        return id;
    }
};

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// The bare engine: a statement prepared once, bound and run per row.
struct Bare {
    sqlite3* db;
    sqlite3_stmt* st = nullptr;
    Bare(sqlite3* handle, const char* sql) : db(handle) {
        Check(sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
    }
    ~Bare() { sqlite3_finalize(st); }
    void Run(std::initializer_list<double> values) {
        int i = 1;
        for (const double v : values) sqlite3_bind_double(st, i++, v);
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
        sqlite3_reset(st);
    }
    double Read(std::int64_t id) {
        sqlite3_bind_int64(st, 1, id);
        double sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) sum += sqlite3_column_double(st, c);
        sqlite3_reset(st);
        return sum;
    }
};
void Exec(sqlite3* db, const char* sql) {
    Check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK, sqlite3_errmsg(db));
}

// The same header and lines with the engine alone, in one transaction.
void BareInsert(sqlite3* db, int n, std::int64_t id) {
    Exec(db, "BEGIN IMMEDIATE");
    {
        Bare head(db,
                  "INSERT INTO AskPrice (lngAskPriceID, lngCustomerID, intYear, bytPeriod, "
                  "strReceiptNo, lngReceiptNo, lngTemplateID, lngCurrencyID, dblRate, strDate, "
                  "lngOperatorID, lngOrganizationID) VALUES (?1, 1, 2026, 12, 'ZZ', ?1, 1, 1, 1, "
                  "'2026-12-10', 1, 2)");
        head.Run({static_cast<double>(id)});
        Bare line(db,
                  "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, "
                  "lngItemID, lngUnitID, dblQuantityHigh, dblPriceTax, dblPrice, lngTaxID, "
                  "lngCustomID0) VALUES (?1, ?2, ?3, 1, 1, ?4, 1.13, 1, 2, 1)");
        for (int r = 1; r <= n; ++r)
            line.Run({static_cast<double>(id * 100000 + r), static_cast<double>(id),
                      static_cast<double>(r), static_cast<double>(r % 90 + 10)});
    }
    Exec(db, "COMMIT");
}

void BM_InsertNewBill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Fixture f;
    sqlite3* db = f.conn->Handle();
    qv::bench::PairTimer timer;
    std::int64_t bareId = 900000;
    for (auto _ : state) {
        state.PauseTiming();
        f.FillNewBill(n);
        state.ResumeTiming();
        bool saved = false;
        timer.Time([&] { saved = f.Window().SaveBill(); }, [&] { BareInsert(db, n, ++bareId); });
        Check(saved, "the bill was not saved");
    }
    if (!qv::ui::MessageBoxService::Instance().Records().empty())
        state.SkipWithError("a message box was shown");
    timer.Report(state, "save_ms", "bare_ms", 1000);
}
BENCHMARK(BM_InsertNewBill)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveOneChangedLine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Fixture f;
    const long id = f.StoredBill(n);
    sqlite3* db = f.conn->Handle();
    qv::bench::PairTimer timer;
    int round = 0;
    for (auto _ : state) {
        ++round;
        f.C().WriteGrd(std::to_string(100 + round), n / 2, qv::gridcol::kQuantityHigh, true);
        f.C().blnIsChanged = true;
        bool saved = false;
        timer.Time([&] { saved = f.Window().SaveBill(); },
                   [&] {
                       Exec(db, "BEGIN IMMEDIATE");
                       {
                           Bare update(db,
                                       "UPDATE AskPriceDetail SET dblQuantityHigh = ?1 WHERE "
                                       "lngAskPriceID = ?2 AND lngRowID = ?3");
                           update.Run({100.0 + round, static_cast<double>(id),
                                       static_cast<double>(n / 2)});
                       }
                       Exec(db, "COMMIT");
                       Bare read(db, qv::store::kStoredLinesSql);
                       benchmark::DoNotOptimize(read.Read(id));
                   });
        Check(saved, "the bill was not saved");
    }
    if (!qv::ui::MessageBoxService::Instance().Records().empty())
        state.SkipWithError("a message box was shown");
    timer.Report(state, "save_ms", "bare_ms", 1000);
}
BENCHMARK(BM_SaveOneChangedLine)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The stored-line rules as bare set-based queries: one statement per kind over the bill.
constexpr const char* kBareRules[] = {
    "SELECT COUNT(*) FROM AskPriceDetail D JOIN AskPrice H ON H.lngAskPriceID = D.lngAskPriceID "
    "WHERE D.lngAskPriceID = ?1 AND D.strPromiseDate <> ' ' AND D.strPromiseDate < H.strDate",
    "SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = ?1 AND (lngUnitID = 0 OR "
    "dblQuantityLow < 0 OR dblQuantityHigh < 0 OR dblPriceTax <= 0 OR dblDiscountRate < 0 OR "
    "dblDiscountRate > 100 OR dblQuantityLow > dblQuantityHigh)",
    "SELECT COUNT(*) FROM AskPriceDetail C JOIN Item I ON I.lngItemID = C.lngItemID LEFT JOIN "
    "Custom0 ON Custom0.lngCustomID = C.lngCustomID0 LEFT JOIN ItemAssignCustom0 A ON "
    "A.lngItemID = C.lngItemID AND A.lngCustomID = C.lngCustomID0 WHERE C.lngAskPriceID = ?1 AND "
    "(I.blnIsInActive = 1 OR COALESCE(Custom0.blnIsInActive, 0) = 1 OR "
    "COALESCE(Custom0.blnIsDetail, 1) = 0 OR (C.lngCustomID0 <> 0 AND I.blnIsAllCustom0 = 0 AND "
    "A.lngItemID IS NULL))",
    "SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = ?1 AND (lngItemID = 0 OR "
    "lngUnitID = 0 OR dblQuantityHigh = 0)"};

void BM_ValidateLines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Fixture f;
    const long id = f.StoredBill(n);
    sqlite3* db = f.conn->Handle();
    qv::bench::PairTimer timer;
    for (auto _ : state) {
        bool valid = false;
        timer.Time(
            [&] {
                std::string text;
                long row = 0, col = 0;
                bool a = false, b = false, c = false;
                valid = f.C().DataValid() && f.C().blnDataValid(id, text, row, col, a, b, c);
            },
            [&] {
                for (const char* sql : kBareRules) {
                    Bare q(db, sql);
                    benchmark::DoNotOptimize(q.Read(id));
                }
            });
        Check(valid, "the bill did not pass");
    }
    timer.Report(state, "check_ms", "bare_ms", 1000);
}
BENCHMARK(BM_ValidateLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

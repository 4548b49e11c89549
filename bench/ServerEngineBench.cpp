// The bill on the server engine beside the bare server doing the same rows: saving a new bill
// of 1,000 lines beside COPY of its header and lines; opening it beside reading its lines with
// one bare statement, prepared once like the layer's own. Times are wall-clock (the server works
// in processes of its own); each reports layer/bare as "ratio" (the median of paired
// iterations, bench/PairTimer.h).
//
// Needs QV_BENCH_PG_URL: the connection string of a server whose user may create databases;
// the benchmark works in a database of its own, dropped at the end.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/PairTimer.h"
#include "bench/PenBill.h"
#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "platform/db/PgConnection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MessageBox.h"
#include "schema/AccountSet.h"
#include "store/StoredBillQueries.h"
#include "window/BillControls.h"
#include "window/FrmAskPrice.h"
#include "window/InterFace.h"

namespace {

void Check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what);
}

// The server named by QV_BENCH_PG_URL with another database in its path.
std::string Server(const std::string& database) {
    const char* env = std::getenv("QV_BENCH_PG_URL");
    Check(env && *env, "QV_BENCH_PG_URL is not set");
    const std::string url = env;
    const std::size_t host = url.find("://") + 3;
    const std::size_t slash = url.find('/', host);
    const std::size_t query = url.find('?', host);
    const std::string rest = query == std::string::npos ? "" : url.substr(query);
    return url.substr(0, slash != std::string::npos ? slash : query) + "/" + database + rest;
}

// A database of its own on the server, made first and dropped once everything on it is closed.
struct ServerDatabase {
    std::string name = "qv_bench_" + std::to_string(::getpid());  // made here: a plain name
    std::unique_ptr<qv::db::PgConnection> admin =
        std::make_unique<qv::db::PgConnection>(Server("postgres"));
    ServerDatabase() {
        admin->ExecuteScript("DROP DATABASE IF EXISTS " + name);
        admin->ExecuteScript("CREATE DATABASE " + name);
    }
    ~ServerDatabase() { admin->ExecuteScript("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)"); }
};

// The demo account set in that database, the host signed in and the component on it.
struct Fixture : ServerDatabase, qv::bench::PenBillWindow<qv::db::PgConnection> {
    Fixture() : PenBillWindow(std::make_unique<qv::db::PgConnection>(Server(name))) {}
};

void Exec(PGconn* pg, const std::string& sql) {
    PGresult* r = PQexec(pg, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    Check(ok, PQerrorMessage(pg));
}

// The same header and lines with the bare server: one transaction, the lines by COPY.
void CopyBill(PGconn* pg, int n, std::int64_t id) {
    Exec(pg, "BEGIN");
    Exec(pg,
         "INSERT INTO AskPrice (lngAskPriceID, lngCustomerID, intYear, bytPeriod, strReceiptNo,"
         " lngReceiptNo, lngTemplateID, lngCurrencyID, dblRate, strDate, lngOperatorID,"
         " lngOrganizationID) VALUES (" +
             std::to_string(id) + ", 1, 2026, 12, 'ZZ', " + std::to_string(id) +
             ", 1, 1, 1, '2026-12-10', 1, 2)");
    PGresult* r = PQexec(pg,
                         "COPY AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID,"
                         " lngItemID, lngUnitID, dblQuantityHigh, dblPriceTax, dblPrice, lngTaxID,"
                         " lngCustomID0) FROM STDIN");
    Check(PQresultStatus(r) == PGRES_COPY_IN, PQerrorMessage(pg));
    PQclear(r);
    std::string rows;
    for (int line = 1; line <= n; ++line)
        rows += std::to_string(id * 100000 + line) + "\t" + std::to_string(id) + "\t" +
                std::to_string(line) + "\t1\t1\t" + std::to_string(line % 90 + 10) +
                "\t1.13\t1\t2\t1\n";
    Check(PQputCopyData(pg, rows.data(), static_cast<int>(rows.size())) == 1, "copy data");
    Check(PQputCopyEnd(pg, nullptr) == 1, "copy end");
    r = PQgetResult(pg);
    Check(PQresultStatus(r) == PGRES_COMMAND_OK, PQerrorMessage(pg));
    PQclear(r);
    while ((r = PQgetResult(pg))) PQclear(r);
    Exec(pg, "COMMIT");
}

void BM_ServerInsertNewBill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    try {
        Fixture f;
        qv::bench::PairTimer timer(qv::bench::Wall);
        std::int64_t copyId = 900000;
        for (auto _ : state) {
            state.PauseTiming();
            f.FillNewBill(n);
            state.ResumeTiming();
            bool saved = false;
            timer.Time([&] { saved = f.Window().SaveBill(); },
                       [&] { CopyBill(f.conn->Handle(), n, ++copyId); });
            Check(saved, "the bill was not saved");
        }
        if (!qv::ui::MessageBoxService::Instance().Records().empty())
            state.SkipWithError("a message box was shown");
        timer.Report(state, "save_ms", "copy_ms", 1000);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_ServerInsertNewBill)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(7);

// The bare read's statement, prepared once on the connection as the layer prepares its own.
constexpr const char* kBareLines = "qv_bare_lines";

void PrepareBare(PGconn* pg) {
    PGresult* r = PQprepare(pg, kBareLines, qv::store::kStoredLinesSql, 1, nullptr);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    Check(ok, PQerrorMessage(pg));
}

// Every column of every line with one bare statement, read as text.
double ReadBare(PGconn* pg, long id) {
    const std::string text = std::to_string(id);
    const char* values[] = {text.c_str()};
    PGresult* r = PQexecPrepared(pg, kBareLines, 1, values, nullptr, nullptr, 0);
    Check(PQresultStatus(r) == PGRES_TUPLES_OK, PQerrorMessage(pg));
    double sum = 0;
    for (int row = 0; row < PQntuples(r); ++row)
        for (int c = 0; c < PQnfields(r); ++c) sum += PQgetlength(r, row, c);
    PQclear(r);
    return sum;
}

// Times opening a stored bill of n lines beside the bare read of its lines; `open` is what the
// benchmark opens (the whole window, or the layer's forward read alone). "round_trips" counts
// the statements the opening waited for the server on.
template <class Open>
void TimeOpening(benchmark::State& state, const char* unit, Open open) {
    const int n = static_cast<int>(state.range(0));
    try {
        Fixture f;
        f.FillNewBill(n);
        Check(f.Window().SaveBill(), "the bill was not saved");
        const long id = f.C().lngNowID;
        open(f, id);
        PrepareBare(f.conn->Handle());
        ReadBare(f.conn->Handle(), id);
        qv::bench::PairTimer timer(qv::bench::Wall);
        std::uint64_t trips = 0;
        for (auto _ : state)
            timer.Time(
                [&] {
                    const std::uint64_t before = f.conn->RoundTrips();
                    open(f, id);
                    trips += f.conn->RoundTrips() - before;
                },
                [&] { benchmark::DoNotOptimize(ReadBare(f.conn->Handle(), id)); });
        if (!qv::ui::MessageBoxService::Instance().Records().empty())
            state.SkipWithError("a message box was shown");
        timer.Report(state, unit, "bare_ms", 1000);
        // The server's answers waited for per opening (the bare read waits for one).
        state.counters["round_trips"] =
            static_cast<double>(trips) / static_cast<double>(state.iterations());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_ServerOpenStoredBill(benchmark::State& state) {
    TimeOpening(state, "open_ms", [](Fixture& f, long id) { f.component->ShowOldBill(id); });
}
BENCHMARK(BM_ServerOpenStoredBill)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(7);

// The layer's share of opening: the same lines through the forward read, every cell read as
// text as the bare read measures it, without the window's work per line.
void BM_ServerReadStoredLines(benchmark::State& state) {
    TimeOpening(state, "read_ms", [](Fixture& f, long id) {
        std::size_t bytes = 0;
        f.conn->QueryEach(qv::store::kStoredLinesSql, {qv::db::Id(id)},
                          [&](const qv::db::Row& row) {
                              for (std::size_t c = 0; c < row.ColumnCount(); ++c)
                                  bytes += row.GetText(c).size();
                          });
        benchmark::DoNotOptimize(bytes);
    });
}
BENCHMARK(BM_ServerReadStoredLines)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

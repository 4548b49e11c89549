// The database layer beside the bare engine on the same file: inserting and reading
// 10,000 quotation lines. Each iteration runs both and reports layer/raw as "ratio".
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/SqliteConnection.h"
#include "schema/AccountSet.h"

namespace {

using Clock = std::chrono::steady_clock;
using qv::db::Value;

constexpr const char* kInsert =
    "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, lngItemID, "
    "lngUnitID, dblQuantityLow, dblQuantityHigh, dblPriceTax, dblPrice, dblDiscountRate, lngTaxID, "
    "strPromiseDate, strReserve1) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)";
constexpr const char* kSelect =
    "SELECT lngAskPriceDetailID, lngItemID, dblQuantityLow, dblPriceTax, dblPrice, strPromiseDate "
    "FROM AskPriceDetail WHERE lngAskPriceID = $1 ORDER BY lngRowID";

struct Fixture {
    std::filesystem::path file;
    std::unique_ptr<qv::db::SqliteConnection> conn;
    std::int64_t billId = 0, itemId = 0, unitId = 0, taxId = 0;

    Fixture() {
        file = std::filesystem::temp_directory_path() / "qv_bench_db.sqlite";
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + s);
        conn = std::make_unique<qv::db::SqliteConnection>(file.string());
        qv::schema::CreateAccountSet(*conn, true);
        billId = conn->QueryLong("SELECT MIN(lngAskPriceID) FROM AskPrice");
        itemId = conn->QueryLong("SELECT MIN(lngItemID) FROM Item");
        unitId = conn->QueryLong("SELECT MIN(lngUnitID) FROM ItemUnit");
        taxId = conn->QueryLong("SELECT MIN(lngTaxID) FROM Tax");
    }
    ~Fixture() {
        conn.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + s);
    }
};

constexpr std::int64_t kFirstId = 10'000'000;

void InsertLayer(Fixture& f, int n) {
    for (int i = 0; i < n; ++i)
        f.conn->Execute(kInsert,
                        {Value{kFirstId + i}, Value{f.billId}, Value{std::int64_t{i + 1}},
                         Value{f.itemId}, Value{f.unitId}, Value{10.0 + i}, Value{100.0 + i},
                         Value{11.3}, Value{10.0}, Value{0.95}, Value{f.taxId},
                         Value{std::string("2026-12-31")}, Value{std::string(" ")}});
}

void InsertRaw(Fixture& f, int n) {
    sqlite3* db = f.conn->Handle();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kInsert, -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    const int slot[] = {
        sqlite3_bind_parameter_index(st, "$1"),  sqlite3_bind_parameter_index(st, "$2"),
        sqlite3_bind_parameter_index(st, "$3"),  sqlite3_bind_parameter_index(st, "$4"),
        sqlite3_bind_parameter_index(st, "$5"),  sqlite3_bind_parameter_index(st, "$6"),
        sqlite3_bind_parameter_index(st, "$7"),  sqlite3_bind_parameter_index(st, "$8"),
        sqlite3_bind_parameter_index(st, "$9"),  sqlite3_bind_parameter_index(st, "$10"),
        sqlite3_bind_parameter_index(st, "$11"), sqlite3_bind_parameter_index(st, "$12"),
        sqlite3_bind_parameter_index(st, "$13")};
    for (int i = 0; i < n; ++i) {
        sqlite3_bind_int64(st, slot[0], kFirstId + i);
        sqlite3_bind_int64(st, slot[1], f.billId);
        sqlite3_bind_int64(st, slot[2], i + 1);
        sqlite3_bind_int64(st, slot[3], f.itemId);
        sqlite3_bind_int64(st, slot[4], f.unitId);
        sqlite3_bind_double(st, slot[5], 10.0 + i);
        sqlite3_bind_double(st, slot[6], 100.0 + i);
        sqlite3_bind_double(st, slot[7], 11.3);
        sqlite3_bind_double(st, slot[8], 10.0);
        sqlite3_bind_double(st, slot[9], 0.95);
        sqlite3_bind_int64(st, slot[10], f.taxId);
        sqlite3_bind_text(st, slot[11], "2026-12-31", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, slot[12], " ", -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

double ReadLayer(Fixture& f, std::int64_t billId) {
    qv::db::ResultSet rs = f.conn->Query(kSelect, {Value{billId}});
    double sum = 0;
    for (; !rs.Eof(); rs.MoveNext())
        sum += static_cast<double>(rs.GetLong("lngAskPriceDetailID") % 2) +
               static_cast<double>(rs.GetLong("lngItemID")) + rs.GetDouble("dblQuantityLow") +
               rs.GetDouble("dblPriceTax") + rs.GetDouble("dblPrice") +
               static_cast<double>(rs.GetText("strPromiseDate").size());
    return sum;
}

double ReadRaw(Fixture& f, std::int64_t billId) {
    sqlite3* db = f.conn->Handle();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kSelect, -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    sqlite3_bind_int64(st, sqlite3_bind_parameter_index(st, "$1"), billId);
    double sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string date(reinterpret_cast<const char*>(sqlite3_column_text(st, 5)),
                               sqlite3_column_bytes(st, 5));
        sum += static_cast<double>(sqlite3_column_int64(st, 0) % 2) +
               static_cast<double>(sqlite3_column_int64(st, 1)) + sqlite3_column_double(st, 2) +
               sqlite3_column_double(st, 3) + sqlite3_column_double(st, 4) +
               static_cast<double>(date.size());
    }
    sqlite3_finalize(st);
    return sum;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Inserting lines in one transaction (rolled back, so every iteration starts alike).
void BM_InsertDetailLines(benchmark::State& state) {
    Fixture f;
    const int n = static_cast<int>(state.range(0));
    double layer = 0, raw = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        f.conn->Begin();
        InsertRaw(f, n);
        f.conn->Rollback();
        auto t1 = Clock::now();
        f.conn->Begin();
        InsertLayer(f, n);
        f.conn->Rollback();
        auto t2 = Clock::now();
        raw += Seconds(t1 - t0);
        layer += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t1));
    }
    state.counters["raw_ms"] = 1000 * raw / static_cast<double>(state.iterations());
    state.counters["layer_ms"] = 1000 * layer / static_cast<double>(state.iterations());
    state.counters["ratio"] = layer / raw;
}
BENCHMARK(BM_InsertDetailLines)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Reading the lines of one bill, every column by name through the layer.
void BM_ReadDetailLines(benchmark::State& state) {
    Fixture f;
    const int n = static_cast<int>(state.range(0));
    f.conn->Begin();
    InsertLayer(f, n);
    f.conn->Commit();
    double layer = 0, raw = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(ReadRaw(f, f.billId));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(ReadLayer(f, f.billId));
        auto t2 = Clock::now();
        raw += Seconds(t1 - t0);
        layer += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t1));
    }
    state.counters["raw_ms"] = 1000 * raw / static_cast<double>(state.iterations());
    state.counters["layer_ms"] = 1000 * layer / static_cast<double>(state.iterations());
    state.counters["ratio"] = layer / raw;
}
BENCHMARK(BM_ReadDetailLines)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

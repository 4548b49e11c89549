// The database layer beside the bare engine on the same file: inserting and reading
// 10,000 quotation lines. The bare side prepares each statement once, as the layer's cache
// does; every iteration runs both (see PairTimer.h) and reports layer/raw as "ratio".
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/PairTimer.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteConnection.h"
#include "schema/AccountSet.h"

namespace {

using qv::db::Value;

// Thirteen numbered parameters $1..$13. The layer and the bare engine run this same text, and
// InsertRaw looks the slots up by these names.
constexpr const char* kInsert =
    "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, lngItemID, "
    "lngUnitID, dblQuantityLow, dblQuantityHigh, dblPriceTax, dblPrice, dblDiscountRate, lngTaxID, "
    "strPromiseDate, strReserve1) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)";
// Selects six columns of one bill's lines ordered by row, so both reads add the same values in the
// same order.
constexpr const char* kSelect =
    "SELECT lngAskPriceDetailID, lngItemID, dblQuantityLow, dblPriceTax, dblPrice, strPromiseDate "
    "FROM AskPriceDetail WHERE lngAskPriceID = $1 ORDER BY lngRowID";

// A statement of the bare engine, prepared once.
class RawStatement {
  public:
    // SQLITE_PREPARE_PERSISTENT tells the engine that the statement will be reused many times. A
    // failed prepare throws the connection's error message.
    RawStatement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    // Must run while the connection is still open, which is why Fixture releases its statements
    // first.
    ~RawStatement() { sqlite3_finalize(st_); }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
    sqlite3_stmt* get() const { return st_; }
    // Returns the position of a named parameter, or 0 when the statement has no parameter of that
    // name.
    int Slot(const char* name) const { return sqlite3_bind_parameter_index(st_, name); }
    const char* Error() const { return sqlite3_errmsg(db_); }

  private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// A file-backed account set in the temporary directory, created afresh for each benchmark. It
// holds the ids of existing records for the inserted lines to point at, and the two bare
// statements.
struct Fixture {
    std::filesystem::path file;
    std::unique_ptr<qv::db::SqliteConnection> conn;
    std::int64_t billId = 0, itemId = 0, unitId = 0, taxId = 0;
    std::unique_ptr<RawStatement> rawInsert, rawSelect;

    Fixture() {
        file = std::filesystem::temp_directory_path() / "qv_bench_db.sqlite";
        // Removes the database and its -wal and -shm files left from an earlier run; a missing
        // file is not an error.
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + s);
        conn = std::make_unique<qv::db::SqliteConnection>(file.string());
        qv::schema::CreateAccountSet(*conn, true);
        // The smallest existing bill, item, unit and tax ids become the references of every
        // inserted line.
        billId = conn->QueryLong("SELECT MIN(lngAskPriceID) FROM AskPrice");
        itemId = conn->QueryLong("SELECT MIN(lngItemID) FROM Item");
        unitId = conn->QueryLong("SELECT MIN(lngUnitID) FROM ItemUnit");
        taxId = conn->QueryLong("SELECT MIN(lngTaxID) FROM Tax");
        rawInsert = std::make_unique<RawStatement>(conn->Handle(), kInsert);
        rawSelect = std::make_unique<RawStatement>(conn->Handle(), kSelect);
    }
    // Finalizes both statements before the connection closes, then deletes the files.
    ~Fixture() {
        rawInsert.reset();
        rawSelect.reset();
        conn.reset();
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + s);
    }
};

constexpr std::int64_t kFirstId = 10'000'000;

// Inserts n lines through the layer, one Execute per line with a freshly built value list. Row ids
// run from 1 to n, and the quantities grow with i.
void InsertLayer(Fixture& f, int n) {
    for (int i = 0; i < n; ++i)
        f.conn->Execute(kInsert,
                        {Value{kFirstId + i}, Value{f.billId}, Value{std::int64_t{i + 1}},
                         Value{f.itemId}, Value{f.unitId}, Value{10.0 + i}, Value{100.0 + i},
                         Value{11.3}, Value{10.0}, Value{0.95}, Value{f.taxId},
                         Value{std::string("2026-12-31")}, Value{std::string(" ")}});
}

void InsertRaw(Fixture& f, int n) {
    sqlite3_stmt* st = f.rawInsert->get();
    int slot[13];
    // Slot k holds the position of "$k+1", looked up once per call outside the timed loop of
    // lines.
    for (int k = 0; k < 13; ++k) slot[k] = f.rawInsert->Slot(("$" + std::to_string(k + 1)).c_str());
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
        // SQLITE_TRANSIENT makes the engine copy the text before the call returns.
        sqlite3_bind_text(st, slot[11], "2026-12-31", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, slot[12], " ", -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(f.rawInsert->Error());
        // The statement must be reset before it can be stepped again; the bindings stay and are
        // overwritten on the next line.
        sqlite3_reset(st);
    }
    // Clears the bindings after the last line, leaving the statement unbound for the next call.
    sqlite3_clear_bindings(st);
}

// Adds a value from each of the six columns of every row, so every column is read; the text counts
// by its length.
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

// The same sum three ways: the bare engine, the layer's result set read by names, and the
// layer's forward read by positions found once.
double ReadRaw(Fixture& f, std::int64_t billId) {
    sqlite3_stmt* st = f.rawSelect->get();
    sqlite3_bind_int64(st, f.rawSelect->Slot("$1"), billId);
    double sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Builds a std::string of the column's byte length, so the bare side also produces the
        // date text it measures.
        const std::string date(reinterpret_cast<const char*>(sqlite3_column_text(st, 5)),
                               sqlite3_column_bytes(st, 5));
        sum += static_cast<double>(sqlite3_column_int64(st, 0) % 2) +
               static_cast<double>(sqlite3_column_int64(st, 1)) + sqlite3_column_double(st, 2) +
               sqlite3_column_double(st, 3) + sqlite3_column_double(st, 4) +
               static_cast<double>(date.size());
    }
    // Resets the statement and clears its binding, so the next call starts from the first row.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return sum;
}

// Looks up each column's position once, then reads every row by position in a single forward pass.
double ReadForward(Fixture& f, std::int64_t billId) {
    qv::db::Cursor rows = f.conn->OpenCursor(kSelect, {Value{billId}});
    const std::size_t id = rows->ColumnIndex("lngAskPriceDetailID"),
                      item = rows->ColumnIndex("lngItemID"),
                      low = rows->ColumnIndex("dblQuantityLow"),
                      priceTax = rows->ColumnIndex("dblPriceTax"),
                      price = rows->ColumnIndex("dblPrice"),
                      date = rows->ColumnIndex("strPromiseDate");
    double sum = 0;
    while (rows.Next())
        sum += static_cast<double>(rows->GetLong(id) % 2) +
               static_cast<double>(rows->GetLong(item)) + rows->GetDouble(low) +
               rows->GetDouble(priceTax) + rows->GetDouble(price) +
               static_cast<double>(rows->GetText(date).size());
    return sum;
}

// Inserting lines in one transaction (rolled back, so every iteration starts alike).
void BM_InsertDetailLines(benchmark::State& state) {
    // A fresh fixture per benchmark, so each one starts from the demo data alone.
    Fixture f;
    const int n = static_cast<int>(state.range(0));
    qv::bench::PairTimer timer;
    for (auto _ : state)
        timer.Time(
            [&] {
                // Each side runs in its own transaction and rolls back. Without the rollback, the
                // next run would insert the same ids kFirstId.. again and fail on the duplicate
                // keys.
                f.conn->Begin();
                InsertLayer(f, n);
                f.conn->Rollback();
            },
            [&] {
                f.conn->Begin();
                InsertRaw(f, n);
                f.conn->Rollback();
            });
    // Scale 1e3 reports both sides in milliseconds.
    timer.Report(state, "layer_ms", "raw_ms", 1e3);
}
BENCHMARK(BM_InsertDetailLines)->Arg(10000)->Unit(benchmark::kMillisecond);

// Reading the lines of one bill: every column by name through a result set, and by position
// through a forward read, each beside the bare engine.
template <double (*Read)(Fixture&, std::int64_t)>
void ReadBeside(benchmark::State& state) {
    // The n lines are inserted and committed once, before timing; only the reads are timed.
    Fixture f;
    const int n = static_cast<int>(state.range(0));
    f.conn->Begin();
    InsertLayer(f, n);
    f.conn->Commit();
    // The sums are compared exactly, which holds because both reads add the same values in the
    // same row order.
    if (ReadRaw(f, f.billId) != Read(f, f.billId)) state.SkipWithError("the reads differ");
    qv::bench::PairTimer timer;
    for (auto _ : state)
        timer.Time([&] { benchmark::DoNotOptimize(Read(f, f.billId)); },
                   [&] { benchmark::DoNotOptimize(ReadRaw(f, f.billId)); });
    timer.Report(state, "layer_ms", "raw_ms", 1e3);
}

// Reads by column name through the layer's result set.
void BM_ReadDetailLines(benchmark::State& state) {
    ReadBeside<ReadLayer>(state);
}
BENCHMARK(BM_ReadDetailLines)->Arg(10000)->Unit(benchmark::kMillisecond);

// Reads by positions found once through the layer's forward cursor.
void BM_ReadDetailLinesForward(benchmark::State& state) {
    ReadBeside<ReadForward>(state);
}
BENCHMARK(BM_ReadDetailLinesForward)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

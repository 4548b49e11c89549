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
#include <variant>
#include <vector>

#include "bench/PairTimer.h"
#include "bench/PenBill.h"
#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "platform/db/SqliteConnection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "schema/AccountSet.h"
#include "store/StoredBillQueries.h"
#include "window/BillControls.h"
#include "window/FrmAskPrice.h"
#include "window/InterFace.h"

namespace {

using qv::db::Value;

// A temporary account set file, removed before it is made and after it is closed.
struct TemporaryFile {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / "qv_bench_save_bill.sqlite";
    TemporaryFile() { Remove(); }
    ~TemporaryFile() { Remove(); }
    void Remove() const {
        for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + s);
    }
};

// The demo account set on that file, the host signed in and the component on it.
struct Fixture : TemporaryFile, qv::bench::PenBillWindow<qv::db::SqliteConnection> {
    Fixture()
        : PenBillWindow(std::make_unique<qv::db::SqliteConnection>(TemporaryFile::file.string())) {}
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

// Rows of a table as the engine stored them: every column, with its stored type.
struct StoredRows {
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    std::vector<std::string> columns;
    std::vector<std::vector<Cell>> rows;

    StoredRows(sqlite3* db, const char* sql, std::int64_t id) {
        Bare read(db, sql);
        sqlite3_bind_int64(read.st, 1, id);
        for (int c = 0; c < sqlite3_column_count(read.st); ++c)
            columns.emplace_back(sqlite3_column_name(read.st, c));
        while (sqlite3_step(read.st) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(read.st); ++c) {
                switch (sqlite3_column_type(read.st, c)) {
                    case SQLITE_INTEGER:
                        row.emplace_back(sqlite3_column_int64(read.st, c));
                        break;
                    case SQLITE_FLOAT:
                        row.emplace_back(sqlite3_column_double(read.st, c));
                        break;
                    case SQLITE_NULL:
                        row.emplace_back();
                        break;
                    default:
                        row.emplace_back(
                            reinterpret_cast<const char*>(sqlite3_column_text(read.st, c)));
                }
            }
        }
        sqlite3_reset(read.st);
    }
    std::size_t Column(const char* name) const {
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c] == name) return c;
        throw std::runtime_error(std::string("no column ") + name);
    }
    std::string InsertSql(const char* table) const {
        std::string sql = std::string("INSERT INTO ") + table + " (";
        std::string values;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            sql += (c ? ", " : "") + columns[c];
            values += (c ? ", ?" : "?") + std::to_string(c + 1);
        }
        return sql + ") VALUES (" + values + ")";
    }
    // Inserts every row again, bound column by column, with the given columns replaced.
    void Insert(sqlite3* db, const char* table,
                std::initializer_list<std::pair<const char*, std::int64_t>> replaced,
                const char* perRowKey = nullptr, std::int64_t firstKey = 0) const {
        Bare insert(db, InsertSql(table).c_str());
        std::vector<std::pair<std::size_t, std::int64_t>> fixed;
        for (const auto& [name, value] : replaced) fixed.emplace_back(Column(name), value);
        const std::size_t key = perRowKey ? Column(perRowKey) : columns.size();
        std::int64_t next = firstKey;
        for (const auto& row : rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                const int i = static_cast<int>(c + 1);
                if (const auto* v = std::get_if<std::int64_t>(&row[c]))
                    sqlite3_bind_int64(insert.st, i, *v);
                else if (const auto* d = std::get_if<double>(&row[c]))
                    sqlite3_bind_double(insert.st, i, *d);
                else if (const auto* t = std::get_if<std::string>(&row[c]))
                    sqlite3_bind_text(insert.st, i, t->data(), static_cast<int>(t->size()),
                                      SQLITE_TRANSIENT);
                else
                    sqlite3_bind_null(insert.st, i);
            }
            for (const auto& [c, value] : fixed)
                sqlite3_bind_int64(insert.st, static_cast<int>(c + 1), value);
            if (key < columns.size())
                sqlite3_bind_int64(insert.st, static_cast<int>(key + 1), next++);
            Check(sqlite3_step(insert.st) == SQLITE_DONE, sqlite3_errmsg(db));
            sqlite3_reset(insert.st);
        }
    }
};

// The rows one save stored, inserted again with the engine alone, in one transaction: every
// column bound with the stored value, under new ids and a number of its own.
struct BareBill {
    StoredRows head;
    StoredRows lines;
    BareBill(sqlite3* db, std::int64_t id)
        : head(db, "SELECT * FROM AskPrice WHERE lngAskPriceID = ?1", id),
          lines(db, "SELECT * FROM AskPriceDetail WHERE lngAskPriceID = ?1 ORDER BY lngRowID", id) {
    }
    // Ids from the account set's own sequences, as a save takes them, so that the rows of
    // both go where new rows go (after every stored one).
    struct Ids {
        std::int64_t bill = 0;
        std::int64_t firstLine = 0;
    };
    Ids Reserve(qv::shell::clsAccountBase& account) const {
        return {account.lngNewID("AskPrice"),
                account.NewIDs("AskPriceDetail", static_cast<long>(lines.rows.size())).front()};
    }
    void Insert(sqlite3* db, Ids ids) const {
        Exec(db, "BEGIN IMMEDIATE");
        head.Insert(db, "AskPrice", {{"lngAskPriceID", ids.bill}, {"lngReceiptNo", ids.bill}});
        lines.Insert(db, "AskPriceDetail", {{"lngAskPriceID", ids.bill}}, "lngAskPriceDetailID",
                     ids.firstLine);
        Exec(db, "COMMIT");
    }
};

void BM_InsertNewBill(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Fixture f;
    sqlite3* db = f.conn->Handle();
    // One bill saved first: the bare inserts the rows it stored.
    f.FillNewBill(n);
    Check(f.Window().SaveBill(), "the bill was not saved");
    const BareBill bare(db, f.C().lngNowID);
    qv::bench::PairTimer timer;
    for (auto _ : state) {
        state.PauseTiming();
        f.FillNewBill(n);
        const BareBill::Ids ids = bare.Reserve(f.host->AccountBase());
        state.ResumeTiming();
        bool saved = false;
        timer.Time([&] { saved = f.Window().SaveBill(); }, [&] { bare.Insert(db, ids); });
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

// The stored-line rules as bare set-based queries, one statement per kind over the bill, each
// checking every rule of its kind: validity dates; plain values; the item, its six custom
// values (in use, a leaf, assigned to the item) and the position; the partner's items.
std::string BareMastersRule() {
    std::string from =
        "SELECT COUNT(*) FROM AskPriceDetail C JOIN Item I ON I.lngItemID = C.lngItemID "
        "LEFT JOIN Position P ON P.lngPositionID = C.lngPositionID ";
    std::string where =
        "WHERE C.lngAskPriceID = ?1 AND (I.blnIsInActive = 1 OR "
        "COALESCE(P.blnIsDetail, 1) = 0";
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k);
        from += "LEFT JOIN Custom" + n + " U" + n + " ON U" + n + ".lngCustomID = C.lngCustomID" +
                n + " LEFT JOIN ItemAssignCustom" + n + " A" + n + " ON A" + n +
                ".lngItemID = C.lngItemID AND A" + n + ".lngCustomID = C.lngCustomID" + n + " ";
        where += " OR COALESCE(U" + n + ".blnIsInActive, 0) = 1 OR COALESCE(U" + n +
                 ".blnIsDetail, 1) = 0 OR (C.lngCustomID" + n + " <> 0 AND I.blnIsAllCustom" + n +
                 " = 0 AND A" + n + ".lngItemID IS NULL)";
    }
    return from + where + ")";
}
const std::vector<std::string>& BareRules() {
    static const std::vector<std::string> rules{
        "SELECT COUNT(*) FROM AskPriceDetail D JOIN AskPrice H ON H.lngAskPriceID = "
        "D.lngAskPriceID WHERE D.lngAskPriceID = ?1 AND D.strPromiseDate <> ' ' AND "
        "D.strPromiseDate < H.strDate",
        "SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = ?1 AND (lngUnitID = 0 OR "
        "dblQuantityLow < 0 OR dblQuantityHigh < 0 OR dblPriceTax <= 0 OR dblDiscountRate < 0 OR "
        "dblDiscountRate > 100 OR dblQuantityLow > dblQuantityHigh)",
        BareMastersRule(),
        "SELECT COUNT(*) FROM AskPriceDetail D JOIN AskPrice H ON H.lngAskPriceID = "
        "D.lngAskPriceID JOIN Customer P ON P.lngCustomerID = H.lngCustomerID WHERE "
        "D.lngAskPriceID = ?1 AND P.blnIsAllItem = 0 AND D.lngItemID NOT IN (SELECT lngItemID "
        "FROM CustomerAssignItem A WHERE A.lngCustomerID = H.lngCustomerID)",
        "SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = ?1 AND (lngItemID = 0 OR "
        "lngUnitID = 0 OR dblQuantityHigh = 0)"};
    return rules;
}

void BM_ValidateLines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Fixture f;
    const long id = f.StoredBill(n);
    sqlite3* db = f.conn->Handle();
    // Prepared once, as the layer keeps its statements.
    std::vector<std::unique_ptr<Bare>> rules;
    for (const std::string& sql : BareRules())
        rules.push_back(std::make_unique<Bare>(db, sql.c_str()));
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
                for (const auto& rule : rules) benchmark::DoNotOptimize(rule->Read(id));
            });
        Check(valid, "the bill did not pass");
    }
    timer.Report(state, "check_ms", "bare_ms", 1000);
}
BENCHMARK(BM_ValidateLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

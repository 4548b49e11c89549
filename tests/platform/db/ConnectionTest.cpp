// Behaviour of the database layer that every engine must show the same way.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowBlock.h"
#include "tests/support/TestAccountSet.h"

namespace qv::db {
namespace {

namespace fs = std::filesystem;

// A minimal master/detail pair shaped like the bill tables, so the layer is tested
// without depending on the account set's full schema.
constexpr const char* kFixture = R"(
CREATE TABLE Item (lngItemID BIGINT PRIMARY KEY, strItemName VARCHAR(80) NOT NULL);
CREATE TABLE AskPrice (
  lngAskPriceID BIGINT PRIMARY KEY, intYear SMALLINT, bytPeriod SMALLINT,
  strReceiptNo VARCHAR(6), lngReceiptNo BIGINT, lngOrganizationID BIGINT, strNote VARCHAR(80),
  UNIQUE (intYear, bytPeriod, strReceiptNo, lngReceiptNo, lngOrganizationID));
CREATE TABLE AskPriceDetail (
  lngAskPriceDetailID BIGINT PRIMARY KEY,
  lngAskPriceID BIGINT NOT NULL REFERENCES AskPrice (lngAskPriceID),
  lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID), dblPrice DOUBLE PRECISION);
INSERT INTO Item VALUES (1, '螺丝');
INSERT INTO AskPrice VALUES (1, 2026, 11, 'XJ', 1, 1, NULL);
)";

// One engine under test: how to open two connections on the same account set.
struct Engine {
    std::string name;
    std::function<std::string(const std::string& testName)> makeTarget;

    friend void PrintTo(const Engine& e, std::ostream* os) { *os << e.name; }
};

class ConnectionTest : public ::testing::TestWithParam<Engine> {
  protected:
    void SetUp() override {
        target_ =
            GetParam().makeTarget(::testing::UnitTest::GetInstance()->current_test_info()->name());
        conn_ = Open(target_);
        conn_->ExecuteScript(kFixture);
    }
    void TearDown() override {
        conn_.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(target_ + suffix);
    }

    std::string target_;
    std::unique_ptr<Connection> conn_;
};

// The engine of the run: a file of the embedded engine, or a fresh database on the server.
Engine EngineOfTheRun() {
    return {qv::testing::TestsOnServer() ? "postgresql" : "sqlite", [](const std::string& test) {
                std::string safe = test;
                for (char& c : safe)
                    if (c == '/') c = '_';
                return qv::testing::FreshTarget(
                    fs::temp_directory_path() /
                    ("qv_db_" + std::to_string(::getpid()) + "_" + safe + ".sqlite"));
            }};
}

TEST_P(ConnectionTest, TextRoundTripsVerbatim) {
    const std::string texts[] = {
        "O'Brien's \"quote\"",
        "a; DROP TABLE AskPrice; --",
        "-- not a comment",
        "报价单：螺丝 M6×20（含税）",
        " ",
        "",
    };
    std::int64_t id = 100;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        conn_->Execute("INSERT INTO AskPrice (lngAskPriceID, strNote) VALUES ($1, $2)",
                       {Value{id}, Value{text}});
        EXPECT_EQ(
            conn_->QueryText("SELECT strNote FROM AskPrice WHERE lngAskPriceID = $1", {Value{id}}),
            text);
        ++id;
    }
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM AskPrice"), 7);
}

TEST_P(ConnectionTest, DuplicateBillNumberRaisesNoUnique) {
    try {
        conn_->Execute(
            "INSERT INTO AskPrice (lngAskPriceID, intYear, bytPeriod, strReceiptNo, lngReceiptNo, "
            "lngOrganizationID) VALUES ($1, $2, $3, $4, $5, $6)",
            {Value{std::int64_t{2}}, Value{std::int64_t{2026}}, Value{std::int64_t{11}},
             Value{std::string("XJ")}, Value{std::int64_t{1}}, Value{std::int64_t{1}}});
        FAIL() << "duplicate number accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Number(), kErrUnique);
        EXPECT_NE(e.Text().find("NOUNIQUE"), std::string::npos) << e.Text();
    }
    // A duplicate id is a duplicate key too.
    try {
        conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                       {Value{std::int64_t{1}}, Value{std::string("x")}});
        FAIL() << "duplicate id accepted";
    } catch (const DbError& e) {
        EXPECT_NE(e.Text().find("NOUNIQUE"), std::string::npos) << e.Text();
    }
}

TEST_P(ConnectionTest, MissingMasterRecordRaises3201NamingTheTable) {
    struct Case {
        const char* sql;
        Params params;
        const char* master;
    };
    const Case cases[] = {
        {"INSERT INTO AskPriceDetail VALUES ($1, $2, $3, $4)",
         {Value{std::int64_t{1}}, Value{std::int64_t{1}}, Value{std::int64_t{99}}, Value{1.5}},
         "ITEM"},
        {"INSERT INTO AskPriceDetail VALUES ($1, $2, $3, $4)",
         {Value{std::int64_t{2}}, Value{std::int64_t{77}}, Value{std::int64_t{1}}, Value{1.5}},
         "ASKPRICE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        try {
            conn_->Execute(c.sql, c.params);
            FAIL() << "missing master accepted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Number(), kErrForeignKey);
            EXPECT_NE(e.Text().find(c.master), std::string::npos) << e.Text();
        }
    }
    // The probe that names the table leaves nothing behind.
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM AskPriceDetail"), 0);
    EXPECT_FALSE(conn_->InTransaction());
}

TEST_P(ConnectionTest, RolledBackTransactionLeavesNoRow) {
    {
        Transaction tx(*conn_);
        conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                       {Value{std::int64_t{2}}, Value{std::string("垫圈")}});
        // Leaving the scope without Commit rolls back.
    }
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM Item WHERE lngItemID = 2"), 0);
    EXPECT_FALSE(conn_->InTransaction());

    {
        Transaction tx(*conn_);
        conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                       {Value{std::int64_t{3}}, Value{std::string("螺母")}});
        tx.Commit();
    }
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM Item WHERE lngItemID = 3"), 1);
}

TEST_P(ConnectionTest, SavepointRolledBackLeavesOuterUsable) {
    Transaction outer(*conn_);
    conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                   {Value{std::int64_t{10}}, Value{std::string("外层")}});
    {
        Transaction inner(*conn_);
        conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                       {Value{std::int64_t{11}}, Value{std::string("内层")}});
        // An expected failure inside the inner scope.
        EXPECT_THROW(conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                                    {Value{std::int64_t{10}}, Value{std::string("重复")}}),
                     DbError);
    }
    conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                   {Value{std::int64_t{12}}, Value{std::string("之后")}});
    outer.Commit();
    const ResultSet rs =
        conn_->Query("SELECT lngItemID FROM Item WHERE lngItemID >= 10 ORDER BY 1");
    ASSERT_EQ(rs.RowCount(), 2u);
    EXPECT_EQ(ToInt64(rs.ValueAt(0, 0)), 10);
    EXPECT_EQ(ToInt64(rs.ValueAt(1, 0)), 12);
}

TEST_P(ConnectionTest, IntegersAbove32BitsRoundTrip) {
    for (const std::int64_t id : {std::int64_t{1} << 31, (std::int64_t{1} << 53) + 1,
                                  std::int64_t{9'000'000'000'000'000'000}}) {
        conn_->Execute("INSERT INTO Item VALUES ($1, $2)", {Value{id}, Value{std::string("大")}});
        EXPECT_EQ(conn_->QueryLong("SELECT lngItemID FROM Item WHERE lngItemID = $1", {Value{id}}),
                  id);
    }
}

TEST_P(ConnectionTest, ColumnsFoundByNameInAnyCaseOrByPosition) {
    ResultSet rs = conn_->Query(
        "SELECT lngAskPriceID, strReceiptNo AS \"单据号\", COUNT(*) AS cnt FROM AskPrice "
        "GROUP BY lngAskPriceID, strReceiptNo");
    ASSERT_FALSE(rs.Eof());
    for (const char* name : {"lngAskPriceID", "LNGASKPRICEID", "lngaskpriceid"})
        EXPECT_EQ(rs.GetLong(name), 1) << name;
    EXPECT_EQ(rs.GetText("单据号"), "XJ");
    EXPECT_EQ(rs.GetDouble("CNT"), 1.0);
    EXPECT_EQ(rs.GetText(1), "XJ");
    EXPECT_THROW(rs.GetLong("noSuchColumn"), UsageError);
    EXPECT_EQ(rs.ColumnIndex("CNT"), 2u);
    EXPECT_THROW(rs.ColumnIndex("noSuchColumn"), UsageError);
    EXPECT_THROW(rs.GetLong(std::size_t{3}), UsageError);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
}

TEST_P(ConnectionTest, NullReadsAsTheCallersDefault) {
    const ResultSet rs =
        conn_->Query("SELECT strNote, intYear, NULL AS dblNothing FROM AskPrice WHERE 1 = 1");
    EXPECT_TRUE(rs.IsNull("strNote"));
    EXPECT_EQ(rs.GetText("strNote", " "), " ");
    EXPECT_EQ(rs.GetLong("dblNothing", -1), -1);
    EXPECT_EQ(rs.GetDouble("dblNothing", 2.5), 2.5);
    EXPECT_EQ(rs.GetText("intYear"), "2026");  // numbers read as text too
    EXPECT_EQ(conn_->QueryLong("SELECT lngItemID FROM Item WHERE 1 = 0", {}, -7), -7);
}

TEST_P(ConnectionTest, PlaceholdersMustMatchTheValues) {
    // A repeated placeholder takes one value; a missing value is the caller's mistake, not a
    // NULL, and so are a placeholder not written $n and a column the schema lacks.
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM Item WHERE lngItemID = $1 OR lngItemID = $1",
                               {Value{std::int64_t{1}}}),
              1);
    EXPECT_THROW(conn_->Query("SELECT * FROM Item WHERE lngItemID = $1 AND strItemName = $2",
                              {Value{std::int64_t{1}}}),
                 UsageError);
    EXPECT_THROW(conn_->Query("SELECT * FROM Item WHERE lngItemID = ?", {Value{std::int64_t{1}}}),
                 UsageError);
    EXPECT_THROW(conn_->Query("SELECT * FROM Item WHERE lngItemID = $1",
                              {Value{std::int64_t{1}}, Value{std::int64_t{2}}}),
                 UsageError);
    EXPECT_THROW(conn_->Query("SELECT strNoSuchColumn FROM Item"), UsageError);
    // A table that is not there is the account set's state, not a mistake of the statement.
    EXPECT_THROW(conn_->Query("SELECT * FROM NoSuchTable"), DbError);
}

TEST_P(ConnectionTest, TwoConnectionsShareCommittedWork) {
    auto other = Open(target_);
    {
        Transaction tx(*conn_);
        conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                       {Value{std::int64_t{20}}, Value{std::string("共享")}});
        // Not yet visible to the other workstation.
        EXPECT_EQ(other->QueryLong("SELECT COUNT(*) FROM Item WHERE lngItemID = 20"), 0);
        tx.Commit();
    }
    EXPECT_EQ(other->QueryText("SELECT strItemName FROM Item WHERE lngItemID = 20"), "共享");
    other->Execute("UPDATE Item SET strItemName = $1 WHERE lngItemID = $2",
                   {Value{std::string("改")}, Value{std::int64_t{20}}});
    EXPECT_EQ(conn_->QueryText("SELECT strItemName FROM Item WHERE lngItemID = 20"), "改");
}

// Readers remember where names were found: a remembered name must never answer for another,
// whatever the order, the letter case or the number of names asked.
TEST_P(ConnectionTest, NamesKeepFindingTheirOwnColumns) {
    std::string sql = "SELECT d.lngItemID, i.lngItemID * 10 AS lngItemID";
    for (int k = 0; k < 20; ++k) sql += ", " + std::to_string(k) + " AS c" + std::to_string(k);
    sql += " FROM AskPriceDetail d JOIN Item i ON i.lngItemID = d.lngItemID";
    conn_->Execute("INSERT INTO AskPriceDetail VALUES (1, 1, 1, 2.5)");
    conn_->Execute("INSERT INTO AskPriceDetail VALUES (2, 1, 1, 3.5)");
    std::vector<std::string> names;
    for (int k = 19; k >= 0; --k) names.push_back("c" + std::to_string(k));  // past 16 names
    names.push_back("C3");
    names.push_back("c1");

    const auto check = [&](auto read, const char* reader) {
        SCOPED_TRACE(reader);
        for (int round = 0; round < 3; ++round)
            for (const std::string& name : names)
                EXPECT_EQ(read(name), std::stol(name.substr(1))) << name;
        EXPECT_EQ(read("LNGITEMID"), 1);  // the first column of a repeated name
    };
    ResultSet all = conn_->Query(sql);
    for (; !all.Eof(); all.MoveNext())
        check([&](const std::string& n) { return all.GetLong(n); }, "result set");
    Cursor rows = conn_->OpenCursor(sql);
    while (rows.Next()) check([&](const std::string& n) { return rows->GetLong(n); }, "cursor");
}

// Rows with every kind of cell a reader meets: nulls, 64-bit ids, reals, numeric and plain texts.
void InsertMixedLines(Connection& conn) {
    conn.ExecuteScript(R"(
INSERT INTO Item VALUES (9000000000000000001, '螺丝 M6×20（含税）');
INSERT INTO Item VALUES (2, '12.5');
INSERT INTO AskPriceDetail VALUES (1, 1, 1, 2.5);
INSERT INTO AskPriceDetail VALUES (2, 1, 9000000000000000001, NULL);
INSERT INTO AskPriceDetail VALUES (3, 1, 2, -0.5);
)");
}

constexpr const char* kMixedSql =
    "SELECT d.lngAskPriceDetailID, d.lngItemID, d.dblPrice, i.strItemName AS \"名称\", "
    "a.strNote FROM AskPriceDetail d JOIN Item i ON i.lngItemID = d.lngItemID "
    "JOIN AskPrice a ON a.lngAskPriceID = d.lngAskPriceID WHERE d.lngAskPriceID = $1 "
    "ORDER BY d.lngAskPriceDetailID";

TEST_P(ConnectionTest, ForwardReadConvertsEveryCellAsAResultSet) {
    InsertMixedLines(*conn_);
    ResultSet all = conn_->Query(kMixedSql, {Value{std::int64_t{1}}});
    ASSERT_EQ(all.RowCount(), 3u);
    Cursor rows = conn_->OpenCursor(kMixedSql, {Value{std::int64_t{1}}});
    ASSERT_EQ(rows->ColumnCount(), all.ColumnCount());
    std::size_t n = 0;
    for (; rows.Next(); all.MoveNext(), ++n) {
        ASSERT_FALSE(all.Eof());
        for (std::size_t c = 0; c < all.ColumnCount(); ++c) {
            SCOPED_TRACE("row " + std::to_string(n) + " " + all.ColumnName(c));
            EXPECT_EQ(rows->ColumnName(c), all.ColumnName(c));
            EXPECT_EQ(rows->IsNull(c), all.IsNull(all.ColumnName(c)));
            EXPECT_EQ(rows->GetLong(c, -7), all.GetLong(c, -7));
            EXPECT_EQ(rows->GetDouble(c, -7.5), all.GetDouble(c, -7.5));
            EXPECT_EQ(rows->GetText(c, "空"), all.GetText(c, "空"));
            EXPECT_EQ(rows->Get(c), all.At(c));
        }
        // By name in any case, and the aliases the statements give.
        EXPECT_EQ(rows->GetLong("LNGITEMID"), all.GetLong("lngItemID"));
        EXPECT_EQ(rows->GetText("名称"), all.GetText("名称"));
    }
    EXPECT_EQ(n, 3u);
    EXPECT_FALSE(rows.IsOpen());
}

// Rows copied aside a block at a time read back as the read gave them, also once the read
// has moved on and the block has been filled again.
TEST_P(ConnectionTest, RowsCopiedIntoABlockReadAsTheReadGaveThem) {
    InsertMixedLines(*conn_);
    ResultSet all = conn_->Query(kMixedSql, {Value{std::int64_t{1}}});
    Cursor rows = conn_->OpenCursor(kMixedSql, {Value{std::int64_t{1}}});
    RowBlock block(*rows, 2);
    std::size_t n = 0;
    const auto check = [&] {
        for (std::size_t i = 0; i < block.Count(); ++i, ++n, all.MoveNext()) {
            block.Select(i);
            ASSERT_FALSE(all.Eof());
            for (std::size_t c = 0; c < all.ColumnCount(); ++c) {
                SCOPED_TRACE("row " + std::to_string(n) + " " + all.ColumnName(c));
                EXPECT_EQ(block.Get(c), all.At(c));
                EXPECT_EQ(block.GetDouble(c, -7.5), all.GetDouble(c, -7.5));
            }
            EXPECT_EQ(block.GetText("名称"), all.GetText("名称"));
        }
        block.Clear();
    };
    while (rows.Next()) {
        block.Add(*rows);
        if (block.Full()) check();
    }
    check();
    EXPECT_EQ(n, 3u);
    EXPECT_THROW(block.Select(0), UsageError);
}

TEST_P(ConnectionTest, ForwardReadRefusesOurOwnMistakes) {
    InsertMixedLines(*conn_);
    Cursor rows = conn_->OpenCursor(kMixedSql, {Value{std::int64_t{1}}});
    // The columns are there before the first row, the cells are not.
    EXPECT_EQ(rows->ColumnIndex("dblprice"), 2u);
    EXPECT_THROW(rows->GetLong(std::size_t{0}), DbError);
    ASSERT_TRUE(rows.Next());
    EXPECT_THROW(rows->GetLong("noSuchColumn"), UsageError);
    EXPECT_THROW(rows->GetLong(std::size_t{5}), UsageError);
    rows.Close();
    EXPECT_THROW(rows->GetLong(std::size_t{0}), DbError);
    EXPECT_FALSE(rows.Next());
    // A query refused for its values leaves no read open.
    EXPECT_THROW(conn_->OpenCursor(kMixedSql), UsageError);
    EXPECT_FALSE(conn_->ReadOpen());
}

// Another statement on a connection that is streaming rows would break on a server engine:
// it is refused loudly on every engine, as a logic error that no "ignore failure" step takes.
TEST_P(ConnectionTest, NoStatementRunsDuringAForwardRead) {
    InsertMixedLines(*conn_);
    const std::vector<std::pair<const char*, std::function<void()>>> statements = {
        {"Query", [&] { conn_->Query("SELECT 1"); }},
        {"QueryLong", [&] { conn_->QueryLong("SELECT COUNT(*) FROM Item"); }},
        {"Execute", [&] { conn_->Execute("DELETE FROM AskPriceDetail"); }},
        {"ExecuteScript", [&] { conn_->ExecuteScript("DELETE FROM AskPriceDetail;"); }},
        {"OpenCursor", [&] { conn_->OpenCursor("SELECT 1"); }},
        {"Transaction", [&] { Transaction tx(*conn_); }},
    };
    for (const auto& [name, run] : statements) {
        SCOPED_TRACE(name);
        Cursor rows = conn_->OpenCursor(kMixedSql, {Value{std::int64_t{1}}});
        ASSERT_TRUE(rows.Next());
        try {
            run();
            ADD_FAILURE() << "ran during the read";
        } catch (const std::runtime_error& e) {
            ADD_FAILURE() << "a run-time error, which a step would swallow: " << e.what();
        } catch (const UsageError&) {
        }
        // The read goes on, and ends with every row.
        EXPECT_EQ(rows->GetLong(std::size_t{0}), 1);
        int more = 0;
        while (rows.Next()) ++more;
        EXPECT_EQ(more, 2);
        EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM AskPriceDetail"), 3);
    }
    // Ending a read early, or dropping the cursor, frees the connection too.
    {
        Cursor rows = conn_->OpenCursor(kMixedSql, {Value{std::int64_t{1}}});
        ASSERT_TRUE(rows.Next());
    }
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM Item"), 3);
    Cursor early = conn_->OpenCursor(kMixedSql, {Value{std::int64_t{1}}});
    ASSERT_TRUE(early.Next());
    early.Close();
    EXPECT_FALSE(conn_->ReadOpen());
    EXPECT_EQ(conn_->Execute("UPDATE Item SET strItemName = $1 WHERE lngItemID = 2",
                             {Value{std::string("垫圈")}}),
              1);
}

TEST_P(ConnectionTest, QueryEachVisitsEveryRowAndEndsTheReadOnAnError) {
    InsertMixedLines(*conn_);
    std::vector<std::int64_t> items;
    const std::size_t n = conn_->QueryEach(kMixedSql, {Value{std::int64_t{1}}}, [&](const Row& r) {
        items.push_back(r.GetLong("lngItemID"));
    });
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(items, (std::vector<std::int64_t>{1, 9000000000000000001, 2}));
    EXPECT_THROW(conn_->QueryEach(kMixedSql, {Value{std::int64_t{1}}},
                                  [](const Row&) { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    EXPECT_FALSE(conn_->ReadOpen());
    // Inside a transaction the read sees the transaction's own work.
    Transaction tx(*conn_);
    conn_->Execute("DELETE FROM AskPriceDetail WHERE lngAskPriceDetailID = 2");
    EXPECT_EQ(conn_->QueryEach(kMixedSql, {Value{std::int64_t{1}}}, [](const Row&) {}), 2u);
    tx.Commit();
}

// Rows inserted together (the server sends them by COPY) keep every byte of their texts, the
// characters that delimit rows and values included, and every number exactly.
TEST_P(ConnectionTest, RowsInsertedTogetherKeepTheirValuesExactly) {
    const std::vector<std::string> texts = {
        "tab\there",
        "two\nlines",
        "cr\r\nlf",
        "C:\\path\\",
        "\\N",
        "\\.",
        "end\\",
        "O'Brien \"q\"",
        "报价：螺丝 M6×20（含税）",
        " ",
        "",
        "\t\n\\\r",
    };
    const std::vector<double> prices = {0.1, -2.5e-7, 1e300, 1.13, 0};
    {
        Transaction tx(*conn_);
        auto bills = conn_->InsertInto("AskPrice", {"lngAskPriceID", "lngReceiptNo", "strNote"});
        auto lines = conn_->InsertInto(
            "AskPriceDetail", {"lngAskPriceDetailID", "lngAskPriceID", "lngItemID", "dblPrice"});
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::int64_t id = 100 + static_cast<std::int64_t>(i);
            bills->Insert({Value{id}, Value{(std::int64_t{1} << 40) + id}, Value{texts[i]}});
            // Lines after their bill, in turn with the next bill.
            lines->Insert({Value{id}, Value{id}, Value{std::int64_t{1}},
                           i < prices.size() ? Value{prices[i]} : Value{Null{}}});
        }
        bills->Insert({Value{std::int64_t{99}}, Value{Null{}}, Value{Null{}}});
        tx.Commit();
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Value id{100 + static_cast<std::int64_t>(i)};
        SCOPED_TRACE(texts[i]);
        const ResultSet bill = conn_->Query(
            "SELECT lngReceiptNo, strNote FROM AskPrice WHERE lngAskPriceID = $1", {id});
        ASSERT_FALSE(bill.Empty());
        EXPECT_EQ(bill.GetText("strNote", "(null)"), texts[i]);
        EXPECT_EQ(bill.GetLong("lngReceiptNo"),
                  (std::int64_t{1} << 40) + std::get<std::int64_t>(id));
        const ResultSet line = conn_->Query(
            "SELECT dblPrice FROM AskPriceDetail WHERE lngAskPriceDetailID = $1", {id});
        ASSERT_FALSE(line.Empty());
        if (i < prices.size())
            EXPECT_EQ(line.GetDouble("dblPrice"), prices[i]);
        else
            EXPECT_TRUE(line.IsNull("dblPrice"));
    }
    const ResultSet empty =
        conn_->Query("SELECT lngReceiptNo, strNote FROM AskPrice WHERE lngAskPriceID = 99");
    EXPECT_TRUE(empty.IsNull("lngReceiptNo"));
    EXPECT_TRUE(empty.IsNull("strNote"));

    // Outside a transaction a row is stored at once.
    conn_->InsertInto("Item", {"lngItemID", "strItemName"})
        ->Insert({Value{std::int64_t{5}}, Value{std::string("垫\t圈")}});
    EXPECT_EQ(conn_->QueryText("SELECT strItemName FROM Item WHERE lngItemID = 5"), "垫\t圈");
}

// Consecutive rows that repeat a value, then leave it for NULL, another kind or an empty
// text, each store their own values; so does a row after a plain insert of the same columns.
TEST_P(ConnectionTest, RowsInsertedTogetherEachStoreTheirOwnValues) {
    const Value null{Null{}};
    const auto n = [](std::int64_t v) { return Value{v}; };
    const auto t = [](const char* v) { return Value{std::string(v)}; };
    struct Case {
        std::int64_t id;
        Value number, note, price;
        bool plain = false;  // inserted by a plain statement between the rows
        const char* noteRead;
    };
    const Case cases[] = {
        {.id = 10, .number = n(5), .note = t("甲"), .price = Value{1.13}, .noteRead = "甲"},
        {.id = 11, .number = n(5), .note = t("甲"), .price = Value{1.13}, .noteRead = "甲"},
        {.id = 12, .number = null, .note = t("甲"), .price = null, .noteRead = "甲"},
        {.id = 13, .number = n(5), .note = null, .price = Value{0.0}, .noteRead = "(null)"},
        {.id = 14, .number = n(6), .note = n(7), .price = Value{1.13}, .noteRead = "7"},
        {.id = 15, .number = n(6), .note = t(""), .price = Value{1.13}, .noteRead = ""},
        {.id = 16,
         .number = n(99),
         .note = t("乙"),
         .price = null,
         .plain = true,
         .noteRead = "乙"},
        {.id = 17, .number = n(6), .note = t(""), .price = Value{1.13}, .noteRead = ""},
        {.id = 18, .number = n(6), .note = t(""), .price = Value{2.5}, .noteRead = ""},
    };
    {
        Transaction tx(*conn_);
        auto bills = conn_->InsertInto("AskPrice", {"lngAskPriceID", "lngReceiptNo", "strNote"});
        auto lines = conn_->InsertInto(
            "AskPriceDetail", {"lngAskPriceDetailID", "lngAskPriceID", "lngItemID", "dblPrice"});
        for (const Case& c : cases) {
            const Params line{n(c.id), n(c.id), n(1), c.price};
            if (c.plain) {
                conn_->Execute(
                    "INSERT INTO AskPrice (lngAskPriceID, lngReceiptNo, strNote) VALUES ($1, $2, "
                    "$3)",
                    {n(c.id), c.number, c.note});
                conn_->Execute(
                    "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngItemID, "
                    "dblPrice) VALUES ($1, $2, $3, $4)",
                    line);
                continue;
            }
            bills->Insert({n(c.id), c.number, c.note});
            lines->Insert(line);
        }
        tx.Commit();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const ResultSet row = conn_->Query(
            "SELECT B.lngReceiptNo, B.strNote, L.dblPrice FROM AskPrice B JOIN AskPriceDetail L "
            "ON L.lngAskPriceID = B.lngAskPriceID WHERE B.lngAskPriceID = $1",
            {n(c.id)});
        ASSERT_FALSE(row.Empty());
        EXPECT_EQ(row.IsNull("lngReceiptNo"), IsNull(c.number));
        EXPECT_EQ(row.GetLong("lngReceiptNo", -1), IsNull(c.number) ? -1 : ToInt64(c.number));
        EXPECT_EQ(row.GetText("strNote", "(null)"), c.noteRead);
        EXPECT_EQ(row.IsNull("dblPrice"), IsNull(c.price));
        EXPECT_EQ(row.GetDouble("dblPrice", -1), IsNull(c.price) ? -1 : ToDouble(c.price));
    }
}

// A row that breaks a key fails as an insert would, at the latest at the commit, naming the
// master table of a missing record; nothing of the transaction stays.
TEST_P(ConnectionTest, RowsInsertedTogetherFailAsAnInsertDoes) {
    struct Case {
        const char* name;
        std::int64_t id, bill, item;
        long number;
        const char* text;
    };
    const Case cases[] = {
        {.name = "duplicate id",
         .id = 1,
         .bill = 1,
         .item = 1,
         .number = kErrUnique,
         .text = "NOUNIQUE"},
        {.name = "missing item",
         .id = 2,
         .bill = 1,
         .item = 99,
         .number = kErrForeignKey,
         .text = "ITEM"},
        {.name = "missing bill",
         .id = 2,
         .bill = 77,
         .item = 1,
         .number = kErrForeignKey,
         .text = "ASKPRICE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Transaction tx(*conn_);
            conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                           {Value{std::int64_t{30}}, Value{std::string("同一事务")}});
            auto lines = conn_->InsertInto("AskPriceDetail",
                                           {"lngAskPriceDetailID", "lngAskPriceID", "lngItemID"});
            lines->Insert({Value{std::int64_t{1}}, Value{std::int64_t{1}}, Value{std::int64_t{1}}});
            lines->Insert({Value{c.id}, Value{c.bill}, Value{c.item}});
            tx.Commit();
            ADD_FAILURE() << "the row was accepted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_NE(e.Text().find(c.text), std::string::npos) << e.Text();
        }
        EXPECT_FALSE(conn_->InTransaction());
        EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM AskPriceDetail"), 0);
        EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM Item WHERE lngItemID = 30"), 0);
    }
    // Our own mistakes: a row of the wrong width, a name that is not a plain identifier.
    Transaction tx(*conn_);
    auto items = conn_->InsertInto("Item", {"lngItemID", "strItemName"});
    EXPECT_THROW(items->Insert({Value{std::int64_t{31}}}), UsageError);
    EXPECT_THROW(conn_->InsertInto("Item; DROP TABLE Item", {"lngItemID"}), UsageError);
    EXPECT_THROW(conn_->InsertInto("Item", {"lngItemID) VALUES (1); --"}), UsageError);
    items->Insert({Value{std::int64_t{31}}, Value{std::string("之后")}});
    tx.Commit();
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM Item"), 2);
}

// A run of reads changes nothing of what writes do: a write made during it is committed at
// once, a transaction started during it commits or rolls back as its own, and the reads see
// every write of the connection.
TEST_P(ConnectionTest, WritesInsideAReadSnapshotAreUnitsOfTheirOwn) {
    auto other = Open(target_);
    const auto items = [&](Connection& c) { return c.QueryLong("SELECT COUNT(*) FROM Item"); };
    {
        ReadSnapshot reads(*conn_);
        EXPECT_EQ(items(*conn_), 1);
        EXPECT_FALSE(conn_->InTransaction());
        conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                       {Value{std::int64_t{30}}, Value{std::string("单条")}});
        EXPECT_EQ(items(*other), 2);
        conn_->InsertInto("Item", {"lngItemID", "strItemName"})
            ->Insert({Value{std::int64_t{34}}, Value{std::string("成批")}});
        EXPECT_EQ(items(*other), 3);
        {
            Transaction tx(*conn_);
            conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                           {Value{std::int64_t{31}}, Value{std::string("撤回")}});
        }
        EXPECT_FALSE(conn_->InTransaction());
        {
            Transaction tx(*conn_);
            conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                           {Value{std::int64_t{32}}, Value{std::string("提交")}});
            tx.Commit();
        }
        EXPECT_EQ(items(*conn_), 4);
        EXPECT_EQ(items(*other), 4);
    }
    EXPECT_FALSE(conn_->InTransaction());
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM Item WHERE lngItemID = 31"), 0);
    // Inside a transaction a run of reads leaves it as it is.
    Transaction tx(*conn_);
    conn_->Execute("INSERT INTO Item VALUES ($1, $2)",
                   {Value{std::int64_t{33}}, Value{std::string("事务内")}});
    { ReadSnapshot reads(*conn_); }
    EXPECT_TRUE(conn_->InTransaction());
    tx.Rollback();
    EXPECT_EQ(items(*other), 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, ConnectionTest, ::testing::Values(EngineOfTheRun()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qv::db

namespace qv::db {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// On the embedded engine the reads of a run see the file as it was when the run began, and
// the next read after it sees what another workstation committed meanwhile.
TEST(ReadSnapshotOnAFile, ReadsOneStateUntilItEnds) {
    const fs::path file =
        fs::temp_directory_path() / ("qv_snapshot_" + std::to_string(::getpid()) + ".sqlite");
    const auto remove = [&] {
        for (const char* s : {"", "-wal", "-shm"}) fs::remove(file.string() + s);
    };
    remove();
    {
        auto conn = Open(file.string());
        conn->ExecuteScript(kFixture);
        auto other = Open(file.string());
        const auto items = [&] { return conn->QueryLong("SELECT COUNT(*) FROM Item"); };
        {
            ReadSnapshot reads(*conn);
            EXPECT_EQ(items(), 1);
            other->Execute("INSERT INTO Item VALUES ($1, $2)",
                           {Value{std::int64_t{40}}, Value{std::string("他处")}});
            EXPECT_EQ(items(), 1);
            // A run inside the run leaves the outer one as it was.
            { ReadSnapshot inner(*conn); }
            EXPECT_EQ(items(), 1);
        }
        EXPECT_EQ(items(), 2);
    }
    remove();
}

// Files that are not databases, looked at for work or only to read: each is refused and left
// exactly as it was, and nothing appears beside it.
TEST(OpeningAFile, RefusesWhatIsNotADatabaseWithoutChangingIt) {
    const fs::path dir = fs::temp_directory_path() / ("qv_open_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "empty.sqlite").flush();
    std::ofstream(dir / "notes.txt") << "采购备忘：不是账套";
    std::ofstream(dir / "short.db") << "SQLite";
    const struct {
        const char* name;
        long number;
        const char* said;
    } cases[] = {
        {"missing.sqlite", kErrCannotOpen, "不存在"},
        {"folder", kErrNotDatabase, "是一个目录"},
        {"empty.sqlite", kErrNotDatabase, "是空文件"},
        {"notes.txt", kErrNotDatabase, "不是账套文件"},
        {"short.db", kErrNotDatabase, "不是账套文件"},
    };
    for (const OpenMode mode : {OpenMode::ReadOnly, OpenMode::Existing}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const fs::path p = dir / c.name;
            const std::string before = fs::is_regular_file(p) ? Bytes(p) : "";
            try {
                Open(p.string(), mode);
                ADD_FAILURE() << "opened";
            } catch (const DbError& e) {
                EXPECT_EQ(e.Number(), c.number);
                EXPECT_NE(e.Text().find(c.said), std::string::npos) << e.Text();
            }
            if (fs::is_regular_file(p)) {
                EXPECT_EQ(Bytes(p), before);
            }
            EXPECT_FALSE(fs::exists(p.string() + "-wal"));
            EXPECT_FALSE(fs::exists(p.string() + "-journal"));
        }
    }
    EXPECT_THROW(Open("/dev/null", OpenMode::ReadOnly), DbError);
    fs::remove_all(dir);
}

// Another program's database, in either journal mode: reading it changes none of its bytes
// and puts nothing beside it; only opening it for work switches it to WAL.
TEST(OpeningAFile, ReadingAnotherProgramsDatabaseLeavesItAsItWas) {
    const fs::path p = fs::temp_directory_path() / ("qv_other_" + std::to_string(::getpid()));
    auto removeAll = [&] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(p.string() + suffix);
    };
    for (const std::string journal : {"delete", "wal"}) {
        SCOPED_TRACE(journal);
        removeAll();
        Open(p.string())
            ->ExecuteScript("PRAGMA journal_mode=" + journal +
                            "; CREATE TABLE t (a); INSERT INTO t VALUES (1);");
        const std::string before = Bytes(p);
        {
            auto look = Open(p.string(), OpenMode::ReadOnly);
            EXPECT_EQ(look->QueryLong("SELECT a FROM t"), 1);
            EXPECT_THROW(look->Execute("INSERT INTO t VALUES (2)"), DbError);
        }
        EXPECT_EQ(Bytes(p), before);
        EXPECT_FALSE(fs::exists(p.string() + "-wal"));
        EXPECT_FALSE(fs::exists(p.string() + "-shm"));
        EXPECT_EQ(Open(p.string(), OpenMode::Existing)->QueryText("PRAGMA journal_mode"), "wal");
    }
    // While another connection works on it, a look sees its latest committed work.
    auto work = Open(p.string(), OpenMode::Existing);
    work->Execute("INSERT INTO t VALUES (2)");
    EXPECT_EQ(Open(p.string(), OpenMode::ReadOnly)->QueryLong("SELECT COUNT(*) FROM t"), 2);
    work.reset();
    removeAll();
}

// A relative "file:" name is the file of that name, not an engine URI; ":memory:" names a
// file too except where a private database is asked for.
TEST(OpeningAFile, NamesAreFileNames) {
    const fs::path dir = fs::temp_directory_path() / ("qv_names_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path old = fs::current_path();
    fs::current_path(dir);
    {
        auto conn = Open("file:a.sqlite?mode=memory");
        conn->ExecuteScript("CREATE TABLE t (a)");
    }
    EXPECT_TRUE(fs::exists(dir / "file:a.sqlite?mode=memory"));
    EXPECT_FALSE(fs::exists(dir / "a.sqlite"));
    EXPECT_THROW(Open(":memory:", OpenMode::ReadOnly), DbError);
    fs::current_path(old);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qv::db

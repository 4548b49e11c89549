// The keys of the account set that saving and deleting bills rely on: missing
// master records and duplicate bill numbers are refused, lines go with their bill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "schema/AccountSet.h"
#include "tests/support/TestAccountSet.h"

namespace qv::schema {
namespace {

using db::Value;

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

class AccountSetSchemaTest : public ::testing::Test {
  protected:
    void SetUp() override { conn_ = qv::testing::OpenTestAccountSet(); }

    // A header like demo bill 2, with the given id, number, organization and masters.
    void InsertHeader(std::int64_t id, std::int64_t number, std::int64_t organization,
                      std::int64_t customer = 1, std::int64_t templateId = 1,
                      std::int64_t operatorId = 1) {
        conn_->Execute(
            "INSERT INTO AskPrice (lngAskPriceID, lngCustomerID, intYear, bytPeriod, strReceiptNo,"
            " lngReceiptNo, lngTemplateID, strDate, lngOperatorID, lngOrganizationID)"
            " VALUES ($1, $2, 2026, 11, 'XJ', $3, $4, '2026-11-28', $5, $6)",
            {Value{id}, Value{customer}, Value{number}, Value{templateId}, Value{operatorId},
             Value{organization}});
    }

    std::unique_ptr<db::Connection> conn_;
};

TEST_F(AccountSetSchemaTest, DemoLoadsWithForeignKeysEnforcedAndNoneBroken) {
    EXPECT_TRUE(HoldsAccountSet(*conn_));
    EXPECT_TRUE(MissingTables(*conn_).empty());
    if (conn_->EngineName() == "sqlite") {
        EXPECT_EQ(conn_->Query("PRAGMA foreign_key_check").RowCount(), 0u);
        EXPECT_EQ(conn_->QueryLong("PRAGMA foreign_keys"), 1);
    }
}

TEST_F(AccountSetSchemaTest, MissingTablesAreNamed) {
    // The server drops the foreign keys that point at the tables with them.
    if (qv::testing::TestsOnServer())
        conn_->ExecuteScript("DROP TABLE AskPriceDetail CASCADE; DROP TABLE Term CASCADE;");
    else
        conn_->ExecuteScript(
            "PRAGMA foreign_keys=OFF; DROP TABLE AskPriceDetail; DROP TABLE Term;");
    EXPECT_EQ(MissingTables(*conn_), (std::vector<std::string>{"Term", "AskPriceDetail"}));
    EXPECT_TRUE(HoldsAccountSet(*conn_));
}

TEST_F(AccountSetSchemaTest, MissingMasterRecordIsRefusedNamingTheMasterTable) {
    struct Case {
        const char* what;
        std::int64_t customer, templateId, operatorId;
        const char* master;
    };
    const Case cases[] = {
        {"template", 1, 99, 1, "TEMPLATE"},
        {"operator", 1, 1, 99, "OPERATOR"},
        {"partner", 99, 1, 1, "CUSTOMER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            InsertHeader(100, 50, 2, c.customer, c.templateId, c.operatorId);
            ADD_FAILURE() << "header accepted";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.Number(), db::kErrForeignKey) << e.Text();
            EXPECT_NE(Upper(e.Text()).find(c.master), std::string::npos) << e.Text();
        }
    }

    try {
        conn_->Execute(
            "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, lngItemID)"
            " VALUES (100, 2, 9, 999)");
        ADD_FAILURE() << "line with a missing item accepted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.Number(), db::kErrForeignKey) << e.Text();
        EXPECT_NE(Upper(e.Text()).find("ITEM"), std::string::npos) << e.Text();
    }
}

TEST_F(AccountSetSchemaTest, ZeroMeansNoneInOptionalColumnsOfALine) {
    // Unit, job, position, custom items and source links are stored as 0 when empty.
    conn_->Execute(
        "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, lngItemID,"
        " lngUnitID, lngJobID, lngPositionID, lngCustomID0, lngAskPurchaseDetailID)"
        " VALUES (100, 2, 9, 1, 0, 0, 0, 0, 0)");
    EXPECT_EQ(
        conn_->QueryLong("SELECT lngTaxID FROM AskPriceDetail WHERE lngAskPriceDetailID = 100"), 1);
}

TEST_F(AccountSetSchemaTest, BillNumberIsUniquePerPeriodPrefixAndOrganization) {
    // Demo bill 2 is XJ0001 of November 2026 in organization 2, for partner 1 with
    // template 1 by operator 1: only the numbering scope may decide.
    try {
        InsertHeader(100, 1, 2, 2, 2, 4);
        ADD_FAILURE() << "duplicate bill number accepted";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.Number(), db::kErrUnique) << e.Text();
        EXPECT_NE(Upper(e.Text()).find("NOUNIQUE"), std::string::npos) << e.Text();
    }
    EXPECT_NO_THROW(InsertHeader(101, 1, 3));  // another organization's sequence
    EXPECT_NO_THROW(InsertHeader(102, 5, 2));  // the next number
}

TEST_F(AccountSetSchemaTest, DeletingTheHeaderFirstTakesTheLinesAlong) {
    // Deleting from the bill window removes the header before the lines.
    const std::int64_t lines =
        conn_->QueryLong("SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = 8");
    ASSERT_GT(lines, 0);
    EXPECT_EQ(conn_->Execute("DELETE FROM AskPrice WHERE lngAskPriceID = 8"), 1);
    EXPECT_EQ(conn_->Execute("DELETE FROM AskPriceDetail WHERE lngAskPriceID = 8"), 0);
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = 8"), 0);
}

}  // namespace
}  // namespace qv::schema

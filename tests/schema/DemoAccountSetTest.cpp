// The demo account set holds what an operator trying the bill relies on.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "schema/AccountSet.h"
#include "tests/support/TestAccountSet.h"

namespace qv::schema {
namespace {

using db::Value;

// One connection is shared by every test in the suite; each test only runs SELECTs, so no test
// changes what another reads.
class DemoAccountSetTest : public ::testing::Test {
  protected:
    // release() moves ownership out of the returned smart pointer into the raw static pointer;
    // TearDownTestSuite deletes it.
    static void SetUpTestSuite() { conn_ = qv::testing::OpenTestAccountSet().release(); }
    static void TearDownTestSuite() {
        delete conn_;
        // Reset after the delete so the pointer never dangles between suites.
        conn_ = nullptr;
    }

    static db::Connection* conn_;
};

// Null until SetUpTestSuite opens the account set.
db::Connection* DemoAccountSetTest::conn_ = nullptr;

// Each query counts something: exactly the number given, or at least it.
TEST_F(DemoAccountSetTest, Invariants) {
    // Each case holds a description printed on failure, a query whose first value is read, and the
    // expected number.
    struct Case {
        const char* what;
        const char* sql;
        std::int64_t expected;
        // False compares exactly; true treats expected as a minimum, used where the demo only
        // needs at least one such record to exist.
        bool atLeast = false;
    };
    // The first case counts sub-organizations by code: a code matches when it starts with the
    // parent's code followed by '-', so a parent coded 01 would match 01-1 but not 011. The
    // ReceiptType case reads the module id of receipt type 119, not a count, and compares it with
    // 3. The NOT EXISTS cases count offenders, so 0 means every record satisfies the rule. The
    // promise-date case skips values stored as a single space.
    const Case cases[] = {
        {"sub-organizations carry the parent's code and '-', under a parent without entry",
         "SELECT COUNT(*) FROM Organization s JOIN Organization p"
         " ON s.strOrganizationCode LIKE p.strOrganizationCode || '-%'"
         " WHERE s.blnIsEntry = 1 AND p.blnIsEntry = 0",
         2},
        {"the quotation belongs to the purchasing module",
         "SELECT lngModuleID FROM ReceiptType WHERE lngReceiptTypeID = 119", 3},
        {"purchasing started in 2026 period 1 and is in use",
         "SELECT COUNT(*) FROM MODULE WHERE lngModuleID = 3 AND bytStatus = 1"
         " AND intYear = 2026 AND bytPeriod = 1",
         1},
        {"purchasing is closed from January to October",
         "SELECT COUNT(*) FROM AccountPeriod WHERE intYear = 2026 AND lngCloseID3 > 0"
         " AND bytPeriod BETWEEN 1 AND 10",
         10},
        {"November and December are open for purchasing",
         "SELECT COUNT(*) FROM AccountPeriod WHERE intYear = 2026 AND lngCloseID3 = 0"
         " AND bytPeriod IN (11, 12)",
         2},
        {"tax 1 exists for lines saved without tax", "SELECT COUNT(*) FROM Tax WHERE lngTaxID = 1",
         1},
        {"the base currency option names the renminbi",
         "SELECT COUNT(*) FROM AccountOption o JOIN Currencys c"
         " ON c.lngCurrencyID = CAST(o.strValue AS BIGINT)"
         " WHERE o.strName = 'lngBaseCurrencyID' AND c.strCurrencyName = '人民币'",
         1},
        {"the administrator option names an operator",
         "SELECT COUNT(*) FROM AccountOption o JOIN Operator p"
         " ON p.lngOperatorID = CAST(o.strValue AS BIGINT) WHERE o.strName = 'lngAdminOperatorID'",
         1},
        {"the administrator holds every right",
         "SELECT COUNT(*) FROM RightItem r, AccountOption o WHERE o.strName = 'lngAdminOperatorID'"
         " AND NOT EXISTS (SELECT 1 FROM OperatorRight g WHERE g.lngRightID = r.lngRightID"
         " AND g.lngOperatorID = CAST(o.strValue AS BIGINT))",
         0},
        {"an operator who may only query quotations",
         "SELECT COUNT(*) FROM OperatorRight g WHERE g.lngRightID = 1317 AND NOT EXISTS"
         " (SELECT 1 FROM OperatorRight h WHERE h.lngOperatorID = g.lngOperatorID"
         " AND h.lngRightID <> 1317)",
         1, true},
        {"an operator without any right",
         "SELECT COUNT(*) FROM Operator p WHERE NOT EXISTS"
         " (SELECT 1 FROM OperatorRight g WHERE g.lngOperatorID = p.lngOperatorID)",
         1, true},
        {"every stored quotation has at least one line",
         "SELECT COUNT(*) FROM AskPrice a WHERE NOT EXISTS"
         " (SELECT 1 FROM AskPriceDetail d WHERE d.lngAskPriceID = a.lngAskPriceID)",
         0},
        {"every stored quotation's number is recorded as used",
         "SELECT COUNT(*) FROM AskPrice a WHERE NOT EXISTS (SELECT 1 FROM ReceiptNumber r"
         " WHERE r.lngReceiptTypeID = 119 AND r.intYear = a.intYear AND r.bytPeriod = a.bytPeriod"
         " AND r.strPrefix = a.strReceiptNo AND r.lngNumber = a.lngReceiptNo"
         " AND r.lngOrganizationID = a.lngOrganizationID AND r.bytState = 2)",
         0},
        {"stored lines are in a unit of their own item",
         "SELECT COUNT(*) FROM AskPriceDetail d LEFT JOIN ItemUnit u ON u.lngUnitID = d.lngUnitID"
         " WHERE u.lngItemID IS NULL OR u.lngItemID <> d.lngItemID",
         0},
        {"every item's base unit is one of its units with factor 1",
         "SELECT COUNT(*) FROM Item i LEFT JOIN ItemUnit u ON u.lngUnitID = i.lngUnitID"
         " AND u.lngItemID = i.lngItemID AND u.dblFactor = 1 WHERE u.lngUnitID IS NULL",
         0},
        {"stored quantity ranges run from low to high",
         "SELECT COUNT(*) FROM AskPriceDetail WHERE dblQuantityLow < 0"
         " OR dblQuantityLow > dblQuantityHigh OR dblPriceTax <= 0",
         0},
        {"validity dates do not precede their bill's date",
         "SELECT COUNT(*) FROM AskPriceDetail d JOIN AskPrice a ON a.lngAskPriceID = "
         "d.lngAskPriceID"
         " WHERE d.strPromiseDate <> ' ' AND d.strPromiseDate < a.strDate",
         0},
        {"a restricted supplier is quoted only for its assigned items",
         "SELECT COUNT(*) FROM AskPriceDetail d JOIN AskPrice a ON a.lngAskPriceID = "
         "d.lngAskPriceID"
         " JOIN Customer c ON c.lngCustomerID = a.lngCustomerID WHERE c.blnIsAllItem = 0"
         " AND d.lngItemID NOT IN (SELECT g.lngItemID FROM CustomerAssignItem g"
         " WHERE g.lngCustomerID = c.lngCustomerID)",
         0},
        {"requisition lines still open in November and December",
         "SELECT COUNT(*) FROM AskPurchaseDetail d JOIN AskPurchase h"
         " ON h.lngAskPurchaseID = d.lngAskPurchaseID WHERE h.strDate >= '2026-11-01'"
         " AND d.dblOrderQuantity < d.dblQuantity",
         1, true},
        {"plan lines still open in November and December",
         "SELECT COUNT(*) FROM PurchasePlanDetail d JOIN PurchasePlan h"
         " ON h.lngPurchasePlanID = d.lngPurchasePlanID WHERE h.strDate >= '2026-11-01'"
         " AND d.dblExecQuantity < d.dblQuantity",
         1, true},
        {"quotation lines taken from sources point at existing source lines",
         "SELECT COUNT(*) FROM AskPriceDetail d WHERE d.lngAskPurchaseDetailID > 0 AND NOT EXISTS"
         " (SELECT 1 FROM AskPurchaseDetail s WHERE s.lngAskPurchaseDetailID ="
         " d.lngAskPurchaseDetailID) OR d.lngPurchasePlanDetailID > 0 AND NOT EXISTS"
         " (SELECT 1 FROM PurchasePlanDetail p WHERE p.lngPurchasePlanDetailID ="
         " d.lngPurchasePlanDetailID)",
         0},
        {"a live purchase order holds lines of an approved quotation",
         "SELECT COUNT(DISTINCT d.lngAskPriceID) FROM PurchaseOrderDetail o"
         " JOIN PurchaseOrder h ON h.lngPurchaseOrderID = o.lngPurchaseOrderID"
         " JOIN AskPriceDetail d ON d.lngAskPriceDetailID = o.lngAskPriceDetailID"
         " JOIN AskPrice a ON a.lngAskPriceID = d.lngAskPriceID"
         " WHERE h.blnIsVoid = 0 AND a.bytStatus = 2",
         1},
        {"a voided quotation",
         "SELECT COUNT(*) FROM AskPrice WHERE blnIsVoid = 1 AND bytStatus = 0", 1},
        {"a quotation submitted for approval, with its workflow record",
         "SELECT COUNT(*) FROM AskPrice a JOIN FlowRecord f ON f.lngReceiptTypeID = 119"
         " AND f.lngBillID = a.lngAskPriceID AND f.bytStatus = 1 WHERE a.bytStatus = 1",
         1},
    };
    // Every case runs even when an earlier one fails, since EXPECT does not stop the loop.
    for (const Case& c : cases) {
        // The first column of the first row is taken as the number, whether the query counts or
        // reads an id.
        const std::int64_t n = conn_->QueryLong(c.sql);
        if (c.atLeast) {
            EXPECT_GE(n, c.expected) << c.what;
        } else {
            EXPECT_EQ(n, c.expected) << c.what;
        }
    }
}

// The twelve periods must start on the first and end on the last day of each 2026 month, in order.
TEST_F(DemoAccountSetTest, PeriodsAreTheCalendarMonthsOf2026) {
    using namespace std::chrono;
    db::ResultSet rs = conn_->Query(
        "SELECT bytPeriod, strStartDate, strEndDate FROM AccountPeriod ORDER BY intYear, "
        "bytPeriod");
    // ASSERT on exactly 12 rows keeps the month counter within 1 to 12 in the loop below.
    ASSERT_EQ(rs.RowCount(), 12u);
    // The cursor and the month advance together, so row n is checked against month n.
    for (unsigned month = 1; !rs.Eof(); rs.MoveNext(), ++month) {
        // The last day comes from the calendar, e.g. month 2 of 2026 gives day 28, since 2026 is
        // not a leap year, so the expected end is 2026-02-28.
        const year_month_day_last last{year{2026} / month / std::chrono::last};
        // Eleven bytes hold the ten characters of YYYY-MM-DD plus the terminating null.
        char start[11], end[11];
        std::snprintf(start, sizeof start, "2026-%02u-01", month);
        std::snprintf(end, sizeof end, "2026-%02u-%02u", month, static_cast<unsigned>(last.day()));
        EXPECT_EQ(rs.GetLong("bytPeriod"), static_cast<std::int64_t>(month));
        EXPECT_EQ(rs.GetText("strStartDate"), start);
        EXPECT_EQ(rs.GetText("strEndDate"), end);
    }
}

// The default template of receipt type 119 must exist once and caption each field and column
// order.
TEST_F(DemoAccountSetTest, DefaultTemplateCaptionsEveryFieldAndColumn) {
    const std::int64_t templateId = conn_->QueryLong(
        "SELECT lngTemplateID FROM Template WHERE lngReceiptTypeID = 119 AND blnIsDefault = 1");
    ASSERT_GT(templateId, 0);
    // More than one default row would make the lookup above ambiguous, so exactly one is required.
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM Template WHERE lngReceiptTypeID = 119"
                               " AND blnIsDefault = 1"),
              1);
    EXPECT_EQ(conn_->QueryText("SELECT strControlLabel FROM templateformat"
                               " WHERE lngtemplateId = $1 AND strControlType = 'T'",
                               {Value{templateId}}),
              "报价单");

    struct Kind {
        const char* type;
        std::int64_t count;
    };
    // 20 field orders and 47 column orders, the same counts the controller holds in Fields and
    // Columns once the window loads.
    for (const Kind& k : {Kind{"F", 20}, Kind{"C", 47}}) {
        SCOPED_TRACE(k.type);
        // Orders 0 .. count-1, each once, each with a caption that is not blank.
        EXPECT_EQ(
            conn_->QueryLong("SELECT COUNT(DISTINCT bytOrder) FROM templateformat"
                             " WHERE lngtemplateId = $1 AND strControlType = $2"
                             " AND bytOrder BETWEEN 0 AND $3 AND strControlLabel <> ' '"
                             " AND strControlLabel <> ''",
                             {Value{templateId}, Value{std::string{k.type}}, Value{k.count - 1}}),
            k.count);
    }
}

// Each line's price without tax must equal its price with tax divided by one plus its tax rate,
// within 5e-7.
TEST_F(DemoAccountSetTest, StoredPricesAgreeWithTheirTaxRate) {
    // The price without tax is the price with tax less the line's tax, both per base unit.
    db::ResultSet rs = conn_->Query(
        "SELECT d.lngAskPriceDetailID, d.dblPriceTax, d.dblPrice, t.dblPurchaseTaxRate"
        " FROM AskPriceDetail d JOIN Tax t ON t.lngTaxID = d.lngTaxID");
    // Without this, an empty join would let the loop pass having checked nothing.
    ASSERT_GT(rs.RowCount(), 0u);
    for (; !rs.Eof(); rs.MoveNext()) {
        // E.g. price with tax 113 at rate 13 gives 113 / 1.13 = 100.
        const double expected =
            rs.GetDouble("dblPriceTax") / (1 + rs.GetDouble("dblPurchaseTaxRate") / 100);
        EXPECT_NEAR(rs.GetDouble("dblPrice"), expected, 5e-7)
            << "line " << rs.GetLong("lngAskPriceDetailID");
    }
}

// The last id recorded in TableID for each table must be at or above the highest id stored in that
// table.
TEST_F(DemoAccountSetTest, TableIdIsAtOrAboveEveryTablesHighestId) {
    struct Table {
        const char* name;
        const char* maxIdSql;
    };
    const Table tables[] = {
        {"AskPrice", "SELECT MAX(lngAskPriceID) FROM AskPrice"},
        {"AskPriceDetail", "SELECT MAX(lngAskPriceDetailID) FROM AskPriceDetail"},
        {"AskPurchase", "SELECT MAX(lngAskPurchaseID) FROM AskPurchase"},
        {"AskPurchaseDetail", "SELECT MAX(lngAskPurchaseDetailID) FROM AskPurchaseDetail"},
        {"Class1", "SELECT MAX(lngClassID) FROM Class1"},
        {"Class2", "SELECT MAX(lngClassID) FROM Class2"},
        {"Currencys", "SELECT MAX(lngCurrencyID) FROM Currencys"},
        {"Custom0", "SELECT MAX(lngCustomID) FROM Custom0"},
        {"Custom1", "SELECT MAX(lngCustomID) FROM Custom1"},
        {"Custom2", "SELECT MAX(lngCustomID) FROM Custom2"},
        {"Custom3", "SELECT MAX(lngCustomID) FROM Custom3"},
        {"Custom4", "SELECT MAX(lngCustomID) FROM Custom4"},
        {"Custom5", "SELECT MAX(lngCustomID) FROM Custom5"},
        {"Customer", "SELECT MAX(lngCustomerID) FROM Customer"},
        {"CustomerAddress", "SELECT MAX(lngCustomerAddressID) FROM CustomerAddress"},
        {"Department", "SELECT MAX(lngDepartmentID) FROM Department"},
        {"Employee", "SELECT MAX(lngEmployeeID) FROM Employee"},
        {"FlowRecord", "SELECT MAX(lngFlowRecordID) FROM FlowRecord"},
        {"Item", "SELECT MAX(lngItemID) FROM Item"},
        {"ItemActivity", "SELECT MAX(lngActivityID) FROM ItemActivity"},
        {"ItemActivityDetail", "SELECT MAX(lngActivityDetailID) FROM ItemActivityDetail"},
        {"ItemNature", "SELECT MAX(lngItemNatureID) FROM ItemNature"},
        {"ItemSupplyDetail", "SELECT MAX(lngItemSupplyDetailID) FROM ItemSupplyDetail"},
        {"ItemUnit", "SELECT MAX(lngUnitID) FROM ItemUnit"},
        {"job", "SELECT MAX(lngJobID) FROM job"},
        {"Operator", "SELECT MAX(lngOperatorID) FROM Operator"},
        {"Organization", "SELECT MAX(lngOrganizationID) FROM Organization"},
        {"Position", "SELECT MAX(lngPositionID) FROM Position"},
        {"PurchaseOrder", "SELECT MAX(lngPurchaseOrderID) FROM PurchaseOrder"},
        {"PurchaseOrderDetail", "SELECT MAX(lngPurchaseOrderDetailID) FROM PurchaseOrderDetail"},
        {"PurchasePlan", "SELECT MAX(lngPurchasePlanID) FROM PurchasePlan"},
        {"PurchasePlanDetail", "SELECT MAX(lngPurchasePlanDetailID) FROM PurchasePlanDetail"},
        {"Rate", "SELECT MAX(lngRateID) FROM Rate"},
        {"SaleOrder", "SELECT MAX(lngSaleOrderID) FROM SaleOrder"},
        {"SaleOrderDetail", "SELECT MAX(lngSaleOrderDetailID) FROM SaleOrderDetail"},
        {"Tax", "SELECT MAX(lngTaxID) FROM Tax"},
        {"Template", "SELECT MAX(lngTemplateID) FROM Template"},
        {"Term", "SELECT MAX(lngTermID) FROM Term"},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        // The third argument gives -1 when TableID has no row for the name, so a missing entry
        // fails against any stored id of 0 or more.
        const std::int64_t last =
            conn_->QueryLong("SELECT lngLastID FROM TableID WHERE strTableName = $1",
                             {Value{std::string{t.name}}}, -1);
        EXPECT_GE(last, conn_->QueryLong(t.maxIdSql));
    }
    // The row count of TableID must equal the 38 tables listed here.
    EXPECT_EQ(conn_->QueryLong("SELECT COUNT(*) FROM TableID"),
              static_cast<std::int64_t>(std::size(tables)));
}

}  // namespace
}  // namespace qv::schema

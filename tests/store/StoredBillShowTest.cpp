// Showing a stored bill as the host asks for it: what is read, what may be seen and what
// may be changed. Demo bills: 1 October (closed period), approved; 2 approved; 3 from a
// requisition; 4 void; 5 made and printed by operator 4; 6 in dollars from a purchase plan;
// 7 another organization's. Operator 1 holds every right, 2 may only query, 3 has no right,
// 4 enters bills with rights on a few items only and may not change printed bills.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/HostAccountBase.h"
#include "host/HostBusinessPub.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureBox.h"
#include "tests/shell/ComponentFixture.h"
#include "window/BillControls.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::CheckBox;
using qv::ui::FlexGrid;
using qv::ui::Label;
using qv::ui::MessageBoxService;

constexpr const char* kDate = "2026-12-10";

const std::vector<qv::ui::MessageBoxRecord>& Boxes() {
    return MessageBoxService::Instance().Records();
}
FlexGrid& Grid(FrmAskPrice& w) {
    return w.Form().Get<FlexGrid>("grdCol");
}
std::string Field(FrmAskPrice& w, int i) {
    return w.Form().Array<Label>("lblField")(i).Caption();
}
CheckBox& Box(FrmAskPrice& w, int i) {
    return w.Form().Array<CheckBox>("chkPrint")(i);
}
bool ButtonEnabled(FrmAskPrice& w, int i) {
    return w.Form().Array<qv::ui::CommandButton>("cmdButton")(i).Enabled();
}

TEST(StoredBill, LinesShowPerTheirUnitAndSourceNumbersComeFromTheSourceHeaders) {
    DemoAccountSet account;
    // Bill 7's second line taken from a sale order; bill 6's second line from a plan line
    // that no longer exists (its stored plan texts must not show).
    account.Conn().ExecuteScript(
        "UPDATE AskPriceDetail SET lngSaleOrderDetailID = 1 WHERE lngAskPriceDetailID = 15;"
        "UPDATE AskPriceDetail SET lngPurchasePlanDetailID = 999 WHERE lngAskPriceDetailID = 13");
    auto s = account.SignIn(1, kDate);

    s.component->ShowOldBill(6);
    FlexGrid& g = Grid(s.Window());
    ASSERT_EQ(g.Rows(), 3);
    // Line 1: 240 pieces at 4.00 and 3.539823 per piece, entered in boxes of 12.
    EXPECT_EQ(g.TextMatrix(1, 0), "12");
    EXPECT_EQ(g.TextMatrix(1, 12), "箱");
    EXPECT_EQ(g.TextMatrix(1, 13), "20");
    EXPECT_EQ(g.TextMatrix(1, 14), "20");
    EXPECT_EQ(g.TextMatrix(1, 15), "48.0000");
    EXPECT_EQ(g.TextMatrix(1, 17), "42.4779");
    // Prices show with the account set's price decimals (4), more than its amounts' (2).
    EXPECT_EQ(g.TextMatrix(2, 15), "2.2000");
    EXPECT_EQ(g.TextMatrix(2, 17), "1.9469");
    EXPECT_EQ(g.TextMatrix(1, 8), "1.0000箱");
    EXPECT_EQ(g.TextMatrix(1, 9), "GP-6205RS");
    // The stored text reads "202612-JH 0001"; the window shows the number rebuilt.
    EXPECT_EQ(g.TextMatrix(1, 27), "2026-12进口备件计划");
    EXPECT_EQ(g.TextMatrix(1, 28), "202612-JH0001");
    EXPECT_EQ(g.TextMatrix(2, 44), "999");
    EXPECT_EQ(g.TextMatrix(2, 27), "");
    EXPECT_EQ(g.TextMatrix(2, 28), "");
    EXPECT_EQ(g.TextMatrix(2, 29), "");
    // Header: rate with the currency's rate decimals, ids shown as code and name.
    EXPECT_EQ(Field(s.Window(), 2), "XJ0001");
    EXPECT_EQ(Field(s.Window(), 11), "7.1000");
    EXPECT_EQ(Field(s.Window(), 12), "USD 美元");
    EXPECT_EQ(s.Controller().intAccountYear, 2026);
    EXPECT_EQ(s.Controller().bytAccountPeriod, 12);
    EXPECT_EQ(s.Controller().ItemInfoList().size(), 3u);
    EXPECT_EQ(s.Controller().ItemInfoList()[1].lngItemID, 7);

    s.component->ShowOldBill(3);
    EXPECT_EQ(Grid(s.Window()).TextMatrix(1, 29), "202611-QG0001");
    s.component->ShowOldBill(7);
    EXPECT_EQ(Grid(s.Window()).TextMatrix(2, 30), "202611-XS0001");
    EXPECT_EQ(Grid(s.Window()).TextMatrix(1, 30), "");
    EXPECT_TRUE(Boxes().empty());
}

// A host that sees one unit with another factor and other digits than its unit record.
class OtherUnitBusiness : public host::HostBusinessPub {
  public:
    using HostBusinessPub::HostBusinessPub;
    double dblUnitFactor(long id) override {
        return id == unit ? 24 : HostBusinessPub::dblUnitFactor(id);
    }
    int bytUnitDigit(long id) override {
        return id == unit ? 1 : HostBusinessPub::bytUnitDigit(id);
    }
    long unit = 0;
};

TEST(StoredBill, TheHostsUnitFactsOutweighTheUnitRecord) {
    DemoAccountSet account;
    auto s = account.SignIn(1, kDate);
    auto& h = *s.host;
    OtherUnitBusiness business(h.Session(), dynamic_cast<host::HostAccountBase&>(h.AccountBase()),
                               h.Tools(), h.CallLog());
    business.unit = static_cast<long>(account.Conn().QueryLong(
        "SELECT lngUnitID FROM AskPriceDetail WHERE lngAskPriceDetailID = 12"));
    s.component->SetclsBusinessPub(&business);

    s.component->ShowOldBill(6);
    FlexGrid& g = Grid(s.Window());
    ASSERT_EQ(g.Rows(), 3);
    // Line 1: 240 pieces in units of 24 with one digit, shown with the line's no digits.
    EXPECT_EQ(g.TextMatrix(1, 13), "10");
    EXPECT_EQ(g.TextMatrix(1, 14), "10");
    EXPECT_EQ(g.TextMatrix(1, 15), "96.0000");
    EXPECT_EQ(g.TextMatrix(1, 17), "84.9558");
    // Line 2's unit is as its record has it.
    EXPECT_EQ(g.TextMatrix(2, 15), "2.2000");
    EXPECT_EQ(g.TextMatrix(2, 17), "1.9469");
    s.component->SetclsBusinessPub(&h.BusinessPub());
}

struct EditCase {
    const char* name;
    long op;
    long bill;
    bool edit;
    bool printBox;  // "待打印"
    bool voidBox;   // "作废"
    bool button6;
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

const EditCase kEditCases[] = {
    {.name = "OwnOpenBill",
     .op = 1,
     .bill = 6,
     .edit = true,
     .printBox = true,
     .voidBox = true,
     .button6 = true},
    {.name = "ClosedPeriod",
     .op = 1,
     .bill = 1,
     .edit = false,
     .printBox = true,
     .voidBox = false,
     .button6 = true},
    {.name = "VoidBill",
     .op = 1,
     .bill = 4,
     .edit = false,
     .printBox = true,
     .voidBox = false,
     .button6 = true},
    {.name = "OtherMakersBill",
     .op = 4,
     .bill = 7,
     .edit = false,
     .printBox = false,
     .voidBox = false,
     .button6 = true},
    {.name = "OtherMakersPrintedBill",
     .op = 1,
     .bill = 5,
     .edit = false,
     .printBox = false,
     .voidBox = false,
     .button6 = true},
    {.name = "OwnPrintedBillWithoutRightOnPrintedBills",
     .op = 4,
     .bill = 5,
     .edit = false,
     .printBox = true,
     .voidBox = false,
     .button6 = false},
};

class StoredBillEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(StoredBillEditing, FollowsMakerRightsPeriodAndState) {
    const EditCase& c = GetParam();
    DemoAccountSet account;
    auto s = account.SignIn(c.op, kDate);
    s.component->ShowOldBill(c.bill);
    FrmAskPrice& w = s.Window();
    ASSERT_TRUE(w.Form().Visible());
    EXPECT_EQ(s.Controller().lngNowID, c.bill);
    EXPECT_EQ(s.Controller().EditAllowed(), c.edit);
    EXPECT_EQ(Box(w, 0).Enabled(), c.printBox);
    EXPECT_EQ(Box(w, 1).Enabled(), c.voidBox);
    EXPECT_EQ(ButtonEnabled(w, 6), c.button6);
    EXPECT_FALSE(s.Controller().blnIsChanged);
    EXPECT_GT(Grid(w).Rows(), 1);
    EXPECT_TRUE(Boxes().empty());
}

// What one showing keeps of the host's answers (the period of the date, the rights on the
// bill's items) is asked again by the next: a change between two showings is seen.
TEST(StoredBill, ChangesBetweenTwoShowingsAreSeen) {
    DemoAccountSet account;
    auto s = account.SignIn(1, kDate);
    FrmAskPrice& w = s.Window();
    const auto content = [&] {
        return !w.Form().Get<qv::ui::PictureBox>("PicHasNotQuery").Visible();
    };
    s.component->ShowOldBill(6);  // dated 2026-12-02, in the open December
    EXPECT_TRUE(s.Controller().EditAllowed());
    EXPECT_TRUE(content());

    account.Conn().ExecuteScript("UPDATE AccountPeriod SET lngCloseID3 = 1 WHERE bytPeriod = 12");
    s.component->ShowOldBill(6);
    EXPECT_FALSE(s.Controller().EditAllowed());
    EXPECT_TRUE(content());

    account.Conn().ExecuteScript(
        "INSERT INTO OperatorDataRight (lngOperatorID, intKind, lngRecordID) VALUES (1, 8, 1)");
    s.component->ShowOldBill(6);
    EXPECT_FALSE(content());
    EXPECT_EQ(Grid(w).Rows(), 1);
    EXPECT_TRUE(Boxes().empty());
}

// One showing reads the header's names, the receipt type's module and the units once: names
// and a module changed between two showings are seen by the second.
TEST(StoredBill, HeaderNamesAndTheReceiptTypesModuleChangedBetweenTwoShowingsAreSeen) {
    DemoAccountSet account;
    auto s = account.SignIn(1, kDate);
    FrmAskPrice& w = s.Window();
    const auto partner = [&] { return w.Form().Array<Label>("lblHead")(head::kPartner).Caption(); };
    s.component->ShowOldBill(6);  // partner 4, employee 3, term 4
    EXPECT_EQ(Field(w, field::kEmployee), "E003 刘洋");
    EXPECT_EQ(Field(w, field::kTerm), "04 预付货款");
    const std::string partnerBefore = partner();
    EXPECT_TRUE(s.Controller().EditAllowed());

    account.Conn().ExecuteScript(
        "UPDATE Employee SET strEmployeeName = '刘洋洋' WHERE lngEmployeeID = 3;"
        "UPDATE Term SET strTermCode = '09' WHERE lngTermID = 4;"
        "UPDATE Customer SET strCustomerName = '新名称' WHERE lngCustomerID = 4;"
        // Quotations now belong to a module not started: every date is closed to them.
        "UPDATE ReceiptType SET lngModuleID = 2 WHERE lngReceiptTypeID = 119");
    s.component->ShowOldBill(6);
    EXPECT_EQ(Field(w, field::kEmployee), "E003 刘洋洋");
    EXPECT_EQ(Field(w, field::kTerm), "09 预付货款");
    EXPECT_NE(partner(), partnerBefore);
    EXPECT_NE(partner().find("新名称"), std::string::npos);
    EXPECT_FALSE(s.Controller().EditAllowed());
    EXPECT_TRUE(Boxes().empty());
}

// One showing reads the operator's rights and the receipt type's right once: rights taken
// away between two showings are seen by the second.
TEST(StoredBill, RightsTakenAwayBetweenTwoShowingsAreSeen) {
    DemoAccountSet account;
    auto s = account.SignIn(1, kDate);
    const auto mayEnter = [&] { return s.host->MainForm().MenuItem("mnuEditNew").blnEnabled; };
    s.component->ShowOldBill(5);  // operator 4's
    EXPECT_TRUE(mayEnter());
    EXPECT_TRUE(s.Window().Loaded());

    // Entering quotations now needs a right nobody holds.
    account.Conn().ExecuteScript(
        "UPDATE ReceiptType SET lngRightID = 9999 WHERE lngReceiptTypeID = 119");
    s.component->ShowOldBill(6);
    EXPECT_FALSE(mayEnter());
    EXPECT_TRUE(Boxes().empty());

    account.Conn().ExecuteScript(
        "DELETE FROM OperatorRight WHERE lngOperatorID = 1 AND lngRightID = 1317");
    s.component->ShowOldBill(5);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "您没有“查询询价”权限！");
    EXPECT_FALSE(s.Window().Loaded());
}

TEST(StoredBill, VoidBillKeepsItsCommandsOff) {
    DemoAccountSet account;
    auto s = account.SignIn(1, kDate);
    s.component->ShowOldBill(4);
    for (int b : {4, 5, 8}) EXPECT_FALSE(ButtonEnabled(s.Window(), b)) << b;
    EXPECT_FALSE(Box(s.Window(), 2).Enabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredBillEditing, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    long op;
    const char* setup;
    const char* text;
    const char* title;
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

const RefusalCase kRefusals[] = {
    {.name = "OtherMakerWithoutQueryRight",
     .op = 4,
     .setup = "DELETE FROM OperatorRight WHERE lngOperatorID = 4 AND "
              "lngRightID = 1317",
     .text = "您没有“查询询价”权限！",
     .title = "查询单据"},
    {.name = "NoRightAtAll",
     .op = 3,
     .setup = nullptr,
     .text = "您没有“查询询价单”权限！",
     .title = "显示单据"},
};

class StoredBillRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StoredBillRefused, SaysSoAndClosesTheWindow) {
    const RefusalCase& c = GetParam();
    DemoAccountSet account;
    if (c.setup) account.Conn().ExecuteScript(c.setup);
    auto s = account.SignIn(c.op, kDate);
    s.component->ShowOldBill(7);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, c.text);
    EXPECT_EQ(Boxes()[0].title, c.title);
    EXPECT_EQ(Boxes()[0].flags, 8240);
    EXPECT_FALSE(s.Window().Loaded());
    EXPECT_EQ(s.Window().getID(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredBillRefused, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredBill, HiddenContentShowsOnlyTheHeaderWithNothingOfTheBillBefore) {
    DemoAccountSet account;
    auto s = account.SignIn(4, kDate);
    s.component->ShowOldBill(5);  // her own bill, with a staff member and a currency
    ASSERT_EQ(Field(s.Window(), 5), "E002 王芳");

    s.component->ShowOldBill(6);  // items she has no right on
    FrmAskPrice& w = s.Window();
    CAskPrice& c = s.Controller();
    EXPECT_EQ(c.lngNowID, 6);
    EXPECT_EQ(Field(w, 2), "XJ0001");
    EXPECT_EQ(Field(w, 3), "2026-12-02");
    for (int f : {4, 5, 6, 12, 16, 19}) EXPECT_EQ(Field(w, f), "") << f;
    EXPECT_EQ(w.Form().Array<Label>("lblHead")(4).Tag(), "1");
    EXPECT_EQ(w.Form().Array<Label>("lblMemo")(3).Tag(), "1");
    EXPECT_EQ(Grid(w).Rows(), 1);
    EXPECT_TRUE(w.Form().Get<qv::ui::PictureBox>("PicHasNotQuery").Visible());
    EXPECT_TRUE(w.mblnNotCodeQueryRight);
    EXPECT_FALSE(c.EditAllowed());
    EXPECT_FALSE(c.blnQuantityTotal);
    for (int b : {4, 5, 7, 8}) EXPECT_FALSE(ButtonEnabled(w, b)) << b;
    EXPECT_TRUE(Boxes().empty());
}

TEST(StoredBill, LinesWhoseItemIsGoneAreNotShown) {
    DemoAccountSet account;
    qv::testing::WithoutForeignKeys(
        account.Conn(),
        "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, lngItemID, "
        "lngUnitID) VALUES (90, 2, 2, 999, 0);"
        "INSERT INTO AskPrice (lngAskPriceID, lngCustomerID, strReceiptNo, lngReceiptNo, "
        "lngTemplateID, strDate, lngOperatorID, lngOrganizationID, intYear, bytPeriod) "
        "VALUES (9, 1, 'XJ', 9, 1, '2026-12-09', 1, 2, 2026, 12);"
        "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, lngItemID, "
        "lngUnitID) VALUES (91, 9, 1, 999, 0)");
    auto s = account.SignIn(1, kDate);

    s.component->ShowOldBill(2);
    FlexGrid& g = Grid(s.Window());
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), "3");
    EXPECT_EQ(g.TextMatrix(2, 0), "4");
    EXPECT_EQ(g.TextMatrix(3, 0), "5");
    EXPECT_TRUE(Boxes().empty());

    // A bill none of whose lines can be shown counts as deleted.
    s.component->ShowOldBill(9);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "此单据已被删除！");
    EXPECT_EQ(Boxes()[0].flags, 8240);
    EXPECT_FALSE(s.Window().Loaded());
}

TEST(StoredBill, SourceNumbersOfMoreSourceLinesThanOneStatementAsksFor) {
    DemoAccountSet account;
    // 40 lines, each from its own line of plan 90; line 41's source line is gone.
    account.Conn().ExecuteScript(
        "INSERT INTO PurchasePlan (lngPurchasePlanID, strPlanNo, intYear, bytPeriod, "
        "strReceiptNO, lngReceiptNO, strDate, lngOrganizationID, lngOperatorID) "
        "VALUES (90, '大计划', 2026, 12, 'JH', 90, '2026-12-01', 2, 1);"
        "INSERT INTO PurchasePlanDetail (lngPurchasePlanDetailID, lngPurchasePlanID, lngRowID, "
        "lngItemID) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
        "SELECT 900 + i, 90, i, 1 FROM n;"
        "INSERT INTO AskPrice (lngAskPriceID, lngCustomerID, strReceiptNo, lngReceiptNo, "
        "lngTemplateID, strDate, lngOperatorID, lngOrganizationID, intYear, bytPeriod) "
        "VALUES (9, 1, 'XJ', 9, 1, '2026-12-09', 1, 2, 2026, 12);"
        "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, lngItemID, "
        "lngUnitID, lngPurchasePlanDetailID) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
        "SELECT i + 1 FROM n WHERE i < 41) SELECT 9000 + i, 9, i, 1, 1, 900 + i FROM n;");
    auto s = account.SignIn(1, kDate);
    s.component->ShowOldBill(9);
    FlexGrid& g = Grid(s.Window());
    ASSERT_EQ(g.Rows(), 42);
    for (int r : {1, 32, 33, 40}) {
        EXPECT_EQ(g.TextMatrix(r, gridcol::kPlanNo), "大计划") << r;
        EXPECT_EQ(g.TextMatrix(r, gridcol::kPlanBillNo), "202612-JH0090") << r;
    }
    EXPECT_EQ(g.TextMatrix(41, gridcol::kPlanNo), "");
    EXPECT_EQ(g.TextMatrix(41, gridcol::kPlanBillNo), "");
}

TEST(StoredBill, FreeNumbersBelowOneKeepTheirLeadingZero) {
    DemoAccountSet account;
    account.Conn().ExecuteScript(
        "UPDATE AskPriceDetail SET dblReserve1 = 0.25, lngReserve1 = -0.25 "
        "WHERE lngAskPriceDetailID = 5");
    auto s = account.SignIn(1, kDate);
    s.component->ShowOldBill(2);
    CAskPrice& c = s.Controller();
    FlexGrid& g = Grid(s.Window());
    EXPECT_EQ(c.strGrdCell(3, 23, true), "0.25");
    EXPECT_EQ(c.strGrdCell(3, 24, true), "-0.25");
    // On screen the negative one shows without its sign, in red.
    EXPECT_EQ(g.TextMatrix(3, 24), "0.25");
    EXPECT_EQ(g.CellForeColorAt(3, 24), qv::ui::Rgb(255, 0, 0));
    // A zero shows as an empty cell.
    EXPECT_EQ(g.TextMatrix(1, 23), "");
}

TEST(StoredBill, OpeningPeriodBillIsAnOrdinaryBillOnceShown) {
    DemoAccountSet account;
    account.Conn().ExecuteScript(
        "UPDATE AskPrice SET intYear = 0, bytPeriod = 0 WHERE lngAskPriceID = 6");
    auto s = account.SignIn(1, kDate);
    s.component->ShowOldBill(6);
    EXPECT_FALSE(s.Controller().IsStartPeriod);
    // The loader itself marks it; showing clears the mark again.
    s.Window().LoadBill(6);
    EXPECT_TRUE(s.Controller().IsStartPeriod);
}

TEST(StoredBill, MissingBillIsReportedAndTheBillShownStays) {
    DemoAccountSet account;
    auto s = account.SignIn(1, kDate);
    s.component->ShowOldBill(6);
    s.component->ShowOldBill(99);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "该张单据已不存在，请刷新数据后再操作！");
    EXPECT_EQ(Boxes()[0].title, "显示单据");
    EXPECT_EQ(Boxes()[0].flags, 8208);
    EXPECT_EQ(s.Controller().lngNowID, 6);
    EXPECT_EQ(Grid(s.Window()).TextMatrix(1, 0), "12");
    EXPECT_TRUE(s.Window().Form().Visible());
}

TEST(StoredBill, ReadRowTextsGivesTheFirstRowAsTexts) {
    DemoAccountSet account;
    auto s = account.SignIn(1, kDate);
    s.component->ShowOldBill(6);
    std::vector<std::string> texts{"", "a", "b", "c", "d"};
    const std::string sql =
        "SELECT strPlanNo, intYear, NULL AS strNothing FROM PurchasePlan "
        "WHERE lngPurchasePlanID >= $1 ORDER BY lngPurchasePlanID";
    s.Window().ReadRowTexts(sql, {db::Value{std::int64_t{1}}}, 3, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "2026-12进口备件计划", "2026", "", "d"}));
    s.Window().ReadRowTexts(sql, {db::Value{std::int64_t{99}}}, 3, texts);
    EXPECT_EQ(texts[1], "2026-12进口备件计划");  // no row: unchanged
}

}  // namespace
}  // namespace qv

// The reference host's other database services on the demo account set: workflow, bill
// navigation, settings, layouts, units, currencies and taxes, and what it records for tests.
#include <gtest/gtest.h>

#include <vector>

#include "DemoHost.h"
#include "platform/ui/Form.h"

namespace qv::host {
namespace {

// The whole life of ask-price bills of receipt type 119 (6 and 8), as this test asserts it: status
// 0 before submission, 1 while under way, 2 after approval, 3 after a refusal. All hosts share one
// connection, so each sees the others' writes.
TEST(HostServices, WorkflowMovesTheBillStatus) {
    testing::DemoHost demo;
    shell::clsFlowModule& flow = demo.host->FlowModule();
    HostFlowModule& host = demo.host->Workflow();
    std::string out1, out2, message;
    // Counts the flow rows of a type-119 bill. The id goes in as the bound parameter $1, widened
    // to int64.
    auto records = [&](long bill) {
        return demo.conn->QueryLong(
            "SELECT COUNT(*) FROM FlowRecord WHERE lngReceiptTypeID = 119 AND lngBillID = $1",
            {static_cast<std::int64_t>(bill)});
    };

    // ASSERT rather than EXPECT, because every later step depends on bill 6 starting unsubmitted.
    ASSERT_EQ(host.Status(6, 119), 0);
    EXPECT_TRUE(flow.blnSubmitFlow(nullptr, 6, 119, 0));
    EXPECT_EQ(host.Status(6, 119), 1);
    EXPECT_FALSE(flow.blnSubmitFlow(nullptr, 6, 119, 0)) << "already under way";
    // Only an approver decides, never on a bill of their own: the maker (1) is refused
    // although she holds the approval right, a purchaser without it (4) too.
    EXPECT_EQ(host.Decide(6, 119, true, "同意"), "不能审批自己制作的单据！");
    // A second host on the same database, signed in as operator 4. Its refusal message is returned
    // as text rather than thrown.
    auto purchaser = ReferenceHost::Open(*demo.conn, 4, "2026-11-15");
    EXPECT_EQ(purchaser->Workflow().Decide(6, 119, true), "你没有审批该类单据的权限！");
    // The approver signs in one day later, and that sign-in date is what the decision step records
    // (strDate below).
    auto approver = ReferenceHost::Open(*demo.conn, 5, "2026-11-16");
    EXPECT_EQ(approver->Workflow().Decide(6, 119, true, "同意"), "");
    EXPECT_EQ(host.Status(6, 119), 2);
    // Two rows after approval. Steps returns two steps, and the second one holds operator 5's
    // decision.
    EXPECT_EQ(records(6), 2);
    // The remark given to Decide is written into the bill's own strErrorMsg column.
    EXPECT_EQ(demo.conn->QueryText("SELECT strErrorMsg FROM AskPrice WHERE lngAskPriceID = 6"),
              "同意");
    // An approved bill (status 2) is no longer under approval, so a further decision returns a
    // message instead of "".
    EXPECT_EQ(approver->Workflow().Decide(6, 119, false), "该单据不在审批中，不能审批！");
    const std::vector<FlowStep> steps = approver->FlowInfo().Steps(6, 119);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].strOperator, "陈静");
    EXPECT_EQ(steps[1].strDate, "2026-11-16");
    EXPECT_EQ(steps[1].strDecision, "同意");
    EXPECT_EQ(steps[1].strRemark, "同意");
    // Cancelling takes the status back to 0, deletes the flow rows and sets strErrorMsg to a
    // single space, not to an empty string.
    EXPECT_TRUE(flow.strCancelFlow(6, 119, 0, true, out1, out2, message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(host.Status(6, 119), 0);
    EXPECT_EQ(records(6), 0);
    EXPECT_EQ(demo.conn->QueryText("SELECT strErrorMsg FROM AskPrice WHERE lngAskPriceID = 6"),
              " ");

    // A refusal keeps the approver's remark with the bill.
    EXPECT_TRUE(flow.blnSubmitFlow(nullptr, 6, 119, 0));
    EXPECT_EQ(approver->Workflow().Decide(6, 119, false, "价格偏高"), "");
    EXPECT_EQ(host.Status(6, 119), 3);
    EXPECT_EQ(demo.conn->QueryText("SELECT strErrorMsg FROM AskPrice WHERE lngAskPriceID = 6"),
              "价格偏高");
    // Clearing after a refusal; the status is then forced to 0 by hand, so the cancel that follows
    // finds nothing under way and fails with a message.
    EXPECT_TRUE(flow.blnClearFlow(6, 119, 0));
    demo.conn->Execute("UPDATE AskPrice SET bytStatus = 0 WHERE lngAskPriceID = 6");
    EXPECT_FALSE(flow.strCancelFlow(6, 119, 0, true, out1, out2, message));
    EXPECT_FALSE(message.empty());

    // A bill that ended unapproved (8, status 3) may be submitted again; clearing removes
    // the records and leaves the status to the caller.
    EXPECT_TRUE(flow.blnSubmitFlow(nullptr, 8, 119, 0));
    EXPECT_EQ(records(8), 3);
    EXPECT_TRUE(flow.blnClearFlow(8, 119, 0));
    EXPECT_EQ(records(8), 0);
    // Clearing removed the rows but left the 1 that the submission set.
    EXPECT_EQ(host.Status(8, 119), 1);
}

// lngNeighbourBill returns the bill next to a date and number in one direction, or 0 when there is
// none. From (2026-11-10, XJ0002), direction 0 gives 2 and direction 1 gives 4. A maker of 4
// narrows the search, giving 5 forward and nothing backward. The last argument selects the
// organization.
TEST(HostServices, NeighbourBillsByDateAndNumber) {
    testing::DemoHost demo;  // organization 2: bills 1 to 6 and 8
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    const struct {
        const char* date;
        const char* number;
        int direction;
        long maker;
        long expected;
    } cases[] = {
        {"2026-11-10", "XJ0002", 0, 0, 2}, {"2026-11-10", "XJ0002", 1, 0, 4},
        {"2026-11-25", "XJ0004", 1, 0, 6}, {"2026-12-08", "XJ0002", 1, 0, 0},
        {"2026-10-15", "XJ0001", 0, 0, 0}, {"2026-11-10", "XJ0002", 1, 4, 5},
        {"2026-11-10", "XJ0002", 0, 4, 0}, {"2026-12-10", "XJ0003", 0, 0, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pub.lngNeighbourBill(119, c.date, c.number, c.direction, c.maker, 0, 0, 2),
                  c.expected)
            << c.date << " " << c.number << " " << c.direction << " " << c.maker;
    }
    // Bill 7 is found only when the last argument is 3; it never appears among the answers for
    // organization 2.
    EXPECT_EQ(pub.lngNeighbourBill(119, "2026-12-01", "XJ0001", 1, 0, 0, 0, 3), 7);
}

TEST(HostServices, UnitsCurrenciesTaxesAndPrices) {
    testing::DemoHost demo;
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    EXPECT_DOUBLE_EQ(pub.dblUnitFactor(2), 12);
    // Unit id 0 has factor 1.
    EXPECT_DOUBLE_EQ(pub.dblUnitFactor(0), 1);
    EXPECT_EQ(pub.bytUnitDigit(9), 3);
    // The bool picks the direction: 1.5 × 12 = 18 when true, 1,000 ÷ 25 = 40 when false, so the
    // thousands separator is accepted. 20 ÷ 12 at 2 digits gives 1.67. Text that is not a number
    // gives "0".
    EXPECT_EQ(pub.ConvertQuantity("1.5", 12, 0, true), "18");
    EXPECT_EQ(pub.ConvertQuantity("1,000", 25, 0, false), "40");
    EXPECT_EQ(pub.ConvertQuantity("20", 12, 2, false), "1.67");
    EXPECT_EQ(pub.ConvertQuantity("abc", 12, 0, true), "0");
    EXPECT_EQ(pub.FormatQuantity(0, "1234.5", 1, 3), "1234.500");
    int amountDec = -1, rateDec = -1;
    EXPECT_TRUE(pub.GetCurrencyDec(3, amountDec, rateDec));
    EXPECT_EQ(amountDec, 0);
    EXPECT_EQ(rateDec, 4);
    EXPECT_TRUE(pub.blnCurrencyIsIndirect(3));
    EXPECT_FALSE(pub.blnCurrencyIsIndirect(2));
    EXPECT_DOUBLE_EQ(pub.dblTaxRatePercent(2, true), 13);

    // One price from the other, the same way round and back; a hidden price with tax keeps
    // the price without tax when the tax changes.
    double price = 0, priceTax = 117;
    shell::PriceAmounts amounts;
    // Kind 5 keeps the price with tax, 117, and derives 117 ÷ 1.17 = 100. The seventh argument,
    // 10, gives amount 100 × 10 = 1000 and tax 170.
    pub.CalcPriceAmount(5, false, 900, 900, 2, 1, 10, 0.17, 100, price, priceTax, amounts);
    EXPECT_NEAR(price, 100, 1e-9);
    EXPECT_DOUBLE_EQ(amounts.dblAmount, 1000);
    EXPECT_DOUBLE_EQ(amounts.dblTaxAmount, 170);
    // Kind 4 keeps the price, 100, and derives the price with tax: 100 × 1.13 = 113.
    pub.CalcPriceAmount(4, false, 900, 900, 2, 1, 0, 0.13, 100, price, priceTax, amounts);
    EXPECT_NEAR(priceTax, 113, 1e-9);
    price = 50;
    // With the fourth argument at 0, kind 2 keeps the price, 50, and derives 50 × 1.09 = 54.5,
    // instead of keeping the price with tax.
    pub.CalcPriceAmount(2, false, 900, 0, 2, 1, 0, 0.09, 100, price, priceTax, amounts);
    EXPECT_DOUBLE_EQ(price, 50);
    EXPECT_NEAR(priceTax, 54.5, 1e-9);
    // The alternative arithmetic deducts the rate from the price with tax.
    priceTax = 100;
    // 100 × (1 − 0.09) = 91, not 100 ÷ 1.09.
    pub.CalcPriceAmount(5, true, 900, 900, 2, 1, 0, 0.09, 100, price, priceTax, amounts);
    EXPECT_NEAR(price, 91, 1e-9);
}

// Item records read together are the records read one at a time, over several statements'
// worth of ids, with repeats, unknown ids and ids of 0 or less among them; one item has its
// custom items set, so that their names are compared too.
TEST(HostServices, ItemRecordsTogetherAreTheRecordsAlone) {
    testing::DemoHost demo;
    demo.conn->ExecuteScript(
        "UPDATE Item SET lngCustomID0 = 1, lngCustomID1 = 1 WHERE lngItemID = 2");
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    // The list opens with a repeat, 0 and −1, then runs from 300 down to 1. The batch read must
    // therefore cope with repeats, ids out of order and several statements' worth of ids.
    std::vector<long> ids = {3, 3, 0, -1};
    for (long id = 300; id >= 1; --id) ids.push_back(id);
    const auto together = pub.GetItemInfos(ids);
    std::size_t known = 0;
    // For every id from −1 to 300, the id is in the map exactly when the single lookup finds it.
    // Unknown and non-positive ids are therefore absent, not filled with zeros.
    for (long id = -1; id <= 300; ++id) {
        shell::ItemInfo alone;
        const bool found = pub.GetItemInfo(id, alone);
        const auto it = together.find(id);
        ASSERT_EQ(it != together.end(), found) << "item " << id;
        if (!found) continue;
        ++known;
        const shell::ItemInfo& t = it->second;
        EXPECT_EQ(t.lngItemID, alone.lngItemID) << id;
        EXPECT_EQ(t.strCostMethod, alone.strCostMethod) << id;
        EXPECT_EQ(t.lngMinUnitID, alone.lngMinUnitID) << id;
        EXPECT_EQ(t.lngDefaultUnitID, alone.lngDefaultUnitID) << id;
        EXPECT_EQ(t.lngStockUnitID, alone.lngStockUnitID) << id;
        EXPECT_EQ(t.lngPositionID, alone.lngPositionID) << id;
        EXPECT_EQ(t.lngTaxID, alone.lngTaxID) << id;
        EXPECT_EQ(t.lngCustomID, alone.lngCustomID) << id;
        EXPECT_EQ(t.strCustomName, alone.strCustomName) << id;
        EXPECT_EQ(t.dblRetailPrice, alone.dblRetailPrice) << id;
        EXPECT_EQ(t.dblSalePrice, alone.dblSalePrice) << id;
        EXPECT_EQ(t.dblPurchasePrice, alone.dblPurchasePrice) << id;
        EXPECT_EQ(t.dblPlanPrice, alone.dblPlanPrice) << id;
        EXPECT_EQ(t.dblDefaultPrice, alone.dblDefaultPrice) << id;
        EXPECT_EQ(t.bytCalcTax, alone.bytCalcTax) << id;
    }
    // The map holds nothing beyond the ids that were found one at a time.
    EXPECT_EQ(together.size(), known);
    EXPECT_GT(known, 2u);
    ASSERT_TRUE(together.count(2));
    // Item 2's custom ids were set by the UPDATE above, so a non-empty first name shows the batch
    // resolves custom names too.
    EXPECT_FALSE(together.at(2).strCustomName[0].empty());
}

TEST(HostServices, SettingsAndWindowLayoutsPerOperator) {
    // Settings and layouts are kept per operator, so both are read and written for operator 4.
    testing::DemoHost demo(4);
    shell::clsBaseTools& tools = demo.host->BaseClass().BaseTools();
    const std::string app = demo.host->AccountBase().strRegistryName();
    EXPECT_EQ(tools.GetSetting(app, "lngReceiptTypeID4", "Quick", "False"), "True");
    EXPECT_EQ(tools.GetSetting(app, "lngReceiptTypeID3", "Quick", "False"), "False");
    tools.SaveSetting(app, "lngReceiptTypeID4", "Quick", "False");
    tools.SaveSetting(app, "lngReceiptTypeID3", "Quick", "True");
    // After the saves, values read back without a default reflect the new settings, swapping the
    // two seeded answers.
    EXPECT_EQ(tools.GetSetting(app, "lngReceiptTypeID4", "Quick"), "False");
    EXPECT_EQ(tools.GetSetting(app, "lngReceiptTypeID3", "Quick"), "True");

    ui::Form form("FrmAskPrice");
    form.Move(300, 200, 12000, 8000);
    ASSERT_TRUE(demo.host->BusinessPub().SaveFormLayout(&form, 4, true));
    // The layout row is keyed by operator, form name and layout kind 4, and holds the form's four
    // positions followed by 0.
    EXPECT_EQ(demo.conn->QueryText("SELECT strLayout FROM FormLayout WHERE lngOperatorID = 4"
                                   " AND strFormName = 'FrmAskPrice' AND intLayoutKind = 4"),
              "300,200,12000,8000,0");
    form.Move(0, 0, 9000, 6000);
    ASSERT_TRUE(demo.host->BusinessPub().SaveFormLayout(&form, 4, true));
    ui::Form again("FrmAskPrice");
    // A new form of the same name loads the width from the second save, 9000, not from the first.
    ASSERT_TRUE(demo.host->BusinessPub().LoadFormLayout(&again, 4));
    EXPECT_EQ(again.Width(), 9000);
}

TEST(HostServices, RegistryNoticesWaitWindowAndMessageBoxes) {
    testing::DemoHost demo;
    ReferenceHost& h = *demo.host;
    ui::Form form("FrmAskPrice");
    // While a form is registered, ChildRegistry returns the same control for it. Passing false
    // unregisters the form and returns null, which leaves none registered.
    auto control = h.Sys().ChildRegistry(&form);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(h.Sys().ChildRegistry(&form), control) << "one object while registered";
    h.System().PostNotification(9);
    h.System().PostNotification(71);
    h.System().PostNotification(9);
    // Posting 9 twice keeps one entry, in first-post order. Remove takes the code as text and
    // returns false once it is gone.
    EXPECT_EQ(control->Messages().Codes(), (std::vector<long>{9, 71}));
    EXPECT_TRUE(control->Messages().Remove("9"));
    EXPECT_FALSE(control->Messages().Remove("9"));
    int childActive = 0;
    control->ChildActive = [&] { ++childActive; };
    // RaiseEvent returns true only when a handler is attached for that event name.
    EXPECT_TRUE(control->RaiseEvent("ChildActive"));
    EXPECT_FALSE(control->RaiseEvent("EditNew")) << "nobody listens";
    EXPECT_EQ(childActive, 1);
    EXPECT_EQ(h.Sys().ChildRegistry(&form, false), nullptr);
    EXPECT_EQ(h.System().RegisteredCount(), 0u);

    // SendNotice records its second argument as the notice code.
    h.Sys().SendNotice(42, 265);
    ASSERT_EQ(h.System().Notices().size(), 1u);
    EXPECT_EQ(h.System().Notices()[0].lngCode, 265);

    shell::clsWaitWindow& wait = h.BaseClass().WaitWindow();
    wait.PleaseWait("正在保存单据，请稍候…… ");
    EXPECT_TRUE(wait.Visible());
    EXPECT_EQ(wait.Text(), "正在保存单据，请稍候…… ");
    wait.Unload();
    EXPECT_FALSE(wait.Visible());

    shell::clsBaseTools& tools = h.BaseClass().BaseTools();
    // With no handler installed, the box answers 7 for 8484 and 6 for 8227. SetMessageBox replaces
    // the answer, and every call is logged with its answer, three here.
    EXPECT_EQ(tools.HostMsgBox(&form, "是否继续？", 8484, "删除单据"), 7) << "No is the default";
    EXPECT_EQ(tools.HostMsgBox(&form, "保存？", 8227, "修改单据"), 6);
    h.SetMessageBox([](ui::Form*, const std::string&, int, const std::string&) { return 2; });
    EXPECT_EQ(tools.HostMsgBox(&form, "保存？", 8227, "修改单据"), 2);
    ASSERT_EQ(h.Tools().Messages().size(), 3u);
    EXPECT_EQ(h.Tools().Messages()[2].intAnswer, 2);

    h.BaseClass().ReportError(0, "disk full");
    ASSERT_EQ(h.Base().Errors().size(), 1u);
    // loadPictureRes returns 11517 for 11517 and 0 for 4242.
    EXPECT_EQ(h.MainForm().mclsDllInterface().loadPictureRes(11517, 0), 11517);
    EXPECT_EQ(h.MainForm().mclsDllInterface().loadPictureRes(4242, 0), 0);
}

// A failing statement returns false and sets strLastError without aborting the open transaction.
// The earlier update still commits, and customer 1 is still there.
TEST(HostServices, StatementsReportFailureWithoutSpoilingTheTransaction) {
    testing::DemoHost demo;
    shell::clsAccountBase& account = demo.host->AccountBase();
    db::Transaction tx(*demo.conn);
    EXPECT_TRUE(account.ExecuteSQL("UPDATE AskPrice SET strNote = $1 WHERE lngAskPriceID = 2",
                                   {std::string("改")}));
    EXPECT_FALSE(account.ExecuteSQL("DELETE FROM Customer WHERE lngCustomerID = 1"));
    EXPECT_NE(account.strLastError(), "");
    tx.Commit();
    EXPECT_EQ(demo.conn->QueryText("SELECT strNote FROM AskPrice WHERE lngAskPriceID = 2"), "改");
    EXPECT_EQ(demo.conn->QueryLong("SELECT COUNT(*) FROM Customer WHERE lngCustomerID = 1"), 1);
}

}  // namespace
}  // namespace qv::host

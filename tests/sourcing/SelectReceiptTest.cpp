// Taking lines over from requisitions (120) and plans (151) with button 8: what the bill
// passes to the host's selection window, how the chosen lines fill the grid, the partner's
// discount rules, keeping the links of lines taken before, and what the window refuses.
// Demo: bill 3 holds requisition 1's lines 1 and 2 (lines 6 and 7), bill 6 (dollars) plan 1's
// lines 1 and 2 (lines 12 and 13); requisition line 3 is 600 pieces, 240 ordered, in a unit of
// factor 12; line 5 is fully ordered; plan line 3 comes from sale order 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/SourceSelectionWindow.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "tests/shell/ComponentFixture.h"
#include "window/BillControls.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;

class SelectReceipt : public ::testing::Test {
  protected:
    SelectReceipt() {
        Window().OnShown = [this](const host::SourceWindowShown& w) { shown.push_back(w); };
    }
    host::SourceSelectionWindow& Window() { return session.host->Business().SourceWindow(); }
    BillControls& Ui() { return session.Controller().Ui(); }
    ui::FlexGrid& Grid() { return Ui().Grid(); }
    std::string Cell(int row, int col) { return Grid().TextMatrix(row, col); }
    // Button 8, the operator's choice queued first.
    void Select(long kind, std::vector<long> ids) {
        Window().QueueAnswer({kind, std::move(ids)});
        ui::Click(Ui().Button(button::kSelectSources));
    }
    std::vector<std::string> Column(int col) {
        std::vector<std::string> out;
        for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) out.push_back(Cell(r, col));
        return out;
    }
    std::string Price(double value) {
        return text::FormatNumber(value, session.Controller().strPriceFormat());
    }

    DemoAccountSet demo;
    DemoAccountSet::Session session = demo.SignIn();
    std::vector<host::SourceWindowShown> shown;
};

TEST_F(SelectReceipt, TheBillPassesItsSourceLinesKindAndCurrencyToTheWindow) {
    session.component->ShowOldBill(3);
    ui::Click(Ui().Button(button::kSelectSources));  // nothing queued: the window is cancelled
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].lngKindIn, 120);
    EXPECT_EQ(shown[0].lngIDsIn, (std::vector<long>{1, 2}));
    EXPECT_EQ(shown[0].lngBillID, 3);
    EXPECT_EQ(shown[0].lngCurrencyID, 1);
    EXPECT_NE(shown[0].strCurrency.find(" "), std::string::npos);
    EXPECT_FALSE(shown[0].blnClosed);

    session.component->ShowOldBill(6);
    ui::Click(Ui().Button(button::kSelectSources));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].lngKindIn, 151);
    EXPECT_EQ(shown[1].lngIDsIn, (std::vector<long>{1, 2}));

    session.component->ShowNewBill(119, true);
    ui::Click(Ui().Button(button::kSelectSources));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].lngKindIn, 0);
    EXPECT_TRUE(shown[2].lngIDsIn.empty());
}

TEST_F(SelectReceipt, QuantitiesGoToTheLineUnitAndPricesFollowTheFactor) {
    // 120 pieces of which 24 are ordered, asked in boxes of 12: 8 boxes open.
    demo.Conn().Execute(
        "UPDATE AskPurchaseDetail SET dblQuantity = 120, dblOrderQuantity = 24 "
        "WHERE lngAskPurchaseDetailID = 3");
    session.component->ShowNewBill(119, true);
    Select(120, {3});
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Cell(1, gridcol::kQuantityLow), "8.0");
    EXPECT_EQ(Cell(1, gridcol::kQuantityHigh), "8.0");
    EXPECT_EQ(Cell(1, gridcol::kPriceTax), Price(12 * 1.5));
    EXPECT_EQ(Cell(1, gridcol::kPrice), Price(12 * 1.327434));
    EXPECT_EQ(Cell(1, gridcol::kUnit), "盒");
    EXPECT_EQ(Cell(1, gridcol::kUnitId), "2");
    EXPECT_EQ(Cell(1, gridcol::kItemId), "1");
    EXPECT_EQ(Cell(1, gridcol::kRequisitionNo), "202611-QG 0002");
    EXPECT_EQ(Cell(1, gridcol::kPlanBillNo), "");
    EXPECT_EQ(Cell(1, gridcol::kRequisitionLine), "3");
    EXPECT_EQ(Cell(1, gridcol::kPlanLine), "0");
    // No sale order behind the line.
    EXPECT_EQ(Cell(1, gridcol::kSaleOrderNo), "");
    EXPECT_EQ(Cell(1, gridcol::kSaleOrderLine), "0");
    EXPECT_EQ(Cell(1, gridcol::kLineId), "");
    EXPECT_TRUE(session.Controller().blnIsChanged);
}

TEST_F(SelectReceipt, ThePartnersDiscountRateByKind) {
    struct Case {
        long partner;  // 0: none; 5 has a rate of 0; 2 has 98
        long kind;
        long line;
        const char* discount;
    } cases[] = {
        {0, 120, 3, "100"}, {5, 120, 3, "100"}, {2, 120, 3, "98"},
        {0, 151, 3, "100"}, {5, 151, 3, ""},  // the stored 0, an empty number cell
        {2, 151, 3, "98"},
    };
    for (const Case& k : cases) {
        session.component->ShowNewBill(119, true);
        // The partner is set behind the partner box the bill opened with: the box is put away
        // first, as the operator's next click would, so that it does not commit its own.
        session.Controller().InputCtrInvisible();
        Ui().SetPartnerId(k.partner);
        Select(k.kind, {k.line});
        ASSERT_EQ(Grid().Rows(), 2) << k.partner << " " << k.kind;
        EXPECT_EQ(Cell(1, gridcol::kDiscount), k.discount) << k.partner << " " << k.kind;
        session.Controller().blnIsChanged = false;
    }
}

TEST_F(SelectReceipt, PlanLinesCarryThePlanAndTheSaleOrderTheyCameFrom) {
    session.component->ShowNewBill(119, true);
    Select(151, {3});
    ASSERT_EQ(Grid().Rows(), 2);
    EXPECT_EQ(Cell(1, gridcol::kPlanNo), "2026-11食堂物资计划");
    EXPECT_EQ(Cell(1, gridcol::kPlanBillNo), "202611-JH 0001");
    EXPECT_EQ(Cell(1, gridcol::kRequisitionNo), "");
    EXPECT_EQ(Cell(1, gridcol::kSaleOrderNo), "202611-XS 0001");
    EXPECT_EQ(Cell(1, gridcol::kSaleOrderLine), "1");
    EXPECT_EQ(Cell(1, gridcol::kPlanLine), "3");
    EXPECT_EQ(Cell(1, gridcol::kRequisitionLine), "0");
    // 5,000 kg planned, 1,000 executed, in bags of 25.
    EXPECT_EQ(Cell(1, gridcol::kQuantityLow), "160.0");
    EXPECT_EQ(Cell(1, gridcol::kCustomId0 + 5), "2");
}

TEST_F(SelectReceipt, LinesTakenBeforeKeepTheirIdsAndTypedLinesAreGone) {
    session.component->ShowOldBill(3);
    // A line typed by hand below the two requisition lines.
    const int typed = Grid().Rows();
    Grid().SetRows(typed + 1);
    Grid().SetTextMatrix(typed, gridcol::kItemId, "4");
    Grid().SetTextMatrix(typed, gridcol::kLineId, "");
    Select(120, {2, 3, 1});
    EXPECT_EQ(Column(gridcol::kRequisitionLine), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(Column(gridcol::kLineId), (std::vector<std::string>{"7", "", "6"}));
    EXPECT_EQ(Column(gridcol::kItemId), (std::vector<std::string>{"6", "1", "5"}));
    EXPECT_EQ(session.Controller().ItemInfoList().size(), 4u);
}

TEST_F(SelectReceipt, CancellingOrChoosingNothingOfferedLeavesTheBillUntouched) {
    session.component->ShowOldBill(3);
    const auto before = Column(gridcol::kLineId);
    Window().QueueAnswer({});  // cancelled
    ui::Click(Ui().Button(button::kSelectSources));
    EXPECT_EQ(Column(gridcol::kLineId), before);
    EXPECT_FALSE(session.Controller().blnIsChanged);

    // Line 5 is fully ordered and line 999 does not exist: with nothing that can be taken the
    // window is not confirmed.
    Select(120, {5, 999});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[1].blnConfirmed);
    EXPECT_EQ(shown[1].lngNotOffered, (std::vector<long>{5, 999}));
    EXPECT_EQ(Column(gridcol::kLineId), before);
    EXPECT_FALSE(session.Controller().blnIsChanged);
}

TEST_F(SelectReceipt, TheWindowOffersOpenLinesOfTheBillsCurrencyAndRefusesAClosedBill) {
    // Bill 6 is in dollars: plan 2's lines are in renminbi and are not offered; plan 1's line
    // 2 is, and so is line 1 already on the bill.
    session.component->ShowOldBill(6);
    Select(151, {3, 2, 1});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].lngIDsOut, (std::vector<long>{2, 1}));
    EXPECT_EQ(shown[0].lngNotOffered, (std::vector<long>{3}));
    EXPECT_EQ(Column(gridcol::kLineId), (std::vector<std::string>{"13", "12"}));

    // A closed bill: the window says so and nothing changes.
    session.component->ShowOldBill(3);
    Ui().Check(check::kClosed).SetValue(1);
    session.Controller().blnIsChanged = false;
    const auto before = Column(gridcol::kLineId);
    Select(120, {3});
    EXPECT_EQ(Column(gridcol::kLineId), before);
    ASSERT_FALSE(ui::MessageBoxService::Instance().Records().empty());
    EXPECT_EQ(ui::MessageBoxService::Instance().Records().back().text,
              "单据已关闭，不能选择来源单据！");
}

TEST_F(SelectReceipt, AnApprovedBillOffersNoSelection) {
    session.component->ShowOldBill(2);
    EXPECT_FALSE(session.Controller().cmdButtonEnabled(button::kSelectSources));
    ui::Click(Ui().Button(button::kSelectSources));
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace qv

// The two prices of a line kept consistent through its tax rate when a price, the tax, the
// unit or the exchange rate changes; the price check on leaving a line; the host's look-ups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/HostBusinessPub.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/NumberEdit.h"
#include "tests/rules/RulesFixture.h"

namespace qv {
namespace {

using qv::testing::RulesSession;
namespace demo = qv::testing::demo;

// The row every single-line test writes its item and prices to.
constexpr int kRow = 1;

// Message boxes stay in the shared service's record until Reset is called, so a test that counts
// them resets the service just before the call it checks.
const std::vector<qv::ui::MessageBoxRecord>& Boxes() {
    return qv::ui::MessageBoxService::Instance().Records();
}

// The shown text of a price as the grid shows it ("" for 0).
std::string Shown(double value, int decimals) {
    // Rounds half away from zero before testing for zero. At 4 decimals, 0.00004 becomes 0 and
    // shows as "", just as the grid shows a zero price.
    const double rounded = text::RoundHalfAway(value, decimals);
    return rounded == 0 ? "" : text::FormatNumber(rounded, text::strDecFormat(decimals));
}

// Covers 3 decimal settings × 4 rates × 2 natures × 2 entered columns × 4 entries. Each commit
// must keep the typed value rounded, and derive the other price from that rounded value.
// Committing either shown cell again must then leave both cells as they were.
TEST(Prices, ThePairAgreesThroughTheRateAtTheShownDecimalsAndCommittingItAgainChangesNothing) {
    const struct Rate {
        long tax;
        double rate;
    } rates[] = {
        {demo::kTaxFree, 0}, {demo::kTax9, 0.09}, {demo::kTax13, 0.13}, {demo::kTax17, 0.17}};
    const struct Nature {
        const char* name;
        long item, unit;
        bool other;
    } natures[] = {{"normal", demo::kPen, 1, false}, {"other", demo::kRice, demo::kRiceKilo, true}};
    // These include a thousands separator and fractions that round differently per decimal count.
    // "0.4" at 0 decimals keeps 0, so both cells show "".
    const char* typed[] = {"117", "3", "1,234.56789", "0.4"};

    for (const int decimals : {0, 2, 4}) {
        // Needs a fresh session for each decimal count, because the constructor writes the price
        // decimals to the account option before signing in.
        RulesSession t(0, decimals);
        for (const Rate& r : rates) {
            for (const Nature& n : natures) {
                t.SetLine(kRow, n.item, n.unit, r.tax);
                for (const int entered : {gridcol::kPriceTax, gridcol::kPrice}) {
                    const bool gross = entered == gridcol::kPriceTax;
                    const int derivedCol = gross ? gridcol::kPrice : gridcol::kPriceTax;
                    for (const char* entry : typed) {
                        SCOPED_TRACE(std::to_string(decimals) + " decimals, tax " +
                                     std::to_string(r.rate) + ", " + n.name + " item, " +
                                     (gross ? "gross " : "net ") + entry);
                        // Clears both prices so the derived cell can only come from this commit.
                        t.SetPrices(kRow, "", "");
                        t.Commit(kRow, entered, entry);

                        // Derives from the kept, rounded value rather than the typed text. For
                        // example, "117" at 17 % on the pen keeps 117 and derives 117 ÷ 1.17 =
                        // 100, shown "100.00" at 2 decimals.
                        const double kept = text::RoundHalfAway(text::TextToDbl(entry), decimals);
                        const double derived =
                            gross ? (n.other ? kept * (1 - r.rate) : kept / (1 + r.rate))
                                  : (n.other ? kept / (1 - r.rate) : kept * (1 + r.rate));
                        EXPECT_EQ(t.cell(kRow, entered), Shown(kept, decimals));
                        EXPECT_EQ(t.cell(kRow, derivedCol), Shown(derived, decimals));

                        const std::string withTax = t.cell(kRow, gridcol::kPriceTax);
                        const std::string without = t.cell(kRow, gridcol::kPrice);
                        // Recommitting the shown text must be a fixed point of the pair, whichever
                        // of the two columns is written.
                        for (const int again : {gridcol::kPriceTax, gridcol::kPrice}) {
                            t.Commit(kRow, again, t.cell(kRow, again));
                            EXPECT_EQ(t.cell(kRow, gridcol::kPriceTax), withTax) << again;
                            EXPECT_EQ(t.cell(kRow, gridcol::kPrice), without) << again;
                        }
                    }
                }
            }
        }
    }
}

TEST(Prices, TypicalPairs) {
    // Uses the account set's own price decimals, which the expected strings show as 4.
    RulesSession t;  // 4 price decimals
    t.SetLine(kRow, demo::kPen, 1, demo::kTax17);
    t.Commit(kRow, gridcol::kPriceTax, "117");
    EXPECT_EQ(t.cell(kRow, gridcol::kPriceTax), "117.0000");
    EXPECT_EQ(t.cell(kRow, gridcol::kPrice), "100.0000");

    // Per line unit: a box of 12 at 117 is 100 a box, not 12 × 8.3333.
    t.SetLine(kRow, demo::kPen, 2, demo::kTax17);
    // The price with tax is per the line's unit, so 117 ÷ 1.17 = 100 a box.
    t.Commit(kRow, gridcol::kPriceTax, "117");
    EXPECT_EQ(t.cell(kRow, gridcol::kPrice), "100.0000");

    // A computed 0 shows as a blank cell.
    t.Commit(kRow, gridcol::kPriceTax, "0.00004");
    EXPECT_EQ(t.cell(kRow, gridcol::kPriceTax), "");
    EXPECT_EQ(t.cell(kRow, gridcol::kPrice), "");

    // Changing the tax keeps the shown price with tax; with that column hidden, the other.
    t.SetPrices(kRow, "113", "100");
    t.grid().SetTextMatrix(kRow, gridcol::kTaxId, std::to_string(demo::kTax9));
    // Changing the tax keeps the price with tax, 113, and rederives the other: 113 ÷ 1.09 =
    // 103.6697.
    t.c().ChangeAmountAbout(kRow, gridcol::kTax, 1);
    EXPECT_EQ(t.cell(kRow, gridcol::kPriceTax), "113.0000");
    EXPECT_EQ(t.cell(kRow, gridcol::kPrice), "103.6697");
    // A width of 0 hides the price-with-tax column. The next tax change then keeps the price,
    // 103.6697, and derives 103.6697 × 1.13 = 117.1468.
    t.grid().SetColWidth(gridcol::kPriceTax, 0);
    t.grid().SetTextMatrix(kRow, gridcol::kTaxId, std::to_string(demo::kTax13));
    t.c().ChangeAmountAbout(kRow, gridcol::kTax, 1);
    EXPECT_EQ(t.cell(kRow, gridcol::kPriceTax), "117.1468");
    EXPECT_EQ(t.cell(kRow, gridcol::kPrice), "103.6697");
}

// The business service, recording what the component hands its price calculation.
class RecordingBusiness : public host::HostBusinessPub {
  public:
    using HostBusinessPub::HostBusinessPub;
    // One call's arguments as handed in. otherNature stores the second argument, which the tests
    // expect true for the rice and false for the pen.
    struct Call {
        int kind;
        bool otherNature;
        long priceWidth, priceTaxWidth;
        int currencyDec;
        double rate, quantity, taxRate, discount, price, priceTax, factor;
    };
    void CalcPriceAmount(int bytKind, bool blnTaxIncluded, long lngPriceWidth,
                         long lngPriceTaxWidth, int bytCurrencyDec, double dblRate,
                         double dblQuantity, double dblTaxRate, double dblDiscountRate,
                         double& dblPrice, double& dblPriceTax, shell::PriceAmounts& amounts,
                         double dblFactor) override {
        // Records before forwarding, so price and priceTax are the inputs the component handed
        // over, not the results.
        calls.push_back({bytKind, blnTaxIncluded, lngPriceWidth, lngPriceTaxWidth, bytCurrencyDec,
                         dblRate, dblQuantity, dblTaxRate, dblDiscountRate, dblPrice, dblPriceTax,
                         dblFactor});
        // Forwards to the host's own calculation so the grid still receives real results.
        HostBusinessPub::CalcPriceAmount(
            bytKind, blnTaxIncluded, lngPriceWidth, lngPriceTaxWidth, bytCurrencyDec, dblRate,
            dblQuantity, dblTaxRate, dblDiscountRate, dblPrice, dblPriceTax, amounts, dblFactor);
    }
    std::vector<Call> calls;
};

// Swaps the component's business service for the recording one for as long as this object lives.
// Declared after the session, it is destroyed first, so the restore runs while the component still
// exists.
struct Recorded {
    explicit Recorded(RulesSession& t)
        : t(t),
          pub(t.s.host->Session(), dynamic_cast<host::HostAccountBase&>(t.s.host->AccountBase()),
              t.s.host->Tools(), t.s.host->CallLog()) {
        t.s.component->SetclsBusinessPub(&pub);
    }
    ~Recorded() { t.s.component->SetclsBusinessPub(&t.s.host->BusinessPub()); }
    RulesSession& t;
    RecordingBusiness pub;
};

TEST(Prices, WhatTheHostCalculationIsHanded) {
    RulesSession t;
    // The sale rate differs from the purchase rate: a quotation asks for the purchase rate.
    t.account.Conn().Execute("UPDATE Tax SET dblSaleTaxRate = 10 WHERE lngTaxID = 3");
    Recorded r(t);
    // Unit 19 has a factor of 25, which the calculation receives as factor.
    t.SetLine(kRow, demo::kRice, 19, demo::kTax9);  // a bag of 25 kilos
    t.SetPrices(kRow, "218", "200");
    t.c().WriteGrd("95", kRow, gridcol::kDiscount, true);
    // Different widths for the two price columns, so the test can tell which width went to which
    // parameter.
    t.grid().SetColWidth(gridcol::kPrice, 1100);
    t.grid().SetColWidth(gridcol::kPriceTax, 1200);

    // Each changed column maps to the kind handed to the calculation: price with tax 5, price 4,
    // tax 2, discount 0.
    for (const auto& [col, kind] :
         {std::pair{gridcol::kPriceTax, 5}, std::pair{gridcol::kPrice, 4},
          std::pair{gridcol::kTax, 2}, std::pair{gridcol::kDiscount, 0}}) {
        r.pub.calls.clear();
        t.c().ChangeAmountAbout(kRow, col, 1);
        ASSERT_EQ(r.pub.calls.size(), 1u) << col;
        const auto& call = r.pub.calls[0];
        EXPECT_EQ(call.kind, kind) << col;
        EXPECT_TRUE(call.otherNature);
        EXPECT_EQ(call.priceWidth, 1100);
        EXPECT_EQ(call.priceTaxWidth, 1200);
        EXPECT_EQ(call.currencyDec, 2);
        EXPECT_DOUBLE_EQ(call.rate, 1);
        // The line has no quantity written, so 0 is handed.
        EXPECT_DOUBLE_EQ(call.quantity, 0);
        EXPECT_DOUBLE_EQ(call.taxRate, 0.09);
        EXPECT_DOUBLE_EQ(call.discount, 95);
        EXPECT_DOUBLE_EQ(call.factor, 25);
    }
    // Prices go per base unit, scaled by the percentage given.
    r.pub.calls.clear();
    t.SetPrices(kRow, "250", "200");
    // The prices are divided by the unit factor and then scaled: 200 ÷ 25 × 0.5 = 4 and 250 ÷ 25 ×
    // 0.5 = 5.
    t.c().ChangeAmountAbout(kRow, gridcol::kPrice, 0.5);
    ASSERT_EQ(r.pub.calls.size(), 1u);
    EXPECT_DOUBLE_EQ(r.pub.calls[0].price, 4);
    EXPECT_DOUBLE_EQ(r.pub.calls[0].priceTax, 5);

    // A normal item; an indirect currency's rate is inverted, and a rate of 0 is never.
    t.SetLine(kRow, demo::kPen, 1, demo::kTax13);
    // Currency 3 is quoted indirectly. A shown rate of 20 is handed as 1 ÷ 20 = 0.05, a shown 0 is
    // handed as 1 rather than inverted, and its decimals are handed as 0.
    t.c().setFieldID(field::kCurrency, 3);
    for (const auto& [shown, handed] : {std::pair{"20.0000", 0.05}, std::pair{"0", 1.0}}) {
        t.ui().Field(field::kRate).SetCaption(shown);
        r.pub.calls.clear();
        t.c().ChangeAmountAbout(kRow, gridcol::kPriceTax, 1);
        ASSERT_EQ(r.pub.calls.size(), 1u);
        EXPECT_FALSE(r.pub.calls[0].otherNature);
        EXPECT_DOUBLE_EQ(r.pub.calls[0].rate, handed) << shown;
        EXPECT_EQ(r.pub.calls[0].currencyDec, 0);
    }
}

TEST(Prices, ANewUnitScalesBothPrices) {
    const struct {
        const char* name;
        // A default member initializer, so cases given with designated initializers can leave it
        // out.
        bool priceTaxShown = true;
        long from, to;
        const char *priceTax, *price, *wantPriceTax, *wantPrice;
    } cases[] = {
        {.name = "OnePenToABoxOf12",
         .from = 1,
         .to = 2,
         .priceTax = "1.13",
         .price = "1",
         .wantPriceTax = "13.5600",
         .wantPrice = "12.0000"},
        {.name = "BackToOnePen",
         .from = 2,
         .to = 1,
         .priceTax = "13.56",
         .price = "12",
         .wantPriceTax = "1.1300",
         .wantPrice = "1.0000"},
        // Each price × 12 on its own: 1.3274 × 12 = 15.9288, where deriving it from the price
        // with tax would give 18 ÷ 1.13 = 15.9292.
        {.name = "NeitherIsDerived",
         .from = 1,
         .to = 2,
         .priceTax = "1.5",
         .price = "1.3274",
         .wantPriceTax = "18.0000",
         .wantPrice = "15.9288"},
        {.name = "PriceWithTaxHidden",
         .priceTaxShown = false,
         .from = 1,
         .to = 2,
         .priceTax = "1.5",
         .price = "1.3274",
         .wantPriceTax = "18.0000",
         .wantPrice = "15.9288"},
        {.name = "UnitWithoutFactorCountsAsOne",
         .from = 999,
         .to = 2,
         .priceTax = "1.13",
         .price = "1",
         .wantPriceTax = "13.5600",
         .wantPrice = "12.0000"},
    };
    RulesSession t;
    t.SetLine(kRow, demo::kPen, 1, demo::kTax13);
    // Kept so each case can restore the column's own width after a case hid it.
    const int width = t.grid().ColWidth(gridcol::kPriceTax);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        t.grid().SetColWidth(gridcol::kPriceTax, k.priceTaxShown ? width : 0);
        t.SetPrices(kRow, k.priceTax, k.price);
        // Each price is scaled on its own by the new unit's factor over the old one's. Unit 999
        // has no factor and counts as 1, so 1.13 × 12 = 13.56.
        t.c().ChangePricesToUnit(kRow, k.from, k.to);
        EXPECT_EQ(t.cell(kRow, gridcol::kPriceTax), k.wantPriceTax);
        EXPECT_EQ(t.cell(kRow, gridcol::kPrice), k.wantPrice);
    }
}

TEST(Prices, ANewExchangeRateRescalesEveryLine) {
    RulesSession t;
    auto& rate = t.ui().Field(field::kRate);
    // Currency 2 is quoted directly, so the field's rate is used as shown.
    t.c().setFieldID(field::kCurrency, 2);  // dollars
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.SetPrices(1, "70", "61.9469");
    t.SetLine(2, 0, 0, 0);  // an empty line stays empty
    t.SetLine(3, demo::kPen, 2, demo::kTax13);
    t.SetPrices(3, "113", "100");
    // Puts the current cell on row 2, column 5; the rescale must leave it there.
    t.MoveCell(2, 5);
    const auto prices = [&] {
        std::vector<std::string> v;
        for (int r = 1; r <= 3; ++r)
            for (int col : {gridcol::kPriceTax, gridcol::kPrice}) v.push_back(t.cell(r, col));
        return v;
    };

    rate.SetCaption("7.0000");
    // The argument is the previous rate, and the new rate is read from the rate field's caption.
    // Each price is multiplied by old ÷ new, e.g. 70 × 6.8 ÷ 7 = 68.
    t.c().ChangePricesToRate(6.8);
    const std::vector<std::string> at7 = prices();
    // Each price × 6.8 ÷ 7: 70 → 68, 61.9469 → 60.1770, 113 → 109.7714, 100 → 97.1429.
    EXPECT_EQ(at7, (std::vector<std::string>{"68.0000", "60.1770", "", "", "109.7714", "97.1429"}));
    EXPECT_EQ(t.grid().Row(), 2);
    EXPECT_EQ(t.grid().Col(), 5);

    // The same rate again, an old rate of 0, not a number, or below 0: nothing changes.
    for (const double old : {7.0, 0.0, std::nan(""), -2.0}) {
        t.c().ChangePricesToRate(old);
        EXPECT_EQ(prices(), at7) << old;
    }
    // A new rate of 0 counts as 1.
    rate.SetCaption("0");
    // With the new rate counted as 1: 68 × 7 ÷ 1 = 476.
    t.c().ChangePricesToRate(7);
    EXPECT_EQ(t.cell(1, gridcol::kPriceTax), "476.0000");

    // The yen is quoted indirectly: rates are yen per yuan and are inverted first.
    t.c().setFieldID(field::kCurrency, 3);
    // The separator in "2,135" is read as a thousands separator.
    t.SetPrices(1, "2,135", "1,889.3805");
    rate.SetCaption("21.0800");
    // The rate in force is the inverted caption, 1 ÷ 21.08.
    EXPECT_DOUBLE_EQ(t.c().dblRateInForce(), 1 / 21.08);
    // 2135 × (1 ÷ 21.35) ÷ (1 ÷ 21.08) = 2135 × 21.08 ÷ 21.35 = 2108.
    t.c().ChangePricesToRate(1 / 21.35);
    EXPECT_EQ(t.cell(1, gridcol::kPriceTax), "2,108.0000");
    // An indirect rate of 0 is never inverted: nothing to rescale to.
    rate.SetCaption("0");
    // A caption of 0 stays 0 when inverted, so the following rescale has nothing to scale to and
    // changes nothing.
    EXPECT_DOUBLE_EQ(t.c().dblRateInForce(), 0);
    t.c().ChangePricesToRate(1 / 21.08);
    EXPECT_EQ(t.cell(1, gridcol::kPriceTax), "2,108.0000");
}

// A line 3 with an item and its prices, left for line gridRow; the defaults are the usual
// case: both prices shown, no price with tax, the cursor on the tax column.
struct CheckCase {
    const char* name;
    bool priceTaxShown = true;
    bool priceShown = true;
    long item = demo::kPen;
    const char* priceTax = "";
    int oldCol = gridcol::kTax;
    // While the editor sits on a price column, its text counts instead of the cell. A cell holding
    // 5 still fails when the editor shows 0, and an empty cell passes when the editor shows 5.
    const char* editorText = "";    // the editor's text while it is on a price
    int gridRow = 1;                // where the grid's current row went
    const char* message = nullptr;  // nullptr: the line may be left
    // The column the check hands back for the cursor to return to.
    int returnCol = 0;
};

// Lets gtest print a parameter by its name rather than as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class PriceCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PriceCheck, ALineWithAnItemNeedsAPositivePrice) {
    const CheckCase& k = GetParam();
    RulesSession t;
    t.SetLine(3, k.item, 1, demo::kTax13);
    // The price without tax is always empty, so only the price with tax, the editor text and
    // column visibility decide each case.
    t.SetPrices(3, k.priceTax, "");
    if (!k.priceTaxShown) t.grid().SetColWidth(gridcol::kPriceTax, 0);
    if (!k.priceShown) t.grid().SetColWidth(gridcol::kPrice, 0);
    auto& editor = t.ui().NumberEditor();
    editor.SetText(k.editorText);
    t.c().SetCurrentEditor(&editor);
    // lngOldRow and lngOldCol name the cell being left; the check runs only once the grid's row
    // differs from lngOldRow.
    t.c().lngOldRow = 3;
    t.c().lngOldCol = k.oldCol;
    // Moves without entering a cell, so no check fires before the explicit call.
    t.MoveCell(k.gridRow, 1);
    // Starts the record empty, so only this check's boxes are counted.
    qv::ui::MessageBoxService::Instance().Reset();

    const bool refused = t.c().blnIsPriceTaxCheck();
    long row = 0, col = 0;
    if (!k.message) {
        EXPECT_FALSE(refused);
        EXPECT_TRUE(Boxes().empty());
        // The check stores no cell when it lets the line be left.
        EXPECT_FALSE(t.c().TakePriceCheckCell(row, col));
        return;
    }
    EXPECT_TRUE(refused);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, k.message);
    EXPECT_EQ(Boxes()[0].title, "错误信息");
    EXPECT_EQ(Boxes()[0].flags, 8240);
    ASSERT_TRUE(t.c().TakePriceCheckCell(row, col));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, k.returnCol);
    // Taking the stored cell clears it, so a second take reports false.
    EXPECT_FALSE(t.c().TakePriceCheckCell(row, col)) << "forgotten once taken";
}

INSTANTIATE_TEST_SUITE_P(
    Prices, PriceCheck,
    ::testing::Values(
        CheckCase{.name = "NoPriceWithTax",
                  .message = "第3行含税单价必须大于0！",
                  .returnCol = gridcol::kPriceTax},
        CheckCase{.name = "PriceWithTaxHidden",
                  .priceTaxShown = false,
                  .message = "第3行不含税单价必须大于0！",
                  .returnCol = gridcol::kPrice},
        CheckCase{.name = "NegativePrice",
                  .priceTax = "-5",
                  .oldCol = gridcol::kUnit,
                  .gridRow = 2,
                  .message = "第3行含税单价必须大于0！",
                  .returnCol = gridcol::kPriceTax},
        CheckCase{
            .name = "EditorHoldsAPositivePrice", .oldCol = gridcol::kPrice, .editorText = "5"},
        CheckCase{.name = "EditorClearsThePrice",
                  .priceTax = "5",
                  .oldCol = gridcol::kPriceTax,
                  .editorText = "0",
                  .message = "第3行含税单价必须大于0！",
                  .returnCol = gridcol::kPriceTax},
        CheckCase{.name = "PricePositive", .priceTax = "5"},
        CheckCase{.name = "EmptyLine", .item = 0},
        CheckCase{.name = "StillOnTheLine", .gridRow = 3},
        CheckCase{.name = "NoPriceShown", .priceTaxShown = false, .priceShown = false}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(Prices, TheCellToReturnToIsForgottenWithTheLine) {
    RulesSession t;
    t.SetLine(3, demo::kPen, 1, demo::kTax13);
    t.c().lngOldRow = 3;
    t.c().lngOldCol = gridcol::kTax;
    t.MoveCell(1, 1);
    ASSERT_TRUE(t.c().blnIsPriceTaxCheck());
    // A new bill starts without a previous cell.
    t.s.component->ShowNewBill(119, true);
    long row = 0, col = 0;
    EXPECT_FALSE(t.c().TakePriceCheckCell(row, col));
}

// Looks up prices, tax rate and cost method in the item record list by row. A row outside the list
// gives 0 and cost method "1".
TEST(Prices, LookUpsOfTheRowsItemRecord) {
    RulesSession t(6);  // lines: the bearing (item 7) and the belt (item 8)
    CAskPrice& c = t.c();
    EXPECT_DOUBLE_EQ(c.GetPlanPrice(1), 26);
    EXPECT_DOUBLE_EQ(c.GetSalePrice(1), 35);
    EXPECT_DOUBLE_EQ(c.GetPurchasePrice(2), 15);
    EXPECT_DOUBLE_EQ(c.GetRetainPrice(2), 22);
    EXPECT_EQ(c.strCostMethod(1), "3");
    EXPECT_EQ(c.strCostMethod(2), "8");
    EXPECT_DOUBLE_EQ(c.GetTaxRate(1, true), 0.13);
    for (const short row : {short{-1}, short{0}, short{3}, short{500}}) {
        EXPECT_DOUBLE_EQ(c.GetPlanPrice(row), 0) << row;
        EXPECT_DOUBLE_EQ(c.GetTaxRate(row, true), 0) << row;
        EXPECT_EQ(c.strCostMethod(row), "1") << row;
    }
    // A line whose item changed after its record was filled has no record until it is
    // filled again.
    t.grid().SetTextMatrix(1, gridcol::kItemId, "8");
    EXPECT_DOUBLE_EQ(c.GetPlanPrice(1), 0);
    c.setItemproperty(1, 8);
    EXPECT_DOUBLE_EQ(c.GetPlanPrice(1), 14);
}

TEST(Prices, ColumnTotalsCountTheSign) {
    RulesSession t(6);
    t.MoveCell(2, 3);
    // Sums the column with each value's sign. Row 2 holds 2.2, since replacing it by −10 gives
    // 50.2 − 2.2 − 10 = 38.
    EXPECT_DOUBLE_EQ(t.c().dblTotalOfCol(gridcol::kPriceTax), 50.2);
    t.c().WriteGrd("-10", 2, gridcol::kPriceTax, true);
    EXPECT_DOUBLE_EQ(t.c().dblTotalOfCol(gridcol::kPriceTax), 38);
    EXPECT_DOUBLE_EQ(t.c().dblTotalOfCol(gridcol::kUnit), 0);  // text counts 0
    // Column 99 is not in the grid, so its total is 0. The current cell stays where MoveCell put
    // it.
    EXPECT_DOUBLE_EQ(t.c().dblTotalOfCol(99), 0);
    EXPECT_EQ(t.grid().Row(), 2);
    EXPECT_EQ(t.grid().Col(), 3);
}

}  // namespace
}  // namespace qv

// The reference host's price arithmetic: the changed price kept as shown, the other derived
// once through the tax rate, both rounded half away from zero per line unit.
#include "host/PriceArithmetic.h"

#include <gtest/gtest.h>

#include <optional>

namespace qv::host {
namespace {

// Inputs for the free CalcPriceAmount. Its outputs are compared after multiplying by the factor,
// with 0 counted as 1, so the wanted values are per line unit.
struct PairCase {
    const char* name;
    int kind;
    bool otherNature;
    // Passed as the fourth argument. At 0, kind 2 keeps the price instead of the price with tax.
    long priceTaxWidth;
    double taxRate;
    double factor;
    int decimals;
    double price, priceTax;          // in, per base unit
    double wantPrice, wantPriceTax;  // out, per line unit
};

// Gives gtest the case name in failure messages instead of a dump of the struct's bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class PricePair : public ::testing::TestWithParam<PairCase> {};

TEST_P(PricePair, KeepsTheChangedPriceAndDerivesTheOther) {
    const PairCase& c = GetParam();
    double price = c.price, priceTax = c.priceTax;
    shell::PriceAmounts amounts;
    CalcPriceAmount(c.kind, c.otherNature, 900, c.priceTaxWidth, 2, 1, 0, c.taxRate, 100, price,
                    priceTax, amounts, c.factor, c.decimals);
    // Factor 0 counts as 1, as in FactorOfZeroCountsAsOne: 2.2 ÷ 1.13 = 1.94690… gives 1.9469 at 4
    // decimals.
    const double f = c.factor > 0 ? c.factor : 1;
    EXPECT_DOUBLE_EQ(price * f, c.wantPrice);
    EXPECT_DOUBLE_EQ(priceTax * f, c.wantPriceTax);
}

// Worked cases. 1.005 rounds to 1.01, and 1.01 × 1.13 = 1.1413 rounds to 1.14. At a rate of 100 %,
// the other nature cannot derive anything, so both inputs stay. Kind 2 keeps the shown 109 and
// derives 100, or, with the price with tax hidden, keeps 100 and derives 109. Each case's name
// becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    HostPrices, PricePair,
    ::testing::Values(
        PairCase{.name = "GrossOf117At17PercentGives100",
                 .kind = 5,
                 .otherNature = false,
                 .priceTaxWidth = 900,
                 .taxRate = 0.17,
                 .factor = 1,
                 .decimals = 2,
                 .price = 0,
                 .priceTax = 117,
                 .wantPrice = 100,
                 .wantPriceTax = 117},
        // A dozen at 117: rounded per dozen, not per piece (9.75 → 8.33 × 12 = 99.96).
        PairCase{.name = "RoundedPerLineUnit",
                 .kind = 5,
                 .otherNature = false,
                 .priceTaxWidth = 900,
                 .taxRate = 0.17,
                 .factor = 12,
                 .decimals = 2,
                 .price = 0,
                 .priceTax = 9.75,
                 .wantPrice = 100,
                 .wantPriceTax = 117},
        PairCase{.name = "TypedPriceRoundedHalfAwayFromZero",
                 .kind = 4,
                 .otherNature = false,
                 .priceTaxWidth = 900,
                 .taxRate = 0.13,
                 .factor = 1,
                 .decimals = 2,
                 .price = 1.005,
                 .priceTax = 0,
                 .wantPrice = 1.01,
                 .wantPriceTax = 1.14},
        // The other nature deducts its rate: 109 at 9 % is 99.19 net, not 109 ÷ 0.09.
        PairCase{.name = "OtherNatureDeductsTheRate",
                 .kind = 5,
                 .otherNature = true,
                 .priceTaxWidth = 900,
                 .taxRate = 0.09,
                 .factor = 1,
                 .decimals = 2,
                 .price = 0,
                 .priceTax = 109,
                 .wantPrice = 99.19,
                 .wantPriceTax = 109},
        PairCase{.name = "OtherNatureInverse",
                 .kind = 4,
                 .otherNature = true,
                 .priceTaxWidth = 900,
                 .taxRate = 0.09,
                 .factor = 1,
                 .decimals = 2,
                 .price = 91,
                 .priceTax = 0,
                 .wantPrice = 91,
                 .wantPriceTax = 100},
        PairCase{.name = "RateOf100PercentLeavesTheOtherPrice",
                 .kind = 4,
                 .otherNature = true,
                 .priceTaxWidth = 900,
                 .taxRate = 1.0,
                 .factor = 1,
                 .decimals = 2,
                 .price = 5,
                 .priceTax = 7.123,
                 .wantPrice = 5,
                 .wantPriceTax = 7.123},
        PairCase{.name = "TaxChangeKeepsTheShownPriceWithTax",
                 .kind = 2,
                 .otherNature = false,
                 .priceTaxWidth = 900,
                 .taxRate = 0.09,
                 .factor = 1,
                 .decimals = 2,
                 .price = 1,
                 .priceTax = 109,
                 .wantPrice = 100,
                 .wantPriceTax = 109},
        PairCase{.name = "TaxChangeWithThePriceWithTaxHidden",
                 .kind = 2,
                 .otherNature = false,
                 .priceTaxWidth = 0,
                 .taxRate = 0.09,
                 .factor = 1,
                 .decimals = 2,
                 .price = 100,
                 .priceTax = 1,
                 .wantPrice = 100,
                 .wantPriceTax = 109},
        // At 0 decimals 3 with tax gives 3 without (2.56); 3 without gives 4 with (3.51).
        // Committing the derived 3 again keeps the pair that 3 with tax made.
        PairCase{.name = "AnOtherPriceThatGivesTheChangedOneBackStays",
                 .kind = 4,
                 .otherNature = false,
                 .priceTaxWidth = 900,
                 .taxRate = 0.17,
                 .factor = 1,
                 .decimals = 0,
                 .price = 3,
                 .priceTax = 3,
                 .wantPrice = 3,
                 .wantPriceTax = 3},
        PairCase{.name = "FactorOfZeroCountsAsOne",
                 .kind = 5,
                 .otherNature = false,
                 .priceTaxWidth = 900,
                 .taxRate = 0.13,
                 .factor = 0,
                 .decimals = 4,
                 .price = 0,
                 .priceTax = 2.2,
                 .wantPrice = 1.9469,
                 .wantPriceTax = 2.2}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

// Derivation fails when the divisor would be zero or negative: 1 − 1 = 0 or 1 − 1.2 < 0 for the
// other nature, and 1 + (−1) = 0 for the normal one. Valid ones: 113 ÷ 1.13 = 100, and 91 ÷ (1 −
// 0.09) = 100.
TEST(HostPrices, DerivationsThatTheRateDoesNotAllow) {
    EXPECT_EQ(PriceWithoutTax(100, 1.0, true), std::nullopt);
    EXPECT_EQ(PriceWithTax(100, 1.2, true), std::nullopt);
    EXPECT_EQ(PriceWithoutTax(100, -1.0, false), std::nullopt);
    EXPECT_DOUBLE_EQ(*PriceWithoutTax(113, 0.13, false), 100);
    EXPECT_DOUBLE_EQ(*PriceWithTax(91, 0.09, true), 100);
}

TEST(HostPrices, AmountsOfTheLineUnitQuantity) {
    // 2 dozen at 100 per dozen (8.3333… per piece) with tax 17 %, at 95 %, at a rate of 7.
    double price = 0, priceTax = 117.0 / 12;
    shell::PriceAmounts a;
    // Rate 7, quantity 2, 95 %, factor 12, 2 decimals. 9.75 per piece is 117 per dozen, and 117 ÷
    // 1.17 = 100 net. Amount 2 × 100 × 0.95 = 190, with tax 2 × 117 × 0.95 = 222.3, tax 32.3.
    // Local: 190 × 7 = 1330 and 32.3 × 7 = 226.1.
    CalcPriceAmount(5, false, 900, 900, 2, 7, 2, 0.17, 95, price, priceTax, a, 12, 2);
    EXPECT_DOUBLE_EQ(a.dblAmount, 190);
    EXPECT_DOUBLE_EQ(a.dblAmountTax, 222.3);
    EXPECT_DOUBLE_EQ(a.dblTaxAmount, 32.3);
    EXPECT_DOUBLE_EQ(a.dblLocalAmount, 1330);
    EXPECT_DOUBLE_EQ(a.dblLocalTaxAmount, 226.1);
}

}  // namespace
}  // namespace qv::host

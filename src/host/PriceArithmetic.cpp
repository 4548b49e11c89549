/*
 * Converts between a quotation line's price with tax and its price without tax, and computes the
 * line's amounts. CalcPriceAmount picks the kept price and rounds it in line units. It derives the
 * other price through PriceWithoutTax or PriceWithTax. It then multiplies both by quantity, factor
 * and discount to get the amounts in the bill's currency and in the local currency.
 */
#include "host/PriceArithmetic.h"

#include "platform/text/NumberFormat.h"

namespace qv::host {

namespace {

constexpr int kChangedWithTax = 5;
constexpr int kChangedWithoutTax = 4;

}  // namespace

std::optional<double> PriceWithoutTax(double priceTax, double taxRate, bool otherNature) {
    if (otherNature) {
        // At a rate of 1 or more the factor 1 − t is zero or negative, so no price is given.
        if (taxRate >= 1.0) return std::nullopt;
        return priceTax * (1.0 - taxRate);
    }
    const double divisor = 1.0 + taxRate;
    if (divisor <= 0.0) return std::nullopt;
    return priceTax / divisor;
}

std::optional<double> PriceWithTax(double price, double taxRate, bool otherNature) {
    if (otherNature) {
        const double divisor = 1.0 - taxRate;
        if (divisor <= 0.0) return std::nullopt;
        return price / divisor;
    }
    if (taxRate <= -1.0) return std::nullopt;
    return price * (1.0 + taxRate);
}

void CalcPriceAmount(int kind, bool otherNature, long /*priceWidth*/, long priceTaxWidth,
                     int currencyDec, double rate, double quantity, double taxRate,
                     double discountRate, double& price, double& priceTax,
                     shell::PriceAmounts& amounts, double factor, int priceDecimals) {
    // The price with tax is kept when it changed, or when the tax changed while it is shown.
    const bool keepWithTax =
        kind == kChangedWithTax || (kind != kChangedWithoutTax && priceTaxWidth > 0);
    const double scale = factor > 0.0 ? factor : 1.0;
    const auto shown = [&](double perLineUnit) {
        return text::RoundHalfAway(perLineUnit, priceDecimals);
    };
    const auto derive = [&](double from, bool fromWithTax) {
        return fromWithTax ? PriceWithoutTax(from, taxRate, otherNature)
                           : PriceWithTax(from, taxRate, otherNature);
    };

    double& keptPrice = keepWithTax ? priceTax : price;
    double& otherPrice = keepWithTax ? price : priceTax;
    const double kept = shown(keptPrice * scale);
    keptPrice = kept / scale;
    if (const auto derived = derive(kept, keepWithTax)) {
        const double other = shown(otherPrice * scale);
        const auto back = derive(other, !keepWithTax);
        // Example for a normal item at rate 0.13, factor 12 and 2 decimals: the kept price with
        // tax is 13.56, a current price of 1 shows as 12.00, and 12.00 × 1.13 rounds back to
        // 13.56, so that price is only rounded and not replaced by 13.56 ÷ 1.13.
        const bool givesKeptBack = back && shown(*back) == kept;
        otherPrice = (givesKeptBack ? other : shown(*derived)) / scale;
    }

    // With quantity 10, factor 12 and discount 95 this gives q = 10 × 12 × 0.95 = 114.
    const double q = quantity * scale * discountRate / 100.0;
    amounts.dblAmount = text::RoundHalfAway(q * price, currencyDec);
    amounts.dblAmountTax = text::RoundHalfAway(q * priceTax, currencyDec);
    // The tax is taken from the two rounded amounts rather than from the prices, and the local
    // amounts below follow the same pattern.
    amounts.dblTaxAmount =
        text::RoundHalfAway(amounts.dblAmountTax - amounts.dblAmount, currencyDec);
    amounts.dblLocalAmount = text::RoundHalfAway(amounts.dblAmount * rate, currencyDec);
    amounts.dblLocalAmountTax = text::RoundHalfAway(amounts.dblAmountTax * rate, currencyDec);
    amounts.dblLocalTaxAmount =
        text::RoundHalfAway(amounts.dblLocalAmountTax - amounts.dblLocalAmount, currencyDec);
}

}  // namespace qv::host

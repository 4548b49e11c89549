/*
 * Derives one price of a quotation line from the other through the tax rate, then works out the
 * line's amounts. CalcPriceAmount's kind chooses the direction: 5 derives the price, 4 derives the
 * price with tax, and any other kind keeps priceTax when priceTaxWidth is positive. Every amount
 * is rounded to currencyDec.
 */
#include "platform/host/PriceArithmetic.h"

#include "platform/text/NumberFormat.h"

namespace qv::host {

double PriceWithoutTax(double priceTax, double taxRate, bool alternative) {
    if (alternative) return priceTax * (1.0 - taxRate);
    const double divisor = 1.0 + taxRate;
    // Guards a rate of -1, which would divide by zero; otherwise 113 at 0.13 gives 100.
    return divisor == 0.0 ? priceTax : priceTax / divisor;
}

double PriceWithTax(double price, double taxRate, bool alternative) {
    if (alternative) {
        const double divisor = 1.0 - taxRate;
        // Inverse of the alternative way: 87 at 0.13 gives 87 / 0.87 = 100, and rates of 1 or more
        // leave the price as is.
        return divisor <= 0.0 ? price : price / divisor;
    }
    return price * (1.0 + taxRate);
}

void CalcPriceAmount(int kind, bool taxIncluded, long /*priceWidth*/, long priceTaxWidth,
                     int currencyDec, double rate, double quantity, double taxRate,
                     double discountRate, double& price, double& priceTax,
                     shell::PriceAmounts& amounts, double factor) {
    switch (kind) {
        case 5:
            price = PriceWithoutTax(priceTax, taxRate, taxIncluded);
            break;
        case 4:
            priceTax = PriceWithTax(price, taxRate, taxIncluded);
            break;
        default:
            // The tax changed: keep the price the operator sees, derive the other.
            if (priceTaxWidth > 0) {
                price = PriceWithoutTax(priceTax, taxRate, taxIncluded);
            } else {
                priceTax = PriceWithTax(price, taxRate, taxIncluded);
            }
            break;
    }
    // A zero factor counts as 1, and discountRate is a percent: quantity 3 with discount 90 gives
    // 2.7.
    const double q = quantity * (factor == 0.0 ? 1.0 : factor) * discountRate / 100.0;
    amounts.dblAmount = text::RoundHalfAway(q * price, currencyDec);
    amounts.dblAmountTax = text::RoundHalfAway(q * priceTax, currencyDec);
    // Taken from the two rounded amounts, so the three agree as shown.
    amounts.dblTaxAmount =
        text::RoundHalfAway(amounts.dblAmountTax - amounts.dblAmount, currencyDec);
    amounts.dblLocalAmount = text::RoundHalfAway(amounts.dblAmount * rate, currencyDec);
    amounts.dblLocalAmountTax = text::RoundHalfAway(amounts.dblAmountTax * rate, currencyDec);
    amounts.dblLocalTaxAmount =
        text::RoundHalfAway(amounts.dblLocalAmountTax - amounts.dblLocalAmount, currencyDec);
}

}  // namespace qv::host

#pragma once
// The price arithmetic of quotation lines: one price from the other through the tax rate.
// Tax rates are fractions (0.13 for 13%). An item of a nature that computes tax the other way
// (agricultural products) carries its tax inside the price: its price without tax is the price
// with tax less the deductible rate, pt × (1 − t), and its price with tax p ÷ (1 − t). A normal
// item's price without tax is pt ÷ (1 + t).
#include <optional>

#include "shell/HostTypes.h"

namespace qv::host {

// Nothing when the rate gives no price: 100 % or more for the other nature, −100 % or less
// for a normal item.
std::optional<double> PriceWithoutTax(double priceTax, double taxRate, bool otherNature);
std::optional<double> PriceWithTax(double price, double taxRate, bool otherNature);

// See clsBusinessPub::CalcPriceAmount. The price that changed (kind 5: with tax, kind 4:
// without tax; otherwise the price with tax while its column is shown, width above 0, else
// the one without) is kept as the operator sees it: per line unit (the base-unit price times
// `factor`, a factor of 0 or less counting as 1) rounded half away from zero to
// `priceDecimals`. The other price is derived from it and rounded the same way, once, unless
// it already gives the kept price back at those decimals (then it is only rounded), so that
// committing a shown price again changes neither price; when the rate gives no price it stays
// as it was. Amounts are rounded half away from zero to the currency's decimals.
void CalcPriceAmount(int kind, bool otherNature, long priceWidth, long priceTaxWidth,
                     int currencyDec, double rate, double quantity, double taxRate,
                     double discountRate, double& price, double& priceTax,
                     shell::PriceAmounts& amounts, double factor, int priceDecimals);

}  // namespace qv::host

#pragma once
// The price arithmetic of quotation lines: one price from the other through the tax rate.
// Tax rates are fractions (0.13 for 13%). Items of a nature that computes tax the
// alternative way (agricultural products) carry their tax inside the price: the price
// without tax is the price with tax less the deductible rate, pt × (1 − t).
#include "shell/HostTypes.h"

namespace qv::host {

double PriceWithoutTax(double priceTax, double taxRate, bool alternative);
double PriceWithTax(double price, double taxRate, bool alternative);

// See clsBusinessPub::CalcPriceAmount. Prices are not rounded; amounts are rounded half
// away from zero to the currency's decimals.
void CalcPriceAmount(int kind, bool taxIncluded, long priceWidth, long priceTaxWidth,
                     int currencyDec, double rate, double quantity, double taxRate,
                     double discountRate, double& price, double& priceTax,
                     shell::PriceAmounts& amounts, double factor);

}  // namespace qv::host

// The two prices of a line (with and without tax) kept consistent through its tax rate when
// one of them or the tax changes: the host's price calculation derives one price from the
// other. A new unit or exchange rate scales both prices alike. The line shows both per its
// unit with the account set's price decimals.
#include <unordered_map>

#include "platform/db/Connection.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

// What changed, as the host's price calculation names it.
namespace change {
constexpr int kOther = 0;
constexpr int kTax = 2;
constexpr int kPrice = 4;     // the price without tax
constexpr int kPriceTax = 5;  // the price with tax
}  // namespace change

int ChangeKind(long lngCol) {
    switch (lngCol) {
        case gridcol::kPriceTax:
            return change::kPriceTax;
        case gridcol::kPrice:
            return change::kPrice;
        case gridcol::kTax:
            return change::kTax;
        default:
            return change::kOther;
    }
}

// A factor that scales prices; 0 or less (a unit without a factor) counts as 1.
double UsableFactor(double dblFactor) {
    return dblFactor > 0 ? dblFactor : 1.0;
}

// The exchange rate as header field 11 shows it.
double ShownRate(const BillControls& ui) {
    return text::TextToDbl(ui.Field(field::kRate).Caption());
}

// The value kept for a key, made the first time the key is asked for.
template <class Map, class Make>
typename Map::mapped_type Cached(Map& map, typename Map::key_type key, Make make) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, make()).first;
    return it->second;
}

}  // namespace

// What every line's price calculation takes from the header and the host, asked once for a
// whole-bill change; units, taxes and item natures are asked once each.
struct CAskPrice::LinePricing {
    long lngPriceWidth = 0;
    long lngPriceTaxWidth = 0;
    int bytCurrencyDec = 2;
    double dblRate = 1;  // the exchange rate handed to the host, inverted when indirect
    std::unordered_map<long, double> factors;
    std::unordered_map<long, double> taxRates;  // fractions
    std::unordered_map<long, bool> otherNatures;
};

CAskPrice::LinePricing CAskPrice::BillPricing() {
    LinePricing pricing;
    const auto& grid = Ui().Grid();
    pricing.lngPriceWidth = grid.ColWidth(gridcol::kPrice);
    pricing.lngPriceTaxWidth = grid.ColWidth(gridcol::kPriceTax);
    const long currency = getFieldID(field::kCurrency);
    auto& pub = *ctx_.clsBusinessPub;
    int rateDec = 0;
    pub.GetCurrencyDec(currency, pricing.bytCurrencyDec, rateDec);
    const double shown = ShownRate(Ui());
    // An indirect rate of 0 is never inverted: the host gets a rate of 1.
    if (!pub.blnCurrencyIsIndirect(currency))
        pricing.dblRate = shown;
    else
        pricing.dblRate = shown == 0 ? 1 : 1.0 / shown;
    return pricing;
}

double CAskPrice::dblRateInForce() {
    if (!frm_ || !ctx_.clsBusinessPub) return 0;
    const double shown = ShownRate(Ui());
    if (!ctx_.clsBusinessPub->blnCurrencyIsIndirect(getFieldID(field::kCurrency))) return shown;
    return shown == 0 ? 0 : 1.0 / shown;
}

std::string CAskPrice::PriceText(double dblPrice) const {
    std::string shown = text::FormatNumber(dblPrice, strPriceFormat_);
    return text::TextToDbl(shown) == 0 ? " " : shown;
}

bool CAskPrice::ItemOfOtherTaxNature(long lngItemID) {
    if (!ctx_.clsAccountBase) return false;
    return ctx_.clsAccountBase->AccountConnection().QueryLong(
               "SELECT ItemNature.bytCalcTax FROM Item\n"
               "JOIN ItemNature ON Item.lngItemNatureID = ItemNature.lngItemNatureID\n"
               "WHERE Item.lngItemID = $1",
               {db::Id(lngItemID)}) != 0;
}

void CAskPrice::ScalePrices(long lngRow, double dblRatio, bool blnBackRowCol) {
    const double priceTax = CellNumber(lngRow, gridcol::kPriceTax) * dblRatio;
    const double price = CellNumber(lngRow, gridcol::kPrice) * dblRatio;
    WriteGrd(PriceText(priceTax), lngRow, gridcol::kPriceTax, blnBackRowCol);
    WriteGrd(PriceText(price), lngRow, gridcol::kPrice, blnBackRowCol);
}

void CAskPrice::RecomputeLine(LinePricing& pricing, long lngRow, long lngCol, double dblRatio) {
    auto& pub = *ctx_.clsBusinessPub;
    const auto& grid = Ui().Grid();
    const int row = static_cast<int>(lngRow);

    const long unit = text::TextToLng(grid.TextMatrix(row, gridcol::kUnitId));
    const double f =
        Cached(pricing.factors, unit, [&] { return UsableFactor(pub.dblUnitFactor(unit)); });
    const long tax = text::TextToLng(grid.TextMatrix(row, gridcol::kTaxId));
    const double taxRate = Cached(pricing.taxRates, tax, [&] {
        return tax > 0 ? pub.dblTaxRatePercent(tax, true) / 100.0 : 0.0;
    });
    // The item's tax-computation flag selects the other arithmetic when it is not 0: from the
    // row's record, else from the item's nature in the account set.
    bool otherNature = false;
    if (const shell::ItemInfo* info = RowItemInfo(lngRow)) {
        otherNature = info->bytCalcTax != 0;
    } else if (const long item = text::TextToLng(grid.TextMatrix(row, gridcol::kItemId));
               item > 0) {
        otherNature =
            Cached(pricing.otherNatures, item, [&] { return ItemOfOtherTaxNature(item); });
    }

    double price = CellNumber(lngRow, gridcol::kPrice) / f * dblRatio;
    double priceTax = CellNumber(lngRow, gridcol::kPriceTax) / f * dblRatio;
    shell::PriceAmounts unused;
    pub.CalcPriceAmount(ChangeKind(lngCol), otherNature, pricing.lngPriceWidth,
                        pricing.lngPriceTaxWidth, pricing.bytCurrencyDec, pricing.dblRate, 0,
                        taxRate, CellNumber(lngRow, gridcol::kDiscount), price, priceTax, unused,
                        f);
    WriteGrd(PriceText(priceTax * f), lngRow, gridcol::kPriceTax, true);
    WriteGrd(PriceText(price * f), lngRow, gridcol::kPrice, true);
}

void CAskPrice::ChangeAmountAbout(long lngRow, long lngCol, double PicePercentage) {
    if (!frm_ || !ctx_.clsBusinessPub) return;
    const auto& grid = Ui().Grid();
    if (lngRow < grid.FixedRows() || lngRow >= grid.Rows()) return;
    LinePricing pricing = BillPricing();
    RecomputeLine(pricing, lngRow, lngCol, PicePercentage);
}

void CAskPrice::ChangePricesToRate(double dblOldRate) {
    // Also refuses a rate that is not a number.
    if (!frm_ || !ctx_.clsBusinessPub || !(dblOldRate > 0)) return;
    const double shown = ShownRate(Ui());
    double newRate = 0;
    if (ctx_.clsBusinessPub->blnCurrencyIsIndirect(getFieldID(field::kCurrency))) {
        if (shown == 0) return;
        newRate = 1.0 / shown;
    } else {
        newRate = shown > 0 ? shown : 1.0;
    }
    if (newRate == dblOldRate) return;

    // The value of a line in the base currency stays: both prices scale by the same ratio.
    const auto& grid = Ui().Grid();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // A line without prices has nothing to follow the rate.
        if (grid.TextMatrix(r, gridcol::kPriceTax).empty() &&
            grid.TextMatrix(r, gridcol::kPrice).empty())
            continue;
        ScalePrices(r, dblOldRate / newRate, true);
    }
    WriteTotal();
}

void CAskPrice::ChangePricesToUnit(long lngRow, long lngOldUnitID, long lngNewUnitID) {
    if (!frm_ || !ctx_.clsBusinessPub) return;
    const auto& grid = Ui().Grid();
    if (lngRow < grid.FixedRows() || lngRow >= grid.Rows()) return;
    auto& pub = *ctx_.clsBusinessPub;
    const double ratio = UsableFactor(pub.dblUnitFactor(lngNewUnitID)) /
                         UsableFactor(pub.dblUnitFactor(lngOldUnitID));
    if (ratio == 1.0) return;
    ScalePrices(lngRow, ratio, true);
}

}  // namespace qv

// Taking lines over from purchase requisitions and plans: the host's selection window names
// the source lines, and the detail grid is rebuilt from them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/IdChunks.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "shell/BillConstants.h"
#include "sourcing/SourceLineQueries.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/FieldInfo.h"
#include "window/SourceBillQueries.h"
#include "window/StoredBillText.h"

namespace qv {

namespace {

// Number columns: red when negative, empty when zero.
constexpr int kNumberColumns[] = {gridcol::kQuantityLow, gridcol::kQuantityHigh, gridcol::kPriceTax,
                                  gridcol::kPrice,       gridcol::kDiscount,     gridcol::kNumber1,
                                  gridcol::kNumber2};

// A source line as it goes onto the bill: the text of each grid column it writes and the
// sale order line it came from.
struct SourceLine {
    std::array<std::string, kColumnCount> cells;
    std::int64_t saleOrderLine = 0;
};

// Positions of the line query's columns, found once per statement.
struct SourceColumns {
    explicit SourceColumns(const db::Row& row, long lngKind) {
        const auto at = [&](const char* name) { return row.ColumnIndex(name); };
        const bool plan = lngKind == sourcing::kPlanKind;
        id = at(plan ? "lngPurchasePlanID" : "lngAskPurchaseID");
        item = at("strItemName");
        for (int k = 0; k < gridcol::kCustomCount; ++k) {
            const std::string c = std::to_string(k);
            customName[k] = at(("strCustom" + c + "Name").c_str());
            customId[k] = at(("lngCustom" + c + "ID").c_str());
        }
        position = at("strPositionName");
        unit = at("strUnitName");
        factor = at("dblfactor");
        quantity = at("dblQuantity");
        priceTax = at("含税单价");
        price = at("单价");
        job = at("strjobname");
        reserve1 = at("strReserve1");
        reserve2 = at("strReserve2");
        number1 = at("dblReserve1");
        number2 = at("dblReserve2");
        dateReserve = at("dateReserve");
        planNo = at("strPlanNo");
        year = at("intYear");
        period = at("bytPeriod");
        receiptNo = at(plan ? "strReceiptNO151" : "strReceiptNO120");
        receiptNumber = at(plan ? "lngReceiptNO151" : "lngReceiptNO120");
        itemId = at("Lngitemid");
        positionId = at("Lngpositionid");
        unitId = at("Lngunitid");
        taxId = at("lngTaxID");
        jobId = at("lngjobid");
        saleLine = at("lngSaleOrderDetailID");
        requisitionLine = at("lngAskPurchaseID");
        planLine = at("lngPurchasePlanID");
        taxName = at("strTaxName");
    }
    std::size_t id, item, customName[gridcol::kCustomCount], customId[gridcol::kCustomCount],
        position, unit, factor, quantity, priceTax, price, job, reserve1, reserve2, number1,
        number2, dateReserve, planNo, year, period, receiptNo, receiptNumber, itemId, positionId,
        unitId, taxId, jobId, saleLine, requisitionLine, planLine, taxName;
};

// The quantity still open, in the line's unit.
constexpr const char* kOpenQuantityFormat = "0.0###########################";

std::string IdOrZero(const db::Row& row, std::size_t column) {
    return std::to_string(row.GetLong(column, 0));
}

}  // namespace

void CAskPrice::AskPriceSelectReceipt() {
    if (!ctx_.clsBusinessPub || !ctx_.clsAccountBase) return;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();
    const int first = grid.FixedRows();

    // The source lines already on the bill, in grid order, with the line that holds each: a
    // plan line where the plan's bill number is shown, else a requisition line where the
    // requisition's is. The kind of the last one opens the window.
    int intKind = 0;
    std::vector<long> lngIDs;
    std::map<std::pair<long, long>, std::string> heldBy;  // (kind, source line) → line id
    for (int r = first; r < grid.Rows(); ++r) {
        long kind = 0;
        int column = 0;
        if (!text::Trim(grid.TextMatrix(r, gridcol::kPlanBillNo)).empty()) {
            kind = sourcing::kPlanKind;
            column = gridcol::kPlanLine;
        } else if (!text::Trim(grid.TextMatrix(r, gridcol::kRequisitionNo)).empty()) {
            kind = sourcing::kRequisitionKind;
            column = gridcol::kRequisitionLine;
        } else {
            continue;
        }
        const long id = static_cast<long>(text::TextToDbl(grid.TextMatrix(r, column)));
        intKind = static_cast<int>(kind);
        lngIDs.push_back(id);
        heldBy.emplace(std::pair{kind, id}, grid.TextMatrix(r, gridcol::kLineId));
    }

    // The window lists the bill's currency; a closed bill is the host's to refuse.
    const long currency = getFieldID(field::kCurrency);
    std::string code, name;
    ctx_.clsBusinessPub->GetCodeName(lookup::kCurrency, currency, code, name);
    const bool closed = ui.Check(check::kClosed).Value() == 1;
    if (!ctx_.clsBusinessPub->blnSelectSourceLines(intKind, lngNowID, currency, code + " " + name,
                                                   lngIDs, closed))
        return;
    if (intKind != sourcing::kRequisitionKind && intKind != sourcing::kPlanKind) return;
    const long kind = intKind;

    // Each chosen line is read once, all of a kind in one statement per chunk of ids.
    auto& conn = ctx_.clsAccountBase->AccountConnection();
    const std::string discount = PartnerDiscountText(kind);
    std::unordered_map<long, SourceLine> found;
    std::set<std::int64_t> saleOrderLines;
    const bool plan = kind == sourcing::kPlanKind;
    const text::NumberPattern quantityFormat = text::ParsePattern(kOpenQuantityFormat);
    const text::NumberPattern priceFormat = text::ParsePattern(strPriceFormat());
    db::ForEachIdChunk(lngIDs, [&](const std::string& marks, const db::Params& params) {
        std::optional<SourceColumns> at;
        conn.QueryEach(sourcing::SourceLinesSql(kind, marks), params, [&](const db::Row& row) {
            if (!at) at.emplace(row, kind);
            SourceLine line;
            auto& t = line.cells;
            t[gridcol::kItem] = row.GetText(at->item);
            for (int k = 0; k < gridcol::kCustomCount; ++k) {
                t[gridcol::kCustom0 + k] = row.GetText(at->customName[k]);
                t[gridcol::kCustomId0 + k] = IdOrZero(row, at->customId[k]);
            }
            t[gridcol::kPosition] = row.GetText(at->position);
            t[gridcol::kUnit] = row.GetText(at->unit);
            // Quantities per base unit to the line's unit, prices the other way round.
            double factor = row.GetDouble(at->factor, 1);
            if (factor == 0) factor = 1;
            t[gridcol::kQuantityLow] =
                text::FormatNumber(row.GetDouble(at->quantity) / factor, quantityFormat);
            t[gridcol::kQuantityHigh] = t[gridcol::kQuantityLow];
            t[gridcol::kPriceTax] =
                text::FormatNumber(factor * row.GetDouble(at->priceTax), priceFormat);
            t[gridcol::kPrice] = text::FormatNumber(factor * row.GetDouble(at->price), priceFormat);
            t[gridcol::kDiscount] = discount;
            t[gridcol::kJob] = row.GetText(at->job);
            t[gridcol::kReserve1] = row.GetText(at->reserve1);
            t[gridcol::kReserve2] = row.GetText(at->reserve2);
            t[gridcol::kNumber1] = FreeNumberText(row.GetDouble(at->number1));
            t[gridcol::kNumber2] = FreeNumberText(row.GetDouble(at->number2));
            t[gridcol::kDateReserve] = row.GetText(at->dateReserve);
            t[gridcol::kPlanNo] = row.GetText(at->planNo);
            (plan ? t[gridcol::kPlanBillNo] : t[gridcol::kRequisitionNo]) =
                SelectedSourceNumber(row.GetLong(at->year), row.GetLong(at->period),
                                     row.GetText(at->receiptNo), row.GetLong(at->receiptNumber));
            t[gridcol::kItemId] = IdOrZero(row, at->itemId);
            t[gridcol::kPositionId] = IdOrZero(row, at->positionId);
            t[gridcol::kUnitId] = IdOrZero(row, at->unitId);
            t[gridcol::kTaxId] = IdOrZero(row, at->taxId);
            t[gridcol::kJobId] = IdOrZero(row, at->jobId);
            line.saleOrderLine = row.GetLong(at->saleLine, 0);
            t[gridcol::kSaleOrderLine] = std::to_string(line.saleOrderLine);
            t[gridcol::kRequisitionLine] = IdOrZero(row, at->requisitionLine);
            t[gridcol::kPlanLine] = IdOrZero(row, at->planLine);
            t[gridcol::kTax] = row.GetText(at->taxName);
            if (line.saleOrderLine != 0) saleOrderLines.insert(line.saleOrderLine);
            found.emplace(static_cast<long>(row.GetLong(at->id)), std::move(line));
        });
    });

    // The sale orders the lines came from, read once for all of them.
    std::unordered_map<std::int64_t, std::string> saleOrderTexts;
    const std::vector<long> saleIds(saleOrderLines.begin(), saleOrderLines.end());
    db::ForEachIdChunk(saleIds, [&](const std::string& marks, const db::Params& params) {
        conn.QueryEach(std::string(kSaleOrderSourcesSelect) + "(" + marks + ")", params,
                       [&](const db::Row& row) {
                           saleOrderTexts.emplace(
                               row.GetLong(0),
                               SelectedSourceNumber(row.GetLong(1), row.GetLong(2), row.GetText(3),
                                                    row.GetLong(4)));
                       });
    });

    // The grid holds the chosen lines alone, in the order chosen, each source line once. A
    // source line the bill held before keeps that line's id, so the stored line, and the
    // purchase orders made from it, stay linked; lines typed by hand are gone.
    std::vector<long> order;
    std::set<long> placed;
    for (long id : lngIDs)
        if (found.count(id) && placed.insert(id).second) order.push_back(id);
    grid.SetRows(first);
    grid.SetRows(first + static_cast<int>(order.size()));
    // Each line's cells go to its new row together; the columns a line does not fill stay
    // empty.
    std::vector<std::string> texts(static_cast<std::size_t>(grid.Cols()));
    std::vector<qv::ui::Color> fores(texts.size());
    const std::size_t filled = std::min(texts.size(), std::size_t{kColumnCount});
    for (std::size_t i = 0; i < order.size(); ++i) {
        SourceLine& line = found.at(order[i]);
        if (line.saleOrderLine != 0) {
            const auto sale = saleOrderTexts.find(line.saleOrderLine);
            if (sale != saleOrderTexts.end()) line.cells[gridcol::kSaleOrderNo] = sale->second;
        }
        for (std::size_t c = 0; c < filled; ++c) texts[c] = std::move(line.cells[c]);
        const auto held = heldBy.find({kind, order[i]});
        texts[gridcol::kLineId] = held != heldBy.end() ? held->second : "";
        std::fill(fores.begin(), fores.end(), qv::ui::Color{0});
        for (int column : kNumberColumns)
            NumberCellLook(column, texts[static_cast<std::size_t>(column)],
                           fores[static_cast<std::size_t>(column)]);
        grid.SetRowCells(first + static_cast<int>(i), texts, fores);
    }

    setAllItemproperty();
    blnIsChanged = true;
    WriteTotal();
}

std::string CAskPrice::PartnerDiscountText(long lngKind) {
    auto& conn = ctx_.clsAccountBase->AccountConnection();
    const long partner = Ui().PartnerId();
    if (lngKind == sourcing::kPlanKind) {
        // Plan lines take the partner's stored rate as it is, 100 when there is no partner.
        const db::ResultSet rs = conn.Query(sourcing::kPlanDiscountSql, {db::Id(partner)});
        if (rs.Empty()) return "100";
        return text::PlainNumber(rs.GetDouble("dblDisCountRate"), 10);
    }
    // Requisition lines take 100 unless the partner has a rate, rounded to the account set's
    // discount decimals.
    if (partner == 0) return "100";
    const db::ResultSet rs = conn.Query(sourcing::kRequisitionDiscountSql, {db::Id(partner)});
    const double rate = rs.Empty() ? 0 : rs.GetDouble("dblDiscountRate");
    if (rate == 0) return "100";
    return text::PlainNumber(text::RoundHalfAway(rate, ctx_.clsAccountBase->bytDiscountRateDec()),
                             10);
}

}  // namespace qv

// Taking lines over from purchase requisitions and plans: the host's selection window names
// the source lines, and the detail grid is rebuilt from them.
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

#include "commands/BillControls.h"
#include "layout/CAskPrice.h"
#include "platform/db/Connection.h"
#include "platform/db/IdChunks.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "shell/BillConstants.h"
#include "sourcing/SourceLineQueries.h"
#include "store/StoredBillQueries.h"
#include "store/StoredBillText.h"

namespace qv {

namespace {

// A source line as it goes onto the bill: every cell of the row and the sale order line it
// came from.
struct SourceLine {
    std::map<int, std::string> texts;    // columns written as they are
    std::map<int, std::string> numbers;  // number columns (red when negative, empty when 0)
    std::int64_t saleOrderLine = 0;
};

// The quantity still open, in the line's unit.
constexpr const char* kOpenQuantityFormat = "0.0###########################";

std::string IdOrZero(const db::Row& row, const char* column) {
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
    const char* idColumn = kind == sourcing::kPlanKind ? "lngPurchasePlanID" : "lngAskPurchaseID";
    const std::string discount = PartnerDiscountText(kind);
    std::unordered_map<long, SourceLine> found;
    std::set<std::int64_t> saleOrderLines;
    db::ForEachIdChunk(lngIDs, [&](const std::string& marks, const db::Params& params) {
        conn.QueryEach(sourcing::SourceLinesSql(kind, marks), params, [&](const db::Row& row) {
            SourceLine line;
            auto& t = line.texts;
            auto& n = line.numbers;
            t[gridcol::kItem] = row.GetText("strItemName");
            for (int k = 0; k < gridcol::kCustomCount; ++k) {
                const std::string c = std::to_string(k);
                t[gridcol::kCustom0 + k] = row.GetText("strCustom" + c + "Name");
                t[gridcol::kCustomId0 + k] = IdOrZero(row, ("lngCustom" + c + "ID").c_str());
            }
            t[gridcol::kPosition] = row.GetText("strPositionName");
            t[gridcol::kUnit] = row.GetText("strUnitName");
            // Quantities per base unit to the line's unit, prices the other way round.
            double factor = row.GetDouble("dblfactor", 1);
            if (factor == 0) factor = 1;
            const std::string quantity =
                text::FormatNumber(row.GetDouble("dblQuantity") / factor, kOpenQuantityFormat);
            n[gridcol::kQuantityLow] = quantity;
            n[gridcol::kQuantityHigh] = quantity;
            n[gridcol::kPriceTax] =
                text::FormatNumber(factor * row.GetDouble("含税单价"), strPriceFormat());
            n[gridcol::kPrice] =
                text::FormatNumber(factor * row.GetDouble("单价"), strPriceFormat());
            n[gridcol::kDiscount] = discount;
            t[gridcol::kPromiseDate] = "";
            t[gridcol::kJob] = row.GetText("strjobname");
            t[gridcol::kReserve1] = row.GetText("strReserve1");
            t[gridcol::kReserve2] = row.GetText("strReserve2");
            n[gridcol::kNumber1] = store::FreeNumberText(row.GetDouble("dblReserve1"));
            n[gridcol::kNumber2] = store::FreeNumberText(row.GetDouble("dblReserve2"));
            t[gridcol::kDateReserve] = row.GetText("dateReserve");
            t[gridcol::kClientSign] = "";
            t[gridcol::kPlanNo] = row.GetText("strPlanNo");
            const std::string number = store::SelectedSourceNumber(
                row.GetLong("intYear"), row.GetLong("bytPeriod"),
                row.GetText(kind == sourcing::kPlanKind ? "strReceiptNO151" : "strReceiptNO120"),
                row.GetLong(kind == sourcing::kPlanKind ? "lngReceiptNO151" : "lngReceiptNO120"));
            t[gridcol::kPlanBillNo] = kind == sourcing::kPlanKind ? number : "";
            t[gridcol::kRequisitionNo] = kind == sourcing::kPlanKind ? "" : number;
            t[gridcol::kSaleOrderNo] = "";
            t[gridcol::kItemId] = IdOrZero(row, "Lngitemid");
            t[gridcol::kPositionId] = IdOrZero(row, "Lngpositionid");
            t[gridcol::kUnitId] = IdOrZero(row, "Lngunitid");
            t[gridcol::kTaxId] = IdOrZero(row, "lngTaxID");
            t[gridcol::kJobId] = IdOrZero(row, "lngjobid");
            line.saleOrderLine = row.GetLong("lngSaleOrderDetailID", 0);
            t[gridcol::kSaleOrderLine] = std::to_string(line.saleOrderLine);
            t[gridcol::kRequisitionLine] = IdOrZero(row, "lngAskPurchaseID");
            t[gridcol::kPlanLine] = IdOrZero(row, "lngPurchasePlanID");
            // The tax name is the last cell written.
            t[gridcol::kTax] = row.GetText("strTaxName");
            if (line.saleOrderLine != 0) saleOrderLines.insert(line.saleOrderLine);
            found.emplace(static_cast<long>(row.GetLong(idColumn)), std::move(line));
        });
    });

    // The sale orders the lines came from, read once for all of them.
    std::unordered_map<std::int64_t, std::string> saleOrderTexts;
    const std::vector<long> saleIds(saleOrderLines.begin(), saleOrderLines.end());
    db::ForEachIdChunk(saleIds, [&](const std::string& marks, const db::Params& params) {
        conn.QueryEach(std::string(store::kSaleOrderSourcesSelect) + "(" + marks + ")", params,
                       [&](const db::Row& row) {
                           saleOrderTexts.emplace(
                               row.GetLong(0),
                               store::SelectedSourceNumber(row.GetLong(1), row.GetLong(2),
                                                           row.GetText(3), row.GetLong(4)));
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
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int r = first + static_cast<int>(i);
        SourceLine& line = found.at(order[i]);
        const auto held = heldBy.find({kind, order[i]});
        grid.SetTextMatrix(r, gridcol::kLineId, held != heldBy.end() ? held->second : "");
        if (line.saleOrderLine != 0) {
            const auto sale = saleOrderTexts.find(line.saleOrderLine);
            if (sale != saleOrderTexts.end()) line.texts[gridcol::kSaleOrderNo] = sale->second;
        }
        for (auto& [column, value] : line.numbers) WriteNumberCell(r, column, std::move(value));
        // The tax name last, as the column rules ask.
        std::string tax = std::move(line.texts[gridcol::kTax]);
        line.texts.erase(gridcol::kTax);
        for (auto& [column, value] : line.texts) grid.SetTextMatrix(r, column, std::move(value));
        grid.SetTextMatrix(r, gridcol::kTax, std::move(tax));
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

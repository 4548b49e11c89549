/*
 * Builds the printable form of a stored quotation. ReadPrintedBill reads the header, checks its
 * template and takes the title, partner and number. It then collects the header fields the
 * template shows and the columns to print, from the template or from a print layout. Source bill
 * numbers and item facts are read once for the whole bill, and LineCells expands each stored line
 * into all 47 grid cells, of which only the printed columns' cells are kept, in column order.
 * Code-and-name texts, currency decimals and template checks come from the host's clsBusinessPub.
 */
#include "host/PrintedBill.h"

#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

#include "host/PrintError.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "store/QuotationTables.h"
#include "store/StoredBillQueries.h"
#include "window/SourceBillQueries.h"
#include "window/StoredBillText.h"

namespace qv::host {

using text::FormatNumber;
using text::PlainNumber;
using text::RemoveChar;
using text::RoundHalfAway;
using text::strDecFormat;
using text::TextToDbl;
using text::Trim;

namespace {

// The receipt type id used for template checks and for the receipt type name that titles a bill
// whose template has no title row.
constexpr long kQuotation = 119;
// Cells 0 to 46 of a stored line; template or layout column numbers outside 1..46 are skipped, so
// cell 0, the line id, is never printed.
constexpr int kGridColumns = 47;
// A template or print-layout column without a width prints this many characters wide.
constexpr int kDefaultWidth = 8;

db::Value Id(std::int64_t id) {
    return db::Value{id};
}

// Grid columns of the bill that hold numbers: right-aligned, a zero shows as nothing.
bool IsNumberColumn(int column) {
    // In LineCells these are the low and high quantities (13, 14), the price with tax (15), the
    // price (17), the discount (18) and the two free numbers (23, 24).
    switch (column) {
        case 13:
        case 14:
        case 15:
        case 17:
        case 18:
        case 23:
        case 24:
            return true;
        default:
            return false;
    }
}

// A number cell as printed: nothing for zero, the minus sign kept.
std::string NumberCell(std::string text) {
    text = Trim(text);
    // Empty text and text reading as zero, such as "0.00", come back empty; any other text is
    // returned trimmed, with its own formatting.
    return text.empty() || TextToDbl(text) == 0 ? std::string() : text;
}

std::string Caption(const db::ResultSet& rs) {
    std::string caption = Trim(rs.GetText("strControlLabel", ""));
    // Both the ASCII colon and the full-width colon are stripped, so captions print without them.
    caption = RemoveChar(caption, ":");
    return RemoveChar(caption, "：");
}

std::string CodeAndName(shell::clsBusinessPub& pub, long referType, std::int64_t id) {
    std::string code, name;
    // An id of 0 or a failed lookup gives an empty text; the trim removes the joining space when
    // the code or the name is empty.
    if (id == 0 || !pub.GetCodeName(referType, static_cast<long>(id), code, name)) return "";
    return Trim(code + " " + name);
}

// The template's rows of one kind that it shows, by their order.
db::ResultSet TemplateRows(db::Connection& conn, long templateId, const char* kind) {
    // Rows with a negative bytOrder are left out. The kinds read here are "F" for header fields,
    // "C" for grid columns and "T" for the title.
    return conn.Query(
        "SELECT bytOrder, strControlLabel, blnIsScreen, bytFieldSize FROM templateformat "
        "WHERE lngtemplateId = $1 AND strControlType = $2 AND bytOrder >= 0 ORDER BY bytOrder",
        {Id(templateId), db::Value{std::string(kind)}});
}

int WidthOf(const db::Value& v) {
    // A width that ToInt64 cannot give takes the default of 8, and so does a zero or negative
    // width: -3 prints 8 characters wide.
    const auto width = db::ToInt64(v, kDefaultWidth);
    return width > 0 ? static_cast<int>(width) : kDefaultWidth;
}

std::vector<PrintedField> ReadFields(db::Connection& conn, shell::clsBusinessPub& pub,
                                     long templateId, const db::ResultSet& head) {
    const auto text = [&](const char* column) { return store::ReadText(head, column); };
    const auto ref = [&](long type, const char* column) {
        return CodeAndName(pub, type, head.GetLong(column));
    };
    std::vector<PrintedField> fields;
    db::ResultSet rs = TemplateRows(conn, templateId, "F");
    for (; !rs.Eof(); rs.MoveNext()) {
        const int index = static_cast<int>(rs.GetLong("bytOrder"));
        // Hidden fields are skipped before their value is read, so they cost no lookups.
        if (rs.GetLong("blnIsScreen", 0) == 0) continue;
        std::string value;
        // Each bytOrder names one header column; texts come trimmed from the header, and ids print
        // as code and name through GetCodeName with the type given.
        switch (index) {
            case 2:
                value =
                    BillNumberText(head.GetText("strReceiptNo", ""), head.GetLong("lngReceiptNo"));
                break;
            case 3:
                value = text("strDate");
                break;
            case 4:
                value = text("Strorganizationname");
                break;
            case 5:
                value = ref(55, "lngEmployeeID");
                break;
            case 6:
                value = ref(2, "lngDepartmentID");
                break;
            case 8:
                value = ref(17, "lngClassID2");
                break;
            case 9:
                value = ref(4, "lngClassID1");
                break;
            case 10:
                value = ref(24, "lngCustomerAddressID");
                break;
            case 11: {
                // Only the rate decimals matter here: rateDec starts at 4, and currencyDec is
                // filled but not used.
                int currencyDec = 0, rateDec = 4;
                pub.GetCurrencyDec(static_cast<long>(head.GetLong("lngCurrencyID")), currencyDec,
                                   rateDec);
                value = FormatNumber(head.GetDouble("dblRate"), strDecFormat(rateDec));
                break;
            }
            case 12:
                value = ref(5, "lngCurrencyID");
                break;
            case 13:
                value = text("strDueDate");
                break;
            case 14:
                value = text("strReceiptDate");
                break;
            case 15:
                value = ref(6, "lngTermID");
                break;
            case 16:
                value = text("strContractNo");
                break;
            case 17:
                value = text("strPrepare2");
                break;
            case 18:
                value = text("strPrepare1");
                break;
            case 19:
                value = text("strFlexibleName");
                break;
            default:
                // 0 repeats the partner of the head, 1 and 7 hold nothing.
                continue;
        }
        // Each kept field carries the template row's caption with its colons removed.
        fields.push_back({index, Caption(rs), value});
    }
    return fields;
}

std::vector<PrintedColumn> ReadColumns(db::Connection& conn, long templateId,
                                       const PrintForm& form) {
    std::map<int, std::string> templateCaptions;
    std::vector<PrintedColumn> own;
    db::ResultSet rs = TemplateRows(conn, templateId, "C");
    for (; !rs.Eof(); rs.MoveNext()) {
        const int column = static_cast<int>(rs.GetLong("bytOrder"));
        if (column < 1 || column >= kGridColumns) continue;
        // Captions are remembered for every in-range column, hidden ones too, so a layout column
        // with a blank caption can borrow the template's caption.
        templateCaptions[column] = Caption(rs);
        // A shown column of no width is not seen in the window either.
        if (rs.GetLong("blnIsScreen", 0) == 0 || rs.GetLong("bytFieldSize", 1) == 0) continue;
        own.push_back(
            {column, Caption(rs), WidthOf(rs.At("bytFieldSize")), IsNumberColumn(column)});
    }
    // Form A, or a form B with no layout id, prints the template's own shown columns in bytOrder.
    if (form.blnFormA || form.lngPrintFormatID == 0) return own;

    std::vector<PrintedColumn> layout;
    db::ResultSet lr = conn.Query(
        "SELECT bytColumn, strCaption, intWidth FROM PrintFormatColumn "
        "WHERE lngPrintFormatID = $1 ORDER BY intOrder",
        {Id(form.lngPrintFormatID)});
    for (; !lr.Eof(); lr.MoveNext()) {
        const int column = static_cast<int>(lr.GetLong("bytColumn"));
        if (column < 1 || column >= kGridColumns) continue;
        std::string caption = Trim(lr.GetText("strCaption", ""));
        // When the template has no row for the column either, the map's operator[] inserts an
        // empty caption, so the column prints without a heading.
        if (caption.empty()) caption = templateCaptions[column];
        // Layout columns print whether or not the template shows them, with the layout's width or
        // the default width.
        layout.push_back({column, caption, WidthOf(lr.At("intWidth")), IsNumberColumn(column)});
    }
    // A layout with no rows in range falls back to the template's own columns.
    return layout.empty() ? own : layout;
}

// The numbers of the bills the lines came from, by source line id: one query per kind.
struct SourceNumbers {
    std::unordered_map<std::int64_t, std::pair<std::string, std::string>> plans;  // plan, bill
    std::unordered_map<std::int64_t, std::string> requisitions;
    std::unordered_map<std::int64_t, std::string> saleOrders;
};

SourceNumbers ReadSourceNumbers(db::Connection& conn, long billId) {
    SourceNumbers numbers;
    // A source bill's number is built from its year, period and receipt number texts.
    const auto number = [](const db::ResultSet& rs) {
        return SourceBillNumber(rs.GetText("intYear", ""), rs.GetText("bytPeriod", ""),
                                rs.GetText("strReceiptNO", ""), rs.GetText("lngReceiptNO", ""));
    };
    // Each query is keyed by the source line id; if two rows share an id, the later row overwrites
    // the earlier one.
    for (db::ResultSet rs = conn.Query(kPlanSourcesSql, {Id(billId)}); !rs.Eof(); rs.MoveNext())
        numbers.plans[rs.GetLong("lngLineID")] = {Trim(rs.GetText("strPlanNo", "")), number(rs)};
    for (db::ResultSet rs = conn.Query(kRequisitionSourcesSql, {Id(billId)}); !rs.Eof();
         rs.MoveNext())
        numbers.requisitions[rs.GetLong("lngLineID")] = number(rs);
    for (db::ResultSet rs = conn.Query(kSaleOrderSourcesSql, {Id(billId)}); !rs.Eof();
         rs.MoveNext())
        numbers.saleOrders[rs.GetLong("lngLineID")] = number(rs);
    return numbers;
}

// What the partner calls each item, and how each item of the bill is packed.
struct ItemFacts {
    std::unordered_map<std::int64_t, std::pair<std::string, std::string>> clientItems;
    struct Pack {
        std::string strUnit;
        double dblFactor = 0;
    };
    std::unordered_map<std::int64_t, Pack> packs;
};

ItemFacts ReadItemFacts(db::Connection& conn, long billId, std::int64_t partner) {
    ItemFacts facts;
    // The partner's own code and name for each item, taken from every item entry the partner has,
    // not only the items on this bill.
    for (db::ResultSet rs = conn.Query(
             "SELECT lngItemID, strSupplyItemCode, strSupplyItemName FROM ItemSupplyDetail "
             "WHERE lngCustomerID = $1",
             {Id(partner)});
         !rs.Eof(); rs.MoveNext())
        facts.clientItems[rs.GetLong("lngItemID")] = {Trim(rs.GetText("strSupplyItemCode", "")),
                                                      Trim(rs.GetText("strSupplyItemName", ""))};
    // Pack unit and pack factor are read only for items that appear on this bill.
    for (db::ResultSet rs =
             conn.Query("SELECT lngItemID, strPackUnit, dblPackFactor FROM Item WHERE lngItemID IN "
                        "(SELECT lngItemID FROM AskPriceDetail WHERE lngAskPriceID = $1)",
                        {Id(billId)});
         !rs.Eof(); rs.MoveNext())
        facts.packs[rs.GetLong("lngItemID")] = {Trim(rs.GetText("strPackUnit", "")),
                                                rs.GetDouble("dblPackFactor", 0)};
    return facts;
}

// Every grid cell of one stored line, as the bill window fills it.
std::array<std::string, kGridColumns> LineCells(const db::ResultSet& rs, const SourceNumbers& src,
                                                const ItemFacts& items,
                                                const std::string& priceFormat) {
    // Cells not set below stay empty; cells 45 and 46 are never set, so they always print blank.
    std::array<std::string, kGridColumns> c;
    const auto text = [&](const char* column) { return Trim(rs.GetText(column, "")); };
    const auto id = [&](const char* column) { return rs.GetLong(column, 0); };
    const auto idText = [&](const char* column) { return std::to_string(id(column)); };

    c[0] = idText("lngAskPriceDetailID");
    c[1] = text("strItemName");
    // Custom0 to Custom5 fill cells 2 to 7, and their ids lngCustomID0 to lngCustomID5 fill cells
    // 32 to 37.
    for (int k = 0; k < 6; ++k) {
        const std::string name = "Custom" + std::to_string(k);
        c[2 + k] = Trim(rs.GetText(name, ""));
        c[32 + k] = std::to_string(rs.GetLong("lngCustomID" + std::to_string(k), 0));
    }
    const std::int64_t item = id("lngItemID");
    double factor = rs.GetDouble("DblFactor", 1);
    // A missing factor reads as 1 and a stored 0 also becomes 1, so the quantity divisions below
    // never divide by zero.
    if (factor == 0) factor = 1;
    const int digits = static_cast<int>(rs.GetLong("bytDigit", 0));

    // The pack cell needs a non-zero pack factor and a stored bytDigit; for example, a line factor
    // of 24 over a pack factor of 12 gives 2 with four decimals, followed by the pack unit.
    if (const auto pack = items.packs.find(item);
        pack != items.packs.end() && pack->second.dblFactor != 0 && !rs.IsNull("bytDigit"))
        c[8] = FormatNumber(factor / pack->second.dblFactor, "0.0000") + pack->second.strUnit;
    if (const auto client = items.clientItems.find(item); client != items.clientItems.end()) {
        c[9] = client->second.first;
        c[10] = client->second.second;
    }
    c[11] = text("strPositionName");
    c[12] = text("strUnitName");
    const std::string quantityFormat = strDecFormat(digits, false);
    // Dividing the stored quantity by the factor gives it in line units, rounded half away from
    // zero to bytDigit decimals: 30 with factor 12 and 2 digits gives 2.5.
    c[13] = NumberCell(FormatNumber(RoundHalfAway(rs.GetDouble("dblQuantityLow") / factor, digits),
                                    quantityFormat));
    c[14] = NumberCell(FormatNumber(RoundHalfAway(rs.GetDouble("dblQuantityHigh") / factor, digits),
                                    quantityFormat));
    // Prices go through PriceFromBase with the line's factor and print in the account set's price
    // decimals.
    c[15] = NumberCell(
        FormatNumber(store::PriceFromBase(rs.GetDouble("dblPriceTax"), factor), priceFormat));
    c[16] = text("strTaxName");
    c[17] = NumberCell(
        FormatNumber(store::PriceFromBase(rs.GetDouble("dblPrice"), factor), priceFormat));
    // The discount is printed as a plain number, not in the price format.
    c[18] = NumberCell(PlainNumber(rs.GetDouble("dblDiscountRate"), 10));
    c[19] = text("strPromiseDate");
    c[20] = text("strjobname");
    c[21] = text("strReserve1");
    c[22] = text("strReserve2");
    c[23] = NumberCell(FreeNumberText(rs.GetDouble("dblReserve1")));
    c[24] = NumberCell(FreeNumberText(rs.GetDouble("lngReserve1")));
    c[25] = text("dateReserve");
    c[26] = id("blnClientSign") != 0 ? "√" : "";
    // Source cells 27 to 30 stay empty unless the line's source detail id has a row in the numbers
    // read for the bill.
    if (const auto plan = src.plans.find(id("lngPurchasePlanDetailID")); plan != src.plans.end()) {
        c[27] = plan->second.first;
        c[28] = plan->second.second;
    }
    if (const auto r = src.requisitions.find(id("lngAskPurchaseDetailID"));
        r != src.requisitions.end())
        c[29] = r->second;
    if (const auto s = src.saleOrders.find(id("lngSaleOrderDetailID")); s != src.saleOrders.end())
        c[30] = s->second;
    // Cells 31 and 38 to 44 hold ids as decimal texts.
    c[31] = std::to_string(item);
    c[38] = idText("lngPositionID");
    c[39] = idText("lngUnitID");
    c[40] = idText("lngTaxID");
    c[41] = idText("lngJobID");
    c[42] = idText("lngSaleOrderDetailID");
    c[43] = idText("lngAskPurchaseDetailID");
    c[44] = idText("lngPurchasePlanDetailID");
    return c;
}

}  // namespace

PrintForm PrintFormOf(db::Connection& conn, shell::clsBusinessPub& pub, long lngBillID) {
    long templateId = static_cast<long>(conn.QueryLong(
        "SELECT lngTemplateID FROM AskPrice WHERE lngAskPriceID = $1", {Id(lngBillID)}));
    std::string message;
    pub.blnCheckTemplate(kQuotation, templateId, message);
    PrintForm form;
    // When GetPrintFormat fails, whatever it wrote is dropped and the bill prints in form A.
    if (!pub.GetPrintFormat(templateId, form.blnFormA, form.lngPrintFormatID)) form = PrintForm{};
    return form;
}

std::string TemplateTitle(db::Connection& conn, long lngTemplateID) {
    db::ResultSet rs = TemplateRows(conn, lngTemplateID, "T");
    // The first "T" row of the template, in bytOrder, gives the title; without one, the name of
    // the quotation's receipt type does.
    if (!rs.Empty()) return Trim(rs.GetText("strControlLabel", ""));
    return Trim(
        conn.QueryText("SELECT strReceiptTypeName FROM ReceiptType WHERE lngReceiptTypeID = $1",
                       {Id(kQuotation)}));
}

PrintedBill ReadPrintedBill(db::Connection& conn, shell::clsBusinessPub& pub, int bytPriceDec,
                            long lngBillID, const PrintForm& form) {
    const db::ResultSet head = store::ReadBillHeader(conn, lngBillID);
    // A missing bill throws before any other query runs.
    if (head.Empty()) throw PrintError(kBillGone);

    PrintedBill bill;
    bill.lngBillID = lngBillID;
    // A template that is not the quotation's gives way to the default, as in the window.
    bill.lngTemplateID = static_cast<long>(head.GetLong("lngTemplateID"));
    std::string message;
    pub.blnCheckTemplate(kQuotation, bill.lngTemplateID, message);
    bill.strTitle = TemplateTitle(conn, bill.lngTemplateID);
    const std::int64_t partner = head.GetLong("lngCustomerID");
    bill.strPartner = CodeAndName(pub, 1, partner);
    bill.strNumber = BillNumberText(head.GetText("strReceiptNo", ""), head.GetLong("lngReceiptNo"));
    bill.fields = ReadFields(conn, pub, bill.lngTemplateID, head);
    bill.columns = ReadColumns(conn, bill.lngTemplateID, form);
    bill.strNote = store::ReadText(head, "strNote");
    std::string code;
    // Only the name part of the maker's code-and-name lookup is kept; the code is discarded.
    pub.GetCodeName(34, static_cast<long>(head.GetLong("lngOperatorID")), code, bill.strMaker);
    bill.strStatus = pub.strConfirmText(static_cast<int>(head.GetLong("bytStatus")));
    bill.blnVoid = store::ReadFlag(head, "blnIsVoid");

    const std::string priceFormat = strDecFormat(bytPriceDec);
    // Source numbers and item facts are read once for the whole bill before the loop, so each line
    // costs only map lookups.
    const SourceNumbers sources = ReadSourceNumbers(conn, lngBillID);
    const ItemFacts items = ReadItemFacts(conn, lngBillID, partner);
    db::ResultSet lines = conn.Query(store::kStoredLinesSql, {Id(lngBillID)});
    bill.rows.reserve(lines.RowCount());
    for (; !lines.Eof(); lines.MoveNext()) {
        const auto cells = LineCells(lines, sources, items, priceFormat);
        std::vector<std::string> row;
        row.reserve(bill.columns.size());
        // Cells are picked by grid column, so each row holds one text per printed column in the
        // same order; ReadColumns only yields columns 1 to 46.
        for (const PrintedColumn& column : bill.columns) row.push_back(cells[column.intColumn]);
        bill.rows.push_back(std::move(row));
    }
    return bill;
}

}  // namespace qv::host

// Loading a stored bill's header and lines into the window. Quantities and prices are
// stored per base unit of the item and shown per the line's unit; the numbers of the
// source bills a line came from are read from the source headers.
//
// The lines are read forward, line by line, from the statement into their grid rows, so they
// are never held twice. While the read is open the connection runs nothing else: what the
// lines need of the host per unit, per item, per partner's item and per source bill is asked
// after it, from the ids gathered while reading.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "store/QuotationTables.h"
#include "store/StoredBillQueries.h"
#include "window/FrmAskPrice.h"
#include "window/SourceBillQueries.h"
#include "window/StoredBillText.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using qv::ui::CheckBox;
using Kind = db::CellView::Kind;

// A text column as shown, written over `out` (whose storage is kept): trimmed, a null as the
// given text.
void PutText(std::string& out, const db::CellView& v, const char* nullText = "") {
    if (v.kind == Kind::Null)
        out.assign(nullText);
    else if (v.kind == Kind::Text)
        out.assign(text::TrimmedView(v.text));
    else
        out.assign(text::TrimmedView(db::ToText(v)));
}

// An id column as shown, written over `out`: the number, a null as the given text.
void PutId(std::string& out, const db::CellView& v, const char* nullText) {
    if (v.kind == Kind::Null) {
        out.assign(nullText);
        return;
    }
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, db::ToInt64(v)).ptr;
    out.assign(digits, end);
}

// Indexes of a line's stored numbers (ShownLine::numbers).
enum Stored { kLow, kHigh, kPriceTax, kPrice, kDiscount, kNumber1, kNumber2 };

// The quantity and price cells of a line: its stored numbers (per base unit) shown per its
// unit, quantities with the line's digits, prices with the grid's price pattern.
template <class Write>
void WriteUnitNumbers(const std::array<double, 7>& stored, double dblFactor, int bytUnitDigit,
                      int bytLineDigit, const text::NumberPattern& price, Write write) {
    write(gridcol::kQuantityHigh,
          LineQuantityText(stored[kHigh], dblFactor, bytUnitDigit, bytLineDigit));
    write(gridcol::kQuantityLow,
          LineQuantityText(stored[kLow], dblFactor, bytUnitDigit, bytLineDigit));
    const double u = dblFactor > 0 ? dblFactor : 1;
    write(gridcol::kPriceTax, text::FormatNumber(u * stored[kPriceTax], price));
    write(gridcol::kPrice, text::FormatNumber(u * stored[kPrice], price));
}

}  // namespace

// Positions of the lines query's columns, found by name once per bill.
struct FrmAskPrice::LineColumns {
    explicit LineColumns(const db::Row& rs)
        : detailId(rs.ColumnIndex("lngAskPriceDetailID")),
          factor(rs.ColumnIndex("DblFactor")),
          digit(rs.ColumnIndex("bytDigit")),
          itemName(rs.ColumnIndex("strItemName")),
          unitName(rs.ColumnIndex("strUnitName")),
          positionName(rs.ColumnIndex("strPositionName")),
          jobName(rs.ColumnIndex("strjobname")),
          taxName(rs.ColumnIndex("strTaxName")),
          itemId(rs.ColumnIndex("lngItemID")),
          unitId(rs.ColumnIndex("lngUnitID")),
          positionId(rs.ColumnIndex("lngPositionID")),
          jobId(rs.ColumnIndex("lngJobID")),
          taxId(rs.ColumnIndex("lngTaxID")),
          low(rs.ColumnIndex("dblQuantityLow")),
          high(rs.ColumnIndex("dblQuantityHigh")),
          priceTax(rs.ColumnIndex("dblPriceTax")),
          price(rs.ColumnIndex("dblPrice")),
          discount(rs.ColumnIndex("dblDiscountRate")),
          promise(rs.ColumnIndex("strPromiseDate")),
          reserve1(rs.ColumnIndex("strReserve1")),
          reserve2(rs.ColumnIndex("strReserve2")),
          dateReserve(rs.ColumnIndex("dateReserve")),
          number1(rs.ColumnIndex("dblReserve1")),
          number2(rs.ColumnIndex("lngReserve1")),
          saleLine(rs.ColumnIndex("lngSaleOrderDetailID")),
          requisitionLine(rs.ColumnIndex("lngAskPurchaseDetailID")),
          planLine(rs.ColumnIndex("lngPurchasePlanDetailID")),
          sign(rs.ColumnIndex("blnClientSign")),
          rowId(rs.ColumnIndex("lngRowID")) {
        for (int k = 0; k < gridcol::kCustomCount; ++k) {
            customName[k] = rs.ColumnIndex("Custom" + std::to_string(k));
            customId[k] = rs.ColumnIndex("lngCustomID" + std::to_string(k));
        }
    }

    std::size_t detailId, factor, digit, itemName, unitName, positionName, jobName, taxName, itemId,
        unitId, positionId, jobId, taxId, low, high, priceTax, price, discount, promise, reserve1,
        reserve2, dateReserve, number1, number2, saleLine, requisitionLine, planLine, sign, rowId;
    std::size_t customName[gridcol::kCustomCount], customId[gridcol::kCustomCount];
};

void FrmAskPrice::ReadRowTexts(const std::string& strSQL, const db::Params& params, int n,
                               std::vector<std::string>& strTexts) {
    if (!ctx_.clsAccountBase || n < 1) return;
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(strSQL, params);
    if (rs.Empty()) return;
    if (strTexts.size() < static_cast<std::size_t>(n) + 1) strTexts.resize(n + 1);
    const std::size_t columns = std::min<std::size_t>(rs.ColumnCount(), n);
    for (std::size_t i = 0; i < columns; ++i) strTexts[i + 1] = db::ToText(rs.ValueAt(0, i), "");
}

void FrmAskPrice::LoadBill(long lngID) {
    if (!controller_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    // The normal pointer comes back however loading ends.
    shell::OnExit pointerBack([this] { form_.SetMousePointer(window::kPointerDefault); });
    // The header, the lines and what they name are read as one state of the account set.
    db::ReadSnapshot reads(ctx_.clsAccountBase->AccountConnection());
    bool loaded = false;
    LoadBillHeader(lngID, loaded);
    if (loaded) LoadBillLines(lngID);
}

void FrmAskPrice::LoadBillHeader(long lngID, bool& blnLoaded) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    auto& account = *ctx_.clsAccountBase;
    const long op = account.CurrentOperator().lngOperatorID;
    blnLoaded = false;

    BeginLoading();
    // Without a header the bill counts as deleted.
    const db::ResultSet rs = store::ReadBillHeader(account.AccountConnection(), lngID);
    if (rs.Empty()) {
        if (ui.Grid().Rows() > 1) ui.Grid().SetTextMatrix(1, gridcol::kLineId, "");
        return;
    }
    c.IsStartPeriod = rs.GetLong("bytPeriod") == 0 && rs.GetLong("intYear") == 0;
    const long maker = static_cast<long>(rs.GetLong("lngOperatorID"));
    if (maker != op && !blnMayQuery) {
        ui.SetMakerId(maker);
        return;
    }
    ShowHeadAndChecks(rs);
    ShowHeaderFields(rs);
    ApplyStatusToButtons(maker == op);

    // A bill whose content the operator may not see keeps its lines hidden.
    if (!c.MayViewBill(lngID)) {
        c.ShowNoRightPicture();
        ui.Grid().SetRows(ui.Grid().FixedRows());
        for (int b : {button::kMakeOrders, button::kExecution, button::kPrint, button::kApproval})
            c.SetcmdButtonEnabled(b, false);
        return;
    }
    ui.NoRight().SetVisible(false);
    UpdateMainEditMenu();
    if (ctx_.mainForm) ctx_.mainForm->SetToolBar(true);
    blnLoaded = true;
}

void FrmAskPrice::BeginLoading() {
    CAskPrice& c = *controller_;
    form_.SetMousePointer(window::kPointerHourglass);
    c.lngOldRow = 0;
    for (int b : {button::kMakeOrders, button::kExecution, button::kPrint, button::kApproval,
                  button::kSelectSources})
        c.SetcmdButtonEnabled(b, true);
    Ui().Check(check::kClosed).SetEnabled(true);
    UpdateMainEditMenu();
    if (ctx_.mainForm) ctx_.mainForm->SetToolBar(true);
}

void FrmAskPrice::ShowHeadAndChecks(const db::ResultSet& rs) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    auto& pub = *ctx_.clsBusinessPub;
    const long partner = static_cast<long>(rs.GetLong("lngCustomerID"));
    ui.SetPartnerId(partner);
    ui.Head(head::kPartner).SetCaption(pub.strPartnerName(partner, 0));
    long templateId = static_cast<long>(rs.GetLong("lngTemplateID"));
    std::string templateMessage;
    pub.blnCheckTemplate(kAskPriceReceiptType, templateId, templateMessage);
    ui.SetTemplateId(templateId);
    {
        // Ticking the boxes from the store is no change of the operator's.
        const auto quiet = shell::Restore(c.blnChangeEvent, false);
        ui.Check(check::kToPrint).SetValue(store::ReadFlag(rs, "blnIsPrint") ? 1 : 0);
        ui.Check(check::kClosed).SetValue(store::ReadFlag(rs, "blnIsClose") ? 1 : 0);
        ui.Check(check::kVoid).SetValue(store::ReadFlag(rs, "blnIsVoid") ? 1 : 0);
    }
    c.SetblnIsPrinted(store::ReadFlag(rs, "blnIsPrinted"));
    ui.SetMakerId(static_cast<long>(rs.GetLong("lngOperatorID")));
    ui.Memo(memo::kNote).SetCaption(store::ReadText(rs, "strNote"));
}

void FrmAskPrice::ShowHeaderFields(const db::ResultSet& rs) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    auto& account = *ctx_.clsAccountBase;
    const auto value = [&](int i) -> qv::ui::Label& { return ui.Field(i); };
    value(field::kBillNo)
        .SetCaption(BillNumberText(rs.GetText("strReceiptNo", ""), rs.GetLong("lngReceiptNo")));
    const std::string billDate = store::ReadText(rs, "strDate");
    value(field::kDate).SetCaption(billDate);
    const long organization = static_cast<long>(rs.GetLong("lngOrganizationID"));
    value(field::kOrganization).SetCaption(store::ReadText(rs, "Strorganizationname"));
    ui.SetOrganizationId(organization);
    c.setFieldID(field::kOrganization, organization);
    value(field::kFlexible).SetCaption(store::ReadText(rs, "strFlexibleName"));
    ui.SetFlexibleCode(store::ReadText(rs, "strFlexibleID"));
    mstrConfirmInfo = rs.GetText("strErrorMsg", " ");
    ui.SetStatus(static_cast<int>(rs.GetLong("bytStatus")));
    value(field::kCustom2).SetCaption(store::ReadText(rs, "strPrepare2"));
    value(field::kCustom1).SetCaption(store::ReadText(rs, "strPrepare1"));

    // Reference fields show their names from the ids (ctrID2Name, before the lines); a field
    // without an id must not keep the previous bill's name.
    const struct {
        int field;
        const char* column;
    } ids[] = {{field::kEmployee, "lngEmployeeID"},
               {field::kDepartment, "lngDepartmentID"},
               {field::kStatistic, "lngClassID1"},
               {field::kProject, "lngClassID2"},
               {field::kAddress, "lngCustomerAddressID"},
               {field::kCurrency, "lngCurrencyID"},
               {field::kTerm, "lngTermID"}};
    for (const auto& [index, column] : ids) {
        c.setFieldID(index, static_cast<long>(rs.GetLong(column)));
        value(index).SetCaption("");
    }
    int currencyDec = 0, rateDec = 0;
    ctx_.clsBusinessPub->GetCurrencyDec(c.getFieldID(field::kCurrency), currencyDec, rateDec);
    value(field::kRate)
        .SetCaption(text::FormatNumber(rs.GetDouble("dblRate"), text::strDecFormat(rateDec)));
    value(field::kDueDate).SetCaption(store::ReadText(rs, "strDueDate"));
    value(field::kInvoiceDate).SetCaption(store::ReadText(rs, "strReceiptDate"));
    value(field::kContractNo).SetCaption(store::ReadText(rs, "strContractNo"));
    shell::AccountPeriodInfo period;
    if (account.PeriodCalendar().GetPeriodOfDate(billDate, period)) {
        c.intAccountYear = period.intYear;
        c.bytAccountPeriod = period.bytPeriod;
    }
}

void FrmAskPrice::ApplyStatusToButtons(bool blnOwn) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    if (!ctx_.clsAccountBase->CurrentOrganization().blnIsEntry)
        for (CheckBox* b : ui.Checks()) b->SetEnabled(false);
    c.SetcmdButtonEnabled(button::kExecution, true);
    IdToOther(c.lngNowID);
    const int status = ui.Status();
    ShowConfirmState(status);
    c.SetcmdButtonEnabled(button::kSelectSources, status != status::kApproved);
    ui.ConfirmInfo().SetEnabled(blnOwn && c.EditAllowed());
    ui.Check(check::kVoid)
        .SetEnabled(status != status::kApproved && ui.Check(check::kVoid).Value() == 0);
}

void FrmAskPrice::LoadBillLines(long lngID) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();

    grid.SetRows(grid.FixedRows());
    c.ctrID2Name();
    c.setGrdAlign();

    {
        grid.SetRedraw(false);
        shell::OnExit redrawOn([&grid] { grid.SetRedraw(true); });
        // When the lines cannot be read the grid keeps one empty line.
        std::vector<LineKeys>& lines = lineKeys_;
        lines.clear();
        BeginShownLines();
        if (shell::IgnoreFailure([&] { ReadLines(lngID, lines); })) {
            EndShownLines();
        } else {
            lines.clear();
            ForgetShownLines();
            grid.SetRows(grid.FixedRows());
            grid.SetRows(grid.FixedRows() + 1);
        }
        if (!lines.empty()) {
            WriteSourceNumbers(lines);
            WriteItemDefaults(lines);
        }
        // Item information per line, asked once per item.
        if (lines.empty()) {
            c.setAllItemproperty();
        } else {
            std::vector<long> items;
            items.reserve(lines.size());
            for (const LineKeys& k : lines) items.push_back(k.item);
            c.setItempropertyOfRows(grid.FixedRows(), items);
        }
        // Each row's stamp once every column of the bill is written: a save rewrites a stored
        // line only when its row is touched or moved after this.
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i].shown->stamp = grid.RowStamp(grid.FixedRows() + static_cast<int>(i));
    }

    // What the maker and the status allow.
    const long op = ctx_.clsAccountBase->CurrentOperator().lngOperatorID;
    c.SetcmdButtonEnabled(button::kSelectSources,
                          ui.MakerId() == op && ui.Status() != status::kApproved);
    if (ui.Check(check::kVoid).Value() != 0) {
        for (int b :
             {button::kMakeOrders, button::kExecution, button::kApproval, button::kSelectSources})
            c.SetcmdButtonEnabled(b, false);
        ui.Check(check::kClosed).SetEnabled(false);
    }
    c.blnIsChanged = false;
}

// What writing the lines needs beside each row: where the query's columns are, the price
// pattern read once, and one row of cell texts and colours filled per line and handed to the
// grid whole.
struct FrmAskPrice::LineWriting {
    LineWriting(const db::Row& row, const text::NumberPattern& pricePattern, int cols)
        : at(row),
          price(pricePattern),
          texts(static_cast<std::size_t>(cols)),
          fores(static_cast<std::size_t>(cols)) {}
    const LineColumns at;
    const text::NumberPattern price;
    std::vector<std::string> texts;
    std::vector<qv::ui::Color> fores;
};

void FrmAskPrice::ReadLines(long lngID, std::vector<LineKeys>& lines) {
    CAskPrice& c = *controller_;
    auto& grid = Ui().Grid();
    auto& conn = ctx_.clsAccountBase->AccountConnection();
    const text::NumberPattern price = text::ParsePattern(c.strPriceFormat());
    {
        db::Cursor rows = conn.OpenCursor(store::kStoredLinesSql, {db::Id(lngID)});
        LineWriting how(*rows, price, grid.Cols());
        // Each line goes from the engine's row straight into its grid row. The grid grows a
        // few rows at a time, just before they are written, so that the rows it makes ready
        // are still in the processor's caches when their cells are written; the rows it made
        // beyond the last line go at the end.
        constexpr int kRowsAtOnce = 32;
        int r = grid.FixedRows();
        while (rows.Next()) {
            if (r >= grid.Rows()) grid.SetRows(r + kRowsAtOnce);
            lines.push_back(WriteLine(r, *rows, how));
            ++r;
        }
        grid.SetRows(r);
    }
    // The host has the last word on a unit's factor and digits, asked once per unit after
    // the read: a line whose unit it sees otherwise than the unit record the line read shows
    // its numbers again with the host's.
    auto& pub = *ctx_.clsBusinessPub;
    std::unordered_map<long, std::pair<double, int>> units;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineKeys& k = lines[i];
        const auto [it, first] = units.try_emplace(k.unit);
        if (first) it->second = {pub.dblUnitFactor(k.unit), pub.bytUnitDigit(k.unit)};
        const auto [factor, digit] = it->second;
        if (factor == k.dblFactor && digit == k.bytUnitDigit) continue;
        const int r = grid.FixedRows() + static_cast<int>(i);
        WriteUnitNumbers(
            k.shown->numbers, factor, digit, k.bytLineDigit, price,
            [&](int column, std::string text) { c.WriteNumberCell(r, column, std::move(text)); });
        const unsigned load = k.shown->load;
        *k.shown = LineAsShown(r, k.shown->lngRowID, k.shown->numbers);
        k.shown->load = load;
    }
}

FrmAskPrice::LineKeys FrmAskPrice::WriteLine(int intRow, const db::Row& row, LineWriting& how) {
    CAskPrice& c = *controller_;
    const LineColumns& at = how.at;
    const auto v = [&](std::size_t column) { return row.Cell(column); };
    // Every cell of the line is made once into the row's texts, which go to the grid together.
    std::fill(how.fores.begin(), how.fores.end(), qv::ui::Color{0});
    const auto set = [&](int column, std::string text) {
        how.texts[static_cast<std::size_t>(column)] = std::move(text);
    };
    // Texts and ids are written over the row's texts of the line before, keeping their storage.
    const auto putText = [&](int column, const db::CellView& cell, const char* nullText = "") {
        PutText(how.texts[static_cast<std::size_t>(column)], cell, nullText);
    };
    const auto putId = [&](int column, const db::CellView& cell, const char* nullText) {
        PutId(how.texts[static_cast<std::size_t>(column)], cell, nullText);
    };
    const auto number = [&](int column, std::string text) {
        const auto i = static_cast<std::size_t>(column);
        c.NumberCellLook(column, text, how.fores[i]);
        how.texts[i] = std::move(text);
    };
    LineKeys keys;
    const db::CellView lineId = v(at.detailId);
    const auto storedLineId = static_cast<long>(db::ToInt64(lineId));
    putId(gridcol::kLineId, lineId, "0");

    putText(gridcol::kItem, v(at.itemName), " ");
    for (int k = 0; k < gridcol::kCustomCount; ++k) {
        putText(gridcol::kCustom0 + k, v(at.customName[k]), " ");
        putId(gridcol::kCustomId0 + k, v(at.customId[k]), "0");
    }
    putText(gridcol::kUnit, v(at.unitName), " ");
    putText(gridcol::kPosition, v(at.positionName), " ");
    putText(gridcol::kJob, v(at.jobName), " ");
    putText(gridcol::kTax, v(at.taxName));

    keys.item = static_cast<long>(db::ToInt64(v(at.itemId)));
    keys.unit = static_cast<long>(db::ToInt64(v(at.unitId)));
    putId(gridcol::kItemId, v(at.itemId), "0");
    putId(gridcol::kUnitId, v(at.unitId), "0");
    putId(gridcol::kPositionId, v(at.positionId), " ");
    putId(gridcol::kJobId, v(at.jobId), " ");
    putId(gridcol::kTaxId, v(at.taxId), "0");

    const auto n = [&](std::size_t column) { return db::ToDouble(v(column), 0); };
    const std::array<double, 7> stored{n(at.low),      n(at.high),    n(at.priceTax), n(at.price),
                                       n(at.discount), n(at.number1), n(at.number2)};
    // Quantities from the base unit to the line's unit, shown with the line's digits; prices
    // per base unit to prices per line unit, shown as every price of the grid is. The unit's
    // factor and digits are the line's unit record's (the host's are compared after the read).
    keys.dblFactor = db::ToDouble(v(at.factor), 1);
    const db::CellView digit = v(at.digit);
    keys.bytUnitDigit = static_cast<int>(db::ToInt64(digit));
    keys.bytLineDigit = static_cast<int>(db::ToInt64(digit, 1));
    WriteUnitNumbers(stored, keys.dblFactor, keys.bytUnitDigit, keys.bytLineDigit, how.price,
                     number);

    number(gridcol::kDiscount, text::PlainNumber(stored[kDiscount], 10));
    putText(gridcol::kPromiseDate, v(at.promise), " ");
    putText(gridcol::kReserve1, v(at.reserve1));
    putText(gridcol::kReserve2, v(at.reserve2));
    putText(gridcol::kDateReserve, v(at.dateReserve));
    number(gridcol::kNumber1, FreeNumberText(stored[kNumber1]));
    number(gridcol::kNumber2, FreeNumberText(stored[kNumber2]));
    // The source line of each kind: its id kept, its text shown.
    const auto source = [&](std::size_t column, int gridColumn, std::int64_t& id) {
        const db::CellView cell = v(column);
        id = cell.kind == Kind::Null ? LineKeys::kNoSource : db::ToInt64(cell);
        putId(gridColumn, cell, "");
    };
    source(at.saleLine, gridcol::kSaleOrderLine, keys.saleOrder);
    source(at.requisitionLine, gridcol::kRequisitionLine, keys.requisition);
    source(at.planLine, gridcol::kPlanLine, keys.plan);
    set(gridcol::kClientSign, db::ToInt64(v(at.sign)) != 0 ? "√" : "");
    const auto storedRowId = static_cast<long>(db::ToInt64(v(at.rowId)));
    // What the row shows of its stored numbers and unit, and the numbers behind them, as the
    // grid takes the texts; the row's stamp is taken once the whole bill is written.
    ShownLine& shown = ShownLineOf(storedLineId);
    shown.lngRowID = storedRowId;
    shown.numbers = stored;
    for (std::size_t i = 0; i < shown.cells.size(); ++i) {
        const auto column = static_cast<std::size_t>(ShownCellColumn(i));
        shown.cells[i] = {how.texts[column], how.fores[column]};
    }
    keys.shown = &shown;
    Ui().Grid().SetRowCells(intRow, how.texts, how.fores);
    return keys;
}

void FrmAskPrice::WriteItemDefaults(const std::vector<LineKeys>& lines) {
    CAskPrice& c = *controller_;
    auto& grid = Ui().Grid();
    c.BeginLineLookups();
    shell::OnExit lookupsEnd([&c] { c.EndLineLookups(); });
    const long partner = Ui().PartnerId();
    // The first line of each item (and of each item in a unit) is worked out and its texts
    // kept; the lines after it take the kept texts. The read wrote every line with these
    // columns empty, so an empty text leaves a line's row untouched.
    struct ClientTexts {
        std::string name;
        std::string code;
    };
    std::unordered_map<long, ClientTexts> ofItem;
    std::map<std::pair<long, long>, std::string> packingOf;
    const auto put = [&](int r, int column, const std::string& text) {
        if (!text.empty()) grid.SetTextMatrix(r, column, text);
    };
    int r = grid.FixedRows();
    for (const LineKeys& k : lines) {
        if (const auto [it, first] = ofItem.try_emplace(k.item); first) {
            c.WriteClientItemInfo(k.item, partner, r);
            it->second = {grid.TextMatrix(r, gridcol::kClientName),
                          grid.TextMatrix(r, gridcol::kClientCode)};
        } else {
            put(r, gridcol::kClientName, it->second.name);
            put(r, gridcol::kClientCode, it->second.code);
        }
        if (const auto [it, first] = packingOf.try_emplace({k.item, k.unit}); first) {
            c.WritePackSpec(k.item, k.unit, r);
            it->second = grid.TextMatrix(r, gridcol::kPacking);
        } else {
            put(r, gridcol::kPacking, it->second);
        }
        ++r;
    }
}

void FrmAskPrice::WriteSourceNumbers(const std::vector<LineKeys>& lines) {
    auto& grid = Ui().Grid();
    auto& conn = ctx_.clsAccountBase->AccountConnection();
    const int first = grid.FixedRows();
    // Entries 1 to n of a source header: its columns as text, "" for null.
    using Headers = std::unordered_map<std::int64_t, std::vector<std::string>>;
    // Each kind of source is asked for the source lines the bill's lines name, once each; a
    // line whose source header is gone shows empty numbers, as does a line without a source.
    const auto read = [&](const char* select, std::int64_t LineKeys::*source) {
        Headers headers;
        std::vector<std::int64_t> ids;
        for (const LineKeys& k : lines)
            if (k.*source != LineKeys::kNoSource && k.*source != 0) ids.push_back(k.*source);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        if (ids.empty()) return headers;
        const std::string sql = SourceLinesSql(select);
        for (std::size_t at = 0; at < ids.size(); at += kSourceLinesAtOnce) {
            db::Params params;
            for (std::size_t i = 0; i < static_cast<std::size_t>(kSourceLinesAtOnce); ++i)
                params.push_back(db::Id(ids[std::min(at + i, ids.size() - 1)]));
            conn.QueryEach(sql, params, [&](const db::Row& row) {
                std::vector<std::string> texts(row.ColumnCount());
                for (std::size_t i = 1; i < row.ColumnCount(); ++i) texts[i] = row.GetText(i, "");
                headers.emplace(row.GetLong(0), std::move(texts));
            });
        }
        return headers;
    };
    const auto each = [&](const Headers& headers, std::int64_t LineKeys::*source, auto write) {
        if (headers.empty()) return;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto it = headers.find(lines[i].*source);
            if (it != headers.end()) write(first + static_cast<int>(i), it->second);
        }
    };
    each(read(kPlanSourcesSelect, &LineKeys::plan), &LineKeys::plan,
         [&](int r, const std::vector<std::string>& t) {
             grid.SetTextMatrix(r, gridcol::kPlanNo, text::Trim(t[1]));
             grid.SetTextMatrix(r, gridcol::kPlanBillNo, SourceBillNumber(t[2], t[3], t[4], t[5]));
         });
    each(read(kRequisitionSourcesSelect, &LineKeys::requisition), &LineKeys::requisition,
         [&](int r, const std::vector<std::string>& t) {
             grid.SetTextMatrix(r, gridcol::kRequisitionNo,
                                SourceBillNumber(t[1], t[2], t[3], t[4]));
         });
    each(read(kSaleOrderSourcesSelect, &LineKeys::saleOrder), &LineKeys::saleOrder,
         [&](int r, const std::vector<std::string>& t) {
             grid.SetTextMatrix(r, gridcol::kSaleOrderNo, SourceBillNumber(t[1], t[2], t[3], t[4]));
         });
}

}  // namespace qv

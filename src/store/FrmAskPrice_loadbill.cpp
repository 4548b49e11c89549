// Loading a stored bill's header and lines into the window. Quantities and prices are
// stored per base unit of the item and shown per the line's unit; the numbers of the
// source bills a line came from are read again from the source headers.
#include <cmath>
#include <unordered_map>

#include "commands/FrmAskPrice.h"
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
#include "shell/WindowConstants.h"
#include "store/QuotationTables.h"
#include "store/StoredBillQueries.h"
#include "store/StoredBillText.h"

namespace qv {

namespace {

using qv::ui::CheckBox;

// A text column as shown: trimmed, a null as the given text.
std::string Text(const db::Value& v, const char* nullText = "") {
    if (db::IsNull(v)) return nullText;
    if (const auto* text = std::get_if<std::string>(&v)) return text::Trim(*text);
    return text::Trim(db::ToText(v));
}

std::string IdText(const db::Value& v, const char* nullText) {
    return db::IsNull(v) ? std::string(nullText) : std::to_string(db::ToInt64(v));
}

double Number(const db::Value& v, double nullValue = 0) {
    return db::ToDouble(v, nullValue);
}

}  // namespace

// The header texts of each source line of the bill, by source line id.
struct FrmAskPrice::SourceHeaders {
    using Texts = std::unordered_map<long, std::vector<std::string>>;
    Texts plans;
    Texts requisitions;
    Texts saleOrders;
};

// Positions of the lines query's columns, found by name once per bill.
struct FrmAskPrice::LineColumns {
    explicit LineColumns(const db::ResultSet& rs)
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
          sign(rs.ColumnIndex("blnClientSign")) {
        for (int k = 0; k < gridcol::kCustomCount; ++k) {
            customName[k] = rs.ColumnIndex("Custom" + std::to_string(k));
            customId[k] = rs.ColumnIndex("lngCustomID" + std::to_string(k));
        }
    }

    std::size_t detailId, factor, digit, itemName, unitName, positionName, jobName, taxName, itemId,
        unitId, positionId, jobId, taxId, low, high, priceTax, price, discount, promise, reserve1,
        reserve2, dateReserve, number1, number2, saleLine, requisitionLine, planLine, sign;
    std::size_t customName[gridcol::kCustomCount], customId[gridcol::kCustomCount];
};

// What a line needs of its unit from the host, asked once per unit of the bill.
class FrmAskPrice::UnitFacts {
  public:
    explicit UnitFacts(shell::clsBusinessPub& pub) : pub_(pub) {}
    struct Facts {
        double dblFactor;
        int bytDigit;
    };
    const Facts& Of(long unit) {
        auto it = units_.find(unit);
        if (it == units_.end())
            it = units_.emplace(unit, Facts{pub_.dblUnitFactor(unit), pub_.bytUnitDigit(unit)})
                     .first;
        return it->second;
    }

  private:
    shell::clsBusinessPub& pub_;
    std::unordered_map<long, Facts> units_;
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
    if (!ctx_.clsBusinessPub->blnMayViewBill(kAskPriceReceiptType, lngID)) {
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
        .SetCaption(
            store::BillNumberText(rs.GetText("strReceiptNo", ""), rs.GetLong("lngReceiptNo")));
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

    // When the lines cannot be read the grid keeps one empty line.
    db::ResultSet rs;
    const bool opened = shell::IgnoreFailure([&] {
        rs =
            ctx_.clsAccountBase->AccountConnection().Query(store::kStoredLinesSql, {db::Id(lngID)});
    });
    if (!opened)
        grid.SetRows(grid.FixedRows() + 1);
    else if (!rs.Empty())
        WriteLines(rs, lngID);

    // After the lines: item information per line, and what the maker and the status allow.
    c.setAllItemproperty();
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

void FrmAskPrice::WriteLines(db::ResultSet& rs, long lngID) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();
    grid.SetRedraw(false);
    shell::OnExit redrawOn([&grid] { grid.SetRedraw(true); });
    c.BeginLineLookups();
    shell::OnExit lookupsEnd([&c] { c.EndLineLookups(); });

    const LineColumns at(rs);
    const SourceHeaders sources = ReadSourceHeaders(lngID);
    UnitFacts units(*ctx_.clsBusinessPub);
    const long partner = ui.PartnerId();
    const int first = grid.FixedRows();
    grid.SetRows(first + static_cast<int>(rs.RowCount()));
    for (int r = first; !rs.Eof(); rs.MoveNext(), ++r) {
        WriteLine(r, rs, at, units);
        WriteSourceNumbers(r, sources);
        const long item = static_cast<long>(db::ToInt64(rs.At(at.itemId)));
        const long unit = static_cast<long>(db::ToInt64(rs.At(at.unitId)));
        c.WriteClientItemInfo(item, partner, r);
        c.WritePackSpec(item, unit, r);
    }
}

void FrmAskPrice::WriteLine(int intRow, const db::ResultSet& rs, const LineColumns& at,
                            UnitFacts& units) {
    CAskPrice& c = *controller_;
    auto& pub = *ctx_.clsBusinessPub;
    auto& grid = Ui().Grid();
    const int r = intRow;
    const auto v = [&](std::size_t column) -> const db::Value& { return rs.At(column); };
    const auto set = [&](int column, std::string text) {
        grid.SetTextMatrix(r, column, std::move(text));
    };
    set(gridcol::kLineId, IdText(v(at.detailId), "0"));
    const double f = Number(v(at.factor), 1);
    const int d = static_cast<int>(db::ToInt64(v(at.digit), 1));

    set(gridcol::kItem, Text(v(at.itemName), " "));
    for (int k = 0; k < gridcol::kCustomCount; ++k) {
        set(gridcol::kCustom0 + k, Text(v(at.customName[k]), " "));
        set(gridcol::kCustomId0 + k, IdText(v(at.customId[k]), "0"));
    }
    set(gridcol::kUnit, Text(v(at.unitName), " "));
    set(gridcol::kPosition, Text(v(at.positionName), " "));
    set(gridcol::kJob, Text(v(at.jobName), " "));
    set(gridcol::kTax, Text(v(at.taxName)));

    const long item = static_cast<long>(db::ToInt64(v(at.itemId)));
    const long unit = static_cast<long>(db::ToInt64(v(at.unitId)));
    set(gridcol::kItemId, std::to_string(item));
    set(gridcol::kUnitId, std::to_string(unit));
    set(gridcol::kPositionId, IdText(v(at.positionId), " "));
    set(gridcol::kJobId, IdText(v(at.jobId), " "));
    set(gridcol::kTaxId, IdText(v(at.taxId), "0"));

    // Quantities from the base unit to the line's unit.
    const UnitFacts::Facts facts = units.Of(unit);
    const long hWnd = form_.hWnd();
    const long wholeFactor = std::lround(f);
    for (const auto& [column, stored] :
         {std::pair{gridcol::kQuantityHigh, at.high}, std::pair{gridcol::kQuantityLow, at.low}}) {
        const std::string converted = pub.ConvertQuantity(text::PlainNumber(Number(v(stored)), 10),
                                                          facts.dblFactor, facts.bytDigit, false);
        c.WriteGrd(
            pub.FormatQuantity(hWnd, text::PlainNumber(text::TextToDbl(converted)), wholeFactor, d),
            r, column, true);
    }
    // Prices per base unit to prices per line unit, shown as every price of the grid is.
    const double u = facts.dblFactor > 0 ? facts.dblFactor : 1;
    c.WriteGrd(c.PriceText(u * Number(v(at.priceTax))), r, gridcol::kPriceTax, true);
    c.WriteGrd(c.PriceText(u * Number(v(at.price))), r, gridcol::kPrice, true);

    c.WriteGrd(text::PlainNumber(Number(v(at.discount)), 10), r, gridcol::kDiscount, true);
    set(gridcol::kPromiseDate, Text(v(at.promise), " "));
    set(gridcol::kReserve1, Text(v(at.reserve1)));
    set(gridcol::kReserve2, Text(v(at.reserve2)));
    set(gridcol::kDateReserve, Text(v(at.dateReserve)));
    c.WriteGrd(store::FreeNumberText(Number(v(at.number1))), r, gridcol::kNumber1, true);
    c.WriteGrd(store::FreeNumberText(Number(v(at.number2))), r, gridcol::kNumber2, true);
    set(gridcol::kSaleOrderLine, IdText(v(at.saleLine), ""));
    set(gridcol::kRequisitionLine, IdText(v(at.requisitionLine), ""));
    set(gridcol::kPlanLine, IdText(v(at.planLine), ""));
    set(gridcol::kClientSign, db::ToInt64(v(at.sign)) != 0 ? "√" : "");
}

FrmAskPrice::SourceHeaders FrmAskPrice::ReadSourceHeaders(long lngID) {
    SourceHeaders headers;
    auto& conn = ctx_.clsAccountBase->AccountConnection();
    const auto read = [&](const char* sql, SourceHeaders::Texts& into) {
        const db::ResultSet rs = conn.Query(sql, {db::Id(lngID)});
        for (std::size_t r = 0; r < rs.RowCount(); ++r) {
            // Entries 1 to n: the header's columns as text, "" for null.
            std::vector<std::string> texts(rs.ColumnCount());
            for (std::size_t i = 1; i < rs.ColumnCount(); ++i)
                texts[i] = db::ToText(rs.ValueAt(r, i), "");
            into.emplace(static_cast<long>(db::ToInt64(rs.ValueAt(r, 0))), std::move(texts));
        }
    };
    read(store::kPlanSourcesSql, headers.plans);
    read(store::kRequisitionSourcesSql, headers.requisitions);
    read(store::kSaleOrderSourcesSql, headers.saleOrders);
    return headers;
}

void FrmAskPrice::WriteSourceNumbers(int intRow, const SourceHeaders& headers) {
    auto& grid = Ui().Grid();
    static const std::vector<std::string> kNone(6);
    // A line with a source id shows the source's numbers; a source header that is gone
    // shows as empty.
    const auto find = [&](int column,
                          const SourceHeaders::Texts& texts) -> const std::vector<std::string>* {
        const std::string& lineId = grid.TextMatrix(intRow, column);
        if (lineId.empty()) return nullptr;
        const auto it = texts.find(text::TextToLng(lineId));
        return it == texts.end() ? &kNone : &it->second;
    };
    if (const auto* t = find(gridcol::kPlanLine, headers.plans)) {
        grid.SetTextMatrix(intRow, gridcol::kPlanNo, text::Trim((*t)[1]));
        grid.SetTextMatrix(intRow, gridcol::kPlanBillNo,
                           store::SourceBillNumber((*t)[2], (*t)[3], (*t)[4], (*t)[5]));
    }
    if (const auto* t = find(gridcol::kRequisitionLine, headers.requisitions))
        grid.SetTextMatrix(intRow, gridcol::kRequisitionNo,
                           store::SourceBillNumber((*t)[1], (*t)[2], (*t)[3], (*t)[4]));
    if (const auto* t = find(gridcol::kSaleOrderLine, headers.saleOrders))
        grid.SetTextMatrix(intRow, gridcol::kSaleOrderNo,
                           store::SourceBillNumber((*t)[1], (*t)[2], (*t)[3], (*t)[4]));
}

}  // namespace qv

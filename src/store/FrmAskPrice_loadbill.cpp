// Loading a stored bill's header and lines into the window. Quantities and prices are
// stored per base unit of the item and shown per the line's unit; the numbers of the
// source bills a line came from are read again from the source headers.
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "commands/FrmAskPrice.h"
#include "platform/db/DbError.h"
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
#include "store/StoredBillText.h"

namespace qv {

namespace {

using qv::ui::CheckBox;
using qv::ui::Label;

constexpr int kHourglass = 11;

db::Value Id(long id) {
    return db::Value{static_cast<std::int64_t>(id)};
}

namespace col {
constexpr int kLineId = 0;
constexpr int kItem = 1;
constexpr int kCustom0 = 2;
constexpr int kPosition = 11;
constexpr int kUnit = 12;
constexpr int kQuantityLow = 13;
constexpr int kQuantityHigh = 14;
constexpr int kPriceTax = 15;
constexpr int kTax = 16;
constexpr int kPrice = 17;
constexpr int kDiscount = 18;
constexpr int kPromiseDate = 19;
constexpr int kJob = 20;
constexpr int kReserve1 = 21;
constexpr int kReserve2 = 22;
constexpr int kNumber1 = 23;
constexpr int kNumber2 = 24;
constexpr int kDateReserve = 25;
constexpr int kClientSign = 26;
constexpr int kPlanNo = 27;
constexpr int kPlanBillNo = 28;
constexpr int kRequisitionNo = 29;
constexpr int kSaleOrderNo = 30;
constexpr int kItemId = 31;
constexpr int kCustomId0 = 32;
constexpr int kPositionId = 38;
constexpr int kUnitId = 39;
constexpr int kTaxId = 40;
constexpr int kJobId = 41;
constexpr int kSaleOrderLine = 42;
constexpr int kRequisitionLine = 43;
constexpr int kPlanLine = 44;
}  // namespace col

// The lines query's columns, found by name once per bill and then read by position.
class LineColumns {
  public:
    explicit LineColumns(const db::ResultSet& rs) {
        for (std::size_t i = rs.ColumnCount(); i-- > 0;) {
            std::string name = rs.ColumnName(i);
            for (char& ch : name)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            byName_[name] = i;  // the first column of a name wins
        }
    }
    std::size_t operator[](const char* name) const {
        std::string key(name);
        for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const auto it = byName_.find(key);
        if (it == byName_.end())
            throw db::DbError(0, db::kErrOther, std::string("no column ") + name);
        return it->second;
    }

  private:
    std::unordered_map<std::string, std::size_t> byName_;
};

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
    shell::OnExit pointerBack([this] { form_.SetMousePointer(0); });
    bool loaded = false;
    LoadBillHeader(lngID, loaded);
    if (loaded) LoadBillLines(lngID);
}

void FrmAskPrice::LoadBillHeader(long lngID, bool& blnLoaded) {
    using qv::ui::CommandButton;
    CAskPrice& c = *controller_;
    auto& account = *ctx_.clsAccountBase;
    auto& pub = *ctx_.clsBusinessPub;
    auto head = form_.Array<Label>("lblHead");
    auto values = form_.Array<Label>("lblField");
    auto memo = form_.Array<Label>("lblMemo");
    auto boxes = form_.Array<CheckBox>("chkPrint");
    auto& grid = form_.Get<qv::ui::FlexGrid>("grdCol");
    const long op = account.CurrentOperator().lngOperatorID;
    blnLoaded = false;

    // 1.
    form_.SetMousePointer(kHourglass);
    c.lngOldRow = 0;
    for (int b : {4, 5, 6, 7, 8}) c.SetcmdButtonEnabled(b, true);
    boxes(2).SetEnabled(true);
    UpdateMainEditMenu();
    if (ctx_.mainForm) ctx_.mainForm->SetToolBar(true);

    // 2.-3. Without a header the bill counts as deleted.
    const db::ResultSet rs = store::ReadBillHeader(account.AccountConnection(), lngID);
    if (rs.Empty()) {
        if (grid.Rows() > 1) grid.SetTextMatrix(1, col::kLineId, "");
        return;
    }

    // 4.-5.
    c.IsStartPeriod = rs.GetLong("bytPeriod") == 0 && rs.GetLong("intYear") == 0;
    const long maker = static_cast<long>(rs.GetLong("lngOperatorID"));
    if (maker != op && !blnMayQuery) {
        memo(3).SetTag(std::to_string(maker));
        return;
    }

    // 6. Header values.
    const long partner = static_cast<long>(rs.GetLong("lngCustomerID"));
    head(0).SetTag(std::to_string(partner));
    head(1).SetCaption(pub.strPartnerName(partner, 0));
    long templateId = static_cast<long>(rs.GetLong("lngTemplateID"));
    std::string templateMessage;
    pub.blnCheckTemplate(kAskPriceReceiptType, templateId, templateMessage);
    head(4).SetTag(std::to_string(templateId));

    {
        const auto quiet = shell::Restore(c.blnChangeEvent, false);
        boxes(0).SetValue(store::ReadFlag(rs, "blnIsPrint") ? 1 : 0);
        boxes(2).SetValue(store::ReadFlag(rs, "blnIsClose") ? 1 : 0);
        boxes(1).SetValue(store::ReadFlag(rs, "blnIsVoid") ? 1 : 0);
    }

    c.SetblnIsPrinted(store::ReadFlag(rs, "blnIsPrinted"));
    memo(3).SetTag(std::to_string(maker));
    memo(1).SetCaption(store::ReadText(rs, "strNote"));
    values(2).SetCaption(
        store::BillNumberText(rs.GetText("strReceiptNo", ""), rs.GetLong("lngReceiptNo")));
    const std::string billDate = store::ReadText(rs, "strDate");
    values(3).SetCaption(billDate);
    const long organization = static_cast<long>(rs.GetLong("lngOrganizationID"));
    values(4).SetCaption(store::ReadText(rs, "Strorganizationname"));
    values(4).SetTag(std::to_string(organization));
    c.setFieldID(4, organization);
    values(19).SetCaption(store::ReadText(rs, "strFlexibleName"));
    values(19).SetTag(store::ReadText(rs, "strFlexibleID"));
    mstrConfirmInfo = rs.GetText("strErrorMsg", " ");
    memo(4).SetTag(std::to_string(rs.GetLong("bytStatus")));
    values(17).SetCaption(store::ReadText(rs, "strPrepare2"));
    values(18).SetCaption(store::ReadText(rs, "strPrepare1"));

    // Reference fields show their names from the ids (ctrID2Name, before the lines); a field
    // without an id must not keep the previous bill's name.
    const struct {
        int field;
        const char* column;
    } ids[] = {{5, "lngEmployeeID"}, {6, "lngDepartmentID"},       {9, "lngClassID1"},
               {8, "lngClassID2"},   {10, "lngCustomerAddressID"}, {12, "lngCurrencyID"},
               {15, "lngTermID"}};
    for (const auto& [field, column] : ids) {
        c.setFieldID(field, static_cast<long>(rs.GetLong(column)));
        values(field).SetCaption("");
    }
    int currencyDec = 0, rateDec = 0;
    pub.GetCurrencyDec(c.getFieldID(12), currencyDec, rateDec);
    std::string rateFormat = text::strDecFormat(rateDec);
    if (ctx_.clsBaseClass) rateFormat = ctx_.clsBaseClass->BaseTools().strDecFormat(rateDec);
    values(11).SetCaption(text::FormatNumber(rs.GetDouble("dblRate"), rateFormat));
    values(13).SetCaption(store::ReadText(rs, "strDueDate"));
    values(14).SetCaption(store::ReadText(rs, "strReceiptDate"));
    values(16).SetCaption(store::ReadText(rs, "strContractNo"));
    shell::AccountPeriodInfo period;
    if (account.PeriodCalendar().GetPeriodOfDate(billDate, period)) {
        c.intAccountYear = period.intYear;
        c.bytAccountPeriod = period.bytPeriod;
    }

    // 7. What the status and the organization allow.
    const bool entry = account.CurrentOrganization().blnIsEntry;
    if (!entry)
        for (CheckBox* b : boxes.Elements()) b->SetEnabled(false);
    c.SetcmdButtonEnabled(5, true);
    IdToOther(c.lngNowID);
    const int status = static_cast<int>(text::TextToLng(memo(4).Tag()));
    ShowConfirmState(status);
    c.SetcmdButtonEnabled(8, status != 2);
    form_.Get<CommandButton>("cmdConfirmInfo").SetEnabled(maker == op && c.EditAllowed());
    boxes(1).SetEnabled(status != 2 && boxes(1).Value() == 0);

    // 8. A bill whose content the operator may not see keeps its lines hidden.
    if (!pub.blnMayViewBill(kAskPriceReceiptType, lngID)) {
        c.ShowNoRightPicture();
        grid.SetRows(grid.FixedRows());
        for (int b : {4, 5, 6, 7}) c.SetcmdButtonEnabled(b, false);
        return;
    }
    form_.Get<qv::ui::PictureBox>("picNoRight").SetVisible(false);

    // 9.
    UpdateMainEditMenu();
    if (ctx_.mainForm) ctx_.mainForm->SetToolBar(true);
    blnLoaded = true;
}

void FrmAskPrice::LoadBillLines(long lngID) {
    CAskPrice& c = *controller_;
    auto& account = *ctx_.clsAccountBase;
    auto& pub = *ctx_.clsBusinessPub;
    auto& grid = form_.Get<qv::ui::FlexGrid>("grdCol");
    auto boxes = form_.Array<CheckBox>("chkPrint");
    auto memo = form_.Array<Label>("lblMemo");

    grid.SetRows(grid.FixedRows());
    c.ctrID2Name();
    c.setGrdAlign();

    db::ResultSet rs;
    const bool opened = shell::IgnoreFailure(
        [&] { rs = account.AccountConnection().Query(store::kStoredLinesSql, {Id(lngID)}); });

    if (!opened) {
        grid.SetRows(grid.FixedRows() + 1);  // one empty line
    } else if (!rs.Empty()) {
        // Unit factors and digits of the host, asked once per unit of the bill.
        struct UnitFacts {
            double dblFactor;
            int bytDigit;
        };
        std::unordered_map<long, UnitFacts> units;
        const auto unitFacts = [&](long unit) {
            auto it = units.find(unit);
            if (it == units.end())
                it = units.emplace(unit, UnitFacts{pub.dblUnitFactor(unit), pub.bytUnitDigit(unit)})
                         .first;
            return it->second;
        };
        const long hWnd = form_.hWnd();
        const int amountDec = account.bytAmountDec();
        const std::string& amountFormat = c.strAmountFormat();
        const long partner = text::TextToLng(form_.Array<Label>("lblHead")(0).Tag());

        grid.SetRedraw(false);
        shell::OnExit redrawOn([&grid] { grid.SetRedraw(true); });
        c.BeginLineLookups();
        shell::OnExit lookupsEnd([&c] { c.EndLineLookups(); });

        const LineColumns at(rs);
        const std::size_t kDetailId = at["lngAskPriceDetailID"], kFactor = at["DblFactor"],
                          kDigit = at["bytDigit"], kItemName = at["strItemName"],
                          kUnitName = at["strUnitName"], kPositionName = at["strPositionName"],
                          kJobName = at["strjobname"], kTaxName = at["strTaxName"],
                          kItemIdCol = at["lngItemID"], kUnitIdCol = at["lngUnitID"],
                          kPositionIdCol = at["lngPositionID"], kJobIdCol = at["lngJobID"],
                          kTaxIdCol = at["lngTaxID"], kLow = at["dblQuantityLow"],
                          kHigh = at["dblQuantityHigh"], kPriceTax = at["dblPriceTax"],
                          kPrice = at["dblPrice"], kDiscount = at["dblDiscountRate"],
                          kPromise = at["strPromiseDate"], kReserve1 = at["strReserve1"],
                          kReserve2 = at["strReserve2"], kDateReserve = at["dateReserve"],
                          kNumber1 = at["dblReserve1"], kNumber2 = at["lngReserve1"],
                          kSaleLine = at["lngSaleOrderDetailID"],
                          kRequisitionLine = at["lngAskPurchaseDetailID"],
                          kPlanLine = at["lngPurchasePlanDetailID"], kSign = at["blnClientSign"];
        std::size_t kCustomName[6], kCustomId[6];
        for (int k = 0; k < 6; ++k) {
            kCustomName[k] = at[("Custom" + std::to_string(k)).c_str()];
            kCustomId[k] = at[("lngCustomID" + std::to_string(k)).c_str()];
        }

        const SourceHeaders sources = ReadSourceHeaders(lngID);

        const int first = grid.FixedRows();
        grid.SetRows(first + static_cast<int>(rs.RowCount()));
        int r = first;
        for (; !rs.Eof(); rs.MoveNext(), ++r) {
            const auto v = [&](std::size_t column) -> const db::Value& { return rs.At(column); };
            const auto set = [&](int column, std::string text) {
                grid.SetTextMatrix(r, column, std::move(text));
            };
            set(col::kLineId, IdText(v(kDetailId), "0"));
            const double f = Number(v(kFactor), 1);
            const int d = static_cast<int>(db::ToInt64(v(kDigit), 1));

            set(col::kItem, Text(v(kItemName), " "));
            for (int k = 0; k < 6; ++k) {
                set(col::kCustom0 + k, Text(v(kCustomName[k]), " "));
                set(col::kCustomId0 + k, IdText(v(kCustomId[k]), "0"));
            }
            set(col::kUnit, Text(v(kUnitName), " "));
            set(col::kPosition, Text(v(kPositionName), " "));
            set(col::kJob, Text(v(kJobName), " "));
            set(col::kTax, Text(v(kTaxName)));

            const long item = static_cast<long>(db::ToInt64(v(kItemIdCol)));
            const long unit = static_cast<long>(db::ToInt64(v(kUnitIdCol)));
            set(col::kItemId, std::to_string(item));
            set(col::kUnitId, std::to_string(unit));
            set(col::kPositionId, IdText(v(kPositionIdCol), " "));
            set(col::kJobId, IdText(v(kJobIdCol), " "));
            set(col::kTaxId, IdText(v(kTaxIdCol), "0"));

            // Quantities from the base unit to the line's unit.
            const UnitFacts facts = unitFacts(unit);
            const long wholeFactor = std::lround(f);
            for (const auto& [column, stored] :
                 {std::pair{col::kQuantityHigh, kHigh}, std::pair{col::kQuantityLow, kLow}}) {
                const std::string converted =
                    pub.ConvertQuantity(text::PlainNumber(Number(v(stored)), 10), facts.dblFactor,
                                        facts.bytDigit, false);
                c.WriteGrd(pub.FormatQuantity(hWnd, text::PlainNumber(text::TextToDbl(converted)),
                                              wholeFactor, d),
                           r, column, true);
            }
            // Prices per base unit to prices per line unit.
            const double u = facts.dblFactor == 0 ? 1 : facts.dblFactor;
            const std::string priceTax = text::FormatNumber(u * Number(v(kPriceTax)), amountFormat);
            c.WriteGrd(pub.FormatQuantity(hWnd, priceTax, wholeFactor, amountDec), r,
                       col::kPriceTax, true);
            c.WriteGrd(text::FormatNumber(u * Number(v(kPrice)), amountFormat), r, col::kPrice,
                       true);

            c.WriteGrd(text::PlainNumber(Number(v(kDiscount)), 10), r, col::kDiscount, true);
            set(col::kPromiseDate, Text(v(kPromise), " "));
            set(col::kReserve1, Text(v(kReserve1)));
            set(col::kReserve2, Text(v(kReserve2)));
            set(col::kDateReserve, Text(v(kDateReserve)));
            c.WriteGrd(store::FreeNumberText(Number(v(kNumber1))), r, col::kNumber1, true);
            c.WriteGrd(store::FreeNumberText(Number(v(kNumber2))), r, col::kNumber2, true);
            set(col::kSaleOrderLine, IdText(v(kSaleLine), ""));
            set(col::kRequisitionLine, IdText(v(kRequisitionLine), ""));
            set(col::kPlanLine, IdText(v(kPlanLine), ""));
            WriteSourceNumbers(r, sources);
            set(col::kClientSign, db::ToInt64(v(kSign)) != 0 ? "√" : "");

            c.WriteClientItemInfo(item, partner, r);
            c.WritePackSpec(item, unit, r);
        }
    }

    // After the lines.
    c.setAllItemproperty();
    const long op = account.CurrentOperator().lngOperatorID;
    const bool own = text::TextToLng(memo(3).Tag()) == op;
    c.SetcmdButtonEnabled(8, own && text::TextToLng(memo(4).Tag()) != 2);
    if (boxes(1).Value() != 0) {
        for (int b : {4, 5, 7, 8}) c.SetcmdButtonEnabled(b, false);
        boxes(2).SetEnabled(false);
    }
    c.blnIsChanged = false;
}

FrmAskPrice::SourceHeaders FrmAskPrice::ReadSourceHeaders(long lngID) {
    SourceHeaders headers;
    auto& conn = ctx_.clsAccountBase->AccountConnection();
    const auto read = [&](const char* sql, SourceHeaders::Texts& into) {
        const db::ResultSet rs = conn.Query(sql, {Id(lngID)});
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
    auto& grid = form_.Get<qv::ui::FlexGrid>("grdCol");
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
    if (const auto* t = find(col::kPlanLine, headers.plans)) {
        grid.SetTextMatrix(intRow, col::kPlanNo, text::Trim((*t)[1]));
        grid.SetTextMatrix(intRow, col::kPlanBillNo,
                           store::SourceBillNumber((*t)[2], (*t)[3], (*t)[4], (*t)[5]));
    }
    if (const auto* t = find(col::kRequisitionLine, headers.requisitions))
        grid.SetTextMatrix(intRow, col::kRequisitionNo,
                           store::SourceBillNumber((*t)[1], (*t)[2], (*t)[3], (*t)[4]));
    if (const auto* t = find(col::kSaleOrderLine, headers.saleOrders))
        grid.SetTextMatrix(intRow, col::kSaleOrderNo,
                           store::SourceBillNumber((*t)[1], (*t)[2], (*t)[3], (*t)[4]));
}

}  // namespace qv

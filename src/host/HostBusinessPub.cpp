/*
 * Answers the bill screens' business questions from the database connection: receipt numbering
 * through the number book, bill lookups in the table that a receipt type maps to, templates, code
 * names of master records, items, units, currencies, taxes and checks before saving. When records_
 * is active, module ids, code names and unit facts are kept in a RecordAnswers, so repeated
 * questions during one activation do not query again; otherwise each call reads the database.
 * Items can be read one at a time or in batches of 64 ids per statement. BeginBillLineChecks
 * prefetches the inactive flags of items, and blnCheckBillLine reads them later. Errors in a bill
 * head are shown through the host tools' message box.
 */
#include "host/HostBusinessPub.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "host/BillTables.h"
#include "host/FormLayoutStore.h"
#include "host/LookupTypes.h"
#include "host/PriceArithmetic.h"
#include "host/ReceiptNoText.h"
#include "platform/db/DbError.h"
#include "platform/db/IdChunks.h"
#include "platform/text/DateText.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/Color.h"
#include "platform/ui/Form.h"

namespace qv::host {

namespace {

// Query parameters take 64-bit integers, so every long id is widened before it is bound.
std::int64_t I(long v) {
    return static_cast<std::int64_t>(v);
}

// The prefix and number of a shown bill number, as the books keep them.
void SplitNumber(const std::string& receiptNo, std::string& prefix, long& number) {
    // Leading blanks are dropped, and the prefix is normalised just as GetReceiptNO normalises it
    // when issuing numbers. The stored strReceiptNo and the number part then compare equal to what
    // was issued.
    const std::string text = text::LTrim(receiptNo);
    prefix = NormalizePrefix(ReceiptNoPrefix(text));
    number = text::TextToLng(ReceiptNoNumber(text));
}

// " AND lngReceiptTypeID = $n" for tables shared by several receipt types.
std::string TypeFilter(const BillTable& bt, db::Params& params, long type) {
    // The new mark is numbered from the parameter count after the push, so this must be called
    // after every other parameter is bound. With six parameters already bound, the type becomes
    // $7.
    if (!bt.sharedByTypes) return {};
    params.emplace_back(std::in_place_type<std::int64_t>, type);
    return " AND lngReceiptTypeID = $" + std::to_string(params.size());
}

}  // namespace

// ---- numbering ------------------------------------------------------------------------

std::string HostBusinessPub::GetReceiptNO(int intYear, int bytPeriod, long lngReceiptTypeID,
                                          const std::string& strPrefix, const std::string&,
                                          long lngOrganizationID, long lngMaxNumber) {
    // The book proposes the next free number for the year, period, type, prefix and organisation.
    // The returned text joins the normalised prefix and that number; the unnamed text argument is
    // not used.
    const long next = book_.Propose(intYear, bytPeriod, lngReceiptTypeID, strPrefix,
                                    Organization(lngOrganizationID), lngMaxNumber);
    return MakeReceiptNo(NormalizePrefix(strPrefix), next);
}

bool HostBusinessPub::UseReceiptNO(int intYear, int bytPeriod, long lngReceiptTypeID,
                                   const std::string& strPrefix, long lngNumber,
                                   long lngOrganizationID) {
    // Use takes a proposed number, and ReleaseReceiptNO gives one back to the book; neither works
    // out a number itself.
    return book_.Use(intYear, bytPeriod, lngReceiptTypeID, strPrefix, lngNumber,
                     Organization(lngOrganizationID));
}

bool HostBusinessPub::ReleaseReceiptNO(int intYear, int bytPeriod, long lngReceiptTypeID,
                                       const std::string& strPrefix, long lngNumber, long,
                                       long lngOrganizationID) {
    return book_.Release(intYear, bytPeriod, lngReceiptTypeID, strPrefix, lngNumber,
                         Organization(lngOrganizationID));
}

std::string HostBusinessPub::strReceiptPrefix(const std::string& strReceiptNo) {
    return ReceiptNoPrefix(strReceiptNo);
}

std::string HostBusinessPub::strReceiptNumber(const std::string& strReceiptNo) {
    return ReceiptNoNumber(strReceiptNo);
}

bool HostBusinessPub::blnReceiptNoExists(const std::string& strDate, long lngReceiptTypeID,
                                         const std::string& strReceiptNo, long lngBillID, long) {
    // A receipt type without a bill table, or a date outside every account period, reports that
    // the number does not exist.
    const BillTable* bt = FindBillTable(lngReceiptTypeID);
    shell::AccountPeriodInfo period;
    if (!bt || !account_.PeriodCalendar().GetPeriodOfDate(strDate, period)) return false;
    std::string prefix;
    long number = 0;
    SplitNumber(strReceiptNo, prefix, number);
    // The bill's own id is excluded ($6), so a bill that is saved again does not clash with
    // itself. The organisation is the session's, not an argument.
    db::Params p{I(period.intYear), I(period.bytPeriod),         prefix,
                 I(number),         I(s_.org.lngOrganizationID), I(lngBillID)};
    const std::string sql = std::string("SELECT COUNT(*) FROM ") + bt->table +
                            " WHERE intYear = $1 AND bytPeriod = $2 AND strReceiptNo = $3"
                            " AND lngReceiptNo = $4 AND lngOrganizationID = $5 AND " +
                            bt->idColumn + " <> $6" + TypeFilter(*bt, p, lngReceiptTypeID);
    return s_.conn.QueryLong(sql, p) > 0;
}

bool HostBusinessPub::GetDefaultPrefix(long lngReceiptTypeID, long lngTemplateID,
                                       std::string& strPrefix, int) {
    // A template's prefix wins only when it is non-blank after trimming; otherwise the receipt
    // type's prefix is used.
    if (lngTemplateID > 0) {
        const std::string p = text::Trim(s_.conn.QueryText(
            "SELECT strPrefix FROM Template WHERE lngTemplateID = $1 AND lngReceiptTypeID = $2",
            {I(lngTemplateID), I(lngReceiptTypeID)}));
        if (!p.empty()) {
            strPrefix = p;
            return true;
        }
    }
    auto rs = s_.conn.Query("SELECT strPrefix FROM ReceiptType WHERE lngReceiptTypeID = $1",
                            {I(lngReceiptTypeID)});
    // False only when the receipt type row is missing, and then strPrefix is left as it was. A
    // blank prefix on the type still returns true.
    if (rs.Empty()) return false;
    strPrefix = text::Trim(rs.GetText(0));
    return true;
}

bool HostBusinessPub::SaveTemplatePrefix(long lngReceiptTypeID, long lngTemplateID,
                                         const std::string& strPrefix, long, int) {
    // The prefix is stored trimmed and normalised, the same form that SplitNumber produces when
    // reading numbers back.
    return account_.ExecuteSQL(
        "UPDATE Template SET strPrefix = $1 WHERE lngTemplateID = $2 AND lngReceiptTypeID = $3",
        {NormalizePrefix(text::Trim(strPrefix)), I(lngTemplateID), I(lngReceiptTypeID)});
}

// ---- receipt types, bills, templates --------------------------------------------------

long HostBusinessPub::lngModuleOfReceipt(long lngReceiptTypeID) {
    const auto read = [&] {
        return static_cast<long>(
            s_.conn.QueryLong("SELECT lngModuleID FROM ReceiptType WHERE lngReceiptTypeID = $1",
                              {I(lngReceiptTypeID)}));
    };
    // Without the record cache every call queries. With it, records_.Get is given a factory for an
    // empty RecordAnswers, and the module is kept per receipt type.
    if (!records_.Active()) return read();
    return Remember(records_.Get([] { return RecordAnswers{}; }).modules, lngReceiptTypeID, read);
}

std::string HostBusinessPub::strReceiptTypeName(long lngReceiptTypeID) {
    return text::Trim(
        s_.conn.QueryText("SELECT strReceiptTypeName FROM ReceiptType WHERE lngReceiptTypeID = $1",
                          {I(lngReceiptTypeID)}));
}

std::vector<std::string> HostBusinessPub::ReceiptTypeList(long lngReceiptTypeID) {
    std::vector<std::string> out;
    // The list holds the type's own name or nothing; it never holds other types.
    const std::string name = strReceiptTypeName(lngReceiptTypeID);
    if (!name.empty()) out.push_back(name);
    return out;
}

long HostBusinessPub::lngReceiptTypeOfText(const std::string& strText) {
    // The text is trimmed before it is matched. Ordering by id keeps the answer stable when
    // several types share a name.
    return static_cast<long>(
        s_.conn.QueryLong("SELECT lngReceiptTypeID FROM ReceiptType WHERE strReceiptTypeName = $1"
                          " ORDER BY lngReceiptTypeID",
                          {text::Trim(strText)}));
}

long HostBusinessPub::lngDefaultTemplate(long, long lngReceiptTypeID, long) {
    // Templates flagged as default sort first and ties go to the lowest id, so a type with no
    // flagged default gets its lowest template. The first and third arguments are not used.
    return static_cast<long>(
        s_.conn.QueryLong("SELECT lngTemplateID FROM Template WHERE lngReceiptTypeID = $1"
                          " ORDER BY blnIsDefault DESC, lngTemplateID LIMIT 1",
                          {I(lngReceiptTypeID)}));
}

bool HostBusinessPub::blnCheckTemplate(long lngReceiptTypeID, long& lngTemplateID,
                                       std::string& strMessage) {
    // strMessage is only cleared here, never filled.
    strMessage.clear();
    const bool own =
        s_.conn.QueryLong(
            "SELECT COUNT(*) FROM Template WHERE lngTemplateID = $1 AND lngReceiptTypeID = $2",
            {I(lngTemplateID), I(lngReceiptTypeID)}) > 0;
    // A template that belongs to another type is replaced by this type's default template. The
    // result is false only when no template is left, that is when the id is 0.
    if (!own) lngTemplateID = lngDefaultTemplate(21, lngReceiptTypeID);
    return lngTemplateID != 0;
}

long HostBusinessPub::lngNeighbourBill(long lngReceiptTypeID, const std::string& strDate,
                                       const std::string& strReceiptNo, int intDirection,
                                       long lngMakerID, long, long, long lngOrganizationID) {
    const BillTable* bt = FindBillTable(lngReceiptTypeID);
    if (!bt) return 0;
    std::string prefix;
    long number = 0;
    SplitNumber(strReceiptNo, prefix, number);
    // Any non-zero direction looks for the next bill and zero looks for the previous one.
    const bool next = intDirection != 0;
    const char* cmp = next ? ">" : "<";
    const char* dir = next ? "ASC" : "DESC";
    // The date goes through TextToDate so that it compares in its stored form. The comparison
    // below orders bills by date, then prefix, then number.
    db::Params p{text::TextToDate(strDate), prefix, I(number), I(Organization(lngOrganizationID))};
    std::string sql = std::string("SELECT ") + bt->idColumn + " FROM " + bt->table +
                      " WHERE (strDate " + cmp + " $1 OR (strDate = $1 AND (strReceiptNo " + cmp +
                      " $2 OR (strReceiptNo = $2 AND lngReceiptNo " + cmp +
                      " $3)))) AND lngOrganizationID = $4";
    // The maker filter is optional and takes $5, so TypeFilter's mark becomes $5 or $6 depending
    // on it.
    if (lngMakerID != 0) {
        p.emplace_back(std::in_place_type<std::int64_t>, lngMakerID);
        sql += " AND lngOperatorID = $5";
    }
    sql += TypeFilter(*bt, p, lngReceiptTypeID);
    // The id column breaks ties between bills with the same date and number. LIMIT 1 keeps only
    // the nearest bill in the chosen direction.
    sql += std::string(" ORDER BY strDate ") + dir + ", strReceiptNo " + dir + ", lngReceiptNo " +
           dir + ", " + bt->idColumn + " " + dir + " LIMIT 1";
    return static_cast<long>(s_.conn.QueryLong(sql, p));
}

bool HostBusinessPub::blnMayViewBill(long lngReceiptTypeID, long lngBillID) {
    // The content of a bill is hidden from an operator restricted on items (data-right kind
    // 8) when one of its lines holds an item outside that operator's list. The lines are
    // looked at only for a restricted operator: the others see every bill, however long.
    const BillTable* bt = FindBillTable(lngReceiptTypeID);
    // A bill table with an empty detail table name has no lines to check, so its bills are always
    // viewable.
    if (!bt || !*bt->detailTable) return true;
    const std::string sql =
        std::string(
            "SELECT CASE WHEN EXISTS (SELECT 1 FROM OperatorDataRight WHERE lngOperatorID = $2"
            " AND intKind = 8) THEN (SELECT COUNT(*) FROM ") +
        bt->detailTable + " WHERE " + bt->idColumn +
        " = $1 AND lngItemID NOT IN (SELECT lngRecordID FROM OperatorDataRight"
        " WHERE lngOperatorID = $2 AND intKind = 8)) ELSE 0 END";
    return s_.conn.QueryLong(sql, {I(lngBillID), I(s_.op.lngOperatorID)}) == 0;
}

std::string HostBusinessPub::strConfirmText(int bytStatus) {
    // Statuses 0 to 3 each have their own text; any other value gets the error text.
    switch (bytStatus) {
        case 0:
            return "未审批";
        case 1:
            return "审批中";
        case 2:
            return "已审批";
        case 3:
            return "审批未通过";
        default:
            return "错误";
    }
}

int HostBusinessPub::intStockBillPosted(long lngActivityID) {
    return static_cast<int>(s_.conn.QueryLong(
        "SELECT blnIsPosted FROM ItemActivity WHERE lngActivityID = $1", {I(lngActivityID)}));
}

bool HostBusinessPub::GetPrintFormat(long lngTemplateID, bool& blnFormA, long& lngPrintFormatID) {
    auto rs = s_.conn.Query(
        "SELECT lngPrintFormatID, bytPrintMode FROM Template WHERE lngTemplateID = $1",
        {I(lngTemplateID)});
    // When the template is missing both outputs are left untouched; otherwise a non-zero print
    // mode sets blnFormA.
    if (rs.Empty()) return false;
    lngPrintFormatID = static_cast<long>(rs.GetLong(0));
    blnFormA = rs.GetLong(1) != 0;
    return true;
}

// ---- look and layout ------------------------------------------------------------------

shell::BillLook HostBusinessPub::GetBillLook(qv::ui::Form*, long) {
    using ui::Rgb;
    // 0 title line, 1 panel, 2 text, 3 grid rules and total separators, 4 caption row,
    // 5 frames, 6 totals panel, 7 totals text, 8 reference list highlight, 9 mnemonic line.
    return {Rgb(0, 128, 0),     Rgb(236, 233, 216), Rgb(0, 0, 0),       Rgb(192, 192, 192),
            Rgb(236, 233, 216), Rgb(128, 128, 128), Rgb(255, 255, 225), Rgb(0, 0, 128),
            Rgb(255, 255, 192), Rgb(0, 0, 0)};
}

void HostBusinessPub::ApplyBillLook(qv::ui::Form* form, const shell::BillLook&) {
    // Only records the call by form name; the look passed in is not read here.
    if (form) log_.Add("ApplyBillLook " + form->Name());
}

bool HostBusinessPub::SaveFormLayout(qv::ui::Form* form, int intKind, bool) {
    if (!form) return false;
    // Five ints with commas need at most 59 characters, so 96 always holds the text, for example
    // "120,80,640,480,0".
    char layout[96];
    std::snprintf(layout, sizeof layout, "%d,%d,%d,%d,%d", form->Left(), form->Top(), form->Width(),
                  form->Height(), static_cast<int>(form->GetWindowState()));
    // Layouts are kept per operator, form name and kind; the third argument is not used.
    return WriteFormLayout(s_.conn, s_.op.lngOperatorID, form->Name(), intKind, layout);
}

bool HostBusinessPub::LoadFormLayout(qv::ui::Form* form, int intKind) {
    if (!form) return false;
    const std::string layout = ReadFormLayout(s_.conn, s_.op.lngOperatorID, form->Name(), intKind);
    int l = 0, t = 0, w = 0, h = 0, state = 0;
    // All five fields must parse, or nothing is moved; the stored window state is read but not
    // applied.
    if (std::sscanf(layout.c_str(), "%d,%d,%d,%d,%d", &l, &t, &w, &h, &state) != 5) return false;
    // A minimised or maximised window keeps its place until it is restored.
    if (form->GetWindowState() != ui::WindowState::Normal || w < 0 || h < 0) return false;
    form->Move(l, t, w, h);
    return true;
}

// ---- master records -------------------------------------------------------------------

bool HostBusinessPub::CodeNameOf(long lngReferType, long lngID, std::string& strCode,
                                 std::string& strName) {
    // Without the cache this reads directly. With it, a missing record is remembered as an empty
    // optional, so it is not looked up again while the cache is active.
    if (!records_.Active()) return ReadCodeName(s_.conn, lngReferType, lngID, strCode, strName);
    const auto& record =
        Remember(records_.Get([] { return RecordAnswers{}; }).codeNames,
                 std::make_pair(lngReferType, lngID), [&] {
                     shell::CodeName one;
                     return ReadCodeName(s_.conn, lngReferType, lngID, one.strCode, one.strName)
                                ? std::optional<shell::CodeName>(std::move(one))
                                : std::nullopt;
                 });
    if (!record) return false;
    strCode = record->strCode;
    strName = record->strName;
    return true;
}

bool HostBusinessPub::GetCodeName(long lngReferType, long lngID, std::string& strCode,
                                  std::string& strName) {
    return CodeNameOf(lngReferType, lngID, strCode, strName);
}

std::map<std::pair<long, long>, shell::CodeName> HostBusinessPub::GetCodeNamesOfKinds(
    const std::vector<std::pair<long, long>>& refs) {
    // Like CodeNameOf, this reads directly when the cache is inactive.
    if (!records_.Active()) return ReadCodeNamesOfKinds(s_.conn, refs);
    // Pairs answered before come from memory; the others are read together and kept.
    auto& known = records_.Get([] { return RecordAnswers{}; }).codeNames;
    std::map<std::pair<long, long>, shell::CodeName> found;
    std::vector<std::pair<long, long>> unread;
    // Pairs known to be missing are skipped without a query; only pairs never asked before are
    // read.
    for (const auto& ref : refs) {
        const auto it = known.find(ref);
        if (it == known.end())
            unread.push_back(ref);
        else if (it->second)
            found.emplace(ref, *it->second);
    }
    if (unread.empty()) return found;
    const auto read = ReadCodeNamesOfKinds(s_.conn, unread);
    for (const auto& ref : unread) {
        const auto it = read.find(ref);
        // try_emplace keeps the first answer when refs repeats a pair, and missing pairs are
        // remembered as empty. For example, refs {(1,5),(1,5),(2,9)} with (2,9) absent reads both
        // once, keeps (1,5) and marks (2,9) missing.
        known.try_emplace(
            ref, it == read.end() ? std::nullopt : std::optional<shell::CodeName>(it->second));
        if (it != read.end()) found.emplace(ref, it->second);
    }
    return found;
}

std::map<long, shell::CodeName> HostBusinessPub::GetCodeNames(long lngReferType,
                                                              const std::vector<long>& lngIDs) {
    // This always reads the database, even while the record cache is active.
    return ReadCodeNames(s_.conn, lngReferType, lngIDs);
}

long HostBusinessPub::lngIDOfText(long lngReferType, const std::string& strText) {
    return FindIdOfText(s_.conn, lngReferType, strText);
}

std::string HostBusinessPub::strPartnerName(long lngCustomerID, long) {
    std::string code, name;
    // Partner names come back as "code name" with one space between, or as empty text when the
    // record is not found.
    if (!CodeNameOf(1, lngCustomerID, code, name)) return {};
    return code + " " + name;
}

std::string HostBusinessPub::strFlexibleCode(const std::string& strTag, long, long) {
    return text::NonEmpty(text::Trim(strTag));
}

namespace {

// Lookup types of the item's six custom items.
constexpr long kItemCustomTypes[6] = {20, 12, 13, 14, 15, 16};

// The item record's columns, and the item's own fields of the record from them; the custom
// names and the base unit are read apart.
constexpr const char* kItemSelect =
    "SELECT i.*, COALESCE(n.bytCalcTax, 0) AS bytCalcTax FROM Item i"
    " LEFT JOIN ItemNature n ON n.lngItemNatureID = i.lngItemNatureID WHERE i.lngItemID ";

struct ItemColumns {
    explicit ItemColumns(const db::Row& row)
        : id(row.ColumnIndex("lngItemID")),
          costMethod(row.ColumnIndex("strCostMethod")),
          purchaseUnit(row.ColumnIndex("lngPurchaseUnitID")),
          unit(row.ColumnIndex("lngUnitID")),
          stockUnit(row.ColumnIndex("lngStockUnitID")),
          position(row.ColumnIndex("lngPositionID")),
          tax(row.ColumnIndex("lngTaxID")),
          retail(row.ColumnIndex("dblRetailPrice")),
          sale(row.ColumnIndex("dblSalePrice")),
          purchase(row.ColumnIndex("dblPurchasePrice")),
          plan(row.ColumnIndex("dblPlanPrice")),
          calcTax(row.ColumnIndex("bytCalcTax")) {
        // The six custom columns are found by name: lngCustomID0 to lngCustomID5.
        for (int k = 0; k < 6; ++k) custom[k] = row.ColumnIndex("lngCustomID" + std::to_string(k));
    }
    std::size_t id, costMethod, purchaseUnit, unit, stockUnit, position, tax, retail, sale,
        purchase, plan, calcTax, custom[6];
};

shell::ItemInfo ItemOfRow(const db::Row& rs, const ItemColumns& at, long lngItemID) {
    shell::ItemInfo out;
    out.lngItemID = lngItemID;
    out.strCostMethod = text::Trim(rs.GetText(at.costMethod));
    // A blank cost method is read as "1".
    if (out.strCostMethod.empty()) out.strCostMethod = "1";
    out.lngDefaultUnitID = static_cast<long>(rs.GetLong(at.purchaseUnit));
    // The purchase unit is the default unit, and the record's unit is used when it is 0. The
    // default price is always the purchase price. Custom names and the base unit are left for the
    // callers.
    if (out.lngDefaultUnitID == 0) out.lngDefaultUnitID = static_cast<long>(rs.GetLong(at.unit));
    out.lngStockUnitID = static_cast<long>(rs.GetLong(at.stockUnit));
    out.lngPositionID = static_cast<long>(rs.GetLong(at.position));
    out.lngTaxID = static_cast<long>(rs.GetLong(at.tax));
    out.dblRetailPrice = rs.GetDouble(at.retail);
    out.dblSalePrice = rs.GetDouble(at.sale);
    out.dblPurchasePrice = rs.GetDouble(at.purchase);
    out.dblPlanPrice = rs.GetDouble(at.plan);
    out.dblDefaultPrice = out.dblPurchasePrice;
    out.bytCalcTax = static_cast<int>(rs.GetLong(at.calcTax));
    for (int k = 0; k < 6; ++k) out.lngCustomID[k] = static_cast<long>(rs.GetLong(at.custom[k]));
    return out;
}

// Items asked in one statement: a fixed number of marks, so that the statement is prepared
// once whatever the bill; a shorter list repeats its last id.
constexpr std::size_t kItemsAtOnce = 64;

std::string ItemMarks(std::size_t firstMark) {
    // ItemMarks(1) gives "($1, $2, …, $64)"; the same text serves both batch statements, since
    // each binds the same 64 parameters.
    std::string marks = "(";
    for (std::size_t i = 0; i < kItemsAtOnce; ++i)
        marks += (i ? ", $" : "$") + std::to_string(firstMark + i);
    return marks + ")";
}

}  // namespace

bool HostBusinessPub::GetItemInfo(long lngItemID, shell::ItemInfo& info, long, const std::string&,
                                  long) {
    std::optional<shell::ItemInfo> found;
    std::int64_t unit = 0;
    // Only the first row is used, should the item id match more than one.
    s_.conn.QueryEach(std::string(kItemSelect) + "= $1", {I(lngItemID)}, [&](const db::Row& row) {
        if (found) return;
        const ItemColumns at(row);
        found = ItemOfRow(row, at, lngItemID);
        // The record's unit is kept as the fallback base unit for an item with no ItemUnit rows.
        unit = row.GetLong(at.unit);
    });
    if (!found) return false;
    shell::ItemInfo& out = *found;
    for (int k = 0; k < 6; ++k) {
        const long id = out.lngCustomID[k];
        std::string code, name;
        // Each custom item found adds one lookup here, while GetItemInfos reads custom names per
        // slot in one query.
        if (id > 0 && ReadCodeName(s_.conn, kItemCustomTypes[k], id, code, name)) {
            out.strCustomName[k] = code + " " + name;
        }
    }
    // The base unit is the ItemUnit row with the smallest factor, with ties going to the lowest
    // unit id. When no row exists, the record's unit is passed as the default.
    out.lngMinUnitID = static_cast<long>(s_.conn.QueryLong(
        "SELECT lngUnitID FROM ItemUnit WHERE lngItemID = $1 ORDER BY dblFactor, lngUnitID"
        " LIMIT 1",
        {I(lngItemID)}, unit));
    info = std::move(out);
    return true;
}

std::map<long, shell::ItemInfo> HostBusinessPub::GetItemInfos(const std::vector<long>& lngItemIDs) {
    std::map<long, shell::ItemInfo> found;
    std::vector<long> ids;
    for (const long id : lngItemIDs) {
        if (id > 0) {
            ids.push_back(id);
        } else if (!found.count(id)) {
            // Ids of 0 or less are not bound in lists: each is read alone.
            shell::ItemInfo one;
            // Repeated non-positive ids are read only once, because found is checked first.
            if (GetItemInfo(id, one)) found.emplace(id, std::move(one));
        }
    }
    std::sort(ids.begin(), ids.end());
    // Positive ids are sorted and made unique, so each one is bound once.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.empty()) return found;

    // The records, then each item's base unit (the unit of the smallest factor, else the
    // record's unit), then the names of the custom items, one lookup type at a time.
    std::map<long, std::int64_t> unitOfItem;
    std::map<long, std::int64_t> baseUnit;
    const std::string itemSql = std::string(kItemSelect) + "IN " + ItemMarks(1);
    const std::string unitSql = "SELECT lngItemID, lngUnitID FROM ItemUnit WHERE lngItemID IN " +
                                ItemMarks(1) + " ORDER BY lngItemID, dblFactor, lngUnitID";
    for (std::size_t at = 0; at < ids.size(); at += kItemsAtOnce) {
        db::Params params;
        // The last chunk is padded by repeating its last id. With 70 ids, the second chunk binds
        // ids 64 to 69 and then id 69 another 58 times.
        for (std::size_t i = 0; i < kItemsAtOnce; ++i)
            params.push_back(db::Id(ids[std::min(at + i, ids.size() - 1)]));
        std::optional<ItemColumns> columns;
        s_.conn.QueryEach(itemSql, params, [&](const db::Row& row) {
            // Column positions are worked out from the first row of each chunk and reused for its
            // other rows.
            if (!columns) columns.emplace(row);
            const long id = static_cast<long>(row.GetLong(columns->id));
            // A repeated padding id, or an item read earlier, is not read again.
            if (found.count(id)) return;
            found.emplace(id, ItemOfRow(row, *columns, id));
            unitOfItem[id] = row.GetLong(columns->unit);
        });
        s_.conn.QueryEach(unitSql, params, [&](const db::Row& row) {
            const long id = static_cast<long>(row.GetLong(0));
            // Rows come ordered by item, factor and unit id, so try_emplace keeps the
            // smallest-factor unit of each item. A null unit falls back to the record's unit.
            baseUnit.try_emplace(id, row.GetLong(1, unitOfItem[id]));
        });
    }
    for (int k = 0; k < 6; ++k) {
        std::vector<long> customs;
        // Non-positive ids are skipped because GetItemInfo already filled their names. Each of the
        // six slots costs at most one query.
        for (const auto& [id, info] : found)
            if (id > 0 && info.lngCustomID[k] > 0) customs.push_back(info.lngCustomID[k]);
        if (customs.empty()) continue;
        const auto names = ReadCodeNames(s_.conn, kItemCustomTypes[k], customs);
        for (auto& [id, info] : found) {
            if (id <= 0) continue;
            const auto it = names.find(info.lngCustomID[k]);
            if (info.lngCustomID[k] > 0 && it != names.end())
                info.strCustomName[k] = it->second.strCode + " " + it->second.strName;
        }
    }
    for (auto& [id, info] : found) {
        if (id <= 0) continue;
        const auto it = baseUnit.find(id);
        // An item without ItemUnit rows gets the record's unit as its base unit, just as in
        // GetItemInfo.
        info.lngMinUnitID = static_cast<long>(it == baseUnit.end() ? unitOfItem[id] : it->second);
    }
    return found;
}

bool HostBusinessPub::blnCustomAssigned(long lngItemID, int intCustomNo, long lngCustomID) {
    // A custom id of 0 or less counts as assigned. Slots outside 0 to 5 are refused before the
    // slot number is put into the column and table names.
    if (lngCustomID <= 0) return true;
    if (intCustomNo < 0 || intCustomNo > 5) return false;
    const std::string k = std::to_string(intCustomNo);
    auto rs = s_.conn.Query("SELECT blnIsAllCustom" + k + " FROM Item WHERE lngItemID = $1",
                            {I(lngItemID)});
    if (rs.Empty()) return false;
    // An item flagged for all customs in that slot accepts any custom; otherwise the custom must
    // be listed in that slot's assignment table.
    if (rs.GetLong(0) != 0) return true;
    return s_.conn.QueryLong("SELECT COUNT(*) FROM ItemAssignCustom" + k +
                                 " WHERE lngItemID = $1 AND lngCustomID = $2",
                             {I(lngItemID), I(lngCustomID)}) > 0;
}

// ---- units, currencies, taxes, prices -------------------------------------------------

std::pair<double, int> HostBusinessPub::UnitFacts(long lngUnitID) {
    // The pair is (factor, digits), kept per unit. An unknown unit gives (1.0, 0), and null
    // columns fall back to 1.0 and 0.
    return Remember(records_.Get([] { return RecordAnswers{}; }).units, lngUnitID, [&] {
        const db::ResultSet rs = s_.conn.Query(
            "SELECT dblFactor, bytDigit FROM ItemUnit WHERE lngUnitID = $1", {I(lngUnitID)});
        if (rs.Empty()) return std::make_pair(1.0, 0);
        return std::make_pair(rs.GetDouble(std::size_t{0}, 1.0),
                              static_cast<int>(rs.GetLong(std::size_t{1}, 0)));
    });
}

double HostBusinessPub::dblUnitFactor(long lngUnitID) {
    // A unit id of 0 or less has factor 1 and needs no query; bytUnitDigit gives 0 digits for it
    // in the same way.
    if (lngUnitID <= 0) return 1.0;
    if (records_.Active()) return UnitFacts(lngUnitID).first;
    return s_.conn.QueryDouble("SELECT dblFactor FROM ItemUnit WHERE lngUnitID = $1",
                               {I(lngUnitID)}, 1.0);
}

int HostBusinessPub::bytUnitDigit(long lngUnitID) {
    if (lngUnitID <= 0) return 0;
    if (records_.Active()) return UnitFacts(lngUnitID).second;
    return static_cast<int>(
        s_.conn.QueryLong("SELECT bytDigit FROM ItemUnit WHERE lngUnitID = $1", {I(lngUnitID)}));
}

std::string HostBusinessPub::ConvertQuantity(const std::string& strQuantity, double dblFactor,
                                             int bytDigit, bool blnToBase) {
    const double q = text::TextToDbl(strQuantity);
    // A factor of 0 is treated as 1 to avoid dividing by zero. With factor 12, "3" goes to the
    // base unit as 36 with up to 9 decimals, and "36" comes back as 3 rounded to the unit's
    // digits. Negative digits are treated as 0.
    const double f = dblFactor == 0.0 ? 1.0 : dblFactor;
    // Stored quantities keep what the line unit gave them; shown ones take the unit's digits.
    return blnToBase ? text::PlainNumber(q * f, 9)
                     : text::PlainNumber(q / f, bytDigit < 0 ? 0 : bytDigit);
}

std::string HostBusinessPub::FormatQuantity(long, const std::string& strValue, long, int bytDigit) {
    // Only the value and the digit count are used, and the pattern has no grouping.
    return text::FormatNumber(text::TextToDbl(strValue), text::strDecFormat(bytDigit, false));
}

bool HostBusinessPub::GetCurrencyDec(long lngCurrencyID, int& bytCurrencyDec, int& bytRateDec) {
    auto rs =
        s_.conn.Query("SELECT bytCurrencyDec, bytRateDec FROM Currencys WHERE lngCurrencyID = $1",
                      {I(lngCurrencyID)});
    // An unknown currency gets the account's amount decimals and 4 rate decimals. It returns false
    // so the caller can tell that defaults were used.
    if (rs.Empty()) {
        bytCurrencyDec = account_.bytAmountDec();
        bytRateDec = 4;
        return false;
    }
    bytCurrencyDec = static_cast<int>(rs.GetLong(0));
    bytRateDec = static_cast<int>(rs.GetLong(1));
    return true;
}

bool HostBusinessPub::blnCurrencyIsIndirect(long lngCurrencyID) {
    return s_.conn.QueryLong("SELECT blnIsIndirect FROM Currencys WHERE lngCurrencyID = $1",
                             {I(lngCurrencyID)}) != 0;
}

double HostBusinessPub::dblTaxRatePercent(long lngTaxID, bool blnPurchaseOrSale) {
    // true picks the purchase rate column and false picks the sale rate column.
    return s_.conn.QueryDouble(std::string("SELECT ") +
                                   (blnPurchaseOrSale ? "dblPurchaseTaxRate" : "dblSaleTaxRate") +
                                   " FROM Tax WHERE lngTaxID = $1",
                               {I(lngTaxID)});
}

void HostBusinessPub::CalcPriceAmount(int bytKind, bool blnTaxIncluded, long lngPriceWidth,
                                      long lngPriceTaxWidth, int bytCurrencyDec, double dblRate,
                                      double dblQuantity, double dblTaxRate, double dblDiscountRate,
                                      double& dblPrice, double& dblPriceTax,
                                      shell::PriceAmounts& amounts, double dblFactor) {
    // The account's price decimals are passed on as the last argument, so the callers never supply
    // them.
    host::CalcPriceAmount(bytKind, blnTaxIncluded, lngPriceWidth, lngPriceTaxWidth, bytCurrencyDec,
                          dblRate, dblQuantity, dblTaxRate, dblDiscountRate, dblPrice, dblPriceTax,
                          amounts, dblFactor, account_.bytPriceDec());
}

// ---- checks before saving -------------------------------------------------------------

bool HostBusinessPub::blnIsDetailRecord(long lngKind, long lngID) {
    return IsDetailRecord(s_.conn, lngKind, lngID);
}

bool HostBusinessPub::blnCheckBillHead(qv::ui::Form* form, long, long lngDepartmentID,
                                       long lngEmployeeID, long lngClassID1, long lngClassID2, long,
                                       long) {
    struct Head {
        long kind;
        long id;
        const char* caption;
    };
    const Head heads[] = {{2, lngDepartmentID, "科室"},
                          {3, lngEmployeeID, "职员"},
                          {4, lngClassID1, "统计"},
                          {17, lngClassID2, "项目"}};
    // Heads with an id of 0 or less are not checked. The first missing or inactive head shows its
    // message, and checking stops there.
    for (const auto& h : heads) {
        if (h.id <= 0) continue;
        const LookupTable* t = FindLookup(h.kind);
        auto rs = s_.conn.Query(std::string("SELECT blnIsInActive, ") + t->nameColumn + " FROM " +
                                    t->table + " WHERE " + t->idColumn + " = $1",
                                {I(h.id)});
        std::string text;
        // A missing row and a row flagged inactive get different texts, and only the second names
        // the record.
        if (rs.Empty()) {
            text = std::string(h.caption) + "不存在，不能存盘！";
        } else if (rs.GetLong(0) != 0) {
            text = std::string(h.caption) + "“" + text::Trim(rs.GetText(1)) +
                   "”已被删除或停用，不能存盘！";
        }
        if (!text.empty()) {
            tools_.HostMsgBox(form, text, 8240, "输入错误");
            return false;
        }
    }
    return true;
}

bool HostBusinessPub::blnCheckFlexible(const std::string& strFlexibleID, long, long,
                                       std::string& strMessage) {
    strMessage.clear();
    const std::string code = text::Trim(strFlexibleID);
    // A blank code always passes. Otherwise the code must be active and belong to organisation 0
    // or the session's organisation.
    if (code.empty()) return true;
    const bool usable = s_.conn.QueryLong(
                            "SELECT COUNT(*) FROM FlexibleAccount WHERE strFlexibleID = $1"
                            " AND lngOrganizationID IN (0, $2) AND blnIsInActive = 0",
                            {code, I(s_.org.lngOrganizationID)}) > 0;
    if (!usable) strMessage = "智能核算“" + code + "”不存在或已停用！";
    return usable;
}

bool HostBusinessPub::blnCheckBillLine(long lngItemID, long, long, long, const std::array<long, 6>&,
                                       std::string& strMessage, long lngRow, long, long, long) {
    strMessage.clear();
    if (lngItemID <= 0) return true;
    // With a prefetched map, an active item passes with no query and an inactive one fails at
    // once. An id the map lacks is read from the table as usual.
    if (itemInactive_) {
        const auto it = itemInactive_->find(lngItemID);
        if (it != itemInactive_->end() && !it->second) return true;
        if (it == itemInactive_->end()) {
            auto rs = s_.conn.Query("SELECT blnIsInActive FROM Item WHERE lngItemID = $1",
                                    {I(lngItemID)});
            if (!rs.Empty() && rs.GetLong(0) == 0) return true;
        }
    } else {
        auto rs =
            s_.conn.Query("SELECT blnIsInActive FROM Item WHERE lngItemID = $1", {I(lngItemID)});
        if (!rs.Empty() && rs.GetLong(0) == 0) return true;
    }
    // The row number is the caller's lngRow as given. A missing item gets the same message as an
    // inactive one.
    strMessage = "第" + std::to_string(lngRow) + "行物资已被删除或停用！";
    return false;
}

void HostBusinessPub::BeginBillLineChecks(const std::vector<long>& lngItemIDs) {
    std::unordered_map<long, bool> inactive;
    // Item ids are read in chunks, with each chunk's marks and parameters built by ForEachIdChunk.
    db::ForEachIdChunk(lngItemIDs, [&](const std::string& marks, const db::Params& params) {
        s_.conn.QueryEach(
            "SELECT lngItemID, blnIsInActive FROM Item WHERE lngItemID IN (" + marks + ")", params,
            [&](const db::Row& row) {
                inactive[static_cast<long>(row.GetLong(0))] = row.GetLong(1) != 0;
            });
    });
    // Each call replaces the whole map. Items that were not found are left out, so
    // blnCheckBillLine reads them one by one.
    itemInactive_ = std::move(inactive);
}

// ---- source selection -----------------------------------------------------------------

bool HostBusinessPub::blnSelectSourceLines(int& intKind, long lngBillID, long lngCurrencyID,
                                           const std::string& strCurrency,
                                           std::vector<long>& lngIDs, bool blnClosed) {
    // The call is logged first; then the source window may change intKind and fill lngIDs through
    // their references.
    log_.Add("blnSelectSourceLines " + std::to_string(intKind) + " " + std::to_string(lngBillID));
    return sourceWindow_.Show(intKind, lngBillID, lngCurrencyID, strCurrency, lngIDs, blnClosed);
}

}  // namespace qv::host

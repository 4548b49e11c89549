/*
 * Maps lookup-type numbers to master tables through a fixed table, and builds SQL from that
 * table's identifiers while binding only ids and texts. Every reader starts from FindLookup.
 * ReadCodeName reads one record, and ReadCodeNames batches the ids of one type by chunk.
 * ReadCodeNamesOfKinds joins pairs of different types into one UNION ALL statement and reads the
 * rest one at a time through ReadCodeName. FindIdOfText and IsDetailRecord answer text-to-id and
 * leaf-of-tree questions over the same tables.
 */
#include "host/LookupTypes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/db/IdChunks.h"
#include "platform/text/TextConvert.h"

namespace qv::host {

namespace {

// Types 7, 11, 19, 22, 23, 25, 26, 27, 30, 31 and 32 name tables this account set does
// not keep (or none at all); they find nothing.
constexpr std::array<LookupTable, 27> kLookups{{
    {1, "Customer", "lngCustomerID", "strCustomerCode", "strCustomerName", true, false},
    {2, "Department", "lngDepartmentID", "strDepartmentCode", "strDepartmentName", true, true},
    {3, "Employee", "lngEmployeeID", "strEmployeeCode", "strEmployeeName", true, false},
    {4, "Class1", "lngClassID", "strClassCode", "strClassName", true, true},
    {5, "Currencys", "lngCurrencyID", "strCurrencyCode", "strCurrencyName", true, false},
    {6, "Term", "lngTermID", "strTermCode", "strTermName", true, false},
    {8, "Item", "lngItemID", "strItemCode", "strItemName", true, false},
    {9, "job", "lngJobID", "strJobCode", "strJobName", true, false},
    {10, "Position", "lngPositionID", "strPositionCode", "strPositionName", true, true},
    {12, "Custom1", "lngCustomID", "strCustomCode", "strCustomName", true, true},
    {13, "Custom2", "lngCustomID", "strCustomCode", "strCustomName", true, true},
    {14, "Custom3", "lngCustomID", "strCustomCode", "strCustomName", true, true},
    {15, "Custom4", "lngCustomID", "strCustomCode", "strCustomName", true, true},
    {16, "Custom5", "lngCustomID", "strCustomCode", "strCustomName", true, true},
    {17, "Class2", "lngClassID", "strClassCode", "strClassName", true, true},
    {18, "Rate", "lngRateID", "strDate", "dblRate", false, false},
    {20, "Custom0", "lngCustomID", "strCustomCode", "strCustomName", true, true},
    {21, "Template", "lngTemplateID", "strTemplateCode", "strTemplateName", false, false},
    {24, "CustomerAddress", "lngCustomerAddressID", "strCustomerAddressCode",
     "strCustomerAddressName", false, false},
    {28, "ItemUnit", "lngUnitID", "", "strUnitName", true, false},
    {29, "Tax", "lngTaxID", "strTaxCode", "strTaxName", true, false},
    {33, "Item", "lngItemID", "strItemCode", "strItemName", true, false},
    {34, "Operator", "lngOperatorID", "strOperatorCode", "strOperatorName", true, false},
    {55, "Employee", "lngEmployeeID", "strEmployeeCode", "strEmployeeName", true, false},
    // Not lookup types of the bill, but kinds the host is asked about.
    {-1, "Organization", "lngOrganizationID", "strOrganizationCode", "strOrganizationName", true,
     false},
    {-2, "ReceiptType", "lngReceiptTypeID", "", "strReceiptTypeName", false, false},
    {-3, "ItemNature", "lngItemNatureID", "strItemNatureCode", "strItemNatureName", false, false},
}};

std::string CodeExpr(const LookupTable& t) {
    // A table without a code column selects a one-blank literal, which the later Trim turns into
    // an empty code. For example, ItemUnit's code reads as "".
    return *t.codeColumn ? t.codeColumn : "' '";
}

}  // namespace

const LookupTable* FindLookup(long lngReferType) {
    // This is a linear search where the first entry with the number wins; types 8 and 33 each find
    // Item through their own entries.
    for (const auto& t : kLookups) {
        if (t.lngReferType == lngReferType) return &t;
    }
    return nullptr;
}

bool ReadCodeName(db::Connection& conn, long lngReferType, long lngID, std::string& strCode,
                  std::string& strName) {
    const LookupTable* t = FindLookup(lngReferType);
    // An unknown type returns false without a query and leaves the out parameters untouched.
    if (!t) return false;
    // Identifiers come from the table above; the id is bound.
    auto rs = conn.Query("SELECT " + CodeExpr(*t) + ", " + t->nameColumn + " FROM " + t->table +
                             " WHERE " + t->idColumn + " = $1",
                         {static_cast<std::int64_t>(lngID)});
    // strCode and strName are written only when a row is found.
    if (rs.Empty()) return false;
    strCode = text::Trim(rs.GetText(0));
    strName = text::Trim(rs.GetText(1));
    return true;
}

std::map<long, shell::CodeName> ReadCodeNames(db::Connection& conn, long lngReferType,
                                              const std::vector<long>& lngIDs) {
    std::map<long, shell::CodeName> found;
    const LookupTable* t = FindLookup(lngReferType);
    if (!t) return found;
    // Ids of 0 or less are not bound in lists: each is read alone.
    for (const long id : lngIDs) {
        shell::CodeName one;
        // found.count stops a repeated non-positive id from being read twice.
        if (id <= 0 && !found.count(id) &&
            ReadCodeName(conn, lngReferType, id, one.strCode, one.strName))
            found.emplace(id, std::move(one));
    }
    // Identifiers come from the table above; the ids are bound.
    const std::string select = "SELECT " + std::string(t->idColumn) + ", " + CodeExpr(*t) + ", " +
                               t->nameColumn + " FROM " + t->table + " WHERE " + t->idColumn +
                               " IN (";
    // ForEachIdChunk hands over each chunk's placeholder list and bound ids, so one query runs per
    // chunk.
    db::ForEachIdChunk(lngIDs, [&](const std::string& marks, const db::Params& ids) {
        conn.QueryEach(select + marks + ")", ids, [&](const db::Row& row) {
            // emplace keeps the first entry for an id, so a record already read alone is not
            // overwritten.
            found.emplace(static_cast<long>(row.GetLong(0)),
                          shell::CodeName{text::Trim(row.GetText(1)), text::Trim(row.GetText(2))});
        });
    });
    return found;
}

namespace {

// A column named as a text (Hungarian "str"), or a table without a code.
bool TextColumn(const char* column, bool mayBeAbsent) {
    // Returns true for a code-less table when that is allowed, or for a column whose name starts
    // with "str". For example, Rate's name column dblRate fails, so Rate pairs are read alone.
    return (mayBeAbsent && !*column) || std::string_view(column).substr(0, 3) == "str";
}

}  // namespace

std::map<std::pair<long, long>, shell::CodeName> ReadCodeNamesOfKinds(
    db::Connection& conn, const std::vector<std::pair<long, long>>& refs) {
    std::map<std::pair<long, long>, shell::CodeName> found;
    // The distinct pairs asked together: their branches of one statement give texts alike.
    std::vector<std::pair<long, long>> together;
    for (const auto& ref : refs) {
        // A repeated pair is skipped whether it is already queued or already read alone.
        if (std::find(together.begin(), together.end(), ref) != together.end() || found.count(ref))
            continue;
        const LookupTable* t = FindLookup(ref.first);
        // Only types whose code and name are both texts join the union, so every branch gives text
        // in the same two columns.
        if (t && TextColumn(t->codeColumn, true) && TextColumn(t->nameColumn, false)) {
            together.push_back(ref);
            continue;
        }
        // The remaining pairs, including unknown types (for which ReadCodeName returns false), are
        // read one at a time.
        shell::CodeName one;
        if (ReadCodeName(conn, ref.first, ref.second, one.strCode, one.strName))
            found.emplace(ref, std::move(one));
    }
    if (together.empty()) return found;
    // One branch per pair, numbered by its place in the list. Identifiers come from the table
    // above and the numbers from the list's positions; the ids are bound.
    std::string sql;
    db::Params ids;
    for (std::size_t i = 0; i < together.size(); ++i) {
        // FindLookup cannot give nullptr here, because only pairs with a known type were queued.
        const LookupTable& t = *FindLookup(together[i].first);
        // Each branch selects its list position as a tag. For example, pairs (1,5) and (3,9) give
        // "SELECT 0, code, name FROM Customer WHERE lngCustomerID = $1 UNION ALL SELECT 1, ...
        // FROM Employee WHERE lngEmployeeID = $2", binding 5 and 9.
        sql += (i ? " UNION ALL SELECT " : "SELECT ") + std::to_string(i) + ", " + CodeExpr(t) +
               ", " + t.nameColumn + " FROM " + t.table + " WHERE " + t.idColumn + " = $" +
               std::to_string(i + 1);
        // Ids are appended in list order, so placeholder $(i+1) binds pair i's id.
        ids.emplace_back(static_cast<std::int64_t>(together[i].second));
    }
    conn.QueryEach(sql, ids, [&](const db::Row& row) {
        // The tag maps each row back to its pair, and a tag outside the list is ignored.
        const auto at = static_cast<std::size_t>(row.GetLong(0));
        if (at >= together.size()) return;
        found.emplace(together[at],
                      shell::CodeName{text::Trim(row.GetText(1)), text::Trim(row.GetText(2))});
    });
    return found;
}

long FindIdOfText(db::Connection& conn, long lngReferType, const std::string& strText) {
    const LookupTable* t = FindLookup(lngReferType);
    const std::string text = text::Trim(strText);
    // An unknown type, or a text that trims to empty, finds 0 without a query.
    if (!t || text.empty()) return 0;
    const std::string code = CodeExpr(*t);
    // The one bound text is compared with the code, the name, and code and name joined by a blank.
    // When several rows match, ORDER BY makes the lowest id win.
    auto rs = conn.Query("SELECT " + std::string(t->idColumn) + " FROM " + t->table + " WHERE " +
                             code + " = $1 OR " + t->nameColumn + " = $1 OR " + code +
                             " || ' ' || " + t->nameColumn + " = $1 ORDER BY " + t->idColumn,
                         {text});
    return rs.Empty() ? 0 : static_cast<long>(rs.GetLong(0));
}

bool IsDetailRecord(db::Connection& conn, long lngReferType, long lngID) {
    // Id 0 or less and unknown types count as leaves before any query.
    if (lngID <= 0) return true;
    const LookupTable* t = FindLookup(lngReferType);
    if (!t) return true;
    // Tables without a tree select the constant 1, so any existing record is a leaf; a missing
    // record still gives false below.
    const std::string detail = t->hasDetail ? "blnIsDetail" : "1";
    auto rs =
        conn.Query("SELECT " + detail + " FROM " + t->table + " WHERE " + t->idColumn + " = $1",
                   {static_cast<std::int64_t>(lngID)});
    return !rs.Empty() && rs.GetLong(0) != 0;
}

}  // namespace qv::host

#include "rules/StoredLineChecks.h"

#include <string>

#include "platform/text/TextConvert.h"

namespace qv::rules {

namespace {

constexpr int kCustoms = 6;

// Grid columns named by the checks.
constexpr long kColItem = 1;
constexpr long kColCustom0 = 2;
constexpr long kColPosition = 11;
constexpr long kColUnit = 12;
constexpr long kColLow = 13;
constexpr long kColHigh = 14;
constexpr long kColPriceTax = 15;
constexpr long kColDiscount = 18;
constexpr long kColPromise = 19;

// A validity date before the bill date.
constexpr const char* kPromiseSql =
    "SELECT D.lngRowID AS lngFirstRow FROM AskPriceDetail D\r\n"
    "LEFT JOIN AskPrice H ON H.lngAskPriceID = D.lngAskPriceID\r\n"
    "WHERE D.lngAskPriceID = $1 AND D.strPromiseDate <> ' ' AND D.strPromiseDate < H.strDate\r\n"
    "ORDER BY D.lngRowID LIMIT 1";

// Plain values out of range.
constexpr const char* kValuesSql =
    "SELECT T.lngRowID AS lngFirstRow, T.dblQuantityLow, T.dblQuantityHigh, T.dblPriceTax,\r\n"
    " T.dblDiscountRate, T.strPromiseDate,\r\n"
    " I.strItemCode || ' ' || I.strItemName AS strItemName,\r\n"
    " COALESCE(T.lngUnitID, 0) AS lngUnitID\r\n"
    "FROM AskPriceDetail T, Item I\r\n"
    "WHERE T.lngItemID = I.lngItemID\r\n"
    " AND ((T.lngUnitID = 0 OR T.lngUnitID IS NULL)\r\n"
    " OR (T.dblQuantityLow < 0)\r\n"
    " OR (T.dblQuantityHigh < 0)\r\n"
    " OR (T.dblPriceTax = 0 OR T.dblPriceTax IS NULL OR T.dblPriceTax < 0)\r\n"
    " OR (T.dblDiscountRate < 0)\r\n"
    " OR (T.dblDiscountRate > 100)\r\n"
    " OR (T.dblQuantityLow > T.dblQuantityHigh))\r\n"
    " AND T.lngAskPriceID = $1\r\n"
    "ORDER BY T.lngRowID LIMIT 1";

std::string K(int k) {
    return std::to_string(k);
}

// A custom value the item may not carry: 0 when the line has a value, the item does not take
// every value and the pair is not assigned.
std::string AssignTest(int k) {
    return "CASE WHEN C.lngCustomID" + K(k) + " = 0 THEN 1 WHEN Item.blnIsAllCustom" + K(k) +
           " = 1 THEN 1 WHEN A" + K(k) + ".lngItemID IS NULL THEN 0 ELSE 1 END";
}

// The master records of a line that refuse it: an inactive item, custom value or position, a
// value that is not a leaf, or a value the item may not carry. Each test reads only the line's
// item, position and custom values.
struct MasterRules {
    std::string joins;      // LEFT JOINs of the masters to the lines as C
    std::string condition;  // true for a line that some master refuses
};

MasterRules MasterRulesOf() {
    MasterRules rules;
    rules.joins =
        "LEFT JOIN Item ON C.lngItemID = Item.lngItemID\r\n"
        "LEFT JOIN Position ON C.lngPositionID = Position.lngPositionID\r\n";
    std::string assigned, leaves, inactive;
    for (int k = 0; k < kCustoms; ++k) {
        const std::string c = "Custom" + K(k);
        rules.joins += "LEFT JOIN ItemAssignCustom" + K(k) + " A" + K(k) + " ON C.lngCustomID" +
                       K(k) + " = A" + K(k) + ".lngCustomID AND C.lngItemID = A" + K(k) +
                       ".lngItemID\r\n";
        rules.joins +=
            "LEFT JOIN " + c + " ON C.lngCustomID" + K(k) + " = " + c + ".lngCustomID\r\n";
        assigned += "(" + AssignTest(k) + ") = 0 OR\r\n ";
        leaves += "COALESCE(" + c + ".blnIsDetail, 1) = 0 OR\r\n ";
        inactive += "COALESCE(" + c + ".blnIsInActive, 0) = 1" +
                    std::string(k + 1 < kCustoms ? " OR\r\n " : "");
    }
    rules.condition =
        "(" + assigned + leaves + "COALESCE(Item.blnIsInActive, 0) = 1 OR\r\n " + inactive + ")";
    return rules;
}

// The first line (by row) that a master refuses, with every master's state.
std::string MastersSql() {
    const MasterRules rules = MasterRulesOf();
    std::string select =
        "SELECT C.lngRowID AS lngFirstRow,\r\n"
        " Item.strItemCode || ' ' || Item.strItemName AS strItemName,\r\n"
        " COALESCE(Item.blnIsInActive, 0) AS blnItemIsInActive,\r\n"
        " ItemUnit.strUnitName AS strUnitName";
    for (int k = 0; k < kCustoms; ++k) {
        const std::string c = "Custom" + K(k);
        select += ",\r\n " + c + ".strCustomCode || ' ' || " + c + ".strCustomName AS str" + c +
                  "Name, COALESCE(" + c + ".blnIsInActive, 0) AS bln" + c +
                  "IsInActive, COALESCE(" + c + ".blnIsDetail, 1) AS bln" + c + "IsDetail";
    }
    select +=
        ",\r\n COALESCE(Position.blnIsDetail, 1) AS blnPositionIsDetail,\r\n"
        " Position.strPositionCode || Position.strPositionName AS strPositionName";
    for (int k = 0; k < kCustoms; ++k)
        select += ",\r\n " + AssignTest(k) + " AS blnItemAssignCustom" + K(k);
    return select + "\r\nFROM AskPriceDetail C\r\n" + rules.joins +
           "LEFT JOIN ItemUnit ON C.lngUnitID = ItemUnit.lngUnitID\r\n"
           "WHERE C.lngAskPriceID = $1 AND\r\n " +
           rules.condition + "\r\nORDER BY C.lngRowID LIMIT 1";
}

// Whether a master refuses any line, asked once per distinct set of masters in the bill: the
// lines of a bill mostly repeat a few items and values, and a clean bill (the usual case)
// needs no more.
std::string MastersRefuseAnySql() {
    const MasterRules rules = MasterRulesOf();
    return "SELECT 1 FROM (SELECT DISTINCT lngItemID, lngPositionID, lngCustomID0, lngCustomID1,"
           " lngCustomID2, lngCustomID3, lngCustomID4, lngCustomID5\r\n"
           " FROM AskPriceDetail WHERE lngAskPriceID = $1) C\r\n" +
           rules.joins + "WHERE " + rules.condition + "\r\nLIMIT 1";
}

// The partner takes only the items assigned to it.
constexpr const char* kPartnerSql =
    "SELECT Customer.blnIsAllItem, AskPrice.lngCustomerID FROM Customer, AskPrice\r\n"
    "WHERE AskPrice.lngCustomerID = Customer.lngCustomerID\r\n"
    " AND AskPrice.lngAskPriceID = $1\r\n";
constexpr const char* kUnassignedItemSql =
    "SELECT T.lngRowID AS lngFirstRow, Item.lngItemID,\r\n"
    " Item.strItemCode || ' ' || Item.strItemName AS strItemName\r\n"
    "FROM AskPriceDetail T LEFT JOIN Item ON T.lngItemID = Item.lngItemID\r\n"
    "WHERE T.lngAskPriceID = $1\r\n"
    " AND T.lngItemID NOT IN (SELECT CustomerAssignItem.lngItemID\r\n"
    " FROM CustomerAssignItem WHERE CustomerAssignItem.lngCustomerID = $2)\r\n"
    "ORDER BY T.lngRowID LIMIT 1\r\n";

std::string Name(const db::ResultSet& rs, const std::string& column) {
    return rs.GetText(column, "");
}

std::optional<StoredLineFailure> CheckValues(const db::ResultSet& rs) {
    const long row = static_cast<long>(rs.GetLong("lngFirstRow"));
    const double low = rs.GetDouble("dblQuantityLow");
    const double high = rs.GetDouble("dblQuantityHigh");
    const double priceTax = rs.GetDouble("dblPriceTax");
    const double discount = rs.GetDouble("dblDiscountRate");
    const char* ending = "”的最大数量应该大于最小数量.";
    long col = kColLow;
    if (rs.GetLong("lngUnitID") == 0) {
        ending = "”的单位不能为空.";
        col = kColUnit;
    } else if (low < 0) {
        ending = "”的最低数量不能小于零.";
        col = kColLow;
    } else if (high < 0) {
        ending = "”的最高数量不能小于零.";
        col = kColHigh;
    } else if (priceTax <= 0) {
        ending = "”的含税单价不能为空或小于零.";
        col = kColPriceTax;
    } else if (discount <= 0) {
        // A line with a discount of 0 is selected only for another fault; the discount is
        // named first all the same.
        ending = "”的扣率不能为空或小于零.";
        col = kColDiscount;
    } else if (discount > 100) {
        ending = "”的扣率不能大于100.";
        col = kColDiscount;
    }
    return StoredLineFailure{
        "第" + std::to_string(row) + "行物资“" + Name(rs, "strItemName") + ending, row, col};
}

std::optional<StoredLineFailure> CheckMasters(const db::ResultSet& rs) {
    const long row = static_cast<long>(rs.GetLong("lngFirstRow"));
    const std::string at = " 第 " + std::to_string(row);
    if (rs.GetLong("blnItemIsInActive") == 1)
        return StoredLineFailure{
            at + " 行物资“" + Name(rs, "strItemName") + "”已被删除或停用，请重新选择.", row,
            kColItem};
    for (int k = 0; k < kCustoms; ++k) {
        const std::string c = "Custom" + K(k);
        const std::string what = " 行自定义项目" + K(k) + "“" + Name(rs, "str" + c + "Name");
        if (rs.GetLong("bln" + c + "IsInActive") == 1)
            return StoredLineFailure{at + what + "”已被删除或停用，请重新选择.", row,
                                     kColCustom0 + k};
        if (rs.GetLong("bln" + c + "IsDetail") == 0)
            return StoredLineFailure{at + what + "“不是末级.", row, kColCustom0 + k};
    }
    if (rs.GetLong("blnPositionIsDetail") == 0)
        return StoredLineFailure{at + " 行货位“" + Name(rs, "strPositionName") + "“不是末级.", row,
                                 kColPosition};
    for (int k = 0; k < kCustoms; ++k) {
        if (rs.GetLong("blnItemAssignCustom" + K(k)) != 0) continue;
        return StoredLineFailure{at + "行物资“" + Name(rs, "strItemName") + "“没有分配自定义项目" +
                                     K(k) + "”" + Name(rs, "strCustom" + K(k) + "Name") +
                                     "“,权限错误.",
                                 row, kColItem};
    }
    return std::nullopt;
}

}  // namespace

std::optional<StoredLineFailure> CheckStoredLines(db::Connection& conn,
                                                  std::int64_t lngAskPriceID) {
    const db::Params bill{db::Value{lngAskPriceID}};
    {
        const db::ResultSet rs = conn.Query(kPromiseSql, bill);
        if (!rs.Empty()) {
            const long row = static_cast<long>(rs.GetLong("lngFirstRow"));
            return StoredLineFailure{
                "第 " + std::to_string(row) + " 行的有效日期不能小于当前制单日期，", row,
                kColPromise};
        }
    }
    {
        const db::ResultSet rs = conn.Query(kValuesSql, bill);
        if (!rs.Empty()) return CheckValues(rs);
    }
    static const std::string anyRefused = MastersRefuseAnySql();
    if (!conn.Query(anyRefused, bill).Empty()) {
        static const std::string sql = MastersSql();
        const db::ResultSet rs = conn.Query(sql, bill);
        if (!rs.Empty())
            if (auto failure = CheckMasters(rs)) return failure;
    }
    const db::ResultSet partner = conn.Query(kPartnerSql, bill);
    if (partner.Empty() || partner.GetLong("blnIsAllItem") == 1) return std::nullopt;
    const db::ResultSet rs =
        conn.Query(kUnassignedItemSql,
                   {db::Value{lngAskPriceID}, db::Value{partner.GetLong("lngCustomerID")}});
    if (rs.Empty()) return std::nullopt;
    const long row = static_cast<long>(rs.GetLong("lngFirstRow"));
    return StoredLineFailure{"当前往来单位没有使用第" + std::to_string(row) + "行物资“" +
                                 Name(rs, "strItemName") + "”的权限.",
                             row, kColItem};
}

}  // namespace qv::rules

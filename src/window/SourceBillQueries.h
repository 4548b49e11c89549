#pragma once
// The statements that read the headers of the bills a quotation's lines came from (plans,
// requisitions, sale orders), by source line. Every value is bound ($1).
#include <string>

namespace qv {

// The headers of the source bills of a bill's lines, one statement per kind of source: the
// source line's id (lngLineID), then the header texts a line shows. Each kind's statement
// starts with the part below and ends with the source lines it is asked for.
inline constexpr const char* kPlanSourcesSelect =
    "SELECT D.lngPurchasePlanDetailID AS lngLineID, H.strPlanNo, H.intYear, H.bytPeriod, "
    "H.strReceiptNO, H.lngReceiptNO FROM PurchasePlan H, PurchasePlanDetail D\n"
    "WHERE H.lngPurchasePlanID = D.lngPurchasePlanID AND D.lngPurchasePlanDetailID IN ";
inline constexpr const char* kRequisitionSourcesSelect =
    "SELECT D.lngAskPurchaseDetailID AS lngLineID, H.intYear, H.bytPeriod, H.strReceiptNO, "
    "H.lngReceiptNO FROM AskPurchase H, AskPurchaseDetail D\n"
    "WHERE H.lngAskPurchaseID = D.lngAskPurchaseID AND D.lngAskPurchaseDetailID IN ";
inline constexpr const char* kSaleOrderSourcesSelect =
    "SELECT D.lngSaleOrderDetailID AS lngLineID, H.intYear, H.bytPeriod, H.strReceiptNO, "
    "H.lngReceiptNO FROM SaleOrder H, SaleOrderDetail D\n"
    "WHERE H.lngSaleOrderID = D.lngSaleOrderID AND D.lngSaleOrderDetailID IN ";

// For every source line of the bill $1.
inline const std::string kPlanSourcesSql =
    std::string(kPlanSourcesSelect) +
    "(SELECT L.lngPurchasePlanDetailID FROM AskPriceDetail L WHERE L.lngAskPriceID = $1)";
inline const std::string kRequisitionSourcesSql =
    std::string(kRequisitionSourcesSelect) +
    "(SELECT L.lngAskPurchaseDetailID FROM AskPriceDetail L WHERE L.lngAskPriceID = $1)";
inline const std::string kSaleOrderSourcesSql =
    std::string(kSaleOrderSourcesSelect) +
    "(SELECT L.lngSaleOrderDetailID FROM AskPriceDetail L WHERE L.lngAskPriceID = $1)";

// For kSourceLinesAtOnce given source lines, bound as $1, $2, …: one statement text per kind,
// whatever the number of lines (a shorter list repeats its last line).
inline constexpr int kSourceLinesAtOnce = 32;
inline std::string SourceLinesSql(const char* strSelect) {
    std::string sql = strSelect;
    sql += '(';
    for (int i = 1; i <= kSourceLinesAtOnce; ++i) {
        if (i > 1) sql += ", ";
        sql += '$' + std::to_string(i);
    }
    return sql + ')';
}

}  // namespace qv

#pragma once
// The statement that reads a stored bill's lines. Every value is bound ($1).
#include <string>

namespace qv::store {

// The bill's lines with the names of their item, custom items, position, unit, job and tax,
// in the order they were saved. A line whose item no longer exists is not read.
inline constexpr const char* kStoredLinesSql =
    "SELECT\r\n"
    "AskPriceDetail.lngAskPriceDetailID,\r\n"
    "Item.strItemCode || ' ' || Item.strItemName || ' ' || Item.strItemStyle AS strItemName,\r\n"
    "COALESCE(Custom0.strCustomCode || ' ' || Custom0.strCustomName, ' ') AS Custom0,\r\n"
    "COALESCE(Custom1.strCustomCode || ' ' || Custom1.strCustomName, ' ') AS Custom1,\r\n"
    "COALESCE(Custom2.strCustomCode || ' ' || Custom2.strCustomName, ' ') AS Custom2,\r\n"
    "COALESCE(Custom3.strCustomCode || ' ' || Custom3.strCustomName, ' ') AS Custom3,\r\n"
    "COALESCE(Custom4.strCustomCode || ' ' || Custom4.strCustomName, ' ') AS Custom4,\r\n"
    "COALESCE(Custom5.strCustomCode || ' ' || Custom5.strCustomName, ' ') AS Custom5,\r\n"
    "AskPriceDetail.lngPositionID,\r\n"
    "COALESCE(Position.strPositionCode || ' ' || Position.strPositionName, ' ') "
    "AS strPositionName,\r\n"
    "COALESCE(ItemUnit.strUnitName, ' ') AS strUnitName, ItemUnit.dblFactor, ItemUnit.bytDigit,\r\n"
    "AskPriceDetail.dblQuantityLow, AskPriceDetail.dblQuantityHigh,\r\n"
    "AskPriceDetail.dblPriceTax, AskPriceDetail.dblDiscountRate,\r\n"
    "AskPriceDetail.strPromiseDate,\r\n"
    "COALESCE(job.strJobCode || ' ' || job.strJobName, ' ') AS strjobname,\r\n"
    "AskPriceDetail.strReserve1 AS strReserve1, AskPriceDetail.strReserve2 AS strReserve2,\r\n"
    "AskPriceDetail.dblReserve1 AS dblReserve1, AskPriceDetail.lngReserve1 AS lngReserve1,\r\n"
    "AskPriceDetail.dateReserve AS dateReserve,\r\n"
    "AskPriceDetail.lngItemID, AskPriceDetail.lngTaxID, AskPriceDetail.blnClientSign,\r\n"
    "AskPriceDetail.dblPrice, Tax.strTaxName,\r\n"
    "AskPriceDetail.lngCustomID0, AskPriceDetail.lngCustomID1, AskPriceDetail.lngCustomID2,\r\n"
    "AskPriceDetail.lngCustomID3, AskPriceDetail.lngCustomID4, AskPriceDetail.lngCustomID5,\r\n"
    "AskPriceDetail.lngPositionID,\r\n"
    "AskPriceDetail.lngUnitID,\r\n"
    "COALESCE(ItemUnit.dblFactor, 1) AS DblFactor,\r\n"
    "AskPriceDetail.lngJobID,\r\n"
    "AskPriceDetail.strPlanNo, AskPriceDetail.strPurchasePlanNo, "
    "AskPriceDetail.strAskPurchaseNo,\r\n"
    "AskPriceDetail.strSaleOrderNo, AskPriceDetail.lngSaleOrderDetailID, "
    "AskPriceDetail.lngAskPurchaseDetailID,\r\n"
    "AskPriceDetail.lngPurchasePlanDetailID, AskPriceDetail.lngRowID\r\n"
    "FROM AskPriceDetail\r\n"
    "INNER JOIN Item ON AskPriceDetail.lngItemID = Item.lngItemID\r\n"
    "LEFT JOIN Position ON AskPriceDetail.lngPositionID = Position.lngPositionID\r\n"
    "LEFT JOIN job ON AskPriceDetail.lngJobID = job.lngJobID\r\n"
    "LEFT JOIN Custom0 ON AskPriceDetail.lngCustomID0 = Custom0.lngCustomID\r\n"
    "LEFT JOIN Custom1 ON AskPriceDetail.lngCustomID1 = Custom1.lngCustomID\r\n"
    "LEFT JOIN Custom2 ON AskPriceDetail.lngCustomID2 = Custom2.lngCustomID\r\n"
    "LEFT JOIN Custom3 ON AskPriceDetail.lngCustomID3 = Custom3.lngCustomID\r\n"
    "LEFT JOIN Custom4 ON AskPriceDetail.lngCustomID4 = Custom4.lngCustomID\r\n"
    "LEFT JOIN Custom5 ON AskPriceDetail.lngCustomID5 = Custom5.lngCustomID\r\n"
    "LEFT JOIN ItemUnit ON AskPriceDetail.lngUnitID = ItemUnit.lngUnitID\r\n"
    "LEFT JOIN Tax ON AskPriceDetail.lngTaxID = Tax.lngTaxID\r\n"
    "WHERE AskPriceDetail.lngAskPriceID = $1\r\n"
    "ORDER BY AskPriceDetail.lngRowID";

}  // namespace qv::store

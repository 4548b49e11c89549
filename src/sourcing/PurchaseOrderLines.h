#pragma once
// The statements of the execution-status window: the live purchase-order lines generated from
// one live quotation ($1: the quotation's id), with the columns the window shows in their
// order, and how many currencies those orders are in. Numbers come as values; the window
// formats them.
namespace qv::sourcing {

// Where the lines come from: every order line whose quotation line belongs to the quotation,
// neither the order nor the quotation void.
#define QV_PURCHASE_ORDER_LINES_FROM                                                       \
    "FROM PurchaseOrderDetail\r\n"                                                         \
    "INNER JOIN PurchaseOrder\r\n"                                                         \
    " ON PurchaseOrderDetail.lngPurchaseOrderID = PurchaseOrder.lngPurchaseOrderID\r\n"    \
    "INNER JOIN AskPriceDetail\r\n"                                                        \
    " ON PurchaseOrderDetail.lngAskPriceDetailID = AskPriceDetail.lngAskPriceDetailID\r\n" \
    "INNER JOIN AskPrice ON AskPrice.lngAskPriceID = AskPriceDetail.lngAskPriceID\r\n"     \
    "LEFT JOIN Item ON AskPriceDetail.lngItemID = Item.lngItemID\r\n"                      \
    "LEFT JOIN Operator ON PurchaseOrder.lngOperatorID = Operator.lngOperatorID\r\n"       \
    "LEFT JOIN Tax ON PurchaseOrderDetail.lngTaxID = Tax.lngTaxID\r\n"                     \
    "LEFT JOIN ItemUnit ON PurchaseOrderDetail.lngUnitID = ItemUnit.lngUnitID\r\n"         \
    "LEFT JOIN Currencys ON PurchaseOrder.lngCurrencyID = Currencys.lngCurrencyID\r\n"     \
    "WHERE AskPrice.lngAskPriceID = $1\r\n"                                                \
    "AND PurchaseOrder.blnIsVoid = 0\r\n"                                                  \
    "AND AskPrice.blnIsVoid = 0\r\n"

// Columns (0-based): 0 ID1, 1 日期, 2 单据类型, 3 单据号, 4 物资编码名称及规格, 5 订购数量,
// 6 不含税单价 (per the order line's unit), 7 扣率%, 8 不含税金额, 9 税率%, 10 税额, 11 the unit
// factor, 12 ID2, 13 the currency's decimals, 14 the unit's name, 15 the unit's decimals,
// 16 制单, 17 审批状态. The number pads to four digits without LPAD, which not every engine has.
inline constexpr const char* kPurchaseOrderLinesSql =
    "SELECT\r\n"
    "PurchaseOrder.lngPurchaseOrderID AS ID1, PurchaseOrder.strDate AS 日期,\r\n"
    "'采购订单' AS 单据类型,\r\n"
    "LTRIM(PurchaseOrder.strReceiptNO || CASE WHEN PurchaseOrder.lngReceiptNO < 10 THEN '000'"
    " WHEN PurchaseOrder.lngReceiptNO < 100 THEN '00' WHEN PurchaseOrder.lngReceiptNO < 1000"
    " THEN '0' ELSE '' END || CAST(PurchaseOrder.lngReceiptNO AS VARCHAR(20))) AS 单据号,\r\n"
    "Item.strItemCode || ' ' || Item.strItemName || ' ' || Item.strItemStyle"
    " AS 物资编码名称及规格,\r\n"
    "PurchaseOrderDetail.dblQuantity AS 订购数量,\r\n"
    "PurchaseOrderDetail.dblPrice * ItemUnit.dblFactor AS 不含税单价,\r\n"
    "PurchaseOrderDetail.dblDiscountRate AS \"扣率%\",\r\n"
    "PurchaseOrderDetail.dblCurrAmount AS 不含税金额,\r\n"
    "Tax.dblPurchaseTaxRate AS \"税率%\",\r\n"
    "PurchaseOrderDetail.dblCurrTaxAmount AS 税额,\r\n"
    "ItemUnit.dblFactor,\r\n"
    "PurchaseOrder.lngPurchaseOrderID AS ID2,\r\n"
    "Currencys.bytCurrencyDec,\r\n"
    "ItemUnit.strUnitName,\r\n"
    "ItemUnit.bytDigit,\r\n"
    "Operator.strOperatorName AS 制单,\r\n"
    "CASE PurchaseOrder.bytStatus WHEN 0 THEN '未审批' WHEN 1 THEN '审批中'"
    " WHEN 2 THEN '已审批' WHEN 3 THEN '错误' END AS 审批状态\r\n" QV_PURCHASE_ORDER_LINES_FROM
    "ORDER BY PurchaseOrder.strDate, PurchaseOrder.lngPurchaseOrderID,"
    " PurchaseOrderDetail.lngRowID, PurchaseOrderDetail.lngPurchaseOrderDetailID";

// How many currencies the listed orders are in.
inline constexpr const char* kPurchaseOrderCurrenciesSql =
    "SELECT COUNT(DISTINCT PurchaseOrder.lngCurrencyID)\r\n" QV_PURCHASE_ORDER_LINES_FROM;

#undef QV_PURCHASE_ORDER_LINES_FROM

// Grid columns of the window.
namespace orderline {
inline constexpr int kOrderId = 0;
inline constexpr int kQuantity = 5;
inline constexpr int kPrice = 6;
inline constexpr int kDiscount = 7;
inline constexpr int kAmount = 8;
inline constexpr int kTaxRate = 9;
inline constexpr int kTax = 10;
inline constexpr int kFactor = 11;
inline constexpr int kCurrencyDec = 13;
inline constexpr int kUnitName = 14;
inline constexpr int kUnitDec = 15;
inline constexpr int kItemWidth = 2000;
inline constexpr int kDiscountWidth = 1200;
}  // namespace orderline

}  // namespace qv::sourcing

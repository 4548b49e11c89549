/*
 * Maps each receipt type to its stored tables through a fixed list searched in order.
 * FindBillTable returns a pointer into that static list.
 */
#include "host/BillTables.h"

#include <array>

namespace qv::host {

namespace {

// Only ItemActivity holds several receipt types, and only AskPrice has a remark column.
constexpr std::array<BillTable, 6> kBills{{
    {119, "AskPrice", "lngAskPriceID", "AskPriceDetail", false, "strErrorMsg"},
    {120, "AskPurchase", "lngAskPurchaseID", "AskPurchaseDetail", false},
    {151, "PurchasePlan", "lngPurchasePlanID", "PurchasePlanDetail", false},
    {101, "SaleOrder", "lngSaleOrderID", "SaleOrderDetail", false},
    {121, "PurchaseOrder", "lngPurchaseOrderID", "PurchaseOrderDetail", false},
    {131, "ItemActivity", "lngActivityID", "ItemActivityDetail", true},
}};

}  // namespace

const BillTable* FindBillTable(long lngReceiptTypeID) {
    for (const auto& b : kBills) {
        if (b.lngReceiptTypeID == lngReceiptTypeID) return &b;
    }
    return nullptr;
}

}  // namespace qv::host

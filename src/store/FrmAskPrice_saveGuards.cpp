// What a save of a stored bill checks inside its transaction before it writes: the bill's
// stored status is the one the window read, and neither a void being stored nor a line the
// operator removed takes anything from a live purchase order.
#include <unordered_set>

#include "platform/db/Connection.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "shell/BillConstants.h"
#include "window/FrmAskPrice.h"

namespace qv {

bool FrmAskPrice::StoredStateAllowsSave(long lngID) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    db::Connection& conn = ctx_.clsAccountBase->AccountConnection();
    const db::ResultSet rs = conn.Query(
        "SELECT bytStatus, blnIsVoid FROM AskPrice WHERE lngAskPriceID = $1", {db::Id(lngID)});
    if (rs.Empty()) return true;  // gone: the write itself says so
    const int stored = static_cast<int>(rs.GetLong("bytStatus", 0));
    if (stored != bytStoredStatus) {
        SayStoreChanged();
        return false;
    }
    const auto refuse = [&] {
        c.ShowMsgOther(form_.hWnd(), "本张询价单单据已生成了采购订单，不能删除或作废！",
                       msgflag::kOkExclamation, "保存单据");
        return false;
    };
    const bool voiding = ui.Check(check::kVoid).Value() != 0 && rs.GetLong("blnIsVoid", 0) == 0;
    if (voiding) {
        if (c.blnHaveDoneToPurchaseOrder(lngID)) return refuse();
        // The void question was the consent: a submitted bill leaves its flow with the save.
        if (stored == status::kSubmitted) clearFlowOnSave_ = true;
    }
    // Stored lines a live order refers to must stay.
    auto& grid = ui.Grid();
    std::unordered_set<long> kept;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (text::TextToLng(grid.TextMatrix(r, gridcol::kItemId)) != 0)
            kept.insert(text::TextToLng(grid.TextMatrix(r, gridcol::kLineId)));
    bool dropsOrdered = false;
    conn.QueryEach(
        "SELECT d.lngAskPriceDetailID FROM AskPriceDetail d WHERE d.lngAskPriceID = $1"
        " AND EXISTS (SELECT 1 FROM PurchaseOrderDetail p JOIN PurchaseOrder o"
        " ON o.lngPurchaseOrderID = p.lngPurchaseOrderID WHERE o.blnIsVoid = 0"
        " AND p.lngAskPriceDetailID = d.lngAskPriceDetailID)",
        {db::Id(lngID)}, [&](const db::Row& row) {
            if (!kept.count(static_cast<long>(row.GetLong(0)))) dropsOrdered = true;
        });
    return dropsOrdered ? refuse() : true;
}

}  // namespace qv

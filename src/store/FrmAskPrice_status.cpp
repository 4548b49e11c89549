// Reading a bill's approval status and remark back from the store.
#include "commands/FrmAskPrice.h"
#include "platform/db/Connection.h"
#include "platform/ui/Label.h"

namespace qv {

void FrmAskPrice::IdToOther(long lngid) {
    BillControls& ui = Ui();
    if (lngid <= 0) {
        ui.SetStatus(status::kNone);
        ui.Memo(memo::kStatus).SetCaption("未审批");
        mstrConfirmInfo.assign(1, ' ');  // one blank: no remark
        return;
    }
    if (!ctx_.clsAccountBase) return;
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT bytStatus, strErrorMsg FROM AskPrice WHERE lngAskPriceID = $1", {db::Id(lngid)});
    if (rs.Empty()) return;
    ui.SetStatus(static_cast<int>(rs.GetLong("bytStatus", 0)));
    mstrConfirmInfo = rs.GetText("strErrorMsg", " ");
}

}  // namespace qv

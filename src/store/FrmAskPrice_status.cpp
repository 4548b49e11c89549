// Reading a bill's approval status and remark back from the store.
#include "commands/FrmAskPrice.h"
#include "platform/db/Connection.h"
#include "platform/ui/Label.h"

namespace qv {

void FrmAskPrice::IdToOther(long lngid) {
    auto memo = form_.Array<qv::ui::Label>("lblMemo");
    if (lngid <= 0) {
        memo(4).SetTag("0");
        memo(4).SetCaption("未审批");
        return;
    }
    if (!ctx_.clsAccountBase) return;
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT bytStatus, strErrorMsg FROM AskPrice WHERE lngAskPriceID = $1",
        {db::Value{static_cast<std::int64_t>(lngid)}});
    if (rs.Empty()) return;
    memo(4).SetTag(std::to_string(rs.GetLong("bytStatus", 0)));
    mstrConfirmInfo = rs.GetText("strErrorMsg", " ");
}

}  // namespace qv

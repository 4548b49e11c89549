// Reading a bill's approval status, remark and void flag back from the store.
#include "platform/db/Connection.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "window/FrmAskPrice.h"

namespace qv {

void FrmAskPrice::IdToOther(long lngid) {
    BillControls& ui = Ui();
    lngStatusReadID = 0;
    if (lngid <= 0) {
        ui.SetStatus(status::kNone);
        ui.Memo(memo::kStatus).SetCaption("未审批");
        mstrConfirmInfo.assign(1, ' ');  // one blank: no remark
        bytStoredStatus = status::kNone;
        blnStoredVoid = false;
        return;
    }
    if (!ctx_.clsAccountBase) return;
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT bytStatus, strErrorMsg, blnIsVoid FROM AskPrice WHERE lngAskPriceID = $1",
        {db::Id(lngid)});
    if (rs.Empty()) return;
    bytStoredStatus = static_cast<int>(rs.GetLong("bytStatus", 0));
    blnStoredVoid = rs.GetLong("blnIsVoid", 0) != 0;
    // A void ticked but not saved yet takes the bill out of the flow it is in: the window
    // shows status 0 until the save stores it so.
    const bool voidPending = !blnStoredVoid && ui.Check(check::kVoid).Value() != 0;
    ui.SetStatus(voidPending && bytStoredStatus == status::kSubmitted ? status::kNone
                                                                      : bytStoredStatus);
    mstrConfirmInfo = rs.GetText("strErrorMsg", " ");
    lngStatusReadID = lngid;
}

}  // namespace qv

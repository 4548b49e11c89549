// The checks of the lines just written, inside the save's transaction.
#include "platform/ui/Form.h"
#include "rules/StoredLineChecks.h"
#include "window/CAskPrice.h"

namespace qv {

// Hands bill lngid to rules::CheckStoredLines; a failure's text, row and column come back through
// strTemp, lngRowID and lngColID with false, while a missing account base gives false with an
// empty text.
bool CAskPrice::blnDataValid(long lngid, std::string& strTemp, long& lngRowID, long& lngColID,
                             bool&, bool&, bool&) {
    strTemp.clear();
    lngRowID = 0;
    if (!ctx_.clsAccountBase) return false;
    if (frm_) frm_->SetMousePointer(11);
    const auto failure = rules::CheckStoredLines(ctx_.clsAccountBase->AccountConnection(), lngid);
    if (!failure) return true;
    if (frm_) frm_->SetMousePointer(0);
    strTemp = failure->strText;
    lngRowID = failure->lngRow;
    lngColID = failure->lngCol;
    return false;
}

}  // namespace qv

// Stand-ins for editing operations the save calls, until the editing work provides them: the
// number checks answer "in order", placing the cursor records the place, and the controller's
// message box is the plain one.
#include "layout/CAskPrice.h"
#include "platform/ui/FlexGrid.h"

namespace qv {

bool CAskPrice::DataValid_LostFocus() {
    return true;
}

int CAskPrice::CheckNumberOrder(qv::ui::Form*, const std::string&, long, const std::string&, long,
                                long, bool, long) {
    return 0;
}

void CAskPrice::Field_Click(int index, bool) {
    bytRegion = region::kField;
    bytIndex = index;
}

void CAskPrice::Head_Click(int index, bool) {
    bytRegion = region::kHead;
    bytIndex = index;
}

void CAskPrice::grdCol_EnterCell() {
    if (!frm_) return;
    bytRegion = region::kGrid;
    lngOldRow = Ui().Grid().Row();
    lngOldCol = Ui().Grid().Col();
}

void CAskPrice::SaveInputCtr() {}

int CAskPrice::ShowMsgOther(long, const std::string& lpText, int wType,
                            const std::string& lpCaption) {
    return ShowMsg(lpText, wType, lpCaption);
}

}  // namespace qv

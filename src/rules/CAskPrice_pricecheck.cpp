// A line with an item may not be left while its shown price is not above 0: the cursor goes
// back to the price.
#include <string>

#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "shell/BillConstants.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

bool CAskPrice::blnIsPriceTaxCheck() {
    if (!frm_ || lngOldRow <= 0 || lngOldCol <= 0) return false;
    const auto& grid = Ui().Grid();
    if (grid.Row() == lngOldRow || lngOldRow >= grid.Rows()) return false;

    // The editor's text is the price the line is about to take.
    const bool onPrice = lngOldCol == gridcol::kPriceTax || lngOldCol == gridcol::kPrice;
    const double value =
        onPrice ? text::TextToDbl(TextOfCtrInput()) : CellNumber(lngOldRow, gridcol::kPriceTax);
    long column = 0;
    const char* what = nullptr;
    if (grid.ColWidth(gridcol::kPriceTax) > 0) {
        column = gridcol::kPriceTax;
        what = "行含税单价必须大于0！";
    } else if (grid.ColWidth(gridcol::kPrice) > 0) {
        column = gridcol::kPrice;
        what = "行不含税单价必须大于0！";
    } else {
        return false;
    }
    const int row = static_cast<int>(lngOldRow);
    if (text::TextToLng(grid.TextMatrix(row, gridcol::kItemId)) <= 0 || value > 0) return false;

    ShowMsg("第" + std::to_string(lngOldRow) + what, msgflag::kOkExclamation, "错误信息");
    priceCheckCell_ = ReturnCell{lngOldRow, column};
    return true;
}

bool CAskPrice::TakePriceCheckCell(long& lngRow, long& lngCol) {
    if (!priceCheckCell_) return false;
    const ReturnCell cell = *priceCheckCell_;
    priceCheckCell_.reset();
    // A bill shown since, or a move that went through after all, leaves nothing to return to.
    if (!frm_ || cell.lngRow != lngOldRow || cell.lngRow >= Ui().Grid().Rows()) return false;
    lngRow = cell.lngRow;
    lngCol = cell.lngCol;
    return true;
}

}  // namespace qv

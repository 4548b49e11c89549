// Whether a stock-in line may still be changed: offered to the host, which asks it before a
// line of a stock bill is taken over.
#include "platform/db/Connection.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/Form.h"
#include "platform/ui/Window.h"
#include "shell/BillConstants.h"
#include "window/CAskPrice.h"

namespace qv {

bool CAskPrice::blnStockBillCanChange(long lngDetailID) {
    // An id of 0 or below names no stock line, so there is nothing to refuse. Missing service
    // objects refuse the change without a message.
    if (lngDetailID <= 0) return true;
    if (!ctx_.clsAccountBase || !ctx_.clsBusinessPub || !ctx_.clsBaseClass) return false;
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT ItemActivity.lngActivityID, ItemActivity.blnIsVoid, ItemActivity.lngOperatorID,"
        " ItemActivity.strReceiptNO, ItemActivity.lngReceiptNO, ItemActivity.intYear,"
        " ItemActivity.bytPeriod, ItemActivity.strDate"
        " FROM ItemActivityDetail, ItemActivity"
        " WHERE ItemActivityDetail.lngActivityID = ItemActivity.lngActivityID"
        " AND ItemActivityDetail.lngActivityDetailID = $1",
        {db::Id(lngDetailID)});
    std::string message;
    if (rs.Empty()) {
        message = "选择错误，请重新选择！";
    } else {
        // The bill's name is year (4 digits), period (2 digits), a hyphen, the trimmed prefix,
        // then the serial (4 digits). Year 7, period 3, prefix RK and serial 12 give
        // 000703-RK0012.
        const std::string name =
            text::FormatNumber(static_cast<double>(rs.GetLong("intYear")), "0000") +
            text::FormatNumber(static_cast<double>(rs.GetLong("bytPeriod")), "00") + "-" +
            text::Trim(rs.GetText("strReceiptNO")) +
            text::FormatNumber(static_cast<double>(rs.GetLong("lngReceiptNO")), "0000") +
            "号自制入库单";
        auto& pub = *ctx_.clsBusinessPub;
        // Checks run in order: void, then the bill date's period for the ask-price module
        // (answered once per operation when one is running), then whether the stock bill is
        // posted. The first failed check decides the message; passing all three returns true.
        if (rs.GetLong("blnIsVoid") != 0)
            message = name + "已作废，请重新选择！";
        else if (PeriodClosed(rs.GetText("strDate"),
                              pub.lngModuleOfReceipt(kAskPriceReceiptType)) != 0)
            message = name + "制单日期已经结账或账套、模块未启用或已停用，请重新选择！";
        else if (pub.intStockBillPosted(static_cast<long>(rs.GetLong("lngActivityID"))) > 0)
            message = name + "已记账，请重新选择！";
        else
            return true;
    }
    // Every refusal, including a detail id with no row, ends here with one exclamation box on the
    // controller's window and false.
    auto* window = dynamic_cast<qv::ui::Form*>(qv::ui::Window::FromHandle(WindowHandle()));
    ctx_.clsBaseClass->BaseTools().HostMsgBox(window, message, msgflag::kOkExclamation, "选择单据");
    return false;
}

}  // namespace qv

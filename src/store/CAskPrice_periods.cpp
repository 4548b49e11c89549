// The controller's accounting-period check of a bill date and whether the operator may see a
// stored bill, each asked once per operation while one runs.
#include <map>
#include <utility>

#include "shell/BillConstants.h"
#include "store/PeriodRules.h"
#include "window/CAskPrice.h"

namespace qv {

struct CAskPrice::OperationAnswers {
    std::map<std::pair<std::string, long>, short> periods;  // by date text and module
    std::map<long, bool> mayView;                           // by bill
};

void CAskPrice::BeginOperationAnswers() {
    operationAnswers_ = std::make_shared<OperationAnswers>();
}

void CAskPrice::EndOperationAnswers() {
    operationAnswers_.reset();
}

short CAskPrice::PeriodClosed(const std::string& strDate, long lngModuleID) {
    if (!ctx_.clsAccountBase) return store::kPeriodOpen;
    auto& account = *ctx_.clsAccountBase;
    const auto ask = [&] {
        return store::PeriodClosed(account.PeriodCalendar(), strDate, lngModuleID);
    };
    if (!operationAnswers_) return ask();
    const auto [it, first] = operationAnswers_->periods.try_emplace({strDate, lngModuleID});
    if (first) it->second = ask();
    return it->second;
}

bool CAskPrice::MayViewBill(long lngBillID) {
    if (!ctx_.clsBusinessPub) return true;
    const auto ask = [&] {
        return ctx_.clsBusinessPub->blnMayViewBill(kAskPriceReceiptType, lngBillID);
    };
    if (!operationAnswers_) return ask();
    const auto [it, first] = operationAnswers_->mayView.try_emplace(lngBillID);
    if (first) it->second = ask();
    return it->second;
}

}  // namespace qv

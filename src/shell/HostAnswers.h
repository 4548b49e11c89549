#pragma once
// A scope around one operation (showing a stored bill) during which the operator's rights, the
// accounting calendar, the account set's options and its master records cannot change: the
// host may ask each question of the database once and answer repeats from memory. What was read is
// dropped when the scope ends, so the next operation sees any change; a scope inside another leaves
// the outer's answers alone.
#include "shell/HostContext.h"

namespace qv::shell {

class [[nodiscard]] HostAnswers {
  public:
    explicit HostAnswers(const HostContext& ctx)
        : account_(ctx.clsAccountBase), right_(ctx.clsRight), business_(ctx.clsBusinessPub) {
        if (right_) right_->BeginRightChecks();
        if (account_) {
            account_->PeriodCalendar().BeginCalendarReads();
            account_->BeginOptionReads();
        }
        if (business_) business_->BeginRecordReads();
    }
    ~HostAnswers() {
        if (business_) business_->EndRecordReads();
        if (account_) {
            account_->EndOptionReads();
            account_->PeriodCalendar().EndCalendarReads();
        }
        if (right_) right_->EndRightChecks();
    }
    HostAnswers(const HostAnswers&) = delete;
    HostAnswers& operator=(const HostAnswers&) = delete;

  private:
    // The services the scope began on, whatever the context holds when it ends.
    clsAccountBase* account_;
    clsRight* right_;
    clsBusinessPub* business_;
};

}  // namespace qv::shell

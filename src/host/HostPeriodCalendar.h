#pragma once
// The accounting calendar of the account set, read from AccountPeriod and MODULE.
#include <string>
#include <vector>

#include "host/HostSession.h"
#include "host/OperationCache.h"
#include "platform/db/ResultSet.h"
#include "shell/HostServices.h"

namespace qv::host {

class HostPeriodCalendar : public shell::clsPeriodCalendar {
  public:
    explicit HostPeriodCalendar(HostSession& session) : s_(session) {}

    std::string strCurrentDate() override;
    int intCurrentYear() override;
    int bytCurrentPeriod() override;
    bool GetPeriodOfDate(const std::string& strDate, shell::AccountPeriodInfo& period) override;
    bool GetOpeningPeriod(shell::AccountPeriodInfo& period) override;
    bool blnIsStartPeriod(const std::string& strDate) override;
    std::string strFirstOpenDate() override;
    bool blnIsAccountDate(const std::string& strDate) override;
    db::ResultSet PeriodRows() override;
    db::ResultSet ModuleRows() override;
    // Between these the periods and the modules are read once and answered from memory.
    void BeginCalendarReads() override {
        rows_.Begin();
        modules_.Begin();
    }
    void EndCalendarReads() override {
        modules_.End();
        rows_.End();
    }

    // Every period in calendar order.
    std::vector<shell::AccountPeriodInfo> Periods();

  private:
    // The period of the current date, or the nearest one when it lies outside the periods.
    shell::AccountPeriodInfo CurrentPeriod();

    HostSession& s_;
    OperationCache<db::ResultSet> rows_;
    OperationCache<db::ResultSet> modules_;
};

}  // namespace qv::host

#pragma once
// The open account set: connection, calendar, operator, options and ids.
#include <map>
#include <string>
#include <vector>

#include "host/HostPeriodCalendar.h"
#include "host/HostSession.h"
#include "host/OperationCache.h"
#include "shell/HostServices.h"

namespace qv::host {

class HostAccountBase : public shell::clsAccountBase {
  public:
    HostAccountBase(HostSession& session, shell::clsRight* right)
        : s_(session), calendar_(session), right_(right) {}

    db::Connection& AccountConnection() override { return s_.conn; }
    shell::clsPeriodCalendar& PeriodCalendar() override { return calendar_; }
    shell::clsRight* GetclsRight() override { return right_; }
    shell::OperatorInfo CurrentOperator() override { return s_.op; }
    shell::OrganizationInfo CurrentOrganization() override { return s_.org; }
    shell::AccountOptionSet AccountOptions() override;

    long lngNewID(const std::string& strTableName) override;
    // One statement advances the counter past the whole block.
    std::vector<long> NewIDs(const std::string& strTableName, long lngCount) override;
    bool ExecuteSQL(const std::string& strSQL, const db::Params& params = {}) override;
    std::string strLastError() override { return lastError_; }

    int bytPriceDec() override;
    int bytAmountDec() override;
    int bytDiscountRateDec() override;
    long lngBaseCurrencyID() override;
    std::string strRegistryName() override;
    std::string strAccountSetName() override;
    // Between these every option is read once, in one statement, and answered from memory.
    void BeginOptionReads() override { options_.Begin(); }
    void EndOptionReads() override { options_.End(); }

    // An option of the account set by name, trimmed; the default when it is not set.
    std::string Option(const std::string& strName, const std::string& strDefault = "");
    long OptionLong(const std::string& strName, long lngDefault);
    // Flags: any value other than 0 (or "True") is set.
    bool OptionFlag(const std::string& strName);

  private:
    HostSession& s_;
    HostPeriodCalendar calendar_;
    shell::clsRight* right_;
    std::string lastError_;
    OperationCache<std::map<std::string, std::string>> options_;  // value by name, as stored
};

}  // namespace qv::host

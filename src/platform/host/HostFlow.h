#pragma once
// The approval workflow of the reference host: one approval step per submission, kept in
// FlowRecord, the bill's bytStatus written as it moves (1 submitted, 2 approved, 3 refused).
#include <string>

#include "platform/host/HostCallLog.h"
#include "platform/host/HostPeriodCalendar.h"
#include "platform/host/HostSession.h"
#include "shell/HostServices.h"

namespace qv::host {

class HostFlowModule : public shell::clsFlowModule {
  public:
    HostFlowModule(HostSession& session, shell::clsPeriodCalendar& calendar)
        : s_(session), calendar_(calendar) {}

    // Enters a bill in status 0 or 3; false for a bill under way or approved, or unknown.
    bool blnSubmitFlow(qv::ui::Form* form, long lngBillID, long lngReceiptTypeID,
                       long lngReserved = 0) override;
    // Status 1 (withdraw) or 2 (cancel the approval) goes back to 0 and the records go.
    bool strCancelFlow(long lngBillID, long lngReceiptTypeID, long lngReserved, bool blnAsk,
                       std::string& strOut1, std::string& strOut2,
                       std::string& strMessage) override;
    bool blnClearFlow(long lngBillID, long lngReceiptTypeID, long lngReserved = 0) override;

    // The approver's decision on a submitted bill (the host's side, for tests and scripts).
    bool Decide(long lngBillID, long lngReceiptTypeID, bool blnApprove,
                const std::string& strNote = "");
    // The bill's status as the workflow sees it; -1 for an unknown bill.
    int Status(long lngBillID, long lngReceiptTypeID);

  private:
    bool SetStatus(long lngBillID, long lngReceiptTypeID, int bytStatus);
    void AddRecord(long lngBillID, long lngReceiptTypeID, int bytStatus, const std::string& note);

    HostSession& s_;
    shell::clsPeriodCalendar& calendar_;
};

class HostFlow : public shell::clsFlow {
  public:
    explicit HostFlow(HostCallLog& log) : log_(log) {}
    void ShowFlowInfo(long& lngBillID, long& lngReceiptTypeID, long&) override {
        log_.Add("ShowFlowInfo " + std::to_string(lngBillID) + " " +
                 std::to_string(lngReceiptTypeID));
    }

  private:
    HostCallLog& log_;
};

}  // namespace qv::host

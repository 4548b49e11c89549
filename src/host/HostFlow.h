#pragma once
// The approval workflow of the reference host, kept in FlowRecord: a submission opens the
// bill's flow with one record, the approver's decision adds one, and withdrawing, cancelling
// or clearing the flow removes them. The bill's bytStatus moves with it (1 submitted,
// 2 approved, 3 refused, 0 out of the flow). Every step checks the stored status inside its
// own transaction, so two workstations cannot both move the same bill.
#include <functional>
#include <string>
#include <vector>

#include "host/HostCallLog.h"
#include "host/HostPeriodCalendar.h"
#include "host/HostSession.h"
#include "shell/HostServices.h"

namespace qv::host {

class HostFlowModule : public shell::clsFlowModule {
  public:
    HostFlowModule(HostSession& session, shell::clsPeriodCalendar& calendar)
        : s_(session), calendar_(calendar) {}

    // Enters a bill in status 0 or 3; false for a bill under way or approved, or unknown.
    bool blnSubmitFlow(qv::ui::Form* form, long lngBillID, long lngReceiptTypeID,
                       long lngReserved = 0) override;
    // Status 1 (withdraw) or 2 (cancel the approval) goes back to 0, the remark is blanked
    // and the records go.
    bool strCancelFlow(long lngBillID, long lngReceiptTypeID, long lngReserved, bool blnAsk,
                       std::string& strOut1, std::string& strOut2,
                       std::string& strMessage) override;
    bool blnClearFlow(long lngBillID, long lngReceiptTypeID, long lngReserved = 0) override;

    // The signed-in operator decides on a submitted bill: approved (2) or refused (3), the
    // remark kept with the bill. Empty on success, else why not: only an operator holding the
    // receipt type's approval right may decide, never on a bill of their own making.
    std::string Decide(long lngBillID, long lngReceiptTypeID, bool blnApprove,
                       const std::string& strRemark = "");
    // The bill's status as the workflow sees it; -1 for an unknown bill.
    int Status(long lngBillID, long lngReceiptTypeID);

  private:
    bool SetStatus(long lngBillID, long lngReceiptTypeID, int bytStatus);
    void AddRecord(long lngBillID, long lngReceiptTypeID, int bytStatus, const std::string& note);
    void RemoveRecords(long lngBillID, long lngReceiptTypeID);

    HostSession& s_;
    shell::clsPeriodCalendar& calendar_;
};

// One step of a bill's approval as the host lists it.
struct FlowStep {
    int intStep = 0;
    std::string strOperator;  // the operator's name
    std::string strDate;
    std::string strDecision;  // "提交审批", "同意" or "不同意"
    std::string strRemark;
};

// The host's approval details of one bill: the dialog that lists its steps.
struct FlowInfoShown {
    long lngBillID = 0;
    long lngReceiptTypeID = 0;
    std::vector<FlowStep> steps;
};

class HostFlow : public shell::clsFlow {
  public:
    HostFlow(HostSession& session, HostCallLog& log) : s_(session), log_(log) {}
    // Reads the bill's steps and shows them (OnShown sees the dialog).
    void ShowFlowInfo(long& lngBillID, long& lngReceiptTypeID, long&) override;
    // The steps of a bill's approval, in order.
    std::vector<FlowStep> Steps(long lngBillID, long lngReceiptTypeID);

    std::function<void(const FlowInfoShown&)> OnShown;

  private:
    HostSession& s_;
    HostCallLog& log_;
};

}  // namespace qv::host

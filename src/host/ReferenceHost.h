#pragma once
// The reference host: every host service the component calls, on one account set, for one
// signed-in operator and date. It owns the services and hands out the interfaces; tests
// and the askprice command also read what it logged and wire its dialogs.
#include <memory>
#include <string>

#include "host/HostAccountBase.h"
#include "host/HostBaseClass.h"
#include "host/HostBaseTools.h"
#include "host/HostBusinessPub.h"
#include "host/HostCallLog.h"
#include "host/HostEniv.h"
#include "host/HostFlow.h"
#include "host/HostMainForm.h"
#include "host/HostPublicForm.h"
#include "host/HostRecordClass.h"
#include "host/HostRight.h"
#include "host/HostSession.h"
#include "host/HostSys.h"
#include "platform/db/Connection.h"
#include "shell/HostServices.h"

namespace qv::host {

class ReferenceHost {
  public:
    // Signs the operator in (0: the account set's administrator) on a date ("yyyy-mm-dd";
    // empty: today). Throws std::runtime_error for an unknown operator or a bad date.
    static std::unique_ptr<ReferenceHost> Open(db::Connection& conn, long lngOperatorID = 0,
                                               const std::string& strDate = "");

    ReferenceHost(const ReferenceHost&) = delete;
    ReferenceHost& operator=(const ReferenceHost&) = delete;

    // The interfaces, as InterFace.Init and the property sets take them.
    shell::clsBaseClass& BaseClass() { return baseClass_; }
    shell::clsAccountBase& AccountBase() { return account_; }
    shell::clsBusinessPub& BusinessPub() { return business_; }
    shell::clsRight& Right() { return right_; }
    shell::clsSys& Sys() { return sys_; }
    shell::clsEniv& Eniv() { return eniv_; }
    shell::clsPublicForm& PublicForm() { return publicForm_; }
    shell::clsFilter& Filter() { return filter_; }
    shell::clsRecordClass& RecordClass() { return records_; }
    shell::clsFlowModule& FlowModule() { return flowModule_; }
    shell::clsFlow& Flow() { return flow_; }
    shell::HostMainForm& MainForm() { return mainForm_; }
    shell::HostFrameForm& FrameForm() { return frameForm_; }

    // The concrete services: logs and wiring.
    HostSession& Session() { return session_; }
    HostBaseTools& Tools() { return tools_; }
    HostBaseClass& Base() { return baseClass_; }
    HostSys& System() { return sys_; }
    HostBusinessPub& Business() { return business_; }
    HostFlowModule& Workflow() { return flowModule_; }
    HostFlow& FlowInfo() { return flow_; }
    HostMainFormImpl& Main() { return mainForm_; }
    HostFrameFormImpl& Frame() { return frameForm_; }
    HostPublicForm& Dialogs() { return publicForm_; }
    HostRight& Rights() { return right_; }
    HostRecordClass& Records() { return records_; }
    HostCallLog& CallLog() { return log_; }

    // Wiring of what a person answers on screen.
    void SetMessageBox(MessageBoxFunction fn) { tools_.SetMessageBox(std::move(fn)); }
    void SetBillPicker(BillPicker fn) { publicForm_.SetBillPicker(std::move(fn)); }
    void SetRecordDialog(RecordDialog fn) { records_.SetRecordDialog(std::move(fn)); }
    void SetPopupHandler(PopupHandler fn) { mainForm_.SetPopupHandler(std::move(fn)); }

  private:
    explicit ReferenceHost(HostSession session);

    HostSession session_;
    HostCallLog log_;
    HostRight right_;
    HostAccountBase account_;
    HostBaseTools tools_;
    HostSys sys_;
    HostEniv eniv_;
    HostRecordClass records_;
    HostMainFormImpl mainForm_;
    HostFrameFormImpl frameForm_;
    HostBusinessPub business_;
    HostBaseClass baseClass_;
    HostPublicForm publicForm_;
    shell::clsFilter filter_;
    HostFlowModule flowModule_;
    HostFlow flow_;
};

}  // namespace qv::host

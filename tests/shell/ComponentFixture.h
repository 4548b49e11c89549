#pragma once
// An account set in memory with the demo records, the reference host signed in for an
// operator, and the component initialised on it as the host does.
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/host/ReferenceHost.h"
#include "platform/ui/MessageBox.h"
#include "schema/AccountSet.h"
#include "shell/InterFace.h"

namespace qv::testing {

class DemoAccountSet {
  public:
    DemoAccountSet() : conn_(db::Open(":memory:")) {
        schema::CreateAccountSet(*conn_, true);
        qv::ui::MessageBoxService::Instance().Reset();
    }

    db::Connection& Conn() { return *conn_; }

    // The host signed in for an operator on a date; the component initialised on it.
    struct Session {
        std::unique_ptr<host::ReferenceHost> host;
        std::unique_ptr<InterFace> component;

        FrmAskPrice& Window() { return component->GetfrmAskPrice(); }
        CAskPrice& Controller() { return *Window().clsAskPrice(); }
    };

    Session SignIn(long operatorId = 1, const std::string& date = "2026-12-10") {
        Session s;
        s.host = host::ReferenceHost::Open(*conn_, operatorId, date);
        s.host->SetMessageBox(
            [](qv::ui::Form* form, const std::string& text, int flags, const std::string& title) {
                return qv::ui::HostMsgBox(form, text, flags, title);
            });
        s.component = std::make_unique<InterFace>();
        s.component->Init(&s.host->BaseClass(), &s.host->BusinessPub(), &s.host->Filter(),
                          &s.host->PublicForm(), &s.host->FlowModule(), &s.host->Flow(),
                          &s.host->FrameForm());
        return s;
    }

  private:
    std::unique_ptr<db::Connection> conn_;
};

}  // namespace qv::testing

#pragma once
// An account set in memory with the demo records, the reference host signed in for an
// operator, and the component initialised on it as the host does. A test fails when a step
// that ignores its failure swallowed something the test did not say it expects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "platform/db/Connection.h"
#include "platform/ui/MessageBox.h"
#include "schema/AccountSet.h"
#include "shell/IgnoreFailure.h"
#include "tests/support/TestAccountSet.h"
#include "window/InterFace.h"

namespace qv::testing {

class DemoAccountSet {
  public:
    DemoAccountSet() : conn_(OpenTestAccountSet()) {
        qv::ui::MessageBoxService::Instance().Reset();
        shell::SwallowedFailures::Instance().Clear();
    }
    // Declared before the sessions that use it, so it checks after they closed their windows.
    ~DemoAccountSet() { CheckSwallowed(); }
    DemoAccountSet(const DemoAccountSet&) = delete;
    DemoAccountSet& operator=(const DemoAccountSet&) = delete;

    // The test expects a step to swallow a failure whose text contains `fragment`; every
    // expected failure must then happen, and every swallowed one must be expected.
    void ExpectSwallowed(std::string fragment) { expected_.push_back(std::move(fragment)); }

    db::Connection& Conn() { return *conn_; }

    // The host signed in for an operator on a date; the component initialised on it.
    struct Session {
        std::unique_ptr<host::ReferenceHost> host;
        std::unique_ptr<InterFace> component;

        FrmAskPrice& Window() { return component->GetfrmAskPrice(); }
        CAskPrice& Controller() { return *Window().clsAskPrice(); }
    };

    // `through`: a connection over this account set's own that the host uses instead.
    Session SignIn(long operatorId = 1, const std::string& date = "2026-12-10",
                   db::Connection* through = nullptr) {
        Session s;
        s.host = host::ReferenceHost::Open(through ? *through : *conn_, operatorId, date);
        s.host->SetMessageBox(
            [](qv::ui::Form* form, const std::string& text, int flags, const std::string& title) {
                return qv::ui::HostMsgBox(form, text, flags, title);
            });
        s.component = std::make_unique<InterFace>();
        host::AttachComponent(*s.host, *s.component);
        return s;
    }

  private:
    void CheckSwallowed() const {
        const auto& failures = shell::SwallowedFailures::Instance();
        std::vector<bool> seen(expected_.size(), false);
        for (const std::string& text : failures.Latest()) {
            bool known = false;
            for (std::size_t i = 0; i < expected_.size(); ++i)
                if (text.find(expected_[i]) != std::string::npos) known = seen[i] = true;
            if (!known) ADD_FAILURE() << "a step swallowed an unexpected failure: " << text;
        }
        if (failures.Count() > failures.Latest().size())
            ADD_FAILURE() << failures.Count() << " failures were swallowed, more than are kept";
        for (std::size_t i = 0; i < expected_.size(); ++i)
            if (!seen[i])
                ADD_FAILURE() << "no step swallowed the expected failure: " << expected_[i];
    }

    std::unique_ptr<db::Connection> conn_;
    std::vector<std::string> expected_;
};

}  // namespace qv::testing

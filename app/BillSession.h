#pragma once
// One operator at work on one account set: the reference host signed in for the operator and
// date, and the component initialised on it as the host would.
#include <memory>
#include <string>

#include "host/ReferenceHost.h"
#include "platform/db/Connection.h"
#include "window/InterFace.h"

namespace askprice {

struct SessionOptions {
    long operatorId = 0;        // 0: the account set's administrator
    std::string date;           // empty: today
    std::string printDir = {};  // where the window's prints go; empty: the working folder
};

class BillSession {
  public:
    // Signs in on the account set open on conn, which outlives the session. Throws
    // std::runtime_error with an operator-readable text when the operator or the date is not
    // usable.
    BillSession(qv::db::Connection& conn, const SessionOptions& options);
    // The operator leaves, however the work ended: a new bill's proposed number is given
    // back, and an unchanged bill's window closes as the host closes it.
    ~BillSession();
    BillSession(const BillSession&) = delete;
    BillSession& operator=(const BillSession&) = delete;

    qv::InterFace& Component() { return *component_; }
    qv::FrmAskPrice& Window() { return component_->GetfrmAskPrice(); }
    qv::host::ReferenceHost& Host() { return *host_; }

  private:
    std::unique_ptr<qv::host::ReferenceHost> host_;
    std::unique_ptr<qv::InterFace> component_;
};

}  // namespace askprice

#pragma once
// One operator at work on one account set: the database, the reference host signed in
// for the operator and date, and the component initialised on it as the host would.
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/host/ReferenceHost.h"
#include "shell/InterFace.h"

namespace askprice {

struct SessionOptions {
    std::string db;
    long operatorId = 0;  // 0: the account set's administrator
    std::string date;     // empty: today
};

class BillSession {
  public:
    // Throws std::runtime_error with an operator-readable text when the account set, the
    // operator or the date is not usable.
    explicit BillSession(const SessionOptions& options);
    ~BillSession();

    qv::InterFace& Component() { return *component_; }
    qv::FrmAskPrice& Window() { return component_->GetfrmAskPrice(); }
    qv::host::ReferenceHost& Host() { return *host_; }

  private:
    std::unique_ptr<qv::db::Connection> conn_;
    std::unique_ptr<qv::host::ReferenceHost> host_;
    std::unique_ptr<qv::InterFace> component_;
};

}  // namespace askprice

#pragma once
// The demo account set in memory, with the reference host signed in on it.
#include <memory>
#include <string>

#include "host/ReferenceHost.h"
#include "platform/db/Connection.h"
#include "schema/AccountSet.h"
#include "tests/support/TestAccountSet.h"

namespace qv::host::testing {

struct DemoHost {
    explicit DemoHost(long operatorId = 1, const std::string& date = "2026-11-15")
        : conn(qv::testing::OpenTestAccountSet()) {
        host = ReferenceHost::Open(*conn, operatorId, date);
    }

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<ReferenceHost> host;
};

}  // namespace qv::host::testing

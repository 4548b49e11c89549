#pragma once
// Who is signed in to which account set: the connection, the operator and the organization
// every service of the reference host works for.
#include <string>

#include "platform/db/Connection.h"
#include "shell/HostTypes.h"

namespace qv::host {

struct HostSession {
    db::Connection& conn;
    shell::OperatorInfo op;
    shell::OrganizationInfo org;
    std::string strSignInDate;  // "yyyy-mm-dd"; empty: the account set's date is today
};

// Reads an operator and the organization they work in; operator 0 means the account set's
// administrator. Throws std::runtime_error when there is no such operator.
HostSession SignIn(db::Connection& conn, long lngOperatorID, const std::string& strDate);

}  // namespace qv::host

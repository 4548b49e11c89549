#pragma once
// Opening the account set an operator names with --db.
#include <memory>
#include <string>

#include "platform/db/Connection.h"

namespace askprice {

// Opens an existing account set for work. What the file is is settled before anything may
// change it: a file that is not an account set, or lacks some of its tables, is refused as it
// was (CommandError or DbError, exit code 1; an empty name is malformed, 2). A server
// connection string goes to the server engine.
std::unique_ptr<qv::db::Connection> OpenAccountSet(const std::string& target);

}  // namespace askprice

#pragma once
// Where the engines differ, the layer answers for them, so code above it names none: whether a
// table exists, writes that may travel together, a target shown without its secret.
#include <set>
#include <string>
#include <string_view>

#include "platform/db/Connection.h"

namespace qv::db {

// The names of the database's tables in lower case, asked of its catalogue in one query.
std::set<std::string> TableNames(Connection& conn);

// The database holds a table of this name (in any letter case), asked of its catalogue.
bool HasTable(Connection& conn, const std::string& name);

// Runs a write whose count of changed rows the caller does not need. Inside a transaction the
// server engine sends it without waiting for the answer, so that the many lines of a save cost
// one round trip; its failure is then raised by the next statement, savepoint or commit on the
// connection. Elsewhere it is conn.Execute.
void Write(Connection& conn, std::string_view sql, const Params& params = {});

// The target as it may be shown or logged: a password in a connection string becomes "***".
std::string MaskedTarget(const std::string& target);

}  // namespace qv::db

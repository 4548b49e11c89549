#pragma once
// Where the tests keep their account sets. The whole suite runs once per engine: QV_TEST_DB
// unset (or "sqlite") keeps every account set on the embedded engine, in memory or in a file;
// QV_TEST_DB set to "postgresql" (the server named by QV_TEST_PG_URL) or to a server's
// connection string (postgresql://user@host:port/db, a user that may create databases) gives
// every account set a fresh database of its own on that server, dropped when the test process
// ends. A server that is not named or cannot be reached fails the test; it is never skipped.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/Connection.h"

namespace qv::testing {

// The run tests the server engine.
bool TestsOnServer();

// A fresh, private account set: the schema, and the demo records with withDemo.
std::unique_ptr<db::Connection> OpenTestAccountSet(bool withDemo = true);

// The target of a fresh account set that other connections or processes open too:
// on the embedded engine the file (removed first when it is there), on the server a new
// database, empty, or with the schema and the demo records when withDemo.
std::string FreshTarget(const std::filesystem::path& file, bool withDemo = false);

// Runs a script (statements separated by ";") with the checks of foreign keys off, to store
// what the account set itself would refuse (a line whose item is gone).
void WithoutForeignKeys(db::Connection& conn, const std::string& script);

// The connection string of a database of the test server, by name (for a second connection to
// an account set that OpenTestAccountSet made: its name is the server's current_database()).
std::string ServerDatabase(const std::string& name);

}  // namespace qv::testing

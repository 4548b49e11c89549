#pragma once
// Creating an account set: the schema, and optionally the demo data.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"

namespace qv::schema {

// Every schema/*.sql file, by file name, compiled into the library.
const std::map<std::string, std::string_view>& EmbeddedSqlFiles();

// Creates every table of an account set in one transaction; with withDemo the
// demo account set's records follow in the same transaction.
void CreateAccountSet(db::Connection& conn, bool withDemo);

// Drops every table of the account-set schema that the database holds, in one transaction.
void DropAccountSet(db::Connection& conn);

// True when the database already holds an account set (its bill table exists).
bool HoldsAccountSet(db::Connection& conn);

// The tables of the account-set schema that the database lacks, in schema order.
std::vector<std::string> MissingTables(db::Connection& conn);

}  // namespace qv::schema

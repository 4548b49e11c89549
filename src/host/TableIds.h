#pragma once
// New ids per table from the TableID counters.
#include <string>

#include "platform/db/Connection.h"

namespace qv::host {

// Advances the table's counter and returns the new value. Runs in a short transaction of
// its own, or in a savepoint of the caller's: the counter row stays locked until the
// caller commits, so two workstations never get the same id. A table without a counter
// starts after the highest id it holds (column lng<Table>ID), or at 1.
long NewTableID(db::Connection& conn, const std::string& strTableName);

// Advances the table's counter by count (at least 1) in one statement and returns the first
// of the count consecutive ids it passed over, under the same rules as NewTableID: counted
// with the caller's transaction and taken back by its rollback.
long NewTableIDs(db::Connection& conn, const std::string& strTableName, long count);

}  // namespace qv::host

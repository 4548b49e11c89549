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

}  // namespace qv::host

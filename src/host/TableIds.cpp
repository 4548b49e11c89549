#include "host/TableIds.h"

#include <algorithm>
#include <cctype>

#include "platform/db/DbError.h"

namespace qv::host {

namespace {

bool IsIdentifier(const std::string& name) {
    return !name.empty() && name.size() <= 60 &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The highest id a table holds; 0 when the table or its id column does not exist.
std::int64_t HighestId(db::Connection& conn, const std::string& table) {
    if (!IsIdentifier(table)) return 0;
    db::Transaction probe(conn);  // a failed probe must not spoil the caller's transaction
    try {
        // Only a checked identifier is spliced in; it names a table, it carries no value.
        const auto max = conn.QueryLong("SELECT MAX(lng" + table + "ID) FROM " + table);
        probe.Commit();
        return max;
    } catch (const db::DbError&) {
        probe.Rollback();
        return 0;
    }
}

}  // namespace

long NewTableIDs(db::Connection& conn, const std::string& strTableName, long count) {
    count = std::max(count, 1L);
    const db::Params step{strTableName, std::int64_t{count}};
    for (int attempt = 0;; ++attempt) {
        db::Transaction tx(conn);
        try {
            const db::ResultSet advanced = conn.Query(
                "UPDATE TableID SET lngLastID = lngLastID + $2 WHERE strTableName = $1"
                " RETURNING lngLastID",
                step);
            std::int64_t last = 0;
            if (advanced.Empty()) {
                last = HighestId(conn, strTableName) + count;
                conn.Execute("INSERT INTO TableID (strTableName, lngLastID) VALUES ($1, $2)",
                             {strTableName, last});
            } else {
                last = advanced.GetLong(0);
            }
            tx.Commit();
            return static_cast<long>(last - count + 1);
        } catch (const db::DbError& e) {
            tx.Rollback();
            // Another workstation created the counter first: count on from its row.
            if (e.Number() != db::kErrUnique || attempt >= 2) throw;
        }
    }
}

long NewTableID(db::Connection& conn, const std::string& strTableName) {
    return NewTableIDs(conn, strTableName, 1);
}

}  // namespace qv::host

#include "schema/AccountSet.h"

#include "platform/db/DbError.h"

namespace qv::schema {

namespace {
std::string_view SqlFile(const std::string& name) {
    const auto& files = EmbeddedSqlFiles();
    const auto it = files.find(name);
    if (it == files.end()) throw db::DbError(0, db::kErrOther, "schema file missing: " + name);
    return it->second;
}
}  // namespace

void CreateAccountSet(db::Connection& conn, bool withDemo) {
    db::Transaction tx(conn);
    conn.ExecuteScript(SqlFile("account_set.sql"));
    if (withDemo) conn.ExecuteScript(SqlFile("demo_data.sql"));
    tx.Commit();
}

bool HoldsAccountSet(db::Connection& conn) {
    // Asked of the engine's catalogue through a query every engine answers the same way.
    try {
        conn.Query("SELECT lngAskPriceID FROM AskPrice WHERE 1 = 0");
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

}  // namespace qv::schema

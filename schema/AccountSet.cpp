#include "schema/AccountSet.h"

#include <cctype>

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

std::vector<std::string> MissingTables(db::Connection& conn) {
    static const std::vector<std::string> tables = [] {
        // Our schema writes every table as "CREATE TABLE Name (" at the start of a line.
        std::vector<std::string> names;
        const std::string_view sql = SqlFile("account_set.sql");
        constexpr std::string_view kCreate = "\nCREATE TABLE ";
        for (auto at = sql.find(kCreate); at != std::string_view::npos;
             at = sql.find(kCreate, at + 1)) {
            std::size_t end = at + kCreate.size();
            while (end < sql.size() &&
                   (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_'))
                ++end;
            names.emplace_back(sql.substr(at + kCreate.size(), end - at - kCreate.size()));
        }
        return names;
    }();
    std::vector<std::string> missing;
    for (const std::string& table : tables) {
        // The name is our own schema's, read as a plain identifier above.
        try {
            conn.Query("SELECT * FROM " + table + " WHERE 1 = 0");
        } catch (const db::DbError&) {
            missing.push_back(table);
        }
    }
    return missing;
}

}  // namespace qv::schema

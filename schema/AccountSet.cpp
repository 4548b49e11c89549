#include "schema/AccountSet.h"

#include <cctype>
#include <set>

#include "platform/db/DbError.h"
#include "platform/db/Portable.h"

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
    return db::HasTable(conn, "AskPrice");
}

namespace {
std::string Lower(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The tables of the schema in the order it creates them.
const std::vector<std::string>& SchemaTables() {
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
    return tables;
}
}  // namespace

void DropAccountSet(db::Connection& conn) {
    db::Transaction tx(conn);
    const auto& tables = SchemaTables();
    const std::set<std::string> held = db::TableNames(conn);
    // Details before their masters: the reverse of the order they were made in. The names
    // are our own schema's, read as plain identifiers.
    for (auto it = tables.rbegin(); it != tables.rend(); ++it)
        if (held.count(Lower(*it)) != 0) conn.ExecuteScript("DROP TABLE " + *it);
    tx.Commit();
}

std::vector<std::string> MissingTables(db::Connection& conn) {
    const std::set<std::string> held = db::TableNames(conn);
    std::vector<std::string> missing;
    for (const std::string& table : SchemaTables())
        if (held.count(Lower(table)) == 0) missing.push_back(table);
    return missing;
}

}  // namespace qv::schema

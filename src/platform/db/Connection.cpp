#include "platform/db/Connection.h"

#include <algorithm>
#include <cctype>

#include "platform/db/DbError.h"
#include "platform/db/PgConnection.h"
#include "platform/db/Portable.h"
#include "platform/db/SqliteConnection.h"

namespace qv::db {

std::int64_t Connection::QueryLong(std::string_view sql, const Params& params, std::int64_t def) {
    const ResultSet rs = Query(sql, params);
    return rs.Empty() ? def : rs.GetLong(std::size_t{0}, def);
}

double Connection::QueryDouble(std::string_view sql, const Params& params, double def) {
    const ResultSet rs = Query(sql, params);
    return rs.Empty() ? def : rs.GetDouble(std::size_t{0}, def);
}

std::string Connection::QueryText(std::string_view sql, const Params& params,
                                  const std::string& def) {
    const ResultSet rs = Query(sql, params);
    return rs.Empty() ? def : rs.GetText(std::size_t{0}, def);
}

Cursor Connection::OpenCursor(std::string_view sql, const Params& params) {
    RefuseDuringRead(sql);
    return Cursor(*this, StartRead(sql, params));
}

std::size_t Connection::QueryEach(std::string_view sql, const Params& params,
                                  const std::function<void(const Row&)>& onRow) {
    Cursor rows = OpenCursor(sql, params);
    std::size_t n = 0;
    for (; rows.Next(); ++n) onRow(*rows);
    return n;
}

namespace {

bool IsPlainName(std::string_view name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// The embedded engine's way: the statement prepared once, run for each row as it comes.
class InsertEachRow final : public RowInsert {
  public:
    InsertEachRow(Connection& conn, std::string sql) : conn_(conn), sql_(std::move(sql)) {}
    void Insert(const Params& row) override { conn_.Execute(sql_, row); }

  private:
    Connection& conn_;
    std::string sql_;
};

}  // namespace

std::string Connection::InsertSql(std::string_view table, const std::vector<std::string>& columns) {
    if (!IsPlainName(table) || columns.empty())
        throw UsageError("bad table or no columns to insert: " + std::string(table));
    std::string sql = "INSERT INTO ";
    sql.append(table).append(" (");
    std::string marks;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!IsPlainName(columns[i])) throw UsageError("bad column name: " + columns[i]);
        if (i != 0) {
            sql.append(", ");
            marks.append(", ");
        }
        sql.append(columns[i]);
        marks.append("$").append(std::to_string(i + 1));
    }
    return sql.append(") VALUES (").append(marks).append(")");
}

std::unique_ptr<RowInsert> Connection::InsertInto(std::string_view table,
                                                  std::vector<std::string> columns) {
    return std::make_unique<InsertEachRow>(*this, InsertSql(table, columns));
}

void Connection::RefuseDuringRead(std::string_view sql) const {
    if (readOpen_)
        throw UsageError(
            "a statement was started while a forward read is open on its connection: " +
            std::string(sql.substr(0, 200)));
}

bool IsServerTarget(const std::string& target) {
    return target.rfind("postgresql://", 0) == 0 || target.rfind("postgres://", 0) == 0;
}

std::set<std::string> TableNames(Connection& conn) {
    const char* sql = conn.EngineName() == "postgresql"
                          ? "SELECT lower(table_name) FROM information_schema.tables"
                            " WHERE table_schema = current_schema()"
                          : "SELECT lower(name) FROM sqlite_master WHERE type = 'table'";
    std::set<std::string> names;
    conn.QueryEach(sql, {}, [&](const Row& row) { names.insert(row.GetText(0)); });
    return names;
}

bool HasTable(Connection& conn, const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return TableNames(conn).count(lower) != 0;
}

void Write(Connection& conn, std::string_view sql, const Params& params) {
    if (auto* server = dynamic_cast<PgConnection*>(&conn)) {
        server->Write(sql, params);
        return;
    }
    conn.Execute(sql, params);
}

std::string MaskedTarget(const std::string& target) {
    if (!IsServerTarget(target)) return target;
    std::string out = target;
    // postgresql://user:password@host/…: the part between the user's ":" and the "@".
    const std::size_t start = out.find("://") + 3;
    const std::size_t at = out.find('@', start);
    const std::size_t slash = out.find('/', start);
    if (at != std::string::npos && (slash == std::string::npos || at < slash)) {
        const std::size_t colon = out.find(':', start);
        if (colon != std::string::npos && colon < at) out.replace(colon + 1, at - colon - 1, "***");
    }
    // …?password=…&…: the value up to the next "&".
    for (std::size_t q = out.find('?'); q != std::string::npos;) {
        const std::size_t key = q + 1;
        const std::size_t amp = out.find('&', key);
        const std::size_t end = amp == std::string::npos ? out.size() : amp;
        constexpr std::string_view kPassword = "password=";
        if (out.compare(key, kPassword.size(), kPassword) == 0)
            out.replace(key + kPassword.size(), end - key - kPassword.size(), "***");
        q = out.find('&', key);
    }
    return out;
}

std::unique_ptr<Connection> Open(const std::string& target, OpenMode mode) {
    if (IsServerTarget(target)) return std::make_unique<PgConnection>(target, mode);
    return std::make_unique<SqliteConnection>(target, mode);
}

Transaction::Transaction(Connection& conn) : conn_(conn) {
    if (conn_.InTransaction()) {
        savepoint_ = "qv_scope_" + std::to_string(conn_.scopeDepth_ + 1);
        conn_.Savepoint(savepoint_);
    } else {
        conn_.Begin();
    }
    ++conn_.scopeDepth_;
}

Transaction::~Transaction() {
    if (!active_) return;
    try {
        Rollback();
    } catch (...) {
        // A destructor must not throw; the engine ends the transaction on close anyway.
    }
}

void Transaction::Commit() {
    if (!active_) throw DbError(0, kErrOther, "transaction already ended");
    active_ = false;
    --conn_.scopeDepth_;
    if (savepoint_.empty())
        conn_.Commit();
    else
        conn_.ReleaseSavepoint(savepoint_);
}

void Transaction::Rollback() {
    if (!active_) return;
    active_ = false;
    --conn_.scopeDepth_;
    if (savepoint_.empty()) {
        conn_.Rollback();
    } else {
        conn_.RollbackToSavepoint(savepoint_);
        conn_.ReleaseSavepoint(savepoint_);
    }
}

}  // namespace qv::db

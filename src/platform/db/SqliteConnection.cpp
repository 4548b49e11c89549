#include "platform/db/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/db/CellAppend.h"
#include "platform/db/DbError.h"

namespace qv::db {

namespace {

constexpr int kBusyTimeoutMs = 10000;

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool IsIdentifier(const std::string& s) {
    static const std::regex re("[A-Za-z_][A-Za-z0-9_]*");
    return std::regex_match(s, re);
}

// The table a write statement targets and what it does to it, read from our own SQL text.
struct WriteTarget {
    std::string verb;   // INSERT, UPDATE, DELETE or empty
    std::string table;  // as written
};

WriteTarget TargetOf(std::string_view sql) {
    static const std::regex re(
        R"(^\s*(INSERT|REPLACE|UPDATE|DELETE)\s+(?:OR\s+\w+\s+)?(?:INTO\s+|FROM\s+)?([A-Za-z_][A-Za-z0-9_]*))",
        std::regex::icase);
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_search(sql.begin(), sql.end(), m, re)) return {};
    return {Upper(m[1].str()), m[2].str()};
}

// The name handed to the engine: the file the operator named, never an engine URI, and a
// private database only where one was asked for.
std::string EngineFileName(const std::string& path, OpenMode mode) {
    const bool memory = path == ":memory:";
    if ((memory && mode != OpenMode::Create) || path.rfind("file:", 0) == 0) return "./" + path;
    return path;
}

// Refuses, before the engine touches it, a file that cannot be an existing database. Every
// file the engine writes starts with this header; an empty file would become a new database.
void CheckDatabaseFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) throw DbError(0, kErrCannotOpen, "账套文件 " + path + " 不存在");
    if (fs::is_directory(st)) throw DbError(0, kErrNotDatabase, path + " 是一个目录，不是账套文件");
    if (!fs::is_regular_file(st))
        throw DbError(0, kErrNotDatabase, path + " 不是普通文件，不是账套文件");
    static constexpr char kHeader[] = "SQLite format 3";  // 16 bytes with its terminating zero
    char head[sizeof kHeader] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DbError(0, kErrCannotOpen, "无法读取账套文件 " + path + "（没有读权限）");
    in.read(head, sizeof head);
    if (in.gcount() == 0) throw DbError(0, kErrNotDatabase, path + " 是空文件，不是账套文件");
    if (in.gcount() != sizeof head || std::memcmp(head, kHeader, sizeof head) != 0)
        throw DbError(0, kErrNotDatabase, path + " 不是账套文件");
}

// The file as a URI the engine reads without locking it or creating anything beside it.
// Used to look at a file with no write-ahead log beside it, whose content is all in the file.
std::string ImmutableUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += ch;
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri + "?immutable=1";
}

// A cell where the engine holds it; its text stays valid until the statement moves on.
// Inlined so that reading a whole result builds each value straight from the engine's.
[[gnu::always_inline]] inline CellView CellOf(sqlite3_value* v) {
    CellView c;
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            c.kind = CellView::Kind::Integer;
            c.integer = sqlite3_value_int64(v);
            break;
        case SQLITE_FLOAT:
            c.kind = CellView::Kind::Real;
            c.real = sqlite3_value_double(v);
            break;
        case SQLITE_NULL:
            break;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            c.kind = CellView::Kind::Text;
            c.text = text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(v)))
                          : std::string_view("");
        }
    }
    return c;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, OpenMode mode) {
    if (mode != OpenMode::Create) CheckDatabaseFile(path);
    std::string file = EngineFileName(path, mode);
    int flags = SQLITE_OPEN_NOMUTEX;
    if (mode == OpenMode::ReadOnly) {
        flags |= SQLITE_OPEN_READONLY;
        // A database in use keeps a log beside it, read through the engine's shared index;
        // without one, nothing beside the file is made just to look at it.
        std::error_code ec;
        if (!std::filesystem::exists(path + "-wal", ec)) {
            file = ImmutableUri(path);
            flags |= SQLITE_OPEN_URI;
        }
    } else {
        flags |= SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    }
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(code, kErrCannotOpen,
                      "无法打开账套数据库 " + path + "（错误码 " + std::to_string(code) + "）");
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    try {
        Plain("PRAGMA foreign_keys=ON");
        if (mode != OpenMode::ReadOnly && file != ":memory:" && !file.empty()) {
            // WAL lets several workstations read while one writes; it needs a writable folder.
            Query("PRAGMA journal_mode=WAL");
            Plain("PRAGMA synchronous=NORMAL");
        }
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteConnection::~SqliteConnection() {
    for (auto& [sql, p] : cache_) sqlite3_finalize(p.stmt);
    sqlite3_close(db_);
}

SqliteConnection::Prepared& SqliteConnection::Prepare(std::string_view sql) {
    RefuseDuringRead(sql);
    if (auto it = cache_.find(sql); it != cache_.end()) return it->second;
    const std::string key(sql);

    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_, key.c_str(), static_cast<int>(key.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        // A statement that names a column the schema lacks, or does not parse, is ours to mend.
        const std::string msg = sqlite3_errmsg(db_);
        if (rc == SQLITE_ERROR &&
            (msg.rfind("no such column", 0) == 0 || msg.find("syntax error") != std::string::npos))
            throw UsageError(msg + " [" + key + "]");
        Raise(rc, sql, nullptr);
    }
    if (!stmt) throw UsageError("empty statement");

    Prepared p;
    p.stmt = stmt;
    std::vector<std::string> names;
    const int ncol = sqlite3_column_count(stmt);
    names.reserve(ncol);
    for (int i = 0; i < ncol; ++i) names.emplace_back(sqlite3_column_name(stmt, i));
    p.columns = std::make_shared<const ColumnSet>(std::move(names));

    // Placeholders are $1, $2, …: map each to the engine's slot once per statement.
    const int nparam = sqlite3_bind_parameter_count(stmt);
    for (int slot = 1; slot <= nparam; ++slot) {
        const char* name = sqlite3_bind_parameter_name(stmt, slot);
        const std::string n = name ? name : "";
        if (n.size() < 2 || n[0] != '$' ||
            !std::all_of(n.begin() + 1, n.end(), [](unsigned char c) { return std::isdigit(c); })) {
            sqlite3_finalize(stmt);
            throw UsageError("placeholder " + (n.empty() ? std::string("?") : n) +
                             " is not of the form $n in: " + key);
        }
        const std::size_t k = std::stoul(n.substr(1));
        if (k == 0) {
            sqlite3_finalize(stmt);
            throw UsageError("placeholder $0 in: " + key);
        }
        if (p.slots.size() < k) p.slots.resize(k, 0);
        p.slots[k - 1] = slot;
    }
    return cache_.emplace(key, std::move(p)).first->second;
}

void SqliteConnection::BindValue(Prepared& p, int slot, const Value& v, std::string_view sql,
                                 const Params& params) {
    int rc = SQLITE_OK;
    if (const auto* n = std::get_if<std::int64_t>(&v)) {
        rc = sqlite3_bind_int64(p.stmt, slot, *n);
    } else if (const auto* d = std::get_if<double>(&v)) {
        rc = sqlite3_bind_double(p.stmt, slot, *d);
    } else if (const auto* s = std::get_if<std::string>(&v)) {
        rc = sqlite3_bind_text64(p.stmt, slot, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        rc = sqlite3_bind_null(p.stmt, slot);
    }
    if (rc != SQLITE_OK) Raise(rc, sql, &params);
}

void SqliteConnection::Bind(Prepared& p, std::string_view sql, const Params& params) {
    ++p.binds;
    if (params.size() < p.slots.size())
        throw UsageError("statement needs " + std::to_string(p.slots.size()) + " values, got " +
                         std::to_string(params.size()) + ": " + std::string(sql));
    for (std::size_t i = 0; i < params.size(); ++i) {
        const int slot = i < p.slots.size() ? p.slots[i] : 0;
        if (slot == 0)
            throw UsageError("value for $" + std::to_string(i + 1) +
                             " has no placeholder: " + std::string(sql));
        BindValue(p, slot, params[i], sql, params);
    }
}

void SqliteConnection::Run(Prepared& p, std::string_view sql, std::vector<Value>* out) {
    const int ncol = static_cast<int>(p.columns->names.size());
    for (;;) {
        const int rc = sqlite3_step(p.stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            sqlite3_reset(p.stmt);
            return Raise(rc, sql, nullptr);
        }
        if (!out) continue;
        // One value handle per cell: cheaper than asking the statement twice.
        for (int c = 0; c < ncol; ++c) AppendCell(*out, CellOf(sqlite3_column_value(p.stmt, c)));
    }
    sqlite3_reset(p.stmt);
}

void SqliteConnection::RunWrite(Prepared& p, std::string_view sql, const Params& params) {
    LeaveSnapshotFor(p);
    try {
        Run(p, sql, nullptr);
    } catch (const DbError& e) {
        sqlite3_clear_bindings(p.stmt);
        if (e.Number() == kErrForeignKey)
            throw DbError(e.EngineCode(), kErrForeignKey,
                          e.Text() + MissingMasterTable(sql, params));
        throw;
    }
}

std::int64_t SqliteConnection::Execute(std::string_view sql, const Params& params) {
    Prepared& p = Prepare(sql);
    Bind(p, sql, params);
    RunWrite(p, sql, params);
    sqlite3_clear_bindings(p.stmt);
    return sqlite3_changes64(db_);
}

// Rows of one table through one cached statement. Consecutive lines of a bill repeat most of
// their values (the same item, unit, tax, blank texts): only a value that differs from the
// one bound before is bound again, since a reset keeps the bindings.
class SqliteConnection::BulkInsert final : public RowInsert {
  public:
    BulkInsert(SqliteConnection& conn, std::string sql) : conn_(conn), sql_(std::move(sql)) {}
    ~BulkInsert() override {
        if (Ours()) sqlite3_clear_bindings(p_->stmt);
    }
    BulkInsert(const BulkInsert&) = delete;
    BulkInsert& operator=(const BulkInsert&) = delete;

    void Insert(const Params& row) override {
        if (!p_) p_ = &conn_.Prepare(sql_);
        conn_.RefuseDuringRead(sql_);
        Prepared& p = *p_;
        if (!Ours() || row.size() != bound_.size()) {
            // The first row, or the statement was bound by other work since: bind it whole.
            binds_ = 0;
            conn_.Bind(p, sql_, row);
            bound_ = row;
        } else {
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (Same(bound_[i], row[i])) continue;
                conn_.BindValue(p, p.slots[i], row[i], sql_, row);
                bound_[i] = row[i];
            }
        }
        binds_ = p.binds;
        try {
            conn_.RunWrite(p, sql_, row);
        } catch (...) {
            binds_ = 0;  // the bindings were cleared or taken by the search for the master table
            throw;
        }
    }

  private:
    // The statement still holds what this insert bound last.
    bool Ours() const { return p_ && binds_ != 0 && binds_ == p_->binds; }
    // Bound the same way: the same kind and the same value (a real bit for bit, so that -0.0
    // and 0.0 stay apart).
    static bool Same(const Value& a, const Value& b) {
        if (a.index() != b.index()) return false;
        if (const auto* d = std::get_if<double>(&a)) {
            const double e = std::get<double>(b);
            return std::memcmp(d, &e, sizeof e) == 0;
        }
        return a == b;
    }

    SqliteConnection& conn_;
    std::string sql_;
    Prepared* p_ = nullptr;  // in the connection's cache, which never drops a statement
    Params bound_;
    std::uint64_t binds_ = 0;
};

std::unique_ptr<RowInsert> SqliteConnection::InsertInto(std::string_view table,
                                                        std::vector<std::string> columns) {
    return std::make_unique<BulkInsert>(*this, InsertSql(table, columns));
}

ResultSet SqliteConnection::Query(std::string_view sql, const Params& params) {
    Prepared& p = Prepare(sql);
    LeaveSnapshotFor(p);
    Bind(p, sql, params);
    std::vector<Value> rows;
    rows.reserve(p.lastCells);
    try {
        Run(p, sql, &rows);
    } catch (...) {
        sqlite3_clear_bindings(p.stmt);
        throw;
    }
    sqlite3_clear_bindings(p.stmt);
    p.lastCells = rows.size();
    return ResultSet(p.columns, std::move(rows));
}

// A forward read straight from the cached statement: cells are seen where the engine holds them.
class SqliteConnection::Read final : public ForwardRead {
  public:
    Read(SqliteConnection& conn, const Prepared& p, std::string_view sql)
        : ForwardRead(p.columns), conn_(conn), stmt_(p.stmt), sql_(sql) {}

    void Finish() noexcept override {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

  protected:
    bool Step() override {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        sqlite3_reset(stmt_);
        conn_.Raise(rc, sql_, nullptr);
    }

    CellView CellAt(std::size_t col) const override {
        return CellOf(sqlite3_column_value(stmt_, static_cast<int>(col)));
    }

  private:
    SqliteConnection& conn_;
    sqlite3_stmt* stmt_;
    std::string sql_;  // for the error text
};

std::unique_ptr<ForwardRead> SqliteConnection::StartRead(std::string_view sql,
                                                         const Params& params) {
    Prepared& p = Prepare(sql);
    LeaveSnapshotFor(p);
    try {
        Bind(p, sql, params);
    } catch (...) {
        sqlite3_clear_bindings(p.stmt);
        throw;
    }
    return std::make_unique<Read>(*this, p, sql);
}

void SqliteConnection::ExecuteScript(std::string_view script) {
    RefuseDuringRead("(script)");
    EndSnapshot();
    const std::string text(script);
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err);
    if (err) sqlite3_free(err);
    if (rc != SQLITE_OK) Raise(sqlite3_extended_errcode(db_), "(script)", nullptr);
}

void SqliteConnection::Plain(const std::string& sql) {
    RefuseDuringRead(sql);
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Raise(sqlite3_extended_errcode(db_), sql, nullptr);
}

// A write refused for a missing master record: find which master table it names.
// The statement is run once more with the check deferred inside a savepoint that is
// always rolled back, so the engine itself reports the master table of the violation.
std::string SqliteConnection::MissingMasterTable(std::string_view sql, const Params& params) {
    const WriteTarget target = TargetOf(sql);
    if (target.table.empty() || !IsIdentifier(target.table)) return "";
    if (target.verb == "DELETE") return ": 主表 " + Upper(target.table) + " 的记录仍被引用";

    std::string master;
    try {
        Plain("SAVEPOINT qv_fk_probe");
        Plain("PRAGMA defer_foreign_keys=ON");
        try {
            Prepared& p = Prepare(sql);
            Bind(p, sql, params);
            Run(p, sql, nullptr);
            sqlite3_clear_bindings(p.stmt);
            // The table name is our own statement's, checked to be a plain identifier.
            ResultSet rs = Query("PRAGMA foreign_key_check(" + target.table + ")");
            if (!rs.Empty()) master = rs.GetText("parent");
        } catch (const DbError&) {
        }
        Plain("PRAGMA defer_foreign_keys=OFF");
        Plain("ROLLBACK TO qv_fk_probe");
        Plain("RELEASE qv_fk_probe");
    } catch (const DbError&) {
    }
    // An update of a key that rows elsewhere still point at.
    if (master.empty() && target.verb == "UPDATE") master = target.table;
    return master.empty() ? "" : ": 主表 " + Upper(master) + " 中没有对应的记录";
}

[[noreturn]] void SqliteConnection::Raise(int rc, std::string_view sql, const Params*) {
    const int ext = db_ ? sqlite3_extended_errcode(db_) : rc;
    const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    const int code = (ext & 0xff) == (rc & 0xff) ? ext : rc;
    switch (code) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            throw DbError(code, kErrUnique, "NOUNIQUE: " + msg);
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            throw DbError(code, kErrForeignKey, msg);
        default:
            break;
    }
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
        throw DbError(code, kErrBusy, "账套数据库正被其他工作站使用: " + msg);
    throw DbError(code, kErrOther, msg + " [" + std::string(sql.substr(0, 200)) + "]");
}

void SqliteConnection::Begin() {
    RefuseDuringRead("BEGIN");
    EndSnapshot();
    Plain("BEGIN IMMEDIATE");
}
void SqliteConnection::Commit() {
    Plain("COMMIT");
}
void SqliteConnection::Rollback() {
    if (InTransaction()) Plain("ROLLBACK");
}
bool SqliteConnection::InTransaction() const {
    return sqlite3_get_autocommit(db_) == 0 && !snapshot_;
}

bool SqliteConnection::BeginSnapshot() {
    if (snapshot_ || ReadOpen() || sqlite3_get_autocommit(db_) == 0) return false;
    Plain("BEGIN DEFERRED");
    snapshot_ = true;
    return true;
}

void SqliteConnection::EndSnapshot() noexcept {
    if (!snapshot_) return;
    snapshot_ = false;
    // Only reads ran in it, so no work is lost either way; it must not outlive its scope.
    if (sqlite3_get_autocommit(db_) != 0) return;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::LeaveSnapshotFor(const Prepared& p) {
    if (snapshot_ && !sqlite3_stmt_readonly(p.stmt)) EndSnapshot();
}

void SqliteConnection::Savepoint(const std::string& name) {
    if (!IsIdentifier(name)) throw DbError(0, kErrOther, "bad savepoint name: " + name);
    EndSnapshot();
    Plain("SAVEPOINT " + name);
}
void SqliteConnection::ReleaseSavepoint(const std::string& name) {
    if (!IsIdentifier(name)) throw DbError(0, kErrOther, "bad savepoint name: " + name);
    Plain("RELEASE " + name);
}
void SqliteConnection::RollbackToSavepoint(const std::string& name) {
    if (!IsIdentifier(name)) throw DbError(0, kErrOther, "bad savepoint name: " + name);
    Plain("ROLLBACK TO " + name);
}

}  // namespace qv::db

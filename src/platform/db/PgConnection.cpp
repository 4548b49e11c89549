#include "platform/db/PgConnection.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <regex>

#include "platform/db/CellAppend.h"
#include "platform/db/DbError.h"
#include "platform/db/Portable.h"

namespace qv::db {

namespace {

// Writes sent ahead are collected at the latest after this many, so that neither side's
// buffers fill while the other waits.
constexpr int kPipelineDepth = 256;

// Rows kept for COPY are sent at the latest once their text is this long.
constexpr std::size_t kCopyChunk = std::size_t{1} << 20;

// Column type ids of the server's catalogue that read as numbers.
constexpr unsigned kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
                   kFloat8 = 701, kNumeric = 1700;

bool IsIdentifier(const std::string& s) {
    static const std::regex re("[A-Za-z_][A-Za-z0-9_]*");
    return std::regex_match(s, re);
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool StartsWithWord(std::string_view sql, std::string_view word) {
    std::size_t i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    if (sql.size() - i < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(sql[i + k])) != word[k]) return false;
    return true;
}

// The five-character state as one number, the way the server itself encodes it.
int StateNumber(const std::string& state) {
    int n = 0;
    for (std::size_t i = 0; i < state.size() && i < 5; ++i)
        n |= ((state[i] - '0') & 0x3F) << (6 * i);
    return n;
}

// Mistakes of our own statements: a syntax error, an unknown column or parameter, a
// placeholder without a type, an operator or function that does not exist for the types.
// A missing table (42P01) is not among them: it is the account set's state (one made by an
// older version), reported as the embedded engine reports it.
bool IsUsageState(const std::string& state) {
    return state == "42601" || state == "42703" || state == "42P02" || state == "42P18" ||
           state == "42883" || state == "42P08";
}

// A cell as the server sent it (text format), seen without copying.
[[gnu::always_inline]] inline CellView CellOf(const PGresult* r, int row, int col, unsigned type) {
    CellView c;
    if (PQgetisnull(r, row, col)) return c;
    const char* text = PQgetvalue(r, row, col);
    const auto len = static_cast<std::size_t>(PQgetlength(r, row, col));
    switch (type) {
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid:
            c.kind = CellView::Kind::Integer;
            std::from_chars(text, text + len, c.integer);
            return c;
        case kFloat4:
        case kFloat8:
        case kNumeric:
            c.kind = CellView::Kind::Real;
            c.real = std::strtod(text, nullptr);
            return c;
        case kBool:
            c.kind = CellView::Kind::Integer;
            c.integer = text[0] == 't' ? 1 : 0;
            return c;
        default:
            c.kind = CellView::Kind::Text;
            c.text = std::string_view(text, len);
            return c;
    }
}

void IgnoreNotice(void*, const char*) {}

// A text value as the engine is given it: a NUL cannot be stored (it would end the text).
void RefuseNul(const std::string& s) {
    if (s.find('\0') != std::string::npos)
        throw DbError(0, kErrOther, "文本中含有空字符，无法保存");
}

void AppendNumber(std::string& out, std::int64_t n) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

void AppendNumber(std::string& out, double d) {
    char buf[40];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
}

// One value in COPY's text form: \N for a null; in a text the backslash and the characters
// that end a value or a row are written as escapes, every other byte as it is.
void AppendCopyValue(std::string& out, const Value& v) {
    if (const auto* n = std::get_if<std::int64_t>(&v)) {
        AppendNumber(out, *n);
    } else if (const auto* d = std::get_if<double>(&v)) {
        AppendNumber(out, *d);
    } else if (const auto* s = std::get_if<std::string>(&v)) {
        RefuseNul(*s);
        for (const char c : *s) {
            switch (c) {
                case '\\':
                    out += "\\\\";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                default:
                    out += c;
            }
        }
    } else {
        out += "\\N";
    }
}

bool IdentifierByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || u >= 0x80;
}

// The server folds the names of unquoted columns and aliases to lower case; callers see them
// as the statement spells them ("ID1" stays "ID1"), like the embedded engine shows them. A
// name the statement does not spell (SELECT *) stays as the server gives it.
std::string SpelledAsInStatement(std::string_view sql, const std::string& name) {
    if (name.empty() ||
        std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); }))
        return name;
    for (std::size_t at = 0; at + name.size() <= sql.size(); ++at) {
        if (at > 0 && IdentifierByte(sql[at - 1])) continue;
        const std::size_t end = at + name.size();
        if (end < sql.size() && IdentifierByte(sql[end])) continue;
        bool same = true;
        for (std::size_t k = 0; same && k < name.size(); ++k)
            same = std::tolower(static_cast<unsigned char>(sql[at + k])) ==
                   static_cast<unsigned char>(name[k]);
        if (same) return std::string(sql.substr(at, name.size()));
    }
    return name;
}

// The identifier at a 1-based character position of the statement ("" when there is none).
std::string IdentifierAt(std::string_view sql, const std::string& position) {
    long chars = std::atol(position.c_str());
    std::size_t at = 0;
    while (chars > 1 && at < sql.size()) {
        ++at;
        while (at < sql.size() && (static_cast<unsigned char>(sql[at]) & 0xC0) == 0x80) ++at;
        --chars;
    }
    std::size_t end = at;
    while (end < sql.size() && IdentifierByte(sql[end])) ++end;
    return std::string(sql.substr(at, end - at));
}

}  // namespace

void PgConnection::ResultDeleter::operator()(pg_result* r) const {
    PQclear(r);
}

PgConnection::PgConnection(const std::string& target, OpenMode mode)
    : target_(MaskedTarget(target)) {
    conn_ = PQconnectdb(target.c_str());
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
        while (!why.empty() && std::isspace(static_cast<unsigned char>(why.back()))) why.pop_back();
        PQfinish(conn_);
        conn_ = nullptr;
        throw DbError(0, kErrCannotOpen, "无法连接账套数据库 " + target_ + "（" + why + "）");
    }
    PQsetNoticeProcessor(conn_, IgnoreNotice, nullptr);
    try {
        if (PQsetClientEncoding(conn_, "UTF8") != 0)
            throw DbError(0, kErrCannotOpen, "账套数据库 " + target_ + " 不接受 UTF-8 文本");
        if (mode == OpenMode::ReadOnly) Plain("SET default_transaction_read_only = on");
        // Statements are prepared once per connection so that the server plans each once: the
        // plan for any values is kept from the first run, rather than planned again for the
        // values of each run (a check that joins a dozen tables takes far longer to plan than
        // to run).
        Plain("SET plan_cache_mode = force_generic_plan");
        LoadForeignKeys();
    } catch (...) {
        PQfinish(conn_);
        conn_ = nullptr;
        throw;
    }
}

PgConnection::~PgConnection() {
    if (pendingWrites_ > 0) {
        try {
            FlushWrites();
        } catch (...) {
            // The connection closes; the server rolls back what was not committed.
        }
    }
    PQfinish(conn_);
}

PgConnection::Prepared& PgConnection::Prepare(std::string_view sql) {
    RefuseDuringRead(sql);
    if (auto it = cache_.find(sql); it != cache_.end()) return it->second;
    FlushWrites();
    const std::string key(sql);
    Prepared p;
    p.name = "qv_" + std::to_string(++statementCount_);
    Result made(PQprepare(conn_, p.name.c_str(), key.c_str(), 0, nullptr));
    CheckResult(made.get(), sql);
    Result described(PQdescribePrepared(conn_, p.name.c_str()));
    roundTrips_ += 2;
    CheckResult(described.get(), sql);
    p.params = PQnparams(described.get());
    const int ncol = PQnfields(described.get());
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(ncol));
    for (int i = 0; i < ncol; ++i) {
        names.push_back(SpelledAsInStatement(sql, PQfname(described.get(), i)));
        p.types.push_back(PQftype(described.get(), i));
    }
    p.columns = std::make_shared<const ColumnSet>(std::move(names));
    return cache_.emplace(key, std::move(p)).first->second;
}

PgConnection::BoundValues PgConnection::Bind(const Prepared& p, std::string_view sql,
                                             const Params& params) const {
    if (params.size() != static_cast<std::size_t>(p.params))
        throw UsageError("statement needs " + std::to_string(p.params) + " values, got " +
                         std::to_string(params.size()) + ": " + std::string(sql));
    BoundValues b;
    b.texts.resize(params.size());
    b.pointers.resize(params.size(), nullptr);
    for (std::size_t i = 0; i < params.size(); ++i) {
        const Value& v = params[i];
        std::string& t = b.texts[i];
        if (const auto* n = std::get_if<std::int64_t>(&v)) {
            t = std::to_string(*n);
        } else if (const auto* d = std::get_if<double>(&v)) {
            AppendNumber(t, *d);
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            RefuseNul(*s);
            t = *s;
        } else {
            continue;  // null
        }
        b.pointers[i] = t.c_str();
    }
    return b;
}

PgConnection::Result PgConnection::Run(Prepared& p, std::string_view sql, const Params& params) {
    FlushWrites();
    const BoundValues b = Bind(p, sql, params);
    ++roundTrips_;
    Result r(PQexecPrepared(conn_, p.name.c_str(), static_cast<int>(b.pointers.size()),
                            b.pointers.data(), nullptr, nullptr, 0));
    CheckResult(r.get(), sql);
    return r;
}

std::int64_t PgConnection::Execute(std::string_view sql, const Params& params) {
    Prepared& p = Prepare(sql);
    const Result r = Run(p, sql, params);
    const char* n = PQcmdTuples(r.get());
    std::int64_t changed = 0;
    if (n && *n) std::from_chars(n, n + std::strlen(n), changed);
    return changed;
}

void PgConnection::Write(std::string_view sql, const Params& params) {
    // Outside a transaction every statement stands alone, as on the embedded engine.
    if (!inTransaction_) {
        Execute(sql, params);
        return;
    }
    Prepared& p = Prepare(sql);
    const BoundValues b = Bind(p, sql, params);
    FlushCopy();
    if (pendingWrites_ == 0) {
        if (PQenterPipelineMode(conn_) != 1) Raise(nullptr, sql);
        pendingSql_.clear();
    }
    if (PQsendQueryPrepared(conn_, p.name.c_str(), static_cast<int>(b.pointers.size()),
                            b.pointers.data(), nullptr, nullptr, 0) != 1) {
        ++pendingWrites_;
        FlushWrites();
        Raise(nullptr, sql);
    }
    ++pendingWrites_;
    if (pendingSql_.empty()) pendingSql_ = std::string(sql.substr(0, 200));
    if (pendingWrites_ >= kPipelineDepth) FlushWrites();
}

void PgConnection::FlushWrites() {
    FlushCopy();
    if (pendingWrites_ == 0) return;
    const int pending = pendingWrites_;
    pendingWrites_ = 0;
    Result failed;
    ++roundTrips_;
    bool lost = PQpipelineSync(conn_) != 1;
    for (int i = 0; i < pending && !lost; ++i) {
        Result r(PQgetResult(conn_));
        if (!r) {
            lost = true;
            break;
        }
        const ExecStatusType st = PQresultStatus(r.get());
        if (st == PGRES_FATAL_ERROR && !failed) failed = std::move(r);
        // Each statement's results end with a null.
        while (Result more{PQgetResult(conn_)}) {
        }
    }
    if (!lost) {
        Result sync(PQgetResult(conn_));
        lost = !sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC;
    }
    if (lost || PQexitPipelineMode(conn_) != 1) {
        Raise(nullptr, pendingSql_);
    }
    if (failed) Raise(failed.get(), pendingSql_);
}

ResultSet PgConnection::Query(std::string_view sql, const Params& params) {
    Prepared& p = Prepare(sql);
    const Result r = Run(p, sql, params);
    const int rows = PQntuples(r.get());
    const int ncol = static_cast<int>(p.types.size());
    std::vector<Value> cells;
    cells.reserve(std::max(p.lastCells, static_cast<std::size_t>(rows) * p.types.size()));
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < ncol; ++c) AppendCell(cells, CellOf(r.get(), row, c, p.types[c]));
    p.lastCells = cells.size();
    return ResultSet(p.columns, std::move(cells));
}

// A forward read in single-row mode: the server streams the rows and each is read as it comes.
// Nothing else may run on the connection until the last row or Finish.
class PgConnection::Read final : public ForwardRead {
  public:
    Read(PgConnection& conn, const Prepared& p, std::string_view sql)
        : ForwardRead(p.columns), conn_(conn), types_(p.types), sql_(sql) {}
    ~Read() override { Finish(); }

    void Finish() noexcept override {
        row_.reset();
        if (done_) return;
        done_ = true;
        while (Result r{PQgetResult(conn_.conn_)}) {
        }
    }

  protected:
    bool Step() override {
        row_.reset();
        if (done_) return false;
        Result r(PQgetResult(conn_.conn_));
        if (!r) {
            done_ = true;
            conn_.Raise(nullptr, sql_);
        }
        switch (PQresultStatus(r.get())) {
            case PGRES_SINGLE_TUPLE:
                row_ = std::move(r);
                return true;
            case PGRES_TUPLES_OK:
                Finish();
                return false;
            default:
                Finish();
                conn_.Raise(r.get(), sql_);
        }
    }

    CellView CellAt(std::size_t col) const override {
        return CellOf(row_.get(), 0, static_cast<int>(col), types_[col]);
    }

  private:
    PgConnection& conn_;
    const std::vector<unsigned>& types_;
    std::string sql_;
    Result row_;
    bool done_ = false;
};

std::unique_ptr<ForwardRead> PgConnection::StartRead(std::string_view sql, const Params& params) {
    Prepared& p = Prepare(sql);
    FlushWrites();
    const BoundValues b = Bind(p, sql, params);
    ++roundTrips_;
    if (PQsendQueryPrepared(conn_, p.name.c_str(), static_cast<int>(b.pointers.size()),
                            b.pointers.data(), nullptr, nullptr, 0) != 1)
        Raise(nullptr, sql);
    if (PQsetSingleRowMode(conn_) != 1) {
        while (Result r{PQgetResult(conn_)}) {
        }
        Raise(nullptr, sql);
    }
    return std::make_unique<Read>(*this, p, sql);
}

// Rows of one table kept on the connection inside a transaction and sent by one COPY; outside
// a transaction each row is inserted at once, as on the embedded engine.
class PgConnection::CopyRows final : public RowInsert {
  public:
    CopyRows(PgConnection& conn, std::string_view table, std::vector<std::string> columns)
        : conn_(conn), insertSql_(InsertSql(table, columns)), columns_(columns.size()) {
        copySql_.append("COPY ").append(table).append(" (");
        for (std::size_t i = 0; i < columns.size(); ++i)
            copySql_.append(i ? ", " : "").append(columns[i]);
        copySql_.append(") FROM STDIN");
    }

    void Insert(const Params& row) override {
        if (row.size() != columns_)
            throw UsageError("row of " + std::to_string(row.size()) + " values for " +
                             std::to_string(columns_) + " columns: " + insertSql_);
        if (conn_.inTransaction_)
            conn_.KeepCopyRow(copySql_, row);
        else
            conn_.Execute(insertSql_, row);
    }

  private:
    PgConnection& conn_;
    std::string insertSql_;
    std::string copySql_;
    std::size_t columns_;
};

std::unique_ptr<RowInsert> PgConnection::InsertInto(std::string_view table,
                                                    std::vector<std::string> columns) {
    return std::make_unique<CopyRows>(*this, table, std::move(columns));
}

void PgConnection::KeepCopyRow(const std::string& copySql, const Params& row) {
    RefuseDuringRead(copySql);
    if (copySql_ != copySql) {
        FlushWrites();
        copySql_ = copySql;
    }
    const std::size_t before = copyData_.size();
    try {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i != 0) copyData_ += '\t';
            AppendCopyValue(copyData_, row[i]);
        }
    } catch (...) {
        copyData_.resize(before);  // the rows kept before stay whole
        throw;
    }
    copyData_ += '\n';
    if (copyData_.size() >= kCopyChunk) FlushCopy();
}

void PgConnection::FlushCopy() {
    if (copySql_.empty()) return;
    const std::string sql = std::move(copySql_);
    const std::string data = std::move(copyData_);
    copySql_.clear();
    copyData_.clear();
    if (data.empty()) return;
    ++roundTrips_;
    Result start(PQexec(conn_, sql.c_str()));
    if (!start || PQresultStatus(start.get()) != PGRES_COPY_IN) {
        while (Result more{PQgetResult(conn_)}) {
        }
        Raise(start.get(), sql);
    }
    const bool sent = PQputCopyData(conn_, data.data(), static_cast<int>(data.size())) == 1 &&
                      PQputCopyEnd(conn_, nullptr) == 1;
    Result end(PQgetResult(conn_));
    while (Result more{PQgetResult(conn_)}) {
    }
    if (!sent) Raise(nullptr, sql);
    CheckResult(end.get(), sql);
}

void PgConnection::ExecuteScript(std::string_view script) {
    RefuseDuringRead("(script)");
    FlushWrites();
    const std::string text(script);
    ++roundTrips_;
    Result r(PQexec(conn_, text.c_str()));
    CheckResult(r.get(), "(script)");
    // The script may have made tables: their foreign keys are read again.
    LoadForeignKeys();
}

void PgConnection::Plain(const std::string& sql) {
    RefuseDuringRead(sql);
    FlushWrites();
    ++roundTrips_;
    Result r(PQexec(conn_, sql.c_str()));
    CheckResult(r.get(), sql);
}

void PgConnection::CheckResult(const pg_result* r, std::string_view sql) {
    if (!r) Raise(nullptr, sql);
    const ExecStatusType st = PQresultStatus(r);
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return;
    Raise(r, sql);
}

void PgConnection::LoadForeignKeys() {
    masters_.clear();
    const ResultSet rs = Query(
        "SELECT c.relname, k.conname, m.relname FROM pg_constraint k"
        " JOIN pg_class c ON c.oid = k.conrelid JOIN pg_class m ON m.oid = k.confrelid"
        " WHERE k.contype = 'f' AND k.connamespace = current_schema()::regnamespace");
    for (std::size_t i = 0; i < rs.RowCount(); ++i)
        masters_[ToText(rs.ValueAt(i, 0)) + "/" + ToText(rs.ValueAt(i, 1))] =
            Upper(ToText(rs.ValueAt(i, 2)));
}

[[noreturn]] void PgConnection::Raise(const pg_result* r, std::string_view sql) {
    const auto field = [&](int code) {
        const char* f = r ? PQresultErrorField(r, code) : nullptr;
        return std::string(f ? f : "");
    };
    const std::string state = field(PG_DIAG_SQLSTATE);
    std::string msg = field(PG_DIAG_MESSAGE_PRIMARY);
    if (msg.empty()) {
        msg = PQerrorMessage(conn_);
        while (!msg.empty() && std::isspace(static_cast<unsigned char>(msg.back()))) msg.pop_back();
    }
    const int code = StateNumber(state);
    const std::string where = " [" + std::string(sql.substr(0, 200)) + "]";

    if (PQstatus(conn_) == CONNECTION_BAD) {
        inTransaction_ = false;
        throw DbError(code, kErrOther, "与数据库服务器的连接已断开（" + target_ + "）: " + msg);
    }
    if (state == "23505") throw DbError(code, kErrUnique, "NOUNIQUE: " + msg);
    if (state == "23503") {
        const std::string key = field(PG_DIAG_TABLE_NAME) + "/" + field(PG_DIAG_CONSTRAINT_NAME);
        auto it = masters_.find(key);
        if (it == masters_.end() && !inTransaction_) {
            try {
                LoadForeignKeys();
            } catch (const DbError&) {
            }
            it = masters_.find(key);
        }
        std::string text = msg;
        if (it != masters_.end())
            text += StartsWithWord(sql, "DELETE") ? ": 主表 " + it->second + " 的记录仍被引用"
                                                  : ": 主表 " + it->second + " 中没有对应的记录";
        throw DbError(code, kErrForeignKey, text);
    }
    if (IsUsageState(state)) throw UsageError(msg + where);
    if (state == "42P01") {
        const std::string table = IdentifierAt(sql, field(PG_DIAG_STATEMENT_POSITION));
        throw DbError(code, kErrOther, "no such table: " + (table.empty() ? msg : table) + where);
    }
    if (state == "40P01" || state == "40001" || state == "55P03")
        throw DbError(code, kErrBusy, "账套数据库正被其他工作站使用: " + msg);
    throw DbError(code, kErrOther, msg + where);
}

void PgConnection::Begin() {
    Plain("BEGIN");
    inTransaction_ = true;
}

void PgConnection::Commit() {
    try {
        FlushWrites();
        if (PQtransactionStatus(conn_) == PQTRANS_INERROR)
            throw DbError(0, kErrOther, "事务中的语句已失败，事务未能提交");
        ++roundTrips_;
        Result r(PQexec(conn_, "COMMIT"));
        CheckResult(r.get(), "COMMIT");
        // The server answers a commit of a failed transaction with a rollback.
        if (std::strcmp(PQcmdStatus(r.get()), "COMMIT") != 0)
            throw DbError(0, kErrOther, "事务已被数据库回滚，未能提交");
        inTransaction_ = false;
    } catch (...) {
        Rollback();
        throw;
    }
}

void PgConnection::Rollback() {
    // Rows kept for COPY are simply dropped: they are undone with the rest.
    copySql_.clear();
    copyData_.clear();
    try {
        FlushWrites();
    } catch (const DbError&) {
        // Those writes are being undone.
    }
    if (!inTransaction_) return;
    inTransaction_ = false;
    if (PQstatus(conn_) == CONNECTION_BAD) return;
    Plain("ROLLBACK");
}

void PgConnection::Savepoint(const std::string& name) {
    if (!IsIdentifier(name)) throw DbError(0, kErrOther, "bad savepoint name: " + name);
    Plain("SAVEPOINT " + name);
}

void PgConnection::ReleaseSavepoint(const std::string& name) {
    if (!IsIdentifier(name)) throw DbError(0, kErrOther, "bad savepoint name: " + name);
    Plain("RELEASE SAVEPOINT " + name);
}

void PgConnection::RollbackToSavepoint(const std::string& name) {
    if (!IsIdentifier(name)) throw DbError(0, kErrOther, "bad savepoint name: " + name);
    try {
        FlushWrites();
    } catch (const DbError&) {
        // Written after the savepoint: undone now.
    }
    Plain("ROLLBACK TO SAVEPOINT " + name);
}

}  // namespace qv::db

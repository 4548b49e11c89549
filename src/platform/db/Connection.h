#pragma once
// The account set's database connection. Callers write one SQL text for every
// engine, with $1, $2, … placeholders for every value, and never name the engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Cursor.h"
#include "platform/db/ResultSet.h"
#include "platform/db/Value.h"

namespace qv::db {

class Connection;

// Rows inserted into one table, the same columns each time: the lines of a bill. Made by
// Connection::InsertInto; the engine chooses how the rows travel.
class RowInsert {
  public:
    virtual ~RowInsert() = default;
    // Inserts one row: a value for each column, in the order the columns were named.
    virtual void Insert(const Params& row) = 0;
};

class Connection {
  public:
    virtual ~Connection() = default;

    // Runs one statement and returns the number of rows it changed.
    virtual std::int64_t Execute(std::string_view sql, const Params& params = {}) = 0;
    // Runs one query and reads all its rows.
    virtual ResultSet Query(std::string_view sql, const Params& params = {}) = 0;
    // Runs one query and reads its rows one at a time (see Cursor.h): no other statement may
    // run on this connection until the read is over.
    Cursor OpenCursor(std::string_view sql, const Params& params = {});
    // The same as a loop: calls onRow for every row and returns how many there were.
    std::size_t QueryEach(std::string_view sql, const Params& params,
                          const std::function<void(const Row&)>& onRow);
    // A forward read is open on this connection.
    bool ReadOpen() const { return readOpen_; }
    // Inserts rows into a table. Table and column names are the caller's own constants (plain
    // identifiers, checked). The embedded engine runs one prepared insert per row at once.
    // Inside a transaction the server engine keeps the rows and sends them together (COPY)
    // before the next other statement, savepoint or commit on the connection, so that the many
    // lines of a save cost a few round trips; a failure among them (a duplicate key, a missing
    // master record: the same errors as an insert's) is raised there.
    virtual std::unique_ptr<RowInsert> InsertInto(std::string_view table,
                                                  std::vector<std::string> columns);
    // Runs several statements separated by ";" without parameters (schema scripts).
    virtual void ExecuteScript(std::string_view script) = 0;

    // Plain transaction control; Transaction below is the usual way.
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual bool InTransaction() const = 0;

    // Named savepoints for nested work inside a transaction.
    virtual void Savepoint(const std::string& name) = 0;
    virtual void ReleaseSavepoint(const std::string& name) = 0;
    virtual void RollbackToSavepoint(const std::string& name) = 0;

    // "sqlite" or "postgresql": for diagnostics only, never for choosing SQL.
    virtual std::string EngineName() const = 0;

    // Convenience: first column of the first row, or the default when there is none.
    std::int64_t QueryLong(std::string_view sql, const Params& params = {}, std::int64_t def = 0);
    double QueryDouble(std::string_view sql, const Params& params = {}, double def = 0.0);
    std::string QueryText(std::string_view sql, const Params& params = {},
                          const std::string& def = "");

    // Depth of Transaction scopes; a nested scope becomes a savepoint.
    int ScopeDepth() const { return scopeDepth_; }

  protected:
    // The engine's forward read of a prepared and bound query, positioned before its first row.
    virtual std::unique_ptr<ForwardRead> StartRead(std::string_view sql, const Params& params) = 0;
    // A run of reads (see ReadSnapshot) begins and ends; engines that gain nothing by it do
    // nothing. A write, a transaction or a script on the connection ends it first. Begin
    // answers whether it began one (not when one runs already, or a transaction).
    virtual bool BeginSnapshot() { return false; }
    virtual void EndSnapshot() noexcept {}
    // A connection that wraps another (to count or refuse statements) reads through it.
    static std::unique_ptr<ForwardRead> StartReadOn(Connection& inner, std::string_view sql,
                                                    const Params& params) {
        return inner.StartRead(sql, params);
    }
    // Every engine calls this before it runs any statement: none may start during a forward
    // read (UsageError), on any engine, so code tried on the embedded one holds on a server.
    void RefuseDuringRead(std::string_view sql) const;
    // INSERT INTO table (columns) VALUES ($1, …), the names checked to be plain identifiers.
    static std::string InsertSql(std::string_view table, const std::vector<std::string>& columns);

  private:
    friend class Transaction;
    friend class Cursor;
    friend class ReadSnapshot;
    int scopeDepth_ = 0;
    bool readOpen_ = false;
};

// How a database is opened. A file is looked at before anything may change it: in the modes
// other than Create, a missing file, a folder, a device, an empty file or a file that is not a
// database is refused unchanged (DbError kErrCannotOpen or kErrNotDatabase).
enum class OpenMode {
    Create,    // for work; a missing file is created, ":memory:" is a private database
    Existing,  // for work on a database file that is already there
    ReadOnly,  // to look at only: neither the file nor its journal is changed
};

// Opens an account set: a file path opens the embedded engine. A name is always a plain file
// name (a relative "file:x" is the file "file:x", never an engine URI); only Create takes
// ":memory:" for a private database.
std::unique_ptr<Connection> Open(const std::string& target, OpenMode mode = OpenMode::Create);

// A server connection string (postgresql://…), which names no file.
bool IsServerTarget(const std::string& target);

// A unit of work that rolls back unless Commit() was called. The outermost scope
// begins a transaction; a scope opened inside another becomes a savepoint, so a
// failure rolled back inside leaves the outer work usable.
class Transaction {
  public:
    explicit Transaction(Connection& conn);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();
    bool Active() const { return active_; }

  private:
    Connection& conn_;
    std::string savepoint_;  // empty for the outermost scope
    bool active_ = true;
};

// The reads made while it lives see one state of the account set, and on the embedded engine
// do not take the file's locks again for every statement: for a long run of reads such as
// showing a bill. Nothing else changes: inside a transaction it does nothing, and a write, a
// transaction or a script started meanwhile ends it first and runs as it would without it.
class ReadSnapshot {
  public:
    explicit ReadSnapshot(Connection& conn) : conn_(conn), began_(conn_.BeginSnapshot()) {}
    // Only the scope that began the run ends it: one inside another leaves the outer's.
    ~ReadSnapshot() {
        if (began_) conn_.EndSnapshot();
    }
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

  private:
    Connection& conn_;
    const bool began_;
};

}  // namespace qv::db

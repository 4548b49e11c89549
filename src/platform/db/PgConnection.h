#pragma once
// The server engine: one account set in a PostgreSQL database that many workstations share.
// Statements are prepared once per connection; writes whose answer nobody waits for travel
// together in pipeline mode, rows inserted in bulk by COPY; a forward read streams its rows one
// at a time (single-row mode).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Connection.h"

struct pg_conn;
struct pg_result;

namespace qv::db {

class PgConnection final : public Connection {
  public:
    // Connects with a connection string (postgresql://…). ReadOnly makes every transaction
    // of the session read-only. The database itself must exist: a server account set is
    // created by its administrator, the schema by `askprice init`.
    explicit PgConnection(const std::string& target, OpenMode mode = OpenMode::Create);
    ~PgConnection() override;
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    std::int64_t Execute(std::string_view sql, const Params& params = {}) override;
    // A write sent without waiting for its answer inside a transaction (see db::Write).
    void Write(std::string_view sql, const Params& params = {});
    ResultSet Query(std::string_view sql, const Params& params = {}) override;
    // Rows inside a transaction go by COPY (see Connection::InsertInto).
    std::unique_ptr<RowInsert> InsertInto(std::string_view table,
                                          std::vector<std::string> columns) override;
    void ExecuteScript(std::string_view script) override;

    void Begin() override;
    void Commit() override;
    void Rollback() override;
    bool InTransaction() const override { return inTransaction_; }

    void Savepoint(const std::string& name) override;
    void ReleaseSavepoint(const std::string& name) override;
    void RollbackToSavepoint(const std::string& name) override;

    std::string EngineName() const override { return "postgresql"; }

    // The raw handle, for benchmarks that compare the layer with the bare engine and for the
    // tests that cut the connection.
    pg_conn* Handle() const { return conn_; }
    // How often the connection has waited for the server's answer so far: each statement
    // run, each batch of writes sent ahead, each COPY and each statement prepared.
    std::uint64_t RoundTrips() const { return roundTrips_; }

  protected:
    std::unique_ptr<ForwardRead> StartRead(std::string_view sql, const Params& params) override;

  private:
    class Read;
    class CopyRows;
    struct ResultDeleter {
        void operator()(pg_result* r) const;
    };
    using Result = std::unique_ptr<pg_result, ResultDeleter>;

    struct Prepared {
        std::string name;  // the server's name of the statement
        std::shared_ptr<const ColumnSet> columns;
        std::vector<unsigned> types;  // column type ids, for converting the cells
        int params = 0;
        std::size_t lastCells = 0;
    };

    // Text of the values, kept alive while the engine reads them.
    struct BoundValues {
        std::vector<std::string> texts;
        std::vector<const char*> pointers;
    };

    Prepared& Prepare(std::string_view sql);
    BoundValues Bind(const Prepared& p, std::string_view sql, const Params& params) const;
    Result Run(Prepared& p, std::string_view sql, const Params& params);
    // Collects the answers of the writes sent ahead and sends the rows kept for COPY; raises
    // the first failure among them.
    void FlushWrites();
    // Keeps a row for the COPY statement copySql, sending the rows kept for another first.
    void KeepCopyRow(const std::string& copySql, const Params& row);
    void FlushCopy();
    void Plain(const std::string& sql);
    void CheckResult(const pg_result* r, std::string_view sql);
    [[noreturn]] void Raise(const pg_result* r, std::string_view sql);
    void LoadForeignKeys();

    pg_conn* conn_ = nullptr;
    std::string target_;  // masked, for messages
    bool inTransaction_ = false;
    int pendingWrites_ = 0;
    std::string pendingSql_;  // the writes sent ahead, for the message of their failure
    std::string copySql_;     // the COPY the rows kept are for ("" when none is kept)
    std::string copyData_;    // those rows in COPY's text form
    std::unordered_map<std::string, Prepared, TextHash, std::equal_to<>> cache_;
    // Foreign-key constraint name -> master table, upper case; read before it is needed,
    // because a failed transaction answers no question.
    std::unordered_map<std::string, std::string> masters_;
    int statementCount_ = 0;
    std::uint64_t roundTrips_ = 0;
};

}  // namespace qv::db

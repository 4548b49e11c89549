#pragma once
// The embedded engine: one account set in one SQLite file.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Connection.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qv::db {

class SqliteConnection final : public Connection {
  public:
    // Opens the file as the mode says (see OpenMode); for work, in WAL mode so that several
    // workstations share it.
    explicit SqliteConnection(const std::string& path, OpenMode mode = OpenMode::Create);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    std::int64_t Execute(std::string_view sql, const Params& params = {}) override;
    ResultSet Query(std::string_view sql, const Params& params = {}) override;
    // One cached insert, run per row at once; a value equal to the one the row before bound in
    // its place stays bound.
    std::unique_ptr<RowInsert> InsertInto(std::string_view table,
                                          std::vector<std::string> columns) override;
    void ExecuteScript(std::string_view script) override;

    void Begin() override;
    void Commit() override;
    void Rollback() override;
    bool InTransaction() const override;

    void Savepoint(const std::string& name) override;
    void ReleaseSavepoint(const std::string& name) override;
    void RollbackToSavepoint(const std::string& name) override;

    std::string EngineName() const override { return "sqlite"; }

    // The raw handle, for benchmarks that compare the layer with the bare engine.
    sqlite3* Handle() const { return db_; }

  protected:
    std::unique_ptr<ForwardRead> StartRead(std::string_view sql, const Params& params) override;
    bool BeginSnapshot() override;
    void EndSnapshot() noexcept override;

  private:
    class Read;
    class BulkInsert;

    struct Prepared {
        sqlite3_stmt* stmt = nullptr;
        std::shared_ptr<const ColumnSet> columns;
        std::vector<int> slots;     // engine parameter index of $1, $2, …
        std::size_t lastCells = 0;  // size of the last result, reserved for the next one
        // Counts every full binding, so that a bulk insert sees whether anything else bound the
        // statement since its own row.
        std::uint64_t binds = 0;
    };

    Prepared& Prepare(std::string_view sql);
    void Bind(Prepared& p, std::string_view sql, const Params& params);
    // Binds one value to one engine slot.
    void BindValue(Prepared& p, int slot, const Value& v, std::string_view sql,
                   const Params& params);
    // Runs a bound write; a missing master record is named in the error (kErrForeignKey).
    void RunWrite(Prepared& p, std::string_view sql, const Params& params);
    // Steps the statement to its end; rows are collected when out is given.
    void Run(Prepared& p, std::string_view sql, std::vector<Value>* out);
    [[noreturn]] void Raise(int rc, std::string_view sql, const Params* params);
    std::string MissingMasterTable(std::string_view sql, const Params& params);
    void Plain(const std::string& sql);
    // Ends the read snapshot before a statement that may write.
    void LeaveSnapshotFor(const Prepared& p);

    // A read-only transaction of ReadSnapshot is open: the engine is in a transaction that is
    // not the caller's.
    bool snapshot_ = false;

    sqlite3* db_ = nullptr;
    // By SQL text, found without copying the text.
    std::unordered_map<std::string, Prepared, TextHash, std::equal_to<>> cache_;
};

}  // namespace qv::db

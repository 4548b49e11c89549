#pragma once
// A connection over another that counts the statements run inside a transaction and makes the
// n-th of them fail as the engine would, to show that a write leaves nothing behind.
#include <functional>
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace qv::testing {

class FailingConnection : public db::Connection {
  public:
    explicit FailingConnection(db::Connection& inner) : inner_(inner) {}

    // The n-th statement inside a transaction fails (0: none); counting starts again.
    void FailAt(int n) {
        failAt_ = n;
        count_ = 0;
    }
    // Before the n-th statement inside a transaction the world fails (`cut`, for instance
    // the server connection dropped); the statement then runs and meets that failure.
    void CutAt(int n, std::function<void()> cut) {
        FailAt(n);
        cut_ = std::move(cut);
    }
    int Count() const { return count_; }
    // The statement that was made to fail ("" before).
    const std::string& FailedSql() const { return failedSql_; }

    std::int64_t Execute(std::string_view sql, const db::Params& params = {}) override {
        Check(sql);
        return inner_.Execute(sql, params);
    }
    db::ResultSet Query(std::string_view sql, const db::Params& params = {}) override {
        Check(sql);
        return inner_.Query(sql, params);
    }
    void ExecuteScript(std::string_view script) override { inner_.ExecuteScript(script); }
    void Begin() override { inner_.Begin(); }
    void Commit() override { inner_.Commit(); }
    void Rollback() override { inner_.Rollback(); }
    bool InTransaction() const override { return inner_.InTransaction(); }
    void Savepoint(const std::string& name) override { inner_.Savepoint(name); }
    void ReleaseSavepoint(const std::string& name) override { inner_.ReleaseSavepoint(name); }
    void RollbackToSavepoint(const std::string& name) override { inner_.RollbackToSavepoint(name); }
    std::string EngineName() const override { return inner_.EngineName(); }

  protected:
    std::unique_ptr<db::ForwardRead> StartRead(std::string_view sql,
                                               const db::Params& params) override {
        Check(sql);
        return StartReadOn(inner_, sql, params);
    }

  private:
    void Check(std::string_view sql) {
        if (!inner_.InTransaction()) return;
        if (++count_ != failAt_) return;
        failedSql_ = std::string(sql);
        if (cut_) return cut_();
        throw db::DbError(1, db::kErrOther, "injected failure: " + failedSql_);
    }

    db::Connection& inner_;
    std::function<void()> cut_;
    int failAt_ = 0;
    int count_ = 0;
    std::string failedSql_;
};

}  // namespace qv::testing

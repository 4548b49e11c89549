#pragma once
// A forward read: the rows of one query, one at a time, straight from the statement, so a
// caller that moves each row into its own structure never holds the rows twice.
//
// While a read is open its connection runs no other statement: a statement started then is
// our own mistake and throws UsageError (a logic error). An embedded engine could interleave them,
// but a server engine streams the rows over the one connection, so code that reads forward makes
// the look-ups it needs before or after the read. The read ends, and the connection is free
// again, when Next() returns false, at Close(), or when the cursor goes away; a cursor must
// not outlive its connection.
//
//     db::Cursor lines = conn.OpenCursor(sql, {db::Value{billId}});
//     const std::size_t kItem = lines->ColumnIndex("lngItemID");  // once, before the rows
//     while (lines.Next()) use(lines->GetLong(kItem));
#include <memory>

#include "platform/db/Row.h"

namespace qv::db {

class Connection;

// The engine's side of a forward read.
class ForwardRead : public Row {
  public:
    // Moves to the next row; false once the rows are exhausted.
    bool Advance() {
        onRow_ = false;
        onRow_ = Step();
        return onRow_;
    }
    // Ends the read, at its end or early, leaving the statement ready for another run.
    virtual void Finish() noexcept = 0;

  protected:
    using Row::Row;
    virtual bool Step() = 0;
};

class Cursor {
  public:
    Cursor() = default;
    Cursor(Connection& conn, std::unique_ptr<ForwardRead> read);
    Cursor(Cursor&& other) noexcept;
    Cursor& operator=(Cursor&& other) noexcept;
    ~Cursor() { Close(); }

    // Moves to the first row, then to each next one; false at the end, which closes the read.
    bool Next();
    // Ends the read early; nothing happens when it is already over.
    void Close() noexcept;
    bool IsOpen() const { return read_ != nullptr; }

    // The current row, and the statement's columns before the first row; a closed read throws.
    const Row& operator*() const;
    const Row* operator->() const { return &**this; }

  private:
    Connection* conn_ = nullptr;
    std::unique_ptr<ForwardRead> read_;
};

}  // namespace qv::db

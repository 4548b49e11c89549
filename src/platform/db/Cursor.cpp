#include "platform/db/Cursor.h"

#include <utility>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace qv::db {

Cursor::Cursor(Connection& conn, std::unique_ptr<ForwardRead> read)
    : conn_(&conn), read_(std::move(read)) {
    conn_->readOpen_ = true;
}

Cursor::Cursor(Cursor&& other) noexcept
    : conn_(std::exchange(other.conn_, nullptr)), read_(std::move(other.read_)) {}

Cursor& Cursor::operator=(Cursor&& other) noexcept {
    if (this != &other) {
        Close();
        conn_ = std::exchange(other.conn_, nullptr);
        read_ = std::move(other.read_);
    }
    return *this;
}

bool Cursor::Next() {
    if (!read_) return false;
    try {
        if (read_->Advance()) return true;
    } catch (...) {
        Close();
        throw;
    }
    Close();
    return false;
}

void Cursor::Close() noexcept {
    if (!read_) return;
    read_->Finish();
    read_.reset();
    conn_->readOpen_ = false;
}

const Row& Cursor::operator*() const {
    if (!read_) throw DbError(0, kErrOther, "no current row: the forward read is over");
    return *read_;
}

}  // namespace qv::db

#pragma once
// A few rows of a forward read copied aside, read back one at a time as a Row. A reader that
// does much work per row reads a block, then works through it: the engine's stepping and the
// reader's work each run over many rows in turn instead of alternating on every row, which
// keeps the code of each in the processor's caches. Only a block is held, never the read.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Row.h"

namespace qv::db {

class RowBlock final : public Row {
  public:
    // A block for the rows of `read` (its columns), holding at most `capacity` rows.
    RowBlock(const Row& read, std::size_t capacity);

    // Copies the read's current row in; the block must not be full.
    void Add(const Row& read);
    bool Full() const { return count_ == capacity_; }
    std::size_t Count() const { return count_; }
    // Makes row i of the block (0 ≤ i < Count()) the current row.
    void Select(std::size_t i);
    // Empties the block for the next rows.
    void Clear();

  protected:
    CellView CellAt(std::size_t col) const override;

  private:
    // A cell as the block keeps it, small so that a block stays in the processor's first
    // cache: its kind, and its number or where its text lies in texts_ (the buffer may move
    // while rows are added, so a text's view is made when the cell is read).
    struct Kept {
        CellView::Kind kind = CellView::Kind::Null;
        std::uint32_t size = 0;  // a text's length
        union {
            std::int64_t integer = 0;
            double real;
            std::size_t at;
        };
    };
    const std::size_t columns_;
    const std::size_t capacity_;
    std::size_t count_ = 0;
    std::size_t current_ = 0;
    std::vector<Kept> cells_;
    // Every text of the block, each followed by a NUL as an engine's text is.
    std::string texts_;
};

}  // namespace qv::db

#pragma once
// A few rows of a forward read copied aside, read back one at a time as a Row. A reader that
// does much work per row reads a block, then works through it: the engine's stepping and the
// reader's work each run over many rows in turn instead of alternating on every row, which
// keeps the code of each in the processor's caches. Only a block is held, never the read.
#include <cstddef>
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
    CellView CellAt(std::size_t col) const override { return cells_[current_ * columns_ + col]; }

  private:
    const std::size_t columns_;
    const std::size_t capacity_;
    std::size_t count_ = 0;
    std::size_t current_ = 0;
    bool sealed_ = false;  // the texts' views point into texts_
    std::vector<CellView> cells_;
    // Where each text cell's text starts in texts_, beside cells_: the buffer may move while
    // rows are added, so the views are made when the block is read back.
    std::vector<std::size_t> textAt_;
    // Every text of the block, each followed by a NUL as an engine's text is.
    std::string texts_;
};

}  // namespace qv::db

/*
 * Copies rows of a forward read into a fixed-capacity block and serves them back as a Row. Add
 * stores each cell as a Kept record, with texts appended to one shared buffer, and CellAt rebuilds
 * a text's view from its offset. Select picks the current row; Clear empties the block for reuse.
 */
#include "platform/db/RowBlock.h"

#include <limits>

#include "platform/db/DbError.h"
#include "platform/db/ResultSet.h"

namespace qv::db {

namespace {

// The block keeps its own copy of the read's column names, so its lookups do not depend on the
// read's set.
std::shared_ptr<const ColumnSet> ColumnsOf(const Row& read) {
    std::vector<std::string> names;
    names.reserve(read.ColumnCount());
    for (std::size_t c = 0; c < read.ColumnCount(); ++c) names.push_back(read.ColumnName(c));
    return std::make_shared<const ColumnSet>(std::move(names));
}

}  // namespace

// A capacity of 0 becomes 1, so the block is not full from the start; cells_ is sized once, e.g. 4
// columns by 64 rows gives 256 cells.
RowBlock::RowBlock(const Row& read, std::size_t capacity)
    : Row(ColumnsOf(read)),
      columns_(read.ColumnCount()),
      capacity_(capacity == 0 ? 1 : capacity),
      cells_(columns_ * capacity_) {}

void RowBlock::Add(const Row& read) {
    if (Full()) throw UsageError("a row added to a full block");
    if (read.ColumnCount() != columns_) throw UsageError("a row of other columns added to a block");
    // Adding leaves no row current, so Select must be called before the block's cells are read
    // again.
    onRow_ = false;
    Kept* kept = cells_.data() + count_ * columns_;
    for (std::size_t c = 0; c < columns_; ++c) {
        const CellView cell = read.Cell(c);
        Kept& k = kept[c];
        k.kind = cell.kind;
        switch (cell.kind) {
            case CellView::Kind::Integer:
                k.integer = cell.integer;
                break;
            case CellView::Kind::Real:
                k.real = cell.real;
                break;
            case CellView::Kind::Text:
                // The length must fit Kept's 32-bit size field.
                if (cell.text.size() > std::numeric_limits<std::uint32_t>::max())
                    throw UsageError("a text too long for a block");
                k.size = static_cast<std::uint32_t>(cell.text.size());
                k.at = texts_.size();
                texts_.append(cell.text);
                texts_.push_back('\0');
                break;
            case CellView::Kind::Null:
                break;
        }
    }
    ++count_;
}

CellView RowBlock::CellAt(std::size_t col) const {
    const Kept& k = cells_[current_ * columns_ + col];
    CellView cell;
    cell.kind = k.kind;
    switch (k.kind) {
        case CellView::Kind::Integer:
            cell.integer = k.integer;
            break;
        case CellView::Kind::Real:
            cell.real = k.real;
            break;
        case CellView::Kind::Text:
            cell.text = std::string_view(texts_.data() + k.at, k.size);
            break;
        case CellView::Kind::Null:
            break;
    }
    return cell;
}

void RowBlock::Select(std::size_t i) {
    if (i >= count_) throw UsageError("row " + std::to_string(i) + " beyond the block");
    current_ = i;
    onRow_ = true;
}

void RowBlock::Clear() {
    // The cells stay allocated and are overwritten by later Adds; only the text buffer is emptied.
    count_ = 0;
    current_ = 0;
    onRow_ = false;
    texts_.clear();
}

}  // namespace qv::db

#include "platform/db/RowBlock.h"

#include "platform/db/DbError.h"
#include "platform/db/ResultSet.h"

namespace qv::db {

namespace {

std::shared_ptr<const ColumnSet> ColumnsOf(const Row& read) {
    std::vector<std::string> names;
    names.reserve(read.ColumnCount());
    for (std::size_t c = 0; c < read.ColumnCount(); ++c) names.push_back(read.ColumnName(c));
    return std::make_shared<const ColumnSet>(std::move(names));
}

}  // namespace

RowBlock::RowBlock(const Row& read, std::size_t capacity)
    : Row(ColumnsOf(read)),
      columns_(read.ColumnCount()),
      capacity_(capacity == 0 ? 1 : capacity),
      cells_(columns_ * capacity_),
      textAt_(columns_ * capacity_) {}

void RowBlock::Add(const Row& read) {
    if (Full()) throw UsageError("a row added to a full block");
    if (read.ColumnCount() != columns_) throw UsageError("a row of other columns added to a block");
    onRow_ = false;
    sealed_ = false;
    const std::size_t first = count_ * columns_;
    for (std::size_t c = 0; c < columns_; ++c) {
        const CellView cell = read.Cell(c);
        if (cell.kind == CellView::Kind::Text) {
            textAt_[first + c] = texts_.size();
            texts_.append(cell.text);
            texts_.push_back('\0');
        }
        cells_[first + c] = cell;
    }
    ++count_;
}

void RowBlock::Select(std::size_t i) {
    if (i >= count_) throw UsageError("row " + std::to_string(i) + " beyond the block");
    if (!sealed_) {
        for (std::size_t k = 0; k < count_ * columns_; ++k) {
            CellView& cell = cells_[k];
            if (cell.kind != CellView::Kind::Text) continue;
            cell.text = std::string_view(texts_.data() + textAt_[k], cell.text.size());
        }
        sealed_ = true;
    }
    current_ = i;
    onRow_ = true;
}

void RowBlock::Clear() {
    count_ = 0;
    current_ = 0;
    onRow_ = false;
    sealed_ = false;
    texts_.clear();
}

}  // namespace qv::db

#include "platform/ui/RowHeights.h"

#include <algorithm>
#include <bit>

namespace qv::ui {

namespace {
std::size_t LowBit(std::size_t k) {
    return k & (~k + 1);
}
}  // namespace

void RowHeights::Rebuild() const {
    tree_.assign(oddEnd_ + 1, 0);
    for (std::size_t k = 1; k <= oddEnd_; ++k) {
        tree_[k] += heights_[k - 1] - base_;
        const std::size_t parent = k + LowBit(k);
        if (parent <= oddEnd_) tree_[parent] += tree_[k];
    }
    fresh_ = true;
}

void RowHeights::AppendNode() const {
    // Node k sums row k - 1 and the nodes k - 1, k - 2, k - 4, … below its low bit.
    const std::size_t k = tree_.size();
    long sum = heights_[k - 1] - base_;
    for (std::size_t step = 1; step < LowBit(k); step <<= 1) sum += tree_[k - step];
    tree_.push_back(sum);
}

void RowHeights::ReachOddEnd(std::size_t end) {
    if (end <= oddEnd_) return;
    oddEnd_ = end;
    if (fresh_)
        while (tree_.size() <= oddEnd_) AppendNode();
}

long RowHeights::Before(int row) const {
    const std::size_t r = static_cast<std::size_t>(row);
    long sum = static_cast<long>(row) * base_;
    if (r >= oddEnd_) return sum + extra_;
    if (!fresh_) Rebuild();
    for (std::size_t k = r; k > 0; k -= LowBit(k)) sum += tree_[k];
    return sum;
}

int RowHeights::Search(long y, bool inclusive) const {
    const std::size_t n = heights_.size();
    // Past the odd region every row has the base height: Before(r) grows by base per row.
    const long atEnd = static_cast<long>(oddEnd_) * base_ + extra_;
    if (inclusive ? atEnd <= y : atEnd < y) {
        if (base_ <= 0) return static_cast<int>(n);
        const long more = inclusive ? (y - atEnd) / base_ : (y - atEnd - 1) / base_;
        return static_cast<int>(std::min(static_cast<long>(n), static_cast<long>(oddEnd_) + more));
    }
    // Inside it, descend the tree: pos only ever has bits above step, so node pos + step sums
    // exactly the rows pos .. pos + step - 1; the sums grow with the row (no height is negative).
    if (!fresh_) Rebuild();
    std::size_t pos = 0;
    long acc = 0;
    for (std::size_t step = std::bit_floor(oddEnd_); step > 0; step >>= 1) {
        const std::size_t next = pos + step;
        if (next > oddEnd_) continue;
        const long sum = acc + static_cast<long>(step) * base_ + tree_[next];
        if (inclusive ? sum <= y : sum < y) {
            pos = next;
            acc = sum;
        }
    }
    return static_cast<int>(pos);
}

void RowHeights::Tally(int height, int sign) {
    if (height == base_) return;
    extra_ += sign * static_cast<long>(height - base_);
    odd_ += sign;
}

void RowHeights::Resize(int count) {
    const std::size_t n = static_cast<std::size_t>(count);
    for (std::size_t r = n; r < heights_.size(); ++r) Tally(heights_[r], -1);
    heights_.resize(n, base_);
    if (n < oddEnd_) {
        // Nodes only sum rows at or before their own, so the rest of the tree stays current.
        oddEnd_ = n;
        if (fresh_) tree_.resize(n + 1);
    }
    Settle();
}

void RowHeights::Insert(int row, int height) {
    const std::size_t r = static_cast<std::size_t>(row);
    heights_.insert(heights_.begin() + row, height);
    Tally(height, 1);
    if (r < oddEnd_) {
        ++oddEnd_;  // odd rows below moved down one
        fresh_ = false;
    } else if (height != base_) {
        ReachOddEnd(r + 1);
    }
    Settle();
}

void RowHeights::Erase(int row) {
    const std::size_t r = static_cast<std::size_t>(row);
    Tally(Height(row), -1);
    heights_.erase(heights_.begin() + row);
    if (r < oddEnd_) {
        --oddEnd_;  // odd rows below moved up one
        fresh_ = false;
    }
    Settle();
}

void RowHeights::Set(int row, int height) {
    const std::size_t r = static_cast<std::size_t>(row);
    const int before = Height(row);
    if (before == height) return;
    Tally(before, -1);
    Tally(height, 1);
    heights_[r] = height;
    if (r >= oddEnd_) {
        ReachOddEnd(r + 1);  // the new node takes the new height
    } else if (fresh_) {
        const long delta = static_cast<long>(height) - before;
        for (std::size_t k = r + 1; k <= oddEnd_; k += LowBit(k)) tree_[k] += delta;
    }
    Settle();
}

void RowHeights::SetAll(int height) {
    heights_.assign(heights_.size(), height);
    odd_ = height == base_ ? 0 : Count();
    extra_ = static_cast<long>(odd_) * (height - base_);
    oddEnd_ = odd_ == 0 ? 0 : heights_.size();
    fresh_ = false;
    Settle();
}

void RowHeights::Reorder(int first, const std::vector<std::size_t>& order) {
    const std::size_t from = static_cast<std::size_t>(first);
    if (from >= oddEnd_) return;  // every row there has the base height: nothing moves
    const auto at = heights_.begin() + first;
    std::vector<int> moved;
    moved.reserve(order.size());
    for (std::size_t i : order) moved.push_back(at[static_cast<std::ptrdiff_t>(i)]);
    std::copy(moved.begin(), moved.end(), at);
    oddEnd_ = std::max(oddEnd_, from + order.size());
    fresh_ = false;
}

}  // namespace qv::ui

#include "platform/ui/RowHeights.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace qv::ui {

namespace {
std::size_t LowBit(std::size_t k) {
    return k & (~k + 1);
}
}  // namespace

void RowHeights::Rebuild() const {
    const std::size_t n = heights_.size();
    tree_.assign(n + 1, 0);
    for (std::size_t k = 1; k <= n; ++k) {
        tree_[k] += heights_[k - 1] - base_;
        const std::size_t parent = k + LowBit(k);
        if (parent <= n) tree_[parent] += tree_[k];
    }
    fresh_ = true;
}

void RowHeights::AppendNode() const {
    // Node k sums row k - 1 and the nodes k - 1, k - 2, k - 4, … below its low bit.
    const std::size_t k = heights_.size();
    long sum = heights_[k - 1] - base_;
    for (std::size_t step = 1; step < LowBit(k); step <<= 1) sum += tree_[k - step];
    tree_.push_back(sum);
}

long RowHeights::Before(int row) const {
    long sum = static_cast<long>(row) * base_;
    if (odd_ == 0) return sum;
    if (!fresh_) Rebuild();
    for (std::size_t k = static_cast<std::size_t>(row); k > 0; k -= LowBit(k)) sum += tree_[k];
    return sum;
}

int RowHeights::Search(long y, bool inclusive) const {
    // Descends the tree: pos only ever has bits above step, so node pos + step sums exactly
    // the rows pos .. pos + step - 1, and the sums grow with the row (no height is negative).
    if (odd_ != 0 && !fresh_) Rebuild();
    const std::size_t n = heights_.size();
    std::size_t pos = 0;
    long acc = 0;
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        const std::size_t next = pos + step;
        if (next > n) continue;
        const long sum = acc + static_cast<long>(step) * base_ + (odd_ != 0 ? tree_[next] : 0);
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
    if (!fresh_) {
        heights_.resize(n, base_);
    } else if (n <= heights_.size()) {
        // Nodes only sum rows at or before their own, so the rest of the tree stays current.
        heights_.resize(n);
        tree_.resize(n + 1);
    } else {
        heights_.reserve(n);
        tree_.reserve(n + 1);
        while (heights_.size() < n) {
            heights_.push_back(base_);
            AppendNode();
        }
    }
    Settle();
}

void RowHeights::Insert(int row, int height) {
    Tally(height, 1);
    if (static_cast<std::size_t>(row) == heights_.size()) {
        heights_.push_back(height);
        if (fresh_) AppendNode();
    } else {
        heights_.insert(heights_.begin() + row, height);
        fresh_ = false;
    }
    Settle();
}

void RowHeights::Erase(int row) {
    Tally(Height(row), -1);
    heights_.erase(heights_.begin() + row);
    fresh_ = false;
}

void RowHeights::Set(int row, int height) {
    const int before = Height(row);
    if (before == height) return;
    Tally(before, -1);
    Tally(height, 1);
    heights_[static_cast<std::size_t>(row)] = height;
    Settle();
    if (!fresh_) return;  // built when next asked, if some row is odd then
    const long delta = static_cast<long>(height) - before;
    for (std::size_t k = static_cast<std::size_t>(row) + 1; k < tree_.size(); k += LowBit(k))
        tree_[k] += delta;
}

void RowHeights::SetAll(int height) {
    heights_.assign(heights_.size(), height);
    odd_ = height == base_ ? 0 : Count();
    extra_ = static_cast<long>(odd_) * (height - base_);
    fresh_ = false;
}

void RowHeights::Reorder(int first, const std::vector<std::size_t>& order) {
    if (odd_ == 0) return;  // every row has the base height: nothing moves
    const auto at = heights_.begin() + first;
    std::vector<int> moved;
    moved.reserve(order.size());
    for (std::size_t from : order) moved.push_back(at[static_cast<std::ptrdiff_t>(from)]);
    std::copy(moved.begin(), moved.end(), at);
    fresh_ = false;
}

}  // namespace qv::ui

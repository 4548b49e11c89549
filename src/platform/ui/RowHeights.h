#pragma once
// The heights of a grid's rows and their running sums, so that the position of any row and
// the row at any offset cost O(log n) at most, however long the grid is.
//
// Rows of the base height (the grid's default) are counted arithmetically. Rows of another
// height (hidden, taller) are kept as their differences from the base in a Fenwick tree over
// the rows up to the last such row only; past it every row has the base height again. So a
// grid whose rows all have the base height needs no tree at all, one with a taller caption row
// needs a tree of one node, and rows added, removed or reordered below the last odd row never
// touch the tree. A change of one height costs O(log n); a change that moves odd rows (an
// insertion, removal or sort above the last of them) costs one rebuild of the tree, in O(n),
// at the next question, however many changes came first.
#include <cstddef>
#include <vector>

namespace qv::ui {

class RowHeights {
  public:
    explicit RowHeights(int base) : base_(base) {}

    int Count() const { return static_cast<int>(heights_.size()); }
    int Height(int row) const { return heights_[static_cast<std::size_t>(row)]; }
    long Total() const { return static_cast<long>(Count()) * base_ + extra_; }

    // Sum of the heights of rows 0 .. row - 1 (0 <= row <= Count()).
    long Before(int row) const;
    // The largest row count r (0 <= r <= Count()) with Before(r) <= y, for y >= 0: the row
    // that holds offset y from the top of row 0, or Count() when y lies below the last row.
    int LastStartingAtOrBefore(long y) const { return Search(y, true); }
    // The largest r (0 <= r <= Count()) with Before(r) < y, or -1 when y <= 0.
    int LastStartingBefore(long y) const { return y <= 0 ? -1 : Search(y, false); }

    // New rows have the base height.
    void Resize(int count);
    void Insert(int row, int height);
    void Erase(int row);
    void Set(int row, int height);
    void SetAll(int height);
    // Rows first, first + 1, … take the heights rows first + order[0], first + order[1], … had.
    void Reorder(int first, const std::vector<std::size_t>& order);

  private:
    int Search(long y, bool inclusive) const;
    void Tally(int height, int sign);  // counts one row in or out of odd_ and extra_
    // Makes the odd region reach row end - 1, extending a current tree over the new rows.
    void ReachOddEnd(std::size_t end);
    void AppendNode() const;  // the next node of the tree, those before it being current
    void Rebuild() const;
    // After every change: no odd row left, no region and no tree.
    void Settle() {
        if (odd_ != 0) return;
        oddEnd_ = 0;
        fresh_ = false;
    }

    int base_;
    std::vector<int> heights_;
    long extra_ = 0;          // sum of (height - base) over every row
    int odd_ = 0;             // rows whose height is not the base
    std::size_t oddEnd_ = 0;  // no row at or after this one is odd
    // Fenwick tree of (height - base) over rows 0 .. oddEnd_ - 1, 1-based: node k sums the
    // rows k - lowbit(k) .. k - 1. Current only while fresh_; built again when asked otherwise.
    mutable std::vector<long> tree_;
    mutable bool fresh_ = false;
};

}  // namespace qv::ui

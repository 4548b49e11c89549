#pragma once
// The heights of a grid's rows and their running sums, so that the position of any row and
// the row at any offset cost O(log n) however long the grid is.
//
// Rows of the base height (the grid's default) are counted arithmetically. Only rows of another
// height (hidden, taller) are kept, as their differences from the base, in a Fenwick tree that
// exists only while there are such rows: a grid whose rows all have the base height inserts,
// removes and sorts rows without any tree work. With such rows, a change of one height costs
// O(log n), rows added at the end O(log n) each, and an insertion, removal or reordering in the
// middle a rebuild of the tree in O(n) at the next question, however many changes came first.
#include <cstdint>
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
    void AppendNode() const;           // tree node of the last row, the others being current
    void Rebuild() const;
    // After every change: the tree is kept only while some row is odd.
    void Settle() {
        if (odd_ == 0) fresh_ = false;
    }

    int base_;
    std::vector<int> heights_;
    long extra_ = 0;  // sum of (height - base) over every row
    int odd_ = 0;     // rows whose height is not the base
    // Fenwick tree of (height - base), 1-based: node k sums the rows k - lowbit(k) .. k - 1.
    // Current only while fresh_, which implies odd_ > 0; built again when asked otherwise.
    mutable std::vector<long> tree_;
    mutable bool fresh_ = false;
};

}  // namespace qv::ui

#pragma once
// The largest amount of memory a step holds at once beyond what was held before it: the C++
// heap (every operator new of the process, counted while a HeapPeak is measuring) and the
// embedded engine's own allocations (its high-water mark). Memory the step frees of what was
// there before counts against it, so the figure is what the step needs at its worst moment.
#include <cstddef>

namespace qv::bench {

class HeapPeak {
  public:
    HeapPeak();
    ~HeapPeak();
    HeapPeak(const HeapPeak&) = delete;
    HeapPeak& operator=(const HeapPeak&) = delete;
    // Bytes at the worst moment since construction, beyond the start.
    double PeakBytes() const;
};

}  // namespace qv::bench

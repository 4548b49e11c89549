/*
 * Finds where the cursor goes next among the fields and buttons by scanning catalogue vectors and
 * flag vectors, keeping no state between calls. Field look-ups scan from the highest index down,
 * except FieldAt, which scans upward.
 */
#include "window/FieldOrder.h"

#include <algorithm>

namespace qv::layout {

namespace {

const FieldInfo& At(const std::vector<FieldInfo>& fields, int i) {
    return fields[static_cast<std::size_t>(i)];
}

int Count(const std::vector<FieldInfo>& fields) {
    return static_cast<int>(fields.size());
}

}  // namespace

int LastVisibleField(const std::vector<FieldInfo>& fields) {
    for (int i = Count(fields) - 1; i >= 0; --i)
        if (At(fields, i).blnVisible) return i;
    return -1;
}

int LastPositionOfLine(const std::vector<FieldInfo>& fields, int intLine) {
    // The scan stops before index 0, so field 0's line is never consulted, and the fallback 1 is a
    // position.
    for (int i = Count(fields) - 1; i >= 1; --i)
        if (At(fields, i).bytLine == intLine) return At(fields, i).bytPosition;
    return 1;
}

int LastVisibleFieldOfLine(const std::vector<FieldInfo>& fields, int intLine) {
    // Returns index 1 when nothing matches, so callers cannot tell that case from a visible field
    // 1.
    for (int i = Count(fields) - 1; i >= 1; --i)
        if (At(fields, i).blnVisible && At(fields, i).bytLine == intLine) return i;
    return 1;
}

int FieldAt(const std::vector<FieldInfo>& fields, int intLine, int intPosition) {
    for (int i = 0; i < Count(fields); ++i)
        if (At(fields, i).bytLine == intLine && At(fields, i).bytPosition == intPosition) return i;
    return -1;
}

int NextUsable(const Usable& usable, int i) {
    // The k >= 0 check skips negative starts, so i = -1 begins the scan at index 0.
    for (int k = i + 1; k < static_cast<int>(usable.size()); ++k)
        if (k >= 0 && usable[static_cast<std::size_t>(k)]) return k;
    return -1;
}

int PrevUsable(const Usable& usable, int i) {
    // A start past the end is clamped: with 5 flags and i = 9, the scan begins at index 4.
    for (int k = std::min(i, static_cast<int>(usable.size())) - 1; k >= 0; --k)
        if (usable[static_cast<std::size_t>(k)]) return k;
    return -1;
}

}  // namespace qv::layout

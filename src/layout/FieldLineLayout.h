#pragma once
// The field lines above the grid: up to four lines of header fields, each filled from the
// right edge leftwards in index order, every field at its narrowest width. A line without a
// shown field takes no room, except line 1, which always keeps its place.
#include <vector>

namespace qv::layout {

struct FieldSlot {
    bool visible = false;
    int line = 0;    // 1 to 4; anything else is not placed by the lines
    long width = 0;  // twips
};

struct FieldSpot {
    long top = 0;
    long left = 0;
};

struct FieldLineFrame {
    long firstTop = 0;   // top of line 1
    long lineStep = 0;   // from the top of one used line to the next
    long rightEdge = 0;  // where every line starts
    long gap = 0;        // between neighbouring fields and before the right edge
};

// Places the shown fields of lines 1 to 4; spots of other fields are left as they are.
// Returns the number of line places taken from the top (line 1 always counts), at least 2.
int LayFieldLines(const std::vector<FieldSlot>& slots, const FieldLineFrame& frame,
                  std::vector<FieldSpot>& spots);

}  // namespace qv::layout

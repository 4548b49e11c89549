#pragma once
// The order the cursor walks the header and footer fields in, read from the catalogue: fields
// stand on lines 1 to 4, and within a line position 1 is the rightmost. These look-ups need no
// window.
#include <vector>

#include "window/FieldInfo.h"

namespace qv::layout {

// The highest field index whose field is visible; -1 when none is.
int LastVisibleField(const std::vector<FieldInfo>& fields);
// The position of the highest-indexed field (1 to 19) on line L, shown or not; 1 when none.
int LastPositionOfLine(const std::vector<FieldInfo>& fields, int intLine);
// The highest field index (1 to 19) that is visible and on line L; 1 when none.
int LastVisibleFieldOfLine(const std::vector<FieldInfo>& fields, int intLine);
// The lowest field index on line L at position p; -1 when none.
int FieldAt(const std::vector<FieldInfo>& fields, int intLine, int intPosition);

// Shown and usable, one flag per button.
using Usable = std::vector<bool>;
// The lowest usable index above i, the highest below i; -1 when none.
int NextUsable(const Usable& usable, int i);
int PrevUsable(const Usable& usable, int i);

}  // namespace qv::layout

// What the layout asks of the editing operations while it moves the grid editor: commit the
// open input before the editor is moved, and write the editor's value into the remembered
// cell when the grid scrolls away under it.
#include "layout/CAskPrice.h"

namespace qv {

bool CAskPrice::CommitOpenEditor() {
    return SaveInput2Form(true);
}

void CAskPrice::WriteEditorToRememberedCell() {
    if (bytRegion != region::kGrid) return;
    CommitGrid();
    MarkChangedPlace();
}

}  // namespace qv

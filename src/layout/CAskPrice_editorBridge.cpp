// What the layout asks of the editing operations while it moves the grid editor: commit the
// open input before the editor is moved, and write the editor's value into the remembered
// cell when the grid scrolls away under it. Until committing edits exists there is nothing to
// commit or write; these two calls are where it plugs in.
#include "layout/CAskPrice.h"

namespace qv {

bool CAskPrice::CommitOpenEditor() {
    return true;
}

void CAskPrice::WriteEditorToRememberedCell() {}

}  // namespace qv

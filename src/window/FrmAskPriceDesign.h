#pragma once
// The bill window's controls as they stand at design time, before the controller lays
// them out: names, indexes, kinds, captions and design sizes.
namespace qv::ui {
class Form;
}

namespace qv::commands {

// Adds every design-time control of the bill window to an empty form.
void DesignAskPriceWindow(qv::ui::Form& form);

}  // namespace qv::commands

// The controller's interception of the window's and the grid's messages and of the keyboard.
// Each hook passes the message on to the window's own handling unless a handler of the
// layout or the keyboard navigation takes it.
#include "layout/CAskPrice.h"
#include "platform/ui/Message.h"

namespace qv {

bool CAskPrice::HookedGridMessage(qv::ui::Message&) {
    return false;
}

bool CAskPrice::HookedWindowMessage(qv::ui::Message&) {
    return false;
}

bool CAskPrice::HookedKey(const qv::ui::Message&) {
    return false;
}

}  // namespace qv

/*
 * Keeps one main-control object per form, keyed by the form's pointer. The object is created on
 * first registration and erased on unregistration. Posted codes are fanned out to the message list
 * of every registered form.
 */
#include "host/HostSys.h"

namespace qv::host {

std::shared_ptr<shell::clsMainControl> HostSys::ChildRegistry(qv::ui::Form* form,
                                                              bool blnRegister) {
    if (!blnRegister) {
        children_.erase(form);
        return nullptr;
    }
    auto& slot = children_[form];
    // Registering the same form again returns its existing object.
    if (!slot) slot = std::make_shared<shell::clsMainControl>(form);
    return slot;
}

void HostSys::PostNotification(long lngCode) {
    for (auto& [form, control] : children_) control->Messages().Add(lngCode);
}

std::shared_ptr<shell::clsMainControl> HostSys::MainControlOf(qv::ui::Form* form) const {
    auto it = children_.find(form);
    return it == children_.end() ? nullptr : it->second;
}

}  // namespace qv::host

#pragma once
// The reference host hands its services to the bill component, as the host application does
// when it loads the component.
#include "host/ReferenceHost.h"
#include "window/InterFace.h"

namespace qv::host {

inline void AttachComponent(ReferenceHost& host, InterFace& component) {
    component.Init(&host.BaseClass(), &host.BusinessPub(), &host.Filter(), &host.PublicForm(),
                   &host.FlowModule(), &host.Flow(), &host.FrameForm());
}

}  // namespace qv::host

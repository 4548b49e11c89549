#pragma once
// How the bill window holds the execution-status window it shows over itself. The window's
// class belongs to the sourcing subsystem; the bill window only owns and frees it.
#include <memory>

namespace qv {

class frmPSOderInfo;

// Frees an execution-status window; defined beside the window's class.
struct ExecutionWindowDeleter {
    void operator()(frmPSOderInfo* window) const;
};
using ExecutionWindowPtr = std::unique_ptr<frmPSOderInfo, ExecutionWindowDeleter>;

}  // namespace qv

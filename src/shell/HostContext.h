#pragma once
// The component-wide host context: references to the host's service objects and windows,
// filled by InterFace and shared by the bill window and every controller. The host owns
// every object; the context only holds references and never destroys them.
#include <map>

#include "shell/HostServices.h"

namespace qv::ui {
class Form;
}

namespace qv::shell {

struct HostContext {
    ::qv::shell::clsBaseClass* clsBaseClass = nullptr;
    ::qv::shell::clsAccountBase* clsAccountBase = nullptr;
    ::qv::shell::clsSys* clsSys = nullptr;
    ::qv::shell::clsEniv* clsEniv = nullptr;
    ::qv::shell::clsRight* clsRight = nullptr;
    ::qv::shell::clsBusinessPub* clsBusinessPub = nullptr;
    ::qv::shell::clsFilter* clsFilter = nullptr;
    ::qv::shell::clsPublicForm* clsPublicForm = nullptr;
    ::qv::shell::clsRecordClass* clsRecordClass = nullptr;
    clsFlowModule* MYgclsFlowModule = nullptr;
    clsFlow* MYgclsFlow = nullptr;
    HostMainForm* mainForm = nullptr;    // the host main window
    HostFrameForm* frameForm = nullptr;  // MYfrmMain1

    // Window references the host parks by index; the component never reads them itself.
    std::map<long, qv::ui::Form*> arrfrmMMOrder;
    std::map<long, qv::ui::Form*> arrfrmMMMaterial;
    std::map<long, qv::ui::Form*> arrfrmMMComplete;
    int intVersionType = 0;
    // The host's item information component was started (F2 starts it once).
    bool blnItemInformationStarted = false;
};

}  // namespace qv::shell

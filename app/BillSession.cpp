#include "BillSession.h"

#include "host/AttachComponent.h"
#include "platform/ui/MessageBox.h"
#include "shell/IgnoreFailure.h"

namespace askprice {

BillSession::BillSession(qv::db::Connection& conn, const SessionOptions& o) {
    host_ = qv::host::ReferenceHost::Open(conn, o.operatorId, o.date);
    host_->SetMessageBox(
        [](qv::ui::Form* form, const std::string& text, int flags, const std::string& title) {
            return qv::ui::HostMsgBox(form, text, flags, title);
        });
    host_->Dialogs().SetPrintDirectory(o.printDir);
    component_ = std::make_unique<qv::InterFace>();
    qv::host::AttachComponent(*host_, *component_);
}

BillSession::~BillSession() {
    // A changed bill is not saved without the operator's word, and is left without a prompt;
    // its number goes back all the same, since no bill will carry it.
    try {
        qv::FrmAskPrice& w = Window();
        if (w.Loaded() && w.clsAskPrice()) {
            qv::shell::IgnoreFailure([&] { w.ReleaseProposal(); });
            if (!w.clsAskPrice()->blnIsChanged) w.Form().Unload();
        }
    } catch (const std::exception&) {
    }
    // The window goes before the host it refers to.
    component_.reset();
}

}  // namespace askprice

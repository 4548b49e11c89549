#include "BillSession.h"

#include <filesystem>
#include <stdexcept>

#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"
#include "schema/AccountSet.h"

namespace askprice {

BillSession::BillSession(const SessionOptions& o) {
    if (!std::filesystem::exists(o.db)) throw std::runtime_error("账套文件 " + o.db + " 不存在");
    conn_ = qv::db::Open(o.db);
    if (!qv::schema::HoldsAccountSet(*conn_)) throw std::runtime_error(o.db + " 不是账套文件");
    host_ = qv::host::ReferenceHost::Open(*conn_, o.operatorId, o.date);
    host_->SetMessageBox(
        [](qv::ui::Form* form, const std::string& text, int flags, const std::string& title) {
            return qv::ui::HostMsgBox(form, text, flags, title);
        });
    component_ = std::make_unique<qv::InterFace>();
    component_->Init(&host_->BaseClass(), &host_->BusinessPub(), &host_->Filter(),
                     &host_->PublicForm(), &host_->FlowModule(), &host_->Flow(),
                     &host_->FrameForm());
}

BillSession::~BillSession() {
    // The operator leaves: an unchanged bill's window closes as the host closes it, which
    // gives a proposed number back; a changed one is left as it is, without a prompt.
    try {
        qv::FrmAskPrice& w = Window();
        if (w.Loaded() && w.clsAskPrice() && !w.clsAskPrice()->blnIsChanged) w.Form().Unload();
    } catch (const std::exception&) {
    }
    // The window goes before the host it refers to.
    component_.reset();
}

}  // namespace askprice

#include "ScriptRunner.h"

#include "CommandError.h"
#include "Commands.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Utf8Text.h"

namespace askprice {

ScriptRunner::ScriptRunner(qv::db::Connection& conn, SessionOptions options, std::ostream& out)
    : conn_(conn), options_(std::move(options)), out_(out), reader_(ScriptActions()) {
    auto& boxes = qv::ui::MessageBoxService::Instance();
    boxes.Reset();
    boxes.OnShown = [this](const qv::ui::MessageBoxRecord& r) {
        out_ << "msgbox " << r.flags << " " << qv::ui::ValidUtf8(r.title) << ": "
             << qv::ui::ValidUtf8(r.text) << " -> " << qv::ui::AnswerName(r.answer) << "\n";
    };
    session_ = std::make_unique<BillSession>(conn_, options_);
    WireDialogs();
}

ScriptRunner::~ScriptRunner() {
    session_.reset();
    qv::ui::MessageBoxService::Instance().OnShown = nullptr;
}

int ScriptRunner::Run(std::istream& script, std::ostream& err) {
    for (std::string text; std::getline(script, text);) {
        try {
            RunLine(text);
        } catch (...) {
            const Failure f = CurrentFailure();
            err << "askprice script: 第" << reader_.LineNumber() << "行 "
                << qv::ui::ValidUtf8(f.text) << "\n";
            return f.exitCode;
        }
    }
    if (script.bad()) {
        err << "askprice script: 读取脚本时出错（第" << reader_.LineNumber() + 1 << "行）\n";
        return kExitFailed;
    }
    return kExitOk;
}

void ScriptRunner::RunLine(std::string_view text) {
    ScriptLine line;
    const ScriptAction* action = reader_.Read(text, line);
    if (!action) return;
    action->run(*this, line);
    qv::ui::DoEvents();
}

qv::FrmAskPrice& ScriptRunner::OpenWindow(const std::string& action) {
    if (!Window().Loaded()) throw CommandError(kExitFailed, action + ": 询价单窗口尚未打开");
    return Window();
}

qv::ui::Form& ScriptRunner::TopForm(const std::string& action) {
    qv::FrmAskPrice& bill = OpenWindow(action);
    if (qv::frmPSOderInfo* status = bill.ExecutionWindow()) return status->Form();
    return bill.Form();
}

void ScriptRunner::SwitchOperator(long operatorId) {
    if (Window().Loaded()) Window().Form().Unload();
    SessionOptions next = options_;
    next.operatorId = operatorId;
    // The new operator must be able to sign in before the old session is left.
    auto session = std::make_unique<BillSession>(conn_, next);
    session_ = std::move(session);
    options_ = next;
    WireDialogs();
}

// The host's dialogs answer with what the script chose beforehand (nothing: cancelled).
void ScriptRunner::WireDialogs() {
    session_->Host().Records().OnDialogShown = [this](const qv::host::RecordDialogShown& d) {
        out_ << "record " << d.lngReferType << " " << d.lngID << ": ";
        if (!d.answer.blnSave) {
            out_ << "cancel\n";
            return;
        }
        out_ << qv::ui::ValidUtf8(d.answer.strCode) << " " << qv::ui::ValidUtf8(d.answer.strName)
             << " -> "
             << (d.lngSavedID ? "saved " + std::to_string(d.lngSavedID) : std::string("refused"))
             << "\n";
    };
    session_->Host().Business().SourceWindow().OnShown =
        [this](const qv::host::SourceWindowShown& w) {
            out_ << "select " << w.lngKindIn << " [";
            for (std::size_t i = 0; i < w.lngIDsIn.size(); ++i)
                out_ << (i ? " " : "") << w.lngIDsIn[i];
            out_ << "] " << qv::ui::ValidUtf8(w.strCurrency) << ": ";
            if (!w.blnConfirmed) {
                out_ << "cancel\n";
                return;
            }
            out_ << w.lngKindOut;
            for (long id : w.lngIDsOut) out_ << " " << id;
            if (!w.lngNotOffered.empty()) {
                out_ << " (不可选:";
                for (long id : w.lngNotOffered) out_ << " " << id;
                out_ << ")";
            }
            out_ << "\n";
        };
    session_->Host().SetBillPicker([this](long, long) {
        if (choices_.empty()) return 0L;
        const long id = choices_.front();
        choices_.pop_front();
        return id;
    });
}

}  // namespace askprice

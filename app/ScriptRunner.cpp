/*
 * Runs a script through the reader, one line at a time. Each action goes to its handler while the
 * runner keeps the session, the queued bill choices and the pop-up state. WireDialogs turns the
 * host's dialogs, prints and pickers into transcript lines on out_. The message box service is a
 * process-wide singleton: the constructor resets it and hooks OnShown, and the destructor unhooks
 * it. shownPopup_ is set when the window shows a menu, and handlers take it; openPopup_ is the
 * menu the script is holding open.
 */
#include "ScriptRunner.h"

#include <filesystem>
#include <utility>

#include "CommandError.h"
#include "Commands.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Utf8Text.h"
#include "sourcing/frmPSOderInfo.h"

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
    // The session is destroyed before the hook is removed, so boxes shown while it shuts down are
    // still written to out_.
    session_.reset();
    qv::ui::MessageBoxService::Instance().OnShown = nullptr;
}

int ScriptRunner::Run(std::istream& script, std::ostream& err) {
    // Stops at the first line that throws; its error carries the reader's line number and the exit
    // code from CurrentFailure().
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
    // bad() separates a read error from a normal end of input. The unread line was never counted,
    // hence the +1.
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
    // Anything but a menu choice, a key for the menu, a dump or an answer closes an open
    // pop-up menu first, as a click elsewhere closes it.
    if (!openPopup_.empty() && action->name != "menu" && action->name != "key" &&
        action->name != "dump" && action->name != "answer")
        ClosePopup();
    // Pending window messages are processed after every action, so the next line sees their
    // effects.
    action->run(*this, line);
    qv::ui::DoEvents();
}

qv::FrmAskPrice& ScriptRunner::OpenWindow(const std::string& action) {
    if (!Window().Loaded()) throw CommandError(kExitFailed, action + ": 询价单窗口尚未打开");
    return Window();
}

// Keys, clicks and typing go to the execution window when one is shown over the bill.
qv::ui::Form& ScriptRunner::TopForm(const std::string& action) {
    qv::FrmAskPrice& bill = OpenWindow(action);
    if (qv::frmPSOderInfo* status = bill.ExecutionWindow()) return status->Form();
    return bill.Form();
}

void ScriptRunner::SwitchOperator(long operatorId) {
    // The bill window is unloaded before the session it belongs to is replaced.
    if (Window().Loaded()) Window().Form().Unload();
    SessionOptions next = options_;
    next.operatorId = operatorId;
    // The new operator must be able to sign in before the old session is left.
    auto session = std::make_unique<BillSession>(conn_, next);
    // If constructing the new session throws, session_ and options_ keep the old operator.
    session_ = std::move(session);
    options_ = next;
    // Rewired because the callbacks belong to the new session's host.
    WireDialogs();
}

std::string ScriptRunner::TakeShownPopup() {
    // Returns the menu and clears it, so each menu that is shown is taken once.
    return std::exchange(shownPopup_, std::string());
}

void ScriptRunner::KeepPopupOpen(const std::string& menu) {
    openPopup_ = menu;
    if (auto* c = Window().clsAskPrice()) c->MenuVisible = true;
}

void ScriptRunner::ClosePopup() {
    openPopup_.clear();
    // The window's flag is touched only while it is loaded.
    if (Window().Loaded())
        if (auto* c = Window().clsAskPrice()) c->MenuVisible = false;
}

namespace {

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

// The host's dialogs answer with what the script chose beforehand (nothing: cancelled).
void ScriptRunner::WireDialogs() {
    auto& host = session_->Host();
    host.Main().SetPopupHandler([this](const std::string& menu) { shownPopup_ = menu; });
    // Prints are named by their file; the folder is the one the command was given.
    host.Dialogs().SetPrintNotice([this](const qv::host::PrintOutcome& o) {
        // A print without a file name produces no transcript line.
        if (o.strFile.empty()) return;
        out_ << (o.blnPreview ? "preview " : "print ") << FileName(o.strFile) << "\n";
    });
    host.Dialogs().SetBatchNotice([this](const qv::host::BatchPrintResult& result) {
        // The name is shortened on a local copy, so only the transcript shows the bare file name.
        qv::host::BatchPrintResult shown = result;
        shown.strFile = FileName(shown.strFile);
        out_ << "batch " << qv::ui::ValidUtf8(shown.Text()) << "\n";
    });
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
    session_->Host().FlowInfo().OnShown = [this](const qv::host::FlowInfoShown& f) {
        out_ << "flowinfo " << f.lngReceiptTypeID << " " << f.lngBillID << ":"
             << (f.steps.empty() ? " 无审批记录" : "") << "\n";
        for (const auto& step : f.steps)
            out_ << "  " << step.intStep << " " << qv::ui::ValidUtf8(step.strOperator) << " "
                 << step.strDate << " " << step.strDecision << " "
                 << qv::ui::ValidUtf8(step.strRemark) << "\n";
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
    // Hands out the ids queued by "choose" in order. For example, after "choose 5" and "choose 7"
    // the picks are 5, then 7, then 0 once the queue is empty.
    session_->Host().SetBillPicker([this](long, long) {
        if (choices_.empty()) return 0L;
        const long id = choices_.front();
        choices_.pop_front();
        return id;
    });
}

}  // namespace askprice

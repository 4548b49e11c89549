#pragma once
// Drives the bill window from an operator script as an operator would, one action a line.
#include <deque>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "BillSession.h"
#include "ScriptReader.h"

namespace askprice {

// The actions a script may use (ScriptActions.cpp).
std::span<const ScriptAction> ScriptActions();

class ScriptRunner {
  public:
    // Signs the operator in on the account set open on conn (which outlives the runner);
    // message boxes and dumps are written to out.
    ScriptRunner(qv::db::Connection& conn, SessionOptions options, std::ostream& out);
    // Leaves the window as the host would, however the script ended (see ~BillSession).
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Runs the script to its end or its first failing line, which is told on err as
    // "askprice script: 第N行 TEXT"; the exit code.
    int Run(std::istream& script, std::ostream& err);
    // Runs one line; a failure is thrown (CommandError, or the component's own error).
    void RunLine(std::string_view text);

    // ---- for the handlers of actions ---------------------------------------------------
    BillSession& Session() { return *session_; }
    qv::FrmAskPrice& Window() { return session_->Window(); }
    // The loaded window; fails the action when it is not open.
    qv::FrmAskPrice& OpenWindow(const std::string& action);
    // The window the operator works in: a window shown over the bill (the execution status)
    // while it is open, else the loaded bill window.
    qv::ui::Form& TopForm(const std::string& action);
    std::ostream& Out() { return out_; }
    // Another operator signs in: the window closes as the host would close it.
    void SwitchOperator(long operatorId);
    // Records picked, in order, in the next lists the host opens.
    std::deque<long>& Choices() { return choices_; }

  private:
    void WireDialogs();

    qv::db::Connection& conn_;
    SessionOptions options_;
    std::ostream& out_;
    ScriptReader reader_;
    std::unique_ptr<BillSession> session_;
    std::deque<long> choices_;
};

}  // namespace askprice

// The actions of an operator script: one row each (name, smallest and largest argument
// count, handler), and their handlers. A handler reads its arguments with the helpers
// below, which say "malformed" (exit code 2) for what does not fit; a failure of the action
// itself is exit code 1.
#include <algorithm>
#include <climits>
#include <iostream>

#include "CommandError.h"
#include "CommandText.h"
#include "Commands.h"
#include "ScriptRunner.h"
#include "commands/FrmAskPriceView.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "shell/MainControl.h"
#include "shell/NotBuilt.h"

namespace askprice {

namespace {

// ---- reading arguments ------------------------------------------------------------------

long Number(const ScriptLine& line, std::size_t i, long min, long max) {
    return NumberOrMalformed(line.args.at(i), min, max, line.action);
}

// A record id: bills, operators and the records of a list are numbered from 1.
long Id(const ScriptLine& line, std::size_t i) {
    return Number(line, i, 1, LONG_MAX);
}

[[noreturn]] void Malformed(const ScriptLine& line, const std::string& text) {
    throw CommandError(kExitMalformed, line.action + ": " + text);
}

// ---- handlers ---------------------------------------------------------------------------

void NewBill(ScriptRunner& r, const ScriptLine&) {
    r.Session().Component().ShowNewBill(119, true);
}

void OpenBill(ScriptRunner& r, const ScriptLine& line) {
    r.Session().Component().ShowOldBill(Id(line, 0));
}

void SignInOperator(ScriptRunner& r, const ScriptLine& line) {
    r.SwitchOperator(Id(line, 0));
}

void QueueAnswer(ScriptRunner&, const ScriptLine& line) {
    const int answer = qv::ui::AnswerFromName(line.args[0]);
    if (answer == 0) Malformed(line, "应为 Yes、No、Cancel 或 OK");
    qv::ui::MessageBoxService::Instance().QueueAnswer(answer);
}

qv::shell::clsMainControl& MainControl(ScriptRunner& r, const std::string& action) {
    if (!r.Window().mclsMainControl)
        throw CommandError(kExitFailed, action + ": 询价单窗口尚未打开");
    return *r.Window().mclsMainControl;
}

// The host posts a notification code to the window and lets the child respond.
void Notify(ScriptRunner& r, const ScriptLine& line) {
    const long code = Number(line, 0, LONG_MIN, LONG_MAX);
    auto& control = MainControl(r, line.action);
    control.Messages().Add(code);
    control.RaiseEvent("ChildActive");
}

void RaiseHostEvent(ScriptRunner& r, const ScriptLine& line) {
    const std::string& name = line.args[0];
    const auto& names = qv::shell::clsMainControl::EventNames();
    if (std::find(names.begin(), names.end(), name) == names.end())
        Malformed(line, "未知的事件 " + Shown(name));
    const int index = line.args.size() > 1 ? static_cast<int>(Number(line, 1, 0, INT_MAX)) : 0;
    if (!MainControl(r, line.action).RaiseEvent(name, index))
        throw CommandError(kExitFailed, "host: 窗口不响应事件 " + name);
}

void Resize(ScriptRunner& r, const ScriptLine& line) {
    const long width = Number(line, 0, 1, kMaxWindowTwips);
    const long height = Number(line, 1, 1, kMaxWindowTwips);
    r.OpenWindow(line.action).Form().UserResize(static_cast<int>(width), static_cast<int>(height));
}

void PressKey(ScriptRunner& r, const ScriptLine& line) {
    const int code = qv::ui::KeyCodeFromName(line.args[0]);
    if (code == 0) Malformed(line, "未知的键 " + Shown(line.args[0]));
    int shift = 0;
    for (std::size_t i = 1; i < line.args.size(); ++i) {
        const std::string& m = line.args[i];
        if (m == "shift")
            shift |= qv::ui::kShiftMask;
        else if (m == "ctrl")
            shift |= qv::ui::kCtrlMask;
        else if (m == "alt")
            shift |= qv::ui::kAltMask;
        else
            Malformed(line, "未知的修饰键 " + Shown(m));
    }
    qv::ui::PressKey(r.OpenWindow(line.action).Form(), code, shift);
}

// Picked in the next list the host opens (the host's bill list).
void Choose(ScriptRunner& r, const ScriptLine& line) {
    r.Choices().push_back(Id(line, 0));
}

// A click on a command button, as the operator makes it.
void PressButton(ScriptRunner& r, const ScriptLine& line) {
    const int index = static_cast<int>(Number(line, 0, 0, INT_MAX));
    auto buttons = r.OpenWindow(line.action).Form().Array<qv::ui::CommandButton>("cmdButton");
    if (!buttons.Exists(index)) Malformed(line, "没有按钮 " + std::to_string(index));
    if (!buttons(index).OnClick) throw qv::shell::NotBuilt("button " + std::to_string(index));
    qv::ui::Click(buttons(index));
}

void Dump(ScriptRunner& r, const ScriptLine&) {
    qv::ui::DoEvents();
    r.Out() << qv::BillWindowJson(r.Window()).dump(2) << "\n";
}

// An action of work still to come: the script stops and names it.
void NotYet(ScriptRunner&, const ScriptLine& line) {
    throw qv::shell::NotBuilt(line.action);
}

constexpr ScriptAction kActions[] = {
    {"new", 0, 0, NewBill},
    {"open", 1, 1, OpenBill},
    {"operator", 1, 1, SignInOperator},
    {"answer", 1, 1, QueueAnswer},
    {"notify", 1, 1, Notify},
    {"host", 1, 2, RaiseHostEvent},
    {"resize", 2, 2, Resize},
    {"key", 1, 4, PressKey},
    {"choose", 1, 1, Choose},
    {"button", 1, 1, PressButton},
    {"dump", 0, 0, Dump},
    {"delete", 1, 1, NotYet},
    {"void", 1, 1, NotYet},
    {"click", 1, 3, NotYet},
    {"right-click", 1, 3, NotYet},
    {"type", 1, kRestOfLine, NotYet},
    {"check", 1, 1, NotYet},
    {"menu", 2, 2, NotYet},
    {"record", 1, 2, NotYet},
    {"select", 1, kAnyNumber, NotYet},
    {"batch", 1, kAnyNumber, NotYet},
};

}  // namespace

std::span<const ScriptAction> ScriptActions() {
    return kActions;
}

}  // namespace askprice

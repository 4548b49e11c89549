// askprice script: drives the bill window as an operator would, one action a line.
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BillSession.h"
#include "Commands.h"
#include "commands/FrmAskPriceView.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "shell/NotBuilt.h"

namespace askprice {

namespace {

struct ScriptOptions {
    SessionOptions session;
    std::string script;
};

// A failed action: the script stops and says which line and action.
struct ScriptError {
    std::string text;
    int exitCode = kExitError;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

long NumberArg(const std::vector<std::string>& w, std::size_t i, const std::string& action) {
    if (w.size() <= i) throw ScriptError{action + ": 缺少参数", kExitRefused};
    try {
        std::size_t used = 0;
        const long v = std::stol(w[i], &used);
        if (used == w[i].size()) return v;
    } catch (const std::exception&) {
    }
    throw ScriptError{action + ": " + w[i] + " 不是数字", kExitRefused};
}

class ScriptRunner {
  public:
    explicit ScriptRunner(SessionOptions options) : options_(std::move(options)) {
        auto& boxes = qv::ui::MessageBoxService::Instance();
        boxes.Reset();
        boxes.OnShown = [](const qv::ui::MessageBoxRecord& r) {
            std::cout << "msgbox " << r.flags << " " << r.title << ": " << r.text << " -> "
                      << qv::ui::AnswerName(r.answer) << "\n";
        };
        session_ = std::make_unique<BillSession>(options_);
        WireDialogs();
    }
    ~ScriptRunner() { qv::ui::MessageBoxService::Instance().OnShown = nullptr; }

    void Run(const std::string& rawLine) {
        const std::string line = qv::text::Trim(rawLine);
        if (line.empty() || line[0] == '#') return;
        const std::vector<std::string> w = Words(line);
        const std::string& action = w[0];
        if (action == "new") {
            session_->Component().ShowNewBill(119, true);
        } else if (action == "open") {
            session_->Component().ShowOldBill(NumberArg(w, 1, action));
        } else if (action == "operator") {
            SwitchOperator(NumberArg(w, 1, action));
        } else if (action == "answer") {
            if (w.size() < 2 || qv::ui::AnswerFromName(w[1]) == 0)
                throw ScriptError{"answer: 应为 Yes、No、Cancel 或 OK", kExitRefused};
            qv::ui::MessageBoxService::Instance().QueueAnswer(qv::ui::AnswerFromName(w[1]));
        } else if (action == "notify") {
            Notify(NumberArg(w, 1, action));
        } else if (action == "host") {
            if (w.size() < 2) throw ScriptError{"host: 缺少事件名", kExitRefused};
            RaiseHostEvent(w[1], w.size() > 2 ? NumberArg(w, 2, action) : 0);
        } else if (action == "resize") {
            Window().Form().UserResize(NumberArg(w, 1, action), NumberArg(w, 2, action));
        } else if (action == "key") {
            PressKey(w);
        } else if (action == "choose") {
            // Picked in the next list the host opens (the host's bill list).
            choices_.push_back(NumberArg(w, 1, action));
        } else if (action == "button") {
            PressButton(static_cast<int>(NumberArg(w, 1, action)));
        } else if (action == "dump") {
            qv::ui::DoEvents();
            std::cout << qv::BillWindowJson(Window()).dump(2) << "\n";
        } else if (IsLaterAction(action)) {
            throw qv::shell::NotBuilt(action);
        } else {
            throw ScriptError{"未知的操作 " + action, kExitRefused};
        }
        qv::ui::DoEvents();
    }

  private:
    qv::FrmAskPrice& Window() { return session_->Window(); }

    static bool IsLaterAction(const std::string& a) {
        static const char* later[] = {"delete", "void",   "click", "right-click", "type",
                                      "choose", "button", "check", "menu"};
        for (const char* l : later)
            if (a == l) return true;
        return false;
    }

    // Another operator signs in: the window closes as the host would close it.
    void SwitchOperator(long operatorId) {
        if (Window().Loaded()) Window().Form().Unload();
        options_.operatorId = operatorId;
        session_ = std::make_unique<BillSession>(options_);
        WireDialogs();
    }

    // The host's dialogs answer with what the script chose beforehand (nothing: cancelled).
    void WireDialogs() {
        session_->Host().SetBillPicker([this](long, long) {
            if (choices_.empty()) return 0L;
            const long id = choices_.front();
            choices_.pop_front();
            return id;
        });
    }

    // The host posts a notification code to the window and lets the child respond.
    void Notify(long code) {
        auto& control = MainControl("notify");
        control.Messages().Add(code);
        control.RaiseEvent("ChildActive");
    }

    void RaiseHostEvent(const std::string& name, long index) {
        if (!MainControl("host").RaiseEvent(name, static_cast<int>(index)))
            throw ScriptError{"host: 窗口不响应事件 " + name};
    }

    qv::shell::clsMainControl& MainControl(const std::string& action) {
        if (!Window().mclsMainControl) throw ScriptError{action + ": 询价单窗口尚未打开"};
        return *Window().mclsMainControl;
    }

    // A click on a command button, as the operator makes it.
    void PressButton(int index) {
        if (!Window().Loaded()) throw ScriptError{"button: 询价单窗口尚未打开"};
        auto buttons = Window().Form().Array<qv::ui::CommandButton>("cmdButton");
        if (!buttons.Exists(index))
            throw ScriptError{"button: 没有按钮 " + std::to_string(index), kExitRefused};
        if (!buttons(index).OnClick) throw qv::shell::NotBuilt("button " + std::to_string(index));
        qv::ui::Click(buttons(index));
    }

    void PressKey(const std::vector<std::string>& w) {
        if (w.size() < 2) throw ScriptError{"key: 缺少键名", kExitRefused};
        const int code = qv::ui::KeyCodeFromName(w[1]);
        if (code == 0) throw ScriptError{"key: 未知的键 " + w[1], kExitRefused};
        int shift = 0;
        for (std::size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "shift")
                shift |= qv::ui::kShiftMask;
            else if (w[i] == "ctrl")
                shift |= qv::ui::kCtrlMask;
            else if (w[i] == "alt")
                shift |= qv::ui::kAltMask;
            else
                throw ScriptError{"key: 未知的修饰键 " + w[i], kExitRefused};
        }
        if (!Window().Loaded()) throw ScriptError{"key: 询价单窗口尚未打开"};
        qv::ui::PressKey(Window().Form(), code, shift);
    }

    SessionOptions options_;
    std::unique_ptr<BillSession> session_;
    std::deque<long> choices_;
};

int RunScript(const ScriptOptions& o) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (o.script != "-") {
        file.open(o.script);
        if (!file) {
            std::cerr << "askprice script: 无法读取脚本 " << o.script << "\n";
            return kExitError;
        }
        in = &file;
    }
    int lineNo = 0;
    try {
        ScriptRunner runner(o.session);
        for (std::string line; std::getline(*in, line);) {
            ++lineNo;
            try {
                runner.Run(line);
            } catch (const ScriptError& e) {
                std::cerr << "askprice script: 第" << lineNo << "行 " << e.text << "\n";
                return e.exitCode;
            } catch (const qv::shell::NotBuilt& e) {
                std::cerr << "askprice script: 第" << lineNo << "行 " << e.what() << "\n";
                return kExitError;
            } catch (const std::runtime_error& e) {
                std::cerr << "askprice script: 第" << lineNo << "行 " << e.what() << "\n";
                return kExitError;
            }
        }
    } catch (const std::runtime_error& e) {
        std::cerr << "askprice script: " << e.what() << "\n";
        return kExitError;
    }
    return kExitOk;
}

}  // namespace

void AddScriptCommand(CLI::App& app, int& exitCode) {
    auto o = std::make_shared<ScriptOptions>();
    CLI::App* cmd =
        app.add_subcommand("script", "按操作脚本驱动询价单窗口（每行一个操作，# 开头为注释）");
    cmd->add_option("--db", o->session.db, "账套文件")->required();
    cmd->add_option("--operator", o->session.operatorId, "操作员编号（默认：账套管理员）");
    cmd->add_option("--date", o->session.date, "登录日期 YYYY-MM-DD（默认：今天）");
    cmd->add_option("SCRIPT", o->script, "脚本文件（- 为标准输入）")->required();
    cmd->callback([o, &exitCode] { exitCode = RunScript(*o); });
}

}  // namespace askprice

// askprice script: drives the bill window as an operator would, one action a line.
#include <algorithm>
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
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextEditBase.h"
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
        if (const EditingAction* a = FindEditingAction(action)) {
            if (w.size() - 1 < a->minArgs || w.size() - 1 > a->maxArgs)
                throw ScriptError{action + ": 参数个数不对（" + a->usage + "）", kExitRefused};
            (this->*(a->run))(w, line);
            qv::ui::DoEvents();
            return;
        }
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
        static const char* later[] = {"delete", "void", "menu"};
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
        session_->Host().Records().OnDialogShown = [](const qv::host::RecordDialogShown& d) {
            std::cout << "record " << d.lngReferType << " " << d.lngID << ": ";
            if (d.answer.blnSave)
                std::cout << d.answer.strCode << " " << d.answer.strName << " -> "
                          << (d.lngSavedID ? "saved " + std::to_string(d.lngSavedID)
                                           : std::string("refused"))
                          << "\n";
            else
                std::cout << "cancel\n";
        };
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

    // ---- the operator's mouse and keyboard on the bill ----------------------------------------
    using Words_ = std::vector<std::string>;
    struct EditingAction {
        const char* name;
        std::size_t minArgs;
        std::size_t maxArgs;
        const char* usage;
        void (ScriptRunner::*run)(const Words_& w, const std::string& line);
    };

    static const EditingAction* FindEditingAction(const std::string& name) {
        static const EditingAction kActions[] = {
            {"click", 1, 3, "click 控件 [序号] [drop] 或 click grdCol 行 列",
             &ScriptRunner::ClickAction},
            {"right-click", 1, 3, "right-click 控件 [序号] 或 right-click grdCol 行 列",
             &ScriptRunner::RightClickAction},
            {"type", 1, 1000, "type 文字", &ScriptRunner::TypeAction},
            {"check", 1, 1, "check 序号", &ScriptRunner::CheckAction},
            {"choose", 1, 1, "choose 编号", &ScriptRunner::ChooseAction},
            {"record", 1, 1000, "record 编码 名称 或 record cancel", &ScriptRunner::RecordAction},
        };
        for (const EditingAction& a : kActions)
            if (name == a.name) return &a;
        return nullptr;
    }

    qv::ui::Form& OpenForm(const std::string& action) {
        if (!Window().Loaded()) throw ScriptError{action + ": 询价单窗口尚未打开"};
        return Window().Form();
    }

    // The control the operator points at: a name, and an index for a control array.
    qv::ui::Control& Target(const std::string& action, const Words_& w, std::size_t& next) {
        qv::ui::Form& form = OpenForm(action);
        int index = -1;
        next = 2;
        if (w.size() > 2 && w[2] != "drop") {
            index = static_cast<int>(NumberArg(w, 2, action));
            next = 3;
        }
        qv::ui::Control* c = form.Find(w[1], index);
        if (!c)
            throw ScriptError{action + ": 没有控件 " + w[1] +
                                  (index >= 0 ? "(" + std::to_string(index) + ")" : ""),
                              kExitRefused};
        if (!c->Visible()) throw ScriptError{action + ": 控件 " + w[1] + " 不可见"};
        return *c;
    }

    // A press on a grid cell (ROW = the number of rows: just below the last line), scrolled
    // into view first as the operator would.
    void PressGrid(const std::string& action, const Words_& w, int button) {
        if (w.size() != 4) throw ScriptError{action + ": grdCol 需要行和列", kExitRefused};
        auto& grid = OpenForm(action).Get<qv::ui::FlexGrid>("grdCol");
        const int row = static_cast<int>(NumberArg(w, 2, action));
        const int col = static_cast<int>(NumberArg(w, 3, action));
        if (row < grid.FixedRows() || row > grid.Rows() || col < grid.FixedCols() ||
            col >= grid.Cols() || grid.ColWidth(col) <= 0)
            throw ScriptError{action + ": 表格没有单元格 " + w[2] + " " + w[3], kExitRefused};
        const int shownRow = row < grid.Rows() ? row : row - 1;
        if (!grid.ColIsVisible(col) || !grid.RowIsVisible(shownRow))
            qv::ui::ScrollGrid(grid, grid.RowIsVisible(shownRow) ? grid.TopRow() : shownRow,
                               grid.ColIsVisible(col) ? grid.LeftCol() : col);
        const int x = grid.ColPos(col) + grid.ColWidth(col) / 2;
        const int y = row < grid.Rows() ? grid.RowPos(row) + grid.RowHeight(row) / 2
                                        : grid.RowPos(shownRow) + grid.RowHeight(shownRow) + 30;
        qv::ui::ClickAt(grid, x, y, button);
    }

    void Press(const std::string& action, const Words_& w, int button) {
        if (w[1] == "grdCol") return PressGrid(action, w, button);
        std::size_t next = 2;
        qv::ui::Control& c = Target(action, w, next);
        bool drop = false;
        if (next < w.size()) {
            if (w[next] != "drop" || button != qv::ui::kLeftButton || next + 1 != w.size())
                throw ScriptError{action + ": 多余的参数 " + w[next], kExitRefused};
            drop = true;
        }
        const int dropWidth = static_cast<int>(Window().clsAskPrice()->DropButtonWidth());
        // On the drop button at the right end, or left of it.
        const int x = drop ? c.Width() - dropWidth / 3
                           : std::max(0, std::min(c.Width() / 2, c.Width() - dropWidth - 30));
        qv::ui::ClickAt(c, x, c.Height() / 2, button);
    }

    void ClickAction(const Words_& w, const std::string&) {
        Press("click", w, qv::ui::kLeftButton);
    }
    void RightClickAction(const Words_& w, const std::string&) {
        Press("right-click", w, qv::ui::kRightButton);
    }

    // Types over the whole text of the editor that has the focus.
    void TypeAction(const Words_&, const std::string& line) {
        qv::ui::Form& form = OpenForm("type");
        auto* editor = dynamic_cast<qv::ui::TextEditBase*>(form.ActiveControl());
        if (!editor) throw ScriptError{"type: 没有可输入的位置"};
        const std::string text = line.substr(line.find_first_not_of(" \t", 4));
        editor->SetSelStart(0);
        editor->SetSelLength(editor->TextLength());
        qv::ui::TypeText(form, text);
    }

    void CheckAction(const Words_& w, const std::string&) {
        qv::ui::Form& form = OpenForm("check");
        const int index = static_cast<int>(NumberArg(w, 1, "check"));
        auto* box = dynamic_cast<qv::ui::CheckBox*>(form.Find("chkPrint", index));
        if (!box) throw ScriptError{"check: 没有复选框 " + w[1], kExitRefused};
        if (!box->Visible() || !box->Enabled())
            throw ScriptError{"check: 复选框 " + w[1] + " 不可用"};
        qv::ui::Click(*box);
    }

    // The record with that id in the list open on the bill; without one, in the next list the
    // host opens (its bill list).
    void ChooseAction(const Words_& w, const std::string&) {
        const long id = NumberArg(w, 1, "choose");
        auto* list = Window().Loaded()
                         ? dynamic_cast<qv::ui::ReferenceList*>(Window().Form().ActiveControl())
                         : nullptr;
        if (!list || list->IsParked()) {
            choices_.push_back(id);
            return;
        }
        list->PopRefer(true);
        if (!list->ChooseId(id)) throw ScriptError{"choose: 列表中没有编号 " + w[1], kExitRefused};
    }

    // How the next maintenance dialog is closed: saved with a code and a name, or cancelled.
    void RecordAction(const Words_& w, const std::string&) {
        if (w.size() == 2 && w[1] == "cancel") {
            session_->Host().Records().QueueAnswer({});
            return;
        }
        if (w.size() != 3)
            throw ScriptError{"record: 应为 record 编码 名称 或 record cancel", kExitRefused};
        session_->Host().Records().QueueAnswer({true, w[1], w[2]});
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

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
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormJson.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextEditBase.h"
#include "shell/MainControl.h"
#include "shell/NotBuilt.h"
#include "window/FrmAskPrice.h"
#include "window/FrmAskPriceView.h"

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

// A pop-up menu the window showed (a right-click, the context-menu key) stays open for the
// next menu choice or Escape.
void KeepShownPopupOpen(ScriptRunner& r) {
    const std::string menu = r.TakeShownPopup();
    if (menu.empty() || !r.Window().Loaded()) return;
    r.Out() << "popup " << menu << "\n";
    r.KeepPopupOpen(menu);
}

// A key while a pop-up menu is open goes to the menu: Escape closes it, others do nothing.
bool KeyToPopup(ScriptRunner& r, const ScriptLine& line, int code) {
    if (r.OpenPopup().empty()) return false;
    if (code == qv::ui::keys::kEscape) {
        r.Out() << "popup " << r.OpenPopup() << " closed\n";
        r.ClosePopup();
    } else {
        r.Out() << "key " << line.args[0] << " -> " << r.OpenPopup()
                << " 菜单打开，按键未送到窗口\n";
    }
    return true;
}

// A key stroke with its modifiers; "down" or "up" sends that half of the stroke alone (the
// release of a key whose press went to a message box).
void PressKey(ScriptRunner& r, const ScriptLine& line) {
    const int code = qv::ui::KeyCodeFromName(line.args[0]);
    if (code == 0) Malformed(line, "未知的键 " + Shown(line.args[0]));
    if (KeyToPopup(r, line, code)) return;
    int shift = 0;
    enum class Half { Both, Down, Up } half = Half::Both;
    for (std::size_t i = 1; i < line.args.size(); ++i) {
        const std::string& m = line.args[i];
        const bool last = i + 1 == line.args.size();
        if (m == "shift")
            shift |= qv::ui::kShiftMask;
        else if (m == "ctrl")
            shift |= qv::ui::kCtrlMask;
        else if (m == "alt")
            shift |= qv::ui::kAltMask;
        else if (m == "down" && last)
            half = Half::Down;
        else if (m == "up" && last)
            half = Half::Up;
        else
            Malformed(line, "未知的修饰键 " + Shown(m));
    }
    qv::ui::Form& form = r.TopForm(line.action);
    r.TakeShownPopup();
    switch (half) {
        case Half::Both:
            qv::ui::PressKey(form, code, shift);
            break;
        case Half::Down:
            qv::ui::KeyDown(form, code, shift);
            break;
        case Half::Up:
            qv::ui::KeyUp(form, code, shift);
            break;
    }
    KeepShownPopupOpen(r);
}

// The record with that id in the lookup list open on the bill; without one, in the next list
// the host opens (its bill list). A lookup box that has the focus with its list closed (the
// partner box a bill opens with) offers its list only when the record is in it.
void Choose(ScriptRunner& r, const ScriptLine& line) {
    const long id = Id(line, 0);
    auto* list = r.Window().Loaded()
                     ? dynamic_cast<qv::ui::ReferenceList*>(r.Window().Form().ActiveControl())
                     : nullptr;
    if (!list || list->IsParked()) {
        r.Choices().push_back(id);
        return;
    }
    const bool dropped = list->ListShown();
    list->PopRefer(true);
    if (list->ChooseId(id)) return;
    if (dropped) throw CommandError(kExitFailed, line.action + ": 列表中没有编号 " + line.args[0]);
    list->PopRefer(false);
    r.Choices().push_back(id);
}

// ---- the operator's mouse on the bill ----------------------------------------------------

// A press on a grid cell, scrolled into view first as the operator would; ROW one past the
// last line presses just below it.
void PressGrid(ScriptRunner& r, const ScriptLine& line, int button) {
    if (line.args.size() != 3) Malformed(line, "grdCol 需要行和列");
    auto& grid = r.OpenWindow(line.action).Form().Get<qv::ui::FlexGrid>("grdCol");
    const int row = static_cast<int>(Number(line, 1, 0, INT_MAX));
    const int col = static_cast<int>(Number(line, 2, 0, INT_MAX));
    if (row < grid.FixedRows() || row > grid.Rows() || col < grid.FixedCols() ||
        col >= grid.Cols() || grid.ColWidth(col) <= 0)
        throw CommandError(kExitFailed,
                           line.action + ": 表格没有单元格 " + line.args[1] + " " + line.args[2]);
    const int shownRow = row < grid.Rows() ? row : row - 1;
    if (!grid.ColIsVisible(col) || !grid.RowIsVisible(shownRow))
        qv::ui::ScrollGrid(grid, grid.RowIsVisible(shownRow) ? grid.TopRow() : shownRow,
                           grid.ColIsVisible(col) ? grid.LeftCol() : col);
    const int x = grid.ColPos(col) + grid.ColWidth(col) / 2;
    const int y = row < grid.Rows() ? grid.RowPos(row) + grid.RowHeight(row) / 2
                                    : grid.RowPos(shownRow) + grid.RowHeight(shownRow) + 30;
    qv::ui::ClickAt(grid, x, y, button);
}

// A press on a control named by its name and, in a control array, its index; "drop" presses
// the drop button at its right end, else the press lies left of it.
void Press(ScriptRunner& r, const ScriptLine& line, int button) {
    qv::ui::Form& form = r.TopForm(line.action);
    if (line.args[0] == "grdCol" && &form == &r.Window().Form()) return PressGrid(r, line, button);
    std::size_t next = 1;
    int index = -1;
    if (line.args.size() > 1 && line.args[1] != "drop") {
        index = static_cast<int>(Number(line, 1, 0, INT_MAX));
        next = 2;
    }
    bool drop = false;
    if (next < line.args.size()) {
        if (line.args[next] != "drop" || button != qv::ui::kLeftButton ||
            next + 1 != line.args.size())
            Malformed(line, "多余的参数 " + Shown(line.args[next]));
        drop = true;
    }
    qv::ui::Control* c = form.Find(line.args[0], index);
    if (!c)
        Malformed(line, "没有控件 " + Shown(line.args[0]) +
                            (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
    if (!c->Visible())
        throw CommandError(kExitFailed, line.action + ": 控件 " + line.args[0] + " 不可见");
    const int dropWidth = &form == &r.Window().Form()
                              ? static_cast<int>(r.Window().clsAskPrice()->DropButtonWidth())
                              : 0;
    const int x = drop ? c->Width() - dropWidth / 3
                       : std::max(0, std::min(c->Width() / 2, c->Width() - dropWidth - 30));
    qv::ui::ClickAt(*c, x, c->Height() / 2, button);
}

void Click(ScriptRunner& r, const ScriptLine& line) {
    Press(r, line, qv::ui::kLeftButton);
}

// A pop-up menu the press shows stays open for the next menu choice or Escape.
void RightClick(ScriptRunner& r, const ScriptLine& line) {
    r.TakeShownPopup();
    Press(r, line, qv::ui::kRightButton);
    KeepShownPopupOpen(r);
}

// Types over the whole text of the editor that has the focus.
void Type(ScriptRunner& r, const ScriptLine& line) {
    qv::ui::Form& form = r.TopForm(line.action);
    auto* editor = dynamic_cast<qv::ui::TextEditBase*>(form.ActiveControl());
    if (!editor) throw CommandError(kExitFailed, line.action + ": 没有可输入的位置");
    editor->SetSelStart(0);
    editor->SetSelLength(editor->TextLength());
    qv::ui::TypeText(form, line.args[0]);
}

// A click on the check box chkPrint(N): it toggles, and the window handles the click.
void Check(ScriptRunner& r, const ScriptLine& line) {
    const int index = static_cast<int>(Number(line, 0, 0, INT_MAX));
    auto* box =
        dynamic_cast<qv::ui::CheckBox*>(r.OpenWindow(line.action).Form().Find("chkPrint", index));
    if (!box) Malformed(line, "没有复选框 " + line.args[0]);
    if (!box->Visible() || !box->Enabled())
        throw CommandError(kExitFailed, line.action + ": 复选框 " + line.args[0] + " 不可用");
    qv::ui::Click(*box);
}

// How the next maintenance dialog of the host closes: saved with a code and a name, or
// cancelled.
void Record(ScriptRunner& r, const ScriptLine& line) {
    auto& records = r.Session().Host().Records();
    if (line.args.size() == 1) {
        if (line.args[0] != "cancel") Malformed(line, "应为 record 编码 名称 或 record cancel");
        records.QueueAnswer({});
        return;
    }
    records.QueueAnswer({true, line.args[0], line.args[1]});
}

// A click on a command button, as the operator makes it.
void PressButton(ScriptRunner& r, const ScriptLine& line) {
    const int index = static_cast<int>(Number(line, 0, 0, INT_MAX));
    auto buttons = r.OpenWindow(line.action).Form().Array<qv::ui::CommandButton>("cmdButton");
    if (!buttons.Exists(index)) Malformed(line, "没有按钮 " + std::to_string(index));
    if (!buttons(index).OnClick) throw qv::shell::NotBuilt("button " + std::to_string(index));
    qv::ui::Click(buttons(index));
}

// The host's list deletes or voids a stored bill (the bill window may show it).
void DeleteOrVoid(ScriptRunner& r, const ScriptLine& line) {
    const long id = Id(line, 0);
    const long hwnd = r.Window().Loaded() ? r.Window().hWnd() : 0;
    const bool done = r.Session().Component().DelOrVoid(hwnd, id, line.action == "void");
    r.Out() << line.action << " " << id << ": " << (done ? "done" : "not done") << "\n";
}

// ---- the host's pop-up menus and batch window -------------------------------------------

// A pop-up menu of the host the script chooses from: its word in `menu WORD N`, the menu, its
// item array, the event a chosen item raises, and how the window builds and shows it.
struct PopupMenu {
    const char* word;
    const char* menu;
    const char* items;
    const char* event;
    void (qv::FrmAskPrice::*show)();
};

constexpr PopupMenu kBillMenu{"bill", "mnuListEdit", "mnuListEditMenu", "ListEditMenu",
                              &qv::FrmAskPrice::ShowEditMenu};
constexpr PopupMenu kLineMenu{"line", "mnuListActivity", "mnuListActivityMenu", "ListActivityMenu",
                              &qv::FrmAskPrice::ShowLineMenu};

// The pop-up menu chooses item N: the menu a right-click or the context-menu key left open,
// else the one the window builds and shows now. An item not offered does nothing, and the
// transcript says so.
void ChoosePopupItem(ScriptRunner& r, const ScriptLine& line, const PopupMenu& popup) {
    const int index = static_cast<int>(Number(line, 1, 0, INT_MAX));
    qv::FrmAskPrice& w = r.OpenWindow(line.action);
    if (r.OpenPopup() != popup.menu) {
        r.ClosePopup();
        r.TakeShownPopup();
        (w.*popup.show)();
        r.TakeShownPopup();
    } else {
        r.ClosePopup();
    }
    auto& items = r.Session().Host().Main().MenuArray(popup.items);
    const auto it = items.find(index);
    const std::string shown = "menu " + std::string(popup.word) + " " + line.args[1];
    if (it == items.end()) {
        r.Out() << shown << " -> 没有这个菜单项\n";
        return;
    }
    if (!it->second.blnVisible || it->second.blnSeparator) {
        r.Out() << shown << " -> " << (it->second.blnSeparator ? "分隔线" : "未显示") << "\n";
        return;
    }
    r.Out() << shown << " " << it->second.strCaption;
    if (!it->second.blnEnabled) {
        r.Out() << " -> 不可用\n";
        return;
    }
    r.Out() << "\n";
    MainControl(r, line.action).RaiseEvent(popup.event, index);
}

// The next batch-print window prints these bills; "batch cancel" closes it.
void QueueBatch(ScriptRunner& r, const ScriptLine& line) {
    auto& dialogs = r.Session().Host().Dialogs();
    if (line.args.size() == 1 && line.args[0] == "cancel") {
        dialogs.BatchChoices().Push({});
        return;
    }
    std::vector<long> ids;
    for (std::size_t i = 0; i < line.args.size(); ++i) ids.push_back(Id(line, i));
    dialogs.QueueBatchChoice(std::move(ids));
}

// The window the operator works in: the bill window, or the window shown over it.
void Dump(ScriptRunner& r, const ScriptLine& line) {
    qv::ui::DoEvents();
    if (r.Window().Loaded() && &r.TopForm(line.action) != &r.Window().Form()) {
        r.Out() << qv::ui::FormToJson(r.TopForm(line.action)).dump(2) << "\n";
        return;
    }
    r.Out() << qv::BillWindowJson(r.Window()).dump(2) << "\n";
}

void ChooseMenu(ScriptRunner& r, const ScriptLine& line) {
    for (const PopupMenu* popup : {&kBillMenu, &kLineMenu})
        if (line.args[0] == popup->word) return ChoosePopupItem(r, line, *popup);
    Malformed(line, "应为 menu bill N 或 menu line N");
}

// How the next source-selection window closes: a kind (120 requisitions, 151 plans) and the
// lines ticked in order, or cancelled.
void Select(ScriptRunner& r, const ScriptLine& line) {
    auto& window = r.Session().Host().Business().SourceWindow();
    if (line.args[0] == "cancel") {
        if (line.args.size() != 1) Malformed(line, "应为 select 种类 编号… 或 select cancel");
        window.QueueAnswer({});
        return;
    }
    const long kind = Number(line, 0, 0, LONG_MAX);
    if (kind != 120 && kind != 151) Malformed(line, "种类应为 120（请购单）或 151（采购计划）");
    qv::host::SourceChoice choice{kind, {}};
    for (std::size_t i = 1; i < line.args.size(); ++i) choice.lngIDs.push_back(Id(line, i));
    window.QueueAnswer(std::move(choice));
}

constexpr ScriptAction kActions[] = {
    {"new", 0, 0, NewBill},
    {"open", 1, 1, OpenBill},
    {"operator", 1, 1, SignInOperator},
    {"answer", 1, 1, QueueAnswer},
    {"notify", 1, 1, Notify},
    {"host", 1, 2, RaiseHostEvent},
    {"resize", 2, 2, Resize},
    {"key", 1, 5, PressKey},
    {"choose", 1, 1, Choose},
    {"button", 1, 1, PressButton},
    {"dump", 0, 0, Dump},
    {"delete", 1, 1, DeleteOrVoid},
    {"void", 1, 1, DeleteOrVoid},
    {"click", 1, 3, Click},
    {"right-click", 1, 3, RightClick},
    {"type", 1, kRestOfLine, Type},
    {"check", 1, 1, Check},
    {"menu", 2, 2, ChooseMenu},
    {"record", 1, 2, Record},
    {"select", 1, kAnyNumber, Select},
    {"batch", 1, kAnyNumber, QueueBatch},
};

}  // namespace

std::span<const ScriptAction> ScriptActions() {
    return kActions;
}

}  // namespace askprice

// askprice show: opens the bill window on an account set as the host would and prints it.
#include <climits>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "AccountSetFile.h"
#include "BillSession.h"
#include "CommandError.h"
#include "CommandLine.h"
#include "CommandText.h"
#include "Commands.h"
#include "platform/ui/MessageQueue.h"
#include "window/FrmAskPriceView.h"

namespace askprice {

namespace {

// Options of the show subcommand as parsed. Exactly one of newBill and bill must be chosen, and
// exactly one of json and svg; size stays "12000x8000" unless --size is given.
struct ShowArgs {
    SessionArgs session;
    bool newBill = false;
    std::string bill;
    std::string size = "12000x8000";
    bool json = false;
    std::string svg;
};

void Show(const CLI::App& cmd, const ShowArgs& a) {
    RejectExtras(cmd);
    const std::string& db = RequiredDb(cmd, a.session.db);
    const SessionOptions options = ReadSession(cmd, a.session);
    // Whether a bill is stored depends on --bill appearing on the command line, not on its text.
    // An empty --bill value counts as given and is then rejected by NumberOrMalformed.
    const bool stored = cmd.count("--bill") > 0;
    // The two flags are equal only when neither or both were given; both cases are malformed.
    if (a.newBill == stored)
        throw CommandError(kExitMalformed, "需要 --new 或 --bill ID（二者选一）");
    const bool svg = cmd.count("--svg") > 0;
    if (a.json == svg) throw CommandError(kExitMalformed, "需要 --json 或 --svg FILE（二者选一）");
    if (svg && a.svg.empty()) throw CommandError(kExitMalformed, "--svg 不能为空，请给出文件名");
    std::error_code ec;
    // With an error code, equivalent returns false when a path cannot be resolved, such as an SVG
    // file that does not exist yet, so that case passes.
    if (svg && std::filesystem::equivalent(a.svg, db, ec))
        throw CommandError(kExitMalformed, "--svg 不能写到账套文件 " + Shown(db) + " 上");
    // A stored bill id must lie in 1..LONG_MAX; a new bill uses 0, which is never read.
    const long billId = stored ? NumberOrMalformed(a.bill, 1, LONG_MAX, "--bill") : 0;
    const auto size = ParseWindowSize(a.size);
    if (!size)
        throw CommandError(kExitMalformed, "--size 应为 宽x高（缇，1 到 " +
                                               std::to_string(kMaxWindowTwips) +
                                               "），例如 12000x8000");

    auto conn = OpenAccountSet(db);
    BillSession session(*conn, options);
    if (stored)
        session.Component().ShowOldBill(billId);
    else
        session.Component().ShowNewBill(119, true);
    qv::FrmAskPrice& w = session.Window();
    // Keeps the form's current left and top and changes only its width and height to the parsed
    // size.
    w.Form().Move(w.Form().Left(), w.Form().Top(), size->width, size->height);
    // Lets queued window messages run after the resize and before the window is dumped.
    qv::ui::DoEvents();
    if (svg) {
        if (!qv::WriteBillWindowSvg(w, a.svg))
            throw CommandError(kExitFailed, "无法写入 " + Shown(a.svg));
        std::cout << a.svg << "\n";
    } else {
        std::cout << qv::BillWindowJson(w).dump(2) << "\n";
    }
}

}  // namespace

// The arguments live in a shared_ptr that the callback lambda holds, so they outlive this function
// until parsing runs the callback. exitCode is captured by reference and must outlive the app.
void AddShowCommand(CLI::App& app, int& exitCode) {
    auto a = std::make_shared<ShowArgs>();
    CLI::App* cmd = app.add_subcommand("show", "打开询价单窗口并输出其状态（JSON 或 SVG）");
    AddSessionOptions(*cmd, a->session);
    cmd->add_flag("--new", a->newBill, "新增单据");
    cmd->add_option("--bill", a->bill, "显示已存单据（单据编号 lngAskPriceID）")->type_name("ID");
    cmd->add_option("--size", a->size, "窗口大小 宽x高（缇），默认 12000x8000")->type_name("WxH");
    cmd->add_flag("--json", a->json, "输出窗口的 JSON");
    cmd->add_option("--svg", a->svg, "把窗口画成 SVG 文件")->type_name("FILE");
    cmd->callback([a, cmd, &exitCode] {
        exitCode = RunCommand(
            "show", [&] { Show(*cmd, *a); }, std::cout, std::cerr);
    });
}

}  // namespace askprice

// askprice show: opens the bill window on an account set as the host would and prints it.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "BillSession.h"
#include "Commands.h"
#include "commands/FrmAskPriceView.h"
#include "platform/ui/MessageQueue.h"
#include "shell/NotBuilt.h"

namespace askprice {

namespace {

struct ShowOptions {
    SessionOptions session;
    bool newBill = false;
    long billId = 0;
    std::string size = "12000x8000";
    bool json = false;
    std::string svg;
};

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find_first_of("xX×");
    if (x == std::string::npos) return false;
    try {
        w = std::stoi(text.substr(0, x));
        h = std::stoi(text.substr(text.find_first_not_of("xX×", x)));
    } catch (const std::exception&) {
        return false;
    }
    return w > 0 && h > 0;
}

int RunShow(const ShowOptions& o) {
    int width = 0, height = 0;
    if (!ParseSize(o.size, width, height)) {
        std::cerr << "askprice show: --size 应为 宽x高（缇），例如 12000x8000\n";
        return kExitRefused;
    }
    try {
        BillSession session(o.session);
        if (o.newBill)
            session.Component().ShowNewBill(119, true);
        else
            session.Component().ShowOldBill(o.billId);
        qv::FrmAskPrice& w = session.Window();
        w.Form().Move(w.Form().Left(), w.Form().Top(), width, height);
        qv::ui::DoEvents();
        if (!o.svg.empty()) {
            if (!qv::WriteBillWindowSvg(w, o.svg)) {
                std::cerr << "askprice show: 无法写入 " << o.svg << "\n";
                return kExitError;
            }
            std::cout << o.svg << "\n";
        }
        if (o.json) std::cout << qv::BillWindowJson(w).dump(2) << "\n";
    } catch (const qv::shell::NotBuilt& e) {
        std::cerr << "askprice show: " << e.what() << "\n";
        return kExitError;
    } catch (const std::runtime_error& e) {
        std::cerr << "askprice show: " << e.what() << "\n";
        return kExitError;
    }
    return kExitOk;
}

}  // namespace

void AddShowCommand(CLI::App& app, int& exitCode) {
    auto o = std::make_shared<ShowOptions>();
    CLI::App* cmd = app.add_subcommand("show", "打开询价单窗口并输出其状态（JSON 或 SVG）");
    cmd->add_option("--db", o->session.db, "账套文件")->required();
    cmd->add_option("--operator", o->session.operatorId, "操作员编号（默认：账套管理员）");
    cmd->add_option("--date", o->session.date, "登录日期 YYYY-MM-DD（默认：今天）");
    auto* newOpt = cmd->add_flag("--new", o->newBill, "新增单据");
    auto* billOpt = cmd->add_option("--bill", o->billId, "显示已存单据（单据编号 lngAskPriceID）");
    newOpt->excludes(billOpt);
    cmd->add_option("--size", o->size, "窗口大小 宽x高（缇），默认 12000x8000");
    auto* jsonOpt = cmd->add_flag("--json", o->json, "输出窗口的 JSON");
    auto* svgOpt = cmd->add_option("--svg", o->svg, "把窗口画成 SVG 文件");
    jsonOpt->excludes(svgOpt);
    cmd->callback([o, cmd, &exitCode] {
        if (!o->newBill && cmd->count("--bill") == 0) {
            std::cerr << "askprice show: 需要 --new 或 --bill ID\n";
            exitCode = kExitRefused;
            return;
        }
        if (!o->json && o->svg.empty()) {
            std::cerr << "askprice show: 需要 --json 或 --svg FILE\n";
            exitCode = kExitRefused;
            return;
        }
        exitCode = RunShow(*o);
    });
}

}  // namespace askprice

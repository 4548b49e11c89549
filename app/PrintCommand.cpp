// askprice print: prints a stored bill to a PDF file as the bill window prints it: the bill is
// opened in the window and the window's print command runs, with its questions and refusals
// (a printed bill needs right 1325 and a confirmation, answered by --answer; an unapproved one
// right 1322), through the host's printing component.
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
#include "host/BillPrinter.h"
#include "host/PrintPermission.h"
#include "host/PrintedBill.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Utf8Text.h"
#include "window/FrmAskPrice.h"

namespace askprice {

namespace {

struct PrintArgs {
    SessionArgs session;
    std::string bill;
    std::string out;
    std::string answer = "No";
    bool preview = false;
};

// Why nothing was printed: the refusal the window or the printer told, else "not printed"
// (the reprint question was answered No).
std::string NotPrintedReason() {
    const auto& boxes = qv::ui::MessageBoxService::Instance().Records();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if ((it->flags & 0xF) == 0) return it->text;  // a box with OK alone: a refusal
    return "未打印。";
}

void Print(const CLI::App& cmd, const PrintArgs& a) {
    using namespace qv::host;
    RejectExtras(cmd);
    const std::string& db = RequiredDb(cmd, a.session.db);
    const SessionOptions options = ReadSession(cmd, a.session);
    if (cmd.count("--bill") == 0) throw CommandError(kExitMalformed, "需要 --bill ID");
    const long billId = NumberOrMalformed(a.bill, 1, LONG_MAX, "--bill");
    if (cmd.count("--out") == 0 || a.out.empty())
        throw CommandError(kExitMalformed, "需要 --out FILE（PDF 文件）");
    std::error_code ec;
    if (std::filesystem::equivalent(a.out, db, ec))
        throw CommandError(kExitMalformed, "--out 不能写到账套文件 " + Shown(db) + " 上");
    const int answer = qv::ui::AnswerFromName(a.answer);
    if (answer != qv::ui::mb::kYes && answer != qv::ui::mb::kNo)
        throw CommandError(kExitMalformed, "--answer 应为 Yes 或 No");

    auto conn = OpenAccountSet(db);
    if (conn->Query("SELECT lngAskPriceID FROM AskPrice WHERE lngAskPriceID = $1",
                    {qv::db::Id(billId)})
            .Empty())
        throw CommandError(kExitFailed, kBillGone);

    // Every box the window shows is told as a script tells it; the reprint question takes the
    // answer given.
    auto& boxes = qv::ui::MessageBoxService::Instance();
    boxes.Reset();
    boxes.OnShown = [](const qv::ui::MessageBoxRecord& r) {
        std::cout << "msgbox " << r.flags << " " << qv::ui::ValidUtf8(r.title) << ": "
                  << qv::ui::ValidUtf8(r.text) << " -> " << qv::ui::AnswerName(r.answer) << "\n";
    };
    struct Quiet {
        ~Quiet() { qv::ui::MessageBoxService::Instance().OnShown = nullptr; }
    } quiet;

    BillSession session(*conn, options);
    auto& dialogs = session.Host().Dialogs();
    dialogs.SetPrintFile(a.out);
    if (a.preview) session.Host().Rights().SetPrintFlag(false);
    PrintOutcome outcome;
    dialogs.SetPrintNotice([&outcome](const PrintOutcome& o) { outcome = o; });

    session.Component().ShowOldBill(billId);
    qv::FrmAskPrice& window = session.Window();
    if (!window.Loaded() || !window.clsAskPrice() || window.clsAskPrice()->lngNowID != billId ||
        window.ContentHidden())
        throw CommandError(kExitFailed, kNotVisible);
    boxes.QueueAnswer(answer);
    window.PrintBill();
    if (outcome.strFile.empty()) throw CommandError(kExitFailed, NotPrintedReason());
    std::cout << (outcome.blnPreview ? "预览已写到 " : "已打印到 ") << Shown(outcome.strFile)
              << "\n";
}

}  // namespace

void AddPrintCommand(CLI::App& app, int& exitCode) {
    auto a = std::make_shared<PrintArgs>();
    CLI::App* cmd = app.add_subcommand("print", "把已存的询价单打印为 PDF 文件");
    AddSessionOptions(*cmd, a->session);
    cmd->add_option("--bill", a->bill, "单据编号 lngAskPriceID（必需）")->type_name("ID");
    cmd->add_option("--out", a->out, "PDF 文件（必需）")->type_name("FILE");
    cmd->add_option("--answer", a->answer,
                    "对“已经打印，您确实要打印吗？”的回答：Yes 或 No（默认 No）")
        ->type_name("Yes|No");
    cmd->add_flag("--preview", a->preview, "只预览：PDF 标为“预览”，单据不记为已打印");
    cmd->callback([a, cmd, &exitCode] {
        exitCode = RunCommand(
            "print", [&] { Print(*cmd, *a); }, std::cout, std::cerr);
    });
}

}  // namespace askprice

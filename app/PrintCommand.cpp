// askprice print: prints a stored bill to a PDF file through the host's printing component,
// with the checks the printer makes: the operator must see the bill, a printed bill needs
// right 1325 and a confirmation (--answer), an unapproved one right 1322.
#include <climits>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "AccountSetFile.h"
#include "CommandError.h"
#include "CommandLine.h"
#include "CommandText.h"
#include "Commands.h"
#include "platform/host/BillPrinter.h"
#include "platform/host/PrintPermission.h"
#include "platform/host/ReferenceHost.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Utf8Text.h"

namespace askprice {

namespace {

struct PrintArgs {
    SessionArgs session;
    std::string bill;
    std::string out;
    std::string answer = "No";
    bool preview = false;
};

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
    auto host = ReferenceHost::Open(*conn, options.operatorId, options.date);
    const PrintServices services{host->Session(), host->AccountBase(), host->BusinessPub(),
                                 host->Right(), host->Tools()};
    const bool preview = a.preview || !host->Right().blnPrintFlag();
    const bool printPrinted = host->Right().blnHasRight(kRightPrintPrinted);

    const PrintPermission permission = CheckPrintPermission(
        host->Session(), host->BusinessPub(), host->Right(), billId, printPrinted, preview);
    // A printed bill is confirmed before anything else is said about it.
    if (!permission.strQuestion.empty()) {
        std::cout << "msgbox " << permission.intQuestionFlags << " " << kPrintTitle << ": "
                  << qv::ui::ValidUtf8(permission.strQuestion) << " -> "
                  << qv::ui::AnswerName(answer) << "\n";
        if (answer != qv::ui::mb::kYes) throw CommandError(kExitFailed, "未打印。");
    }
    if (!permission.Allowed()) throw CommandError(kExitFailed, permission.strRefusal);

    BillPrinter printer(services, PrintTarget{"", a.out});
    printer.SetPreview(preview);
    const PrintForm form = PrintFormOf(*conn, host->BusinessPub(), billId);
    bool printed = false;
    const std::string id = std::to_string(billId);
    if (form.blnFormA)
        printer.PrintFormA(*conn, BillPrinter::kBillDocument, 119, id, form.lngPrintFormatID,
                           printPrinted, true, printed);
    else
        printer.PrintFormB(*conn, BillPrinter::kBillDocument, 119, id, form.lngPrintFormatID,
                           printPrinted, true, printed);
    const PrintOutcome& outcome = printer.Outcome();
    if (outcome.strFile.empty()) throw CommandError(kExitFailed, outcome.strMessage);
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

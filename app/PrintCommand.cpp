// askprice print: prints a stored bill to a PDF file through the host's printing component,
// with the checks the printer makes: the operator must see the bill, a printed bill needs
// right 1325 and a confirmation (--answer), an unapproved one right 1322.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Commands.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/host/BillPrinter.h"
#include "platform/host/PrintPermission.h"
#include "platform/host/ReferenceHost.h"
#include "platform/ui/MessageBox.h"
#include "schema/AccountSet.h"

namespace askprice {

namespace {

struct PrintOptions {
    std::string db;
    long operatorId = 0;
    std::string date;
    long billId = 0;
    std::string out;
    std::string answer = "No";
    bool preview = false;
};

constexpr const char* kName = "askprice print: ";

int RunPrint(const PrintOptions& o, int answer) {
    using namespace qv::host;
    if (!std::filesystem::exists(o.db)) {
        std::cerr << kName << "账套文件 " << o.db << " 不存在。\n";
        return kExitError;
    }
    std::unique_ptr<qv::db::Connection> conn;
    std::unique_ptr<ReferenceHost> host;
    try {
        conn = qv::db::Open(o.db);
        if (!qv::schema::HoldsAccountSet(*conn)) {
            std::cerr << kName << o.db << " 不是账套文件。\n";
            return kExitError;
        }
        host = ReferenceHost::Open(*conn, o.operatorId, o.date);
        const PrintServices services{host->Session(), host->AccountBase(), host->BusinessPub(),
                                     host->Right(), host->Tools()};
        const bool preview = o.preview || !host->Right().blnPrintFlag();
        const bool printPrinted = host->Right().blnHasRight(kRightPrintPrinted);

        const PrintPermission permission = CheckPrintPermission(
            host->Session(), host->BusinessPub(), host->Right(), o.billId, printPrinted, preview);
        // A printed bill is confirmed before anything else is said about it.
        if (!permission.strQuestion.empty()) {
            std::cout << "msgbox " << permission.intQuestionFlags << " " << kPrintTitle << ": "
                      << permission.strQuestion << " -> " << qv::ui::AnswerName(answer) << "\n";
            if (answer != qv::ui::mb::kYes) {
                std::cerr << kName << "未打印。\n";
                return kExitError;
            }
        }
        if (!permission.Allowed()) {
            std::cerr << kName << permission.strRefusal << "\n";
            return kExitError;
        }

        BillPrinter printer(services, PrintTarget{"", o.out});
        printer.SetPreview(preview);
        const PrintForm form = PrintFormOf(*conn, host->BusinessPub(), o.billId);
        bool printed = false;
        const std::string id = std::to_string(o.billId);
        if (form.blnFormA)
            printer.PrintFormA(*conn, BillPrinter::kBillDocument, 119, id, form.lngPrintFormatID,
                               printPrinted, true, printed);
        else
            printer.PrintFormB(*conn, BillPrinter::kBillDocument, 119, id, form.lngPrintFormatID,
                               printPrinted, true, printed);
        const PrintOutcome& outcome = printer.Outcome();
        if (outcome.strFile.empty()) {
            std::cerr << kName << outcome.strMessage << "\n";
            return kExitError;
        }
        std::cout << (outcome.blnPreview ? "预览已写到 " : "已打印到 ") << outcome.strFile << "\n";
    } catch (const qv::db::DbError& e) {
        std::cerr << kName << e.what() << "\n";
        return kExitError;
    } catch (const std::runtime_error& e) {
        std::cerr << kName << e.what() << "\n";
        return kExitError;
    }
    return kExitOk;
}

}  // namespace

void AddPrintCommand(CLI::App& app, int& exitCode) {
    auto o = std::make_shared<PrintOptions>();
    CLI::App* cmd = app.add_subcommand("print", "把已存的询价单打印为 PDF 文件");
    cmd->add_option("--db", o->db, "账套文件")->required();
    cmd->add_option("--operator", o->operatorId, "操作员编号（默认：账套管理员）");
    cmd->add_option("--date", o->date, "登录日期 YYYY-MM-DD（默认：今天）");
    cmd->add_option("--bill", o->billId, "单据编号 lngAskPriceID")->required();
    cmd->add_option("--out", o->out, "PDF 文件")->required();
    cmd->add_option("--answer", o->answer,
                    "对“已经打印，您确实要打印吗？”的回答：Yes 或 No（默认 No）");
    cmd->add_flag("--preview", o->preview, "只预览：PDF 标为“预览”，单据不记为已打印");
    cmd->callback([o, &exitCode] {
        const int answer = qv::ui::AnswerFromName(o->answer);
        if (answer != qv::ui::mb::kYes && answer != qv::ui::mb::kNo) {
            std::cerr << kName << "--answer 应为 Yes 或 No\n";
            exitCode = kExitRefused;
            return;
        }
        exitCode = RunPrint(*o, answer);
    });
}

}  // namespace askprice

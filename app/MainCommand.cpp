/*
 * Builds the command tree, parses it once and returns the process exit code. Each subcommand's
 * callback runs inside app.parse and writes its code into exitCode, so that variable is declared
 * before the Add calls and read only after parsing; failures while parsing and unknown words are
 * reported here with code 2.
 */
#include <iostream>

#include "CommandLine.h"
#include "CommandText.h"
#include "Commands.h"

namespace askprice {

int Main(int argc, char** argv) {
    CLI::App app{"QvAskPrice 询价单: 创建账套、打开并操作询价单窗口"};
    PrepareMainCommand(app);
    int exitCode = kExitOk;
    AddInitCommand(app, exitCode);
    AddInfoCommand(app, exitCode);
    AddShowCommand(app, exitCode);
    AddScriptCommand(app, exitCode);
    AddPrintCommand(app, exitCode);
    AddApproveCommand(app, exitCode);
    AddPendingCommands(app, exitCode);
    FinishMainCommand(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);  // --help
    } catch (const CLI::ParseError& e) {
        std::cerr << "askprice: " << CommandLineText(e) << "\n";
        return kExitMalformed;
    }
    // Because extras are allowed, an unknown word does not fail the parse; it stays in remaining()
    // with no subcommand chosen and is reported here, with "-" alone taken as a subcommand name.
    if (app.get_subcommands().empty()) {
        const auto words = app.remaining();
        if (words.empty())
            std::cerr
                << "askprice: 需要一个子命令：init、info、show、script、print、approve 或 serve"
                   "（askprice --help 列出全部）\n";
        else if (words.front().size() > 1 && words.front()[0] == '-')
            std::cerr << "askprice: 未知的选项 " << Shown(words.front()) << "\n";
        else
            std::cerr << "askprice: 未知的子命令 " << Shown(words.front())
                      << "（可用：init、info、show、script、print、approve、serve）\n";
        return kExitMalformed;
    }
    return exitCode;
}

}  // namespace askprice

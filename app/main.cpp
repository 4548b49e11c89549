// askprice: creates account sets and opens the price-inquiry bill on them.
#include <iostream>
#include <stdexcept>

#include "Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"QvAskPrice 询价单: 创建账套、打开并操作询价单窗口"};
    app.require_subcommand(1);
    int exitCode = askprice::kExitOk;
    askprice::AddInitCommand(app, exitCode);
    askprice::AddInfoCommand(app, exitCode);
    askprice::AddShowCommand(app, exitCode);
    askprice::AddScriptCommand(app, exitCode);
    askprice::AddPrintCommand(app, exitCode);
    askprice::AddPendingCommands(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const std::logic_error& e) {
        // A mistake of the program itself (a control or column it names that does not exist):
        // said plainly instead of ending the process without a word.
        std::cerr << "askprice: 程序错误: " << e.what() << "\n";
        return askprice::kExitError;
    }
    return exitCode;
}

// Subcommands of the bill window that later work brings; until then they fail clearly.
#include <iostream>
#include <string>

#include "CommandError.h"
#include "Commands.h"

namespace askprice {

void AddPendingCommands(CLI::App& app, int& exitCode) {
    const struct {
        const char* name;
        const char* help;
    } pending[] = {
        {"serve", "在浏览器中提供询价单页面"},
    };
    for (const auto& p : pending) {
        CLI::App* cmd = app.add_subcommand(p.name, std::string(p.help) + "（尚未提供）");
        const std::string name = p.name;
        cmd->callback([name, &exitCode] {
            exitCode = RunCommand(
                name, [] { throw CommandError(kExitFailed, "此命令尚未实现。"); }, std::cout,
                std::cerr);
        });
    }
}

}  // namespace askprice

#pragma once
// Subcommands of askprice. Each sets the process exit code.
#include <CLI/CLI.hpp>

namespace askprice {

// The one exit-code policy of every subcommand.
inline constexpr int kExitOk = 0;         // done
inline constexpr int kExitFailed = 1;     // the action failed
inline constexpr int kExitMalformed = 2;  // the command or the script was malformed

void AddInitCommand(CLI::App& app, int& exitCode);
void AddInfoCommand(CLI::App& app, int& exitCode);
void AddShowCommand(CLI::App& app, int& exitCode);
void AddScriptCommand(CLI::App& app, int& exitCode);
void AddPrintCommand(CLI::App& app, int& exitCode);
void AddApproveCommand(CLI::App& app, int& exitCode);
// Subcommands whose window work is still to come: they say so and fail.
void AddPendingCommands(CLI::App& app, int& exitCode);

// Runs askprice with its arguments; the exit code. Standard output and error are the
// process's own.
int Main(int argc, char** argv);

}  // namespace askprice

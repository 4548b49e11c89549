#pragma once
// Subcommands of askprice. Each returns the process exit code.
#include <CLI/CLI.hpp>

namespace askprice {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitRefused = 2;

void AddInitCommand(CLI::App& app, int& exitCode);
void AddInfoCommand(CLI::App& app, int& exitCode);
void AddShowCommand(CLI::App& app, int& exitCode);
void AddScriptCommand(CLI::App& app, int& exitCode);
void AddPrintCommand(CLI::App& app, int& exitCode);
// Subcommands whose window work is still to come: they say so and fail.
void AddPendingCommands(CLI::App& app, int& exitCode);

}  // namespace askprice

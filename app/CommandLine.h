#pragma once
// The command line every subcommand shares: its options are read as text and checked here,
// so that every mistake is told in the operator's words with exit code 2.
#include <CLI/CLI.hpp>
#include <string>

#include "BillSession.h"

namespace askprice {

// --db, --operator and --date as typed.
struct SessionArgs {
    std::string db;
    std::string operatorId;
    std::string date;
};

void AddDbOption(CLI::App& cmd, std::string& db);
void AddSessionOptions(CLI::App& cmd, SessionArgs& args);

// The account set named with --db; malformed when it is missing.
const std::string& RequiredDb(const CLI::App& cmd, const std::string& db);
// The operator and date checked; malformed when they do not read.
SessionOptions ReadSession(const CLI::App& cmd, const SessionArgs& args);
// Malformed when the command line holds words no option took.
void RejectExtras(const CLI::App& cmd);

// Sets up the main command's help in Chinese before the subcommands are added, and finishes
// it once they are.
void PrepareMainCommand(CLI::App& app);
void FinishMainCommand(CLI::App& app);
// What was wrong with a command line CLI11 could not read, in the operator's words.
std::string CommandLineText(const CLI::ParseError& e);

}  // namespace askprice

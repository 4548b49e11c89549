#pragma once
// How a subcommand ends when it cannot go on: what the operator is told, in Chinese, and
// the exit code, the same way for every subcommand and every script line.
#include <exception>
#include <functional>
#include <ostream>
#include <string>

namespace askprice {

// Raised by the command itself. Derives from std::exception only, so that no step of the
// component that ignores its own runtime failures swallows it.
class CommandError : public std::exception {
  public:
    CommandError(int exitCode, std::string text) : exitCode_(exitCode), text_(std::move(text)) {}
    int ExitCode() const { return exitCode_; }
    const char* what() const noexcept override { return text_.c_str(); }

  private:
    int exitCode_;
    std::string text_;
};

struct Failure {
    int exitCode;
    std::string text;  // for the operator: never engine text or SQL
};

// The failure being handled; call only inside a catch block.
Failure CurrentFailure();

// Runs a subcommand's work and says how it ended: every failure is told on err as
// "askprice NAME: TEXT" with its exit code; output that could not be written fails too.
int RunCommand(const std::string& name, const std::function<void()>& work, std::ostream& out,
               std::ostream& err);

}  // namespace askprice

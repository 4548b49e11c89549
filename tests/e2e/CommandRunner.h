#pragma once
// Runs the askprice command as an operator would and captures what it prints.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace qv::e2e {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Arguments are passed through the shell: callers quote what needs quoting.
inline CommandResult RunAskPrice(const std::string& args) {
    const std::string cmd = std::string(ASKPRICE_EXE) + " " + args + " 2>&1";
    CommandResult r;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace qv::e2e

// askprice script: drives the bill window as an operator would, one action a line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "AccountSetFile.h"
#include "CommandError.h"
#include "CommandLine.h"
#include "CommandText.h"
#include "Commands.h"
#include "ScriptRunner.h"
#include "platform/db/Connection.h"

namespace askprice {

namespace {

// Filled by the options that AddScriptCommand registers; the command's callback reads it.
struct ScriptArgs {
    SessionArgs session;
    std::string script;
    std::string printDir;
};

// Where the window's prints go: the folder given, else the account set file's folder (the
// working folder for an account set on a server, which has no file).
std::string PrintFolder(const CLI::App& cmd, const ScriptArgs& a, const std::string& db) {
    namespace fs = std::filesystem;
    // Without --print-dir, a server target uses ".", and a file uses its folder. For example,
    // "data/a.db" gives "data", while a bare "a.db" has an empty parent and gives ".".
    if (cmd.count("--print-dir") == 0) {
        if (qv::db::IsServerTarget(db)) return ".";
        const fs::path folder = fs::path(db).parent_path();
        return folder.empty() ? std::string(".") : folder.string();
    }
    // These checks use the error_code overloads, so a path that cannot be examined counts as "not
    // a directory" and does not throw.
    std::error_code ec;
    if (a.printDir.empty() || !fs::is_directory(a.printDir, ec))
        throw CommandError(kExitFailed, "--print-dir: " + Shown(a.printDir) + " 不是已有的目录");
    return a.printDir;
}

// The script file, opened before the account set is touched.
std::unique_ptr<std::istream> OpenScript(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A directory is reported as such before the existence check, which a directory would pass.
    if (fs::is_directory(path, ec))
        throw CommandError(kExitFailed, "脚本 " + Shown(path) + " 是一个目录，不是脚本文件");
    if (!fs::exists(path, ec)) throw CommandError(kExitFailed, "脚本 " + Shown(path) + " 不存在");
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file) throw CommandError(kExitFailed, "无法读取脚本 " + Shown(path));
    return file;
}

int RunScript(const CLI::App& cmd, const ScriptArgs& a) {
    int code = kExitOk;
    const int failed = RunCommand(
        "script",
        [&] {
            RejectExtras(cmd);
            const std::string& db = RequiredDb(cmd, a.session.db);
            SessionOptions session = ReadSession(cmd, a.session);
            session.printDir = PrintFolder(cmd, a, db);
            if (cmd.count("SCRIPT") == 0)
                throw CommandError(kExitMalformed, "需要脚本文件（- 为标准输入）");
            // "-" reads standard input. A named script is opened before OpenAccountSet, so a
            // missing file fails without touching the account set.
            std::unique_ptr<std::istream> file = a.script == "-" ? nullptr : OpenScript(a.script);
            auto conn = OpenAccountSet(db);
            ScriptRunner runner(*conn, session, std::cout);
            code = runner.Run(file ? *file : std::cin, std::cerr);
        },
        std::cout, std::cerr);
    // A failure reported by RunCommand takes precedence; otherwise the runner's own exit code is
    // returned.
    return failed != kExitOk ? failed : code;
}

}  // namespace

void AddScriptCommand(CLI::App& app, int& exitCode) {
    // Shared so that the callback, which outlives this call, still owns the variables the options
    // write into.
    auto a = std::make_shared<ScriptArgs>();
    CLI::App* cmd =
        app.add_subcommand("script", "按操作脚本驱动询价单窗口（每行一个操作，# 开头为注释）");
    AddSessionOptions(*cmd, a->session);
    cmd->add_option("SCRIPT", a->script, "脚本文件（- 为标准输入）")->type_name("FILE");
    cmd->add_option("--print-dir", a->printDir,
                    "窗口打印的 PDF 写到此目录（bill-ID.pdf、batch-N.pdf；默认为账套文件所在目录）")
        ->type_name("DIR");
    // exitCode is captured by reference, so it must outlive the parsing of app.
    cmd->callback([a, cmd, &exitCode] { exitCode = RunScript(*cmd, *a); });
}

}  // namespace askprice

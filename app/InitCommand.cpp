// askprice init: creates an account set file, refusing to overwrite one by accident.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "Commands.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "schema/AccountSet.h"

namespace askprice {

namespace fs = std::filesystem;

namespace {

struct InitOptions {
    std::string db;
    bool demo = false;
    bool force = false;
};

void RemoveDatabaseFiles(const fs::path& p) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(p.string() + suffix, ec);
}

// Whether an existing file may be replaced; prints why not.
bool MayReplace(const fs::path& p, bool force) {
    std::error_code ec;
    if (!fs::exists(p, ec)) return true;
    if (fs::is_directory(p, ec)) {
        std::cerr << "askprice init: " << p.string() << " 是一个目录，不能作为账套文件。\n";
        return false;
    }
    if (force) return true;
    if (fs::file_size(p, ec) == 0 && !ec) return true;
    bool holds = false;
    try {
        auto conn = qv::db::Open(p.string());
        holds = qv::schema::HoldsAccountSet(*conn);
    } catch (const qv::db::DbError&) {
        holds = false;
    }
    if (holds)
        std::cerr << "askprice init: " << p.string()
                  << " 已经是一个账套，未做任何改动。如要重建，请加 --force。\n";
    else
        std::cerr << "askprice init: " << p.string()
                  << " 已存在且不是空文件，未做任何改动。如要覆盖，请加 --force。\n";
    return false;
}

// Whether the folder of the file can take a new file; prints why not.
bool CanWriteTo(const fs::path& p) {
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::cerr << "askprice init: 无法写入 " << p.string() << "：" << dir.string()
                  << (fs::exists(dir, ec) ? " 不是目录。\n" : " 目录不存在。\n");
        return false;
    }
    const fs::path probe = dir / (".askprice-write-test-" + std::to_string(::getpid()));
    std::ofstream out(probe);
    if (!out) {
        std::cerr << "askprice init: 无法写入 " << p.string() << "：目录 " << dir.string()
                  << " 没有写权限。\n";
        return false;
    }
    out.close();
    fs::remove(probe, ec);
    return true;
}

int RunInit(const InitOptions& o) {
    const fs::path p(o.db);
    if (!MayReplace(p, o.force)) return kExitRefused;
    if (!CanWriteTo(p)) return kExitError;
    RemoveDatabaseFiles(p);
    try {
        auto conn = qv::db::Open(p.string());
        qv::schema::CreateAccountSet(*conn, o.demo);
    } catch (const qv::db::DbError& e) {
        RemoveDatabaseFiles(p);
        std::cerr << "askprice init: 创建账套失败：" << e.what() << "\n";
        return kExitError;
    }
    std::cout << "已创建账套 " << p.string() << (o.demo ? "（含演示数据）" : "") << "\n";
    return kExitOk;
}

}  // namespace

void AddInitCommand(CLI::App& app, int& exitCode) {
    auto opts = std::make_shared<InitOptions>();
    CLI::App* cmd = app.add_subcommand("init", "创建账套（--demo 同时写入演示数据）");
    cmd->add_option("--db", opts->db, "账套文件")->required();
    cmd->add_flag("--demo", opts->demo, "写入演示账套数据");
    cmd->add_flag("--force", opts->force, "覆盖已有的账套文件");
    cmd->callback([opts, &exitCode] { exitCode = RunInit(*opts); });
}

}  // namespace askprice

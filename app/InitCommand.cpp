// askprice init: creates an account set file, refusing to overwrite one by accident.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "CommandError.h"
#include "CommandLine.h"
#include "CommandText.h"
#include "Commands.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "schema/AccountSet.h"

namespace askprice {

namespace fs = std::filesystem;

namespace {

struct InitArgs {
    std::string db;
    bool demo = false;
    bool force = false;
};

void RemoveDatabaseFiles(const fs::path& p) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(p.string() + suffix, ec);
}

// Names under which nothing would be stored where the operator looks for it.
void RefuseNamesThatStoreNothing(const std::string& db) {
    if (db == ":memory:")
        throw CommandError(kExitMalformed,
                           "“:memory:” 是内存数据库，关闭后什么也不留下，未做任何改动。"
                           "请给出账套文件名");
}

// Refuses, unchanged, an existing file that may not be replaced.
void MayReplace(const fs::path& p, bool force) {
    std::error_code ec;
    if (!fs::exists(p, ec)) return;
    const std::string shown = Shown(p.string());
    if (fs::is_directory(p, ec))
        throw CommandError(kExitMalformed, shown + " 是一个目录，不能作为账套文件，未做任何改动。");
    if (!fs::is_regular_file(p, ec))
        throw CommandError(kExitMalformed,
                           shown + " 不是普通文件，不能作为账套文件，未做任何改动。");
    if (force) return;
    if (fs::file_size(p, ec) == 0 && !ec) return;
    bool holds = false;
    try {
        // Looked at without changing it.
        auto look = qv::db::Open(p.string(), qv::db::OpenMode::ReadOnly);
        holds = qv::schema::HoldsAccountSet(*look);
    } catch (const qv::db::DbError&) {
        holds = false;
    }
    if (holds)
        throw CommandError(kExitMalformed,
                           shown + " 已经是一个账套，未做任何改动。如要重建，请加 --force。");
    throw CommandError(kExitMalformed,
                       shown + " 已存在且不是空文件，未做任何改动。如要覆盖，请加 --force。");
}

// Fails when the folder of the file cannot take a new file.
void CanWriteTo(const fs::path& p) {
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    std::error_code ec;
    const std::string shown = Shown(p.string());
    if (!fs::is_directory(dir, ec))
        throw CommandError(kExitFailed,
                           "无法写入 " + shown + "：" + Shown(dir.string()) +
                               (fs::exists(dir, ec) ? " 不是目录。" : " 目录不存在。"));
    const fs::path probe = dir / (".askprice-write-test-" + std::to_string(::getpid()));
    std::ofstream out(probe);
    if (!out)
        throw CommandError(kExitFailed,
                           "无法写入 " + shown + "：目录 " + Shown(dir.string()) + " 没有写权限。");
    out.close();
    fs::remove(probe, ec);
}

void Init(const CLI::App& cmd, const InitArgs& a) {
    RejectExtras(cmd);
    const std::string& db = RequiredDb(cmd, a.db);
    RefuseNamesThatStoreNothing(db);
    if (qv::db::IsServerTarget(db)) {
        // The server engine's own database: created by the engine, never replaced here.
        auto conn = qv::db::Open(db, qv::db::OpenMode::Existing);
        const bool holds = qv::schema::HoldsAccountSet(*conn);
        if (holds && !a.force)
            throw CommandError(
                kExitMalformed,
                Shown(db) + " 已经是一个账套，未做任何改动。如要重建，请加 --force。");
        // Rebuilt in one transaction: a failure leaves the old account set as it was.
        qv::db::Transaction tx(*conn);
        if (a.force) qv::schema::DropAccountSet(*conn);
        qv::schema::CreateAccountSet(*conn, a.demo);
        tx.Commit();
        std::cout << "已创建账套 " << Shown(db) << (a.demo ? "（含演示数据）" : "") << "\n";
        return;
    }
    const fs::path p(db);
    MayReplace(p, a.force);
    CanWriteTo(p);
    RemoveDatabaseFiles(p);
    try {
        auto conn = qv::db::Open(p.string(), qv::db::OpenMode::Create);
        qv::schema::CreateAccountSet(*conn, a.demo);
    } catch (const qv::db::DbError&) {
        RemoveDatabaseFiles(p);
        throw;
    }
    std::cout << "已创建账套 " << Shown(p.string()) << (a.demo ? "（含演示数据）" : "");
    // The engine reads some names as URIs; here every name is the file of that name.
    if (db.rfind("file:", 0) == 0) std::cout << "（“file:” 开头的名称按普通文件名处理）";
    std::cout << "\n";
}

}  // namespace

void AddInitCommand(CLI::App& app, int& exitCode) {
    auto a = std::make_shared<InitArgs>();
    CLI::App* cmd = app.add_subcommand("init", "创建账套（--demo 同时写入演示数据）");
    AddDbOption(*cmd, a->db);
    cmd->add_flag("--demo", a->demo, "写入演示账套数据");
    cmd->add_flag("--force", a->force, "覆盖已有的账套文件");
    cmd->callback([a, cmd, &exitCode] {
        exitCode = RunCommand(
            "init", [&] { Init(*cmd, *a); }, std::cout, std::cerr);
    });
}

}  // namespace askprice

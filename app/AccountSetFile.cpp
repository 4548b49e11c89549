#include "AccountSetFile.h"

#include "CommandError.h"
#include "CommandText.h"
#include "Commands.h"
#include "schema/AccountSet.h"

namespace askprice {

std::unique_ptr<qv::db::Connection> OpenAccountSet(const std::string& target) {
    if (target.empty()) throw CommandError(kExitMalformed, "--db 不能为空，请给出账套文件");
    const bool server = qv::db::IsServerTarget(target);
    // A file is looked at without changing it before it is opened for work; a server's
    // database is looked at through the connection that then does the work.
    auto look =
        qv::db::Open(target, server ? qv::db::OpenMode::Existing : qv::db::OpenMode::ReadOnly);
    if (!qv::schema::HoldsAccountSet(*look))
        throw CommandError(
            kExitFailed,
            Shown(target) + (server ? " 中没有账套（请先 askprice init）" : " 不是账套文件"));
    const auto missing = qv::schema::MissingTables(*look);
    if (!missing.empty()) {
        std::string names;
        for (const auto& t : missing) names += (names.empty() ? "" : "、") + t;
        throw CommandError(kExitFailed, Shown(target) + " 不是完整的账套，缺少表 " + names);
    }
    if (server) return look;
    look.reset();
    return qv::db::Open(target, qv::db::OpenMode::Existing);
}

}  // namespace askprice

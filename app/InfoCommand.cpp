// askprice info: what an account set holds, as an operator would first want to see it.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Commands.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "schema/AccountSet.h"

namespace askprice {

namespace {

int RunInfo(const std::string& path, bool newestOnly) {
    std::unique_ptr<qv::db::Connection> conn;
    try {
        if (!std::filesystem::exists(path)) {
            std::cerr << "askprice info: 账套文件 " << path << " 不存在。\n";
            return kExitError;
        }
        conn = qv::db::Open(path);
        if (!qv::schema::HoldsAccountSet(*conn)) {
            std::cerr << "askprice info: " << path << " 不是账套文件。\n";
            return kExitError;
        }
        if (newestOnly) {
            // The id of the newest stored bill (latest date, then highest id); 0 when none.
            std::cout << conn->QueryLong(
                             "SELECT lngAskPriceID FROM AskPrice ORDER BY strDate DESC, "
                             "lngAskPriceID DESC LIMIT 1",
                             {}, 0)
                      << "\n";
            return kExitOk;
        }
        std::cout << "账套文件: " << path << "\n";
        const qv::db::ResultSet orgs = conn->Query(
            "SELECT strOrganizationCode, strOrganizationName FROM Organization ORDER BY 1");
        for (std::size_t r = 0; r < orgs.RowCount(); ++r)
            std::cout << "  组织 " << qv::db::ToText(orgs.ValueAt(r, 0)) << " "
                      << qv::db::ToText(orgs.ValueAt(r, 1)) << "\n";
        const qv::db::ResultSet ops =
            conn->Query("SELECT lngOperatorID, strOperatorName FROM Operator ORDER BY 1");
        for (std::size_t r = 0; r < ops.RowCount(); ++r)
            std::cout << "  操作员 " << qv::db::ToText(ops.ValueAt(r, 0)) << " "
                      << qv::db::ToText(ops.ValueAt(r, 1)) << "\n";
        const qv::db::ResultSet bills = conn->Query(
            "SELECT a.strDate, a.strReceiptNo, a.lngReceiptNo, c.strCustomerName, "
            "(SELECT COUNT(*) FROM AskPriceDetail d WHERE d.lngAskPriceID = a.lngAskPriceID) AS n "
            "FROM AskPrice a LEFT JOIN Customer c ON c.lngCustomerID = a.lngCustomerID "
            "ORDER BY a.strDate, a.lngAskPriceID");
        std::cout << "  询价单 " << bills.RowCount() << " 张\n";
        for (std::size_t r = 0; r < bills.RowCount(); ++r) {
            char no[16];
            std::snprintf(no, sizeof no, "%04lld",
                          static_cast<long long>(qv::db::ToInt64(bills.ValueAt(r, 2))));
            std::cout << "    " << qv::db::ToText(bills.ValueAt(r, 0)) << " "
                      << qv::db::ToText(bills.ValueAt(r, 1)) << no << " "
                      << qv::db::ToText(bills.ValueAt(r, 3)) << "，"
                      << qv::db::ToInt64(bills.ValueAt(r, 4)) << " 行\n";
        }
    } catch (const qv::db::DbError& e) {
        std::cerr << "askprice info: " << e.what() << "\n";
        return kExitError;
    }
    return kExitOk;
}

}  // namespace

void AddInfoCommand(CLI::App& app, int& exitCode) {
    auto path = std::make_shared<std::string>();
    auto newest = std::make_shared<bool>(false);
    CLI::App* cmd = app.add_subcommand("info", "列出账套中的组织、操作员和询价单");
    cmd->add_option("--db", *path, "账套文件")->required();
    cmd->add_flag("--newest", *newest, "只输出最新一张询价单的编号");
    cmd->callback([path, newest, &exitCode] { exitCode = RunInfo(*path, *newest); });
}

}  // namespace askprice

// askprice info: what an account set holds, as an operator would first want to see it.
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "AccountSetFile.h"
#include "CommandError.h"
#include "CommandLine.h"
#include "Commands.h"
#include "platform/db/Connection.h"
#include "platform/db/Portable.h"
#include "platform/ui/Utf8Text.h"

namespace askprice {

namespace {

// --db as typed, and whether only the newest bill's id is wanted.
struct InfoArgs {
    std::string db;
    bool newest = false;
};

// Text read from the account set, shown even when it is not UTF-8.
std::string Shown(const qv::db::Value& v) {
    // The stored value is turned into text first, then made valid UTF-8 so that bad bytes in the
    // account set cannot spoil the output.
    return qv::ui::ValidUtf8(qv::db::ToText(v));
}

// A bill's sequence number padded to four digits, however long it is.
std::string FourDigits(std::int64_t n) {
    // The magnitude is worked out in unsigned arithmetic, so the most negative int64 negates
    // without overflow (0 - 2^63 wraps to 2^63).
    const std::uint64_t magnitude =
        n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string digits = std::to_string(magnitude);
    // E.g. 7 gives "0007", -7 gives "-0007", and 12345 stays "12345".
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return (n < 0 ? "-" : "") + digits;
}

void Info(const CLI::App& cmd, const InfoArgs& a) {
    RejectExtras(cmd);
    const std::string& db = RequiredDb(cmd, a.db);
    auto conn = OpenAccountSet(db);
    // With --newest only the id is printed, so a script can read it alone.
    if (a.newest) {
        // The id of the newest stored bill (latest date, then highest id); 0 when none.
        std::cout << conn->QueryLong(
                         "SELECT lngAskPriceID FROM AskPrice ORDER BY strDate DESC, "
                         "lngAskPriceID DESC LIMIT 1",
                         {}, 0)
                  << "\n";
        return;
    }
    // The connection string is masked, so a server's password is never printed.
    std::cout << "账套文件: " << qv::ui::ValidUtf8(qv::db::MaskedTarget(db)) << "\n";
    const qv::db::ResultSet orgs =
        conn->Query("SELECT strOrganizationCode, strOrganizationName FROM Organization ORDER BY 1");
    for (std::size_t r = 0; r < orgs.RowCount(); ++r)
        std::cout << "  组织 " << Shown(orgs.ValueAt(r, 0)) << " " << Shown(orgs.ValueAt(r, 1))
                  << "\n";
    const qv::db::ResultSet ops =
        conn->Query("SELECT lngOperatorID, strOperatorName FROM Operator ORDER BY 1");
    for (std::size_t r = 0; r < ops.RowCount(); ++r)
        std::cout << "  操作员 " << Shown(ops.ValueAt(r, 0)) << " " << Shown(ops.ValueAt(r, 1))
                  << "\n";
    // The subquery counts each bill's lines; the LEFT JOIN keeps a bill whose customer row is
    // missing.
    const qv::db::ResultSet bills = conn->Query(
        "SELECT a.strDate, a.strReceiptNo, a.lngReceiptNo, c.strCustomerName, "
        "(SELECT COUNT(*) FROM AskPriceDetail d WHERE d.lngAskPriceID = a.lngAskPriceID) AS n "
        "FROM AskPrice a LEFT JOIN Customer c ON c.lngCustomerID = a.lngCustomerID "
        "ORDER BY a.strDate, a.lngAskPriceID");
    std::cout << "  询价单 " << bills.RowCount() << " 张\n";
    // The receipt text and the padded number are printed with no space between them, e.g. "Q" and
    // 12 give "Q0012".
    for (std::size_t r = 0; r < bills.RowCount(); ++r)
        std::cout << "    " << Shown(bills.ValueAt(r, 0)) << " " << Shown(bills.ValueAt(r, 1))
                  << FourDigits(qv::db::ToInt64(bills.ValueAt(r, 2))) << " "
                  << Shown(bills.ValueAt(r, 3)) << "，" << qv::db::ToInt64(bills.ValueAt(r, 4))
                  << " 行\n";
}

}  // namespace

void AddInfoCommand(CLI::App& app, int& exitCode) {
    // The arguments live on the heap, shared with the callback, so they outlive this function;
    // CLI11 writes the parsed values into them.
    auto a = std::make_shared<InfoArgs>();
    CLI::App* cmd = app.add_subcommand("info", "列出账套中的组织、操作员和询价单");
    AddDbOption(*cmd, a->db);
    cmd->add_flag("--newest", a->newest, "只输出最新一张询价单的编号");
    // Runs only when "info" was given; its exit code lands in the variable Main returns.
    cmd->callback([a, cmd, &exitCode] {
        exitCode = RunCommand(
            "info", [&] { Info(*cmd, *a); }, std::cout, std::cerr);
    });
}

}  // namespace askprice

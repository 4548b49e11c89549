// askprice approve as the approver meets it: who may decide, what is kept, what is malformed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/db/Connection.h"
#include "tests/e2e/CommandRunner.h"

namespace qv::e2e {
namespace {

namespace fs = std::filesystem;

// All cases run in order against one demo database. The refusals leave bill 3 submitted until the
// last case rejects it, and the status and remark are then read back through a new connection.
TEST(ApproveCommand, OnlyAnApproverDecidesAndTheRemarkIsKept) {
    const fs::path db =
        fs::temp_directory_path() / ("qv_approve_" + std::to_string(::getpid()) + ".sqlite");
    // Clears any file left under this name so that init starts from nothing.
    fs::remove(db);
    ASSERT_EQ(RunAskPrice("init --db " + db.string() + " --demo").exitCode, 0);
    const std::string base = "approve --db " + db.string() + " ";
    // Opens a new connection on each call, so it reads what the command's own process stored.
    auto status = [&](long bill) {
        return db::Open(db.string())
            ->QueryLong("SELECT bytStatus FROM AskPrice WHERE lngAskPriceID = $1", {db::Id(bill)});
    };

    const struct {
        const char* args;
        int exitCode;
        const char* says;
    } cases[] = {
        {"--bill 3", 2, "--operator"},
        {"--operator 5", 2, "--bill"},
        {"--bill 3 --operator 1", 1, "不能审批自己制作的单据！"},  // the maker
        {"--bill 3 --operator 4", 1, "你没有审批该类单据的权限！"},
        {"--bill 6 --operator 5", 1, "该单据不在审批中，不能审批！"},  // not submitted
        {"--bill 99 --operator 5", 1, "该张单据已不存在！"},
        {"--bill 3 --operator 5 --reject --remark '价格偏高，请重新询价'", 0, "审批未通过"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CommandResult r = RunAskPrice(base + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    // The rejection must leave bill 3 at stored status 3, with the remark given on the command
    // line.
    EXPECT_EQ(status(3), 3);
    EXPECT_EQ(db::Open(db.string())
                  ->QueryText("SELECT strErrorMsg FROM AskPrice WHERE lngAskPriceID = 3"),
              "价格偏高，请重新询价");
    fs::remove(db);
}

}  // namespace
}  // namespace qv::e2e

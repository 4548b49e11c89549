// askprice show, run as an operator runs it. Operator scripts are data: tests/e2e/scripts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/e2e/CommandRunner.h"
#include "tests/support/TestAccountSet.h"

namespace qv::e2e {
namespace {

namespace fs = std::filesystem;

// The whole suite shares one demo account set, built once in SetUpTestSuite and removed in
// TearDownTestSuite. Every test only runs show against it.
class ShowAndScript : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("qv_show_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        db_ = qv::testing::FreshTarget(dir_ / "demo.sqlite");
        const CommandResult r = RunAskPrice("init --db " + Db() + " --demo");
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Db() { return db_; }

    // Finds a control by name and index. It returns JSON null when none matches, and subscripting
    // that null copy yields null rather than throwing, so a missing control fails its EXPECT
    // instead of aborting the test.
    static nlohmann::json Control(const nlohmann::json& window, const std::string& name,
                                  int index) {
        for (const auto& c : window["controls"])
            if (c["name"] == name && c["index"] == index) return c;
        return nullptr;
    }

    static fs::path dir_;
    static std::string db_;
};

// The out-of-class definitions the static members need.
fs::path ShowAndScript::dir_;
std::string ShowAndScript::db_;

TEST_F(ShowAndScript, ShowNewPrintsTheLoadedWindow) {
    // --date fixes the period that the state reports below: account year 2026, period 12.
    const CommandResult r = RunAskPrice("show --db " + Db() + " --new --json --date 2026-12-10");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto window = nlohmann::json::parse(r.output);
    EXPECT_EQ(window["form"]["caption"], "询价单");
    EXPECT_EQ(window["form"]["width"], 12000);
    EXPECT_EQ(Control(window, "lblHead", 2)["tag"], "119");
    EXPECT_EQ(Control(window, "lblHead", 3)["caption"], "询价单");
    // --new loads no stored bill, so the current id is 0, where --bill 6 below gives 6.
    EXPECT_EQ(window["state"]["lngNowID"], 0);
    EXPECT_EQ(window["state"]["intAccountYear"], 2026);
    EXPECT_EQ(window["state"]["bytAccountPeriod"], 12);
}

TEST_F(ShowAndScript, ShowWritesSvgAndRefusesBadSizes) {
    const std::string svg = (dir_ / "new.svg").string();
    // --size is given as WIDTHxHEIGHT, here 9000 by 6000, and --svg names the file to write.
    const CommandResult r =
        RunAskPrice("show --db " + Db() + " --new --size 9000x6000 --svg " + svg);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("询价单"), std::string::npos);

    // Three refusals: a size that is not WIDTHxHEIGHT, neither --new nor --bill, and a database
    // file that does not exist.
    EXPECT_NE(RunAskPrice("show --db " + Db() + " --new --size big --json").exitCode, 0);
    EXPECT_NE(RunAskPrice("show --db " + Db() + " --json").exitCode, 0);
    EXPECT_NE(
        RunAskPrice("show --db " + (dir_ / "none.sqlite").string() + " --new --json").exitCode, 0);
    // The refused run on a missing file must not create it.
    EXPECT_FALSE(fs::exists(dir_ / "none.sqlite"));
}

TEST_F(ShowAndScript, ShowStoredBillAsJson) {
    const CommandResult r = RunAskPrice("show --db " + Db() + " --bill 6 --json --date 2026-12-10");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto window = nlohmann::json::parse(r.output);
    EXPECT_EQ(window["state"]["lngNowID"], 6);
    EXPECT_EQ(Control(window, "lblField", 2)["caption"], "XJ0001");
    EXPECT_EQ(window["grid"]["rows"], 3);
    // An id with no stored bill still prints the message checked here; only the output is checked,
    // not the exit code.
    EXPECT_NE(
        RunAskPrice("show --db " + Db() + " --bill 999 --json").output.find("该张单据已不存在"),
        std::string::npos);
}

}  // namespace
}  // namespace qv::e2e

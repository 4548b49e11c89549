// askprice init as an operator meets it: creating, refusing to overwrite, bad paths.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/db/Connection.h"
#include "tests/e2e/CommandRunner.h"

namespace qv::e2e {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder under the temp directory, named from the process id and the
// test name, so concurrent processes and different tests never share a database file.
class InitCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("qv_init_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run left when it stopped before TearDown, so
        // create_directories starts from an empty folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // With no argument this names a.sqlite in the test's folder; the other tests pass a foreign
    // file name or a path through folders that do not exist.
    std::string Db(const char* name = "a.sqlite") const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(InitCommandTest, CreatesDemoAccountSetAndRefusesToOverwriteIt) {
    const CommandResult made = RunAskPrice("init --db " + Db() + " --demo");
    ASSERT_EQ(made.exitCode, 0) << made.output;
    EXPECT_NE(made.output.find(Db()), std::string::npos) << made.output;

    // The row count is kept so the refused second init can be shown to have left the demo records
    // untouched.
    const std::int64_t bills = db::Open(Db())->QueryLong("SELECT COUNT(*) FROM AskPrice");
    EXPECT_GT(bills, 0);

    const CommandResult again = RunAskPrice("init --db " + Db());
    // Exit code 2 is the refusal of an existing account set, the same code the foreign-file test
    // expects.
    EXPECT_EQ(again.exitCode, 2) << again.output;
    EXPECT_NE(again.output.find("--force"), std::string::npos) << again.output;
    EXPECT_EQ(db::Open(Db())->QueryLong("SELECT COUNT(*) FROM AskPrice"), bills);

    // --force rebuilds it, here without the demo records.
    const CommandResult forced = RunAskPrice("init --db " + Db() + " --force");
    ASSERT_EQ(forced.exitCode, 0) << forced.output;
    // Zero rows because this rebuild ran without --demo, although the set held demo bills before.
    EXPECT_EQ(db::Open(Db())->QueryLong("SELECT COUNT(*) FROM AskPrice"), 0);
}

TEST_F(InitCommandTest, LeavesAForeignFileAlone) {
    { std::ofstream(Db("notes.txt")) << "采购备忘：不是账套"; }
    // The file is not an account set, so init without --force must refuse it and leave its bytes
    // exactly as written above.
    const CommandResult r = RunAskPrice("init --db " + Db("notes.txt"));
    EXPECT_EQ(r.exitCode, 2) << r.output;
    std::ifstream in(Db("notes.txt"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "采购备忘：不是账套");
}

TEST_F(InitCommandTest, ReportsAPathItCannotWrite) {
    const CommandResult missingDir = RunAskPrice("init --db " + Db("no/such/dir/a.sqlite"));
    EXPECT_NE(missingDir.exitCode, 0);
    EXPECT_NE(missingDir.output.find("不存在"), std::string::npos) << missingDir.output;

    // A folder nobody may create files in, not even root.
    const CommandResult readOnly = RunAskPrice("init --db /proc/qv_askprice_test.sqlite");
    EXPECT_NE(readOnly.exitCode, 0);
    EXPECT_NE(readOnly.output.find("没有写权限"), std::string::npos) << readOnly.output;

    // Neither failed run may leave a.sqlite in the test's folder.
    EXPECT_FALSE(fs::exists(Db()));
}

}  // namespace
}  // namespace qv::e2e

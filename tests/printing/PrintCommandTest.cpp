// askprice print, run as an operator runs it: the checks the printer makes, what it says and
// its exit codes, and damaged text printed without a word on standard error.
#include <gtest/gtest.h>

#include "tests/printing/PrintFixture.h"
#include "tests/support/TestAccountSet.h"

namespace qv::printing {
namespace {

namespace fs = std::filesystem;
using testing::PdfText;
using testing::PrintFixture;
using testing::Quoted;
using testing::RunTool;

TEST(PrintCommand, DamagedTextPrintsReplacementCharactersAndNoWarning) {
    // The test is skipped on the server engine, since it never stores such bytes.
    if (qv::testing::TestsOnServer())
        GTEST_SKIP() << "the server engine refuses text that is not UTF-8: it holds none";
    PrintFixture f;
    // The partner's name holds bytes that are no UTF-8; the account set keeps them.
    f.Conn().Execute(
        "UPDATE Customer SET strCustomerName = CAST(X'E58C97E4BAACFF41C0' AS TEXT) "
        "WHERE lngCustomerID = 1");
    const fs::path out = f.Out("damaged.pdf");
    // The command runs in a process of its own on the fixture's account set, without --operator
    // and without --answer.
    const auto r = RunTool(std::string(ASKPRICE_EXE) + " print --db " + Quoted(f.DbPath()) +
                           " --date 2026-12-10 --bill 2 --out " + Quoted(out));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Standard error must be completely empty, not just free of errors.
    EXPECT_EQ(r.err, "");
    const std::string text = PdfText(out);
    // Each invalid byte must print as U+FFFD, written here as its UTF-8 bytes EF BF BD.
    EXPECT_NE(text.find("北京\xEF\xBF\xBD"
                        "A\xEF\xBF\xBD"),
              std::string::npos)
        << text;
    // hex() of the stored name still returns the original bytes, so printing leaves the column
    // untouched.
    EXPECT_EQ(
        f.Conn().QueryText("SELECT hex(strCustomerName) FROM Customer WHERE lngCustomerID = 1"),
        "E58C97E4BAACFF41C0");
}

TEST(PrintCommand, ChecksAsThePrinterDoesAndSaysWhy) {
    PrintFixture f;
    const std::string base =
        std::string(ASKPRICE_EXE) + " print --db " + Quoted(f.DbPath()) + " --date 2026-12-10 ";
    const fs::path out = f.Out("bill.pdf");
    // Each case adds its arguments to the fixed base and names the expected exit code, a text that
    // must appear on standard output or error, and whether the PDF exists afterwards; a bad
    // --answer exits with 2, refusals with 1, and prints and previews with 0.
    const struct {
        const char* name;
        std::string args;
        int exitCode;
        const char* says;
        bool written;
    } cases[] = {
        {"answer not Yes or No", "--bill 1 --answer Maybe", 2, "--answer 应为 Yes 或 No", false},
        {"printed bill, answer No", "--bill 1", 1, "未打印", false},
        {"unapproved bill without 1322", "--operator 2 --bill 6", 1,
         "无打印未审批单据的权限，不能打印！", false},
        {"no such bill", "--bill 77", 1, "单据不存在或已被删除，不能打印！", false},
        {"preview", "--bill 3 --preview", 0, "预览已写到", true},
        {"printed bill, answer Yes", "--bill 1 --answer Yes", 0, "已打印到", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The output is removed before each case, so the existence check reflects only this run.
        fs::remove(out);
        const auto r = RunTool(base + c.args + " --out " + Quoted(out));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(c.says), std::string::npos) << r.out << r.err;
        EXPECT_EQ(fs::exists(out), c.written);
    }
    // The preview case printed bill 3, and its flags are still unchanged after all the cases.
    EXPECT_EQ(f.Flag(3, "blnIsPrinted"), 0) << "a preview marks nothing";
    EXPECT_EQ(f.Flag(3, "blnIsPrint"), 1);
    // A reprint with --answer Yes writes the question it answered to standard output as a msgbox
    // line giving flags 8484, title, text and the answer.
    EXPECT_NE(RunTool(base + "--bill 1 --answer Yes --out " + Quoted(out))
                  .out.find("msgbox 8484 打印单据: 本张报价单已经打印，您确实要打印吗？ -> Yes"),
              std::string::npos);
}

}  // namespace
}  // namespace qv::printing

// Reading operator script lines: words, blank and comment lines, the rest of a line as text,
// argument counts, and the table of actions that a new action joins with one row.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/CommandError.h"
#include "app/CommandText.h"
#include "app/ScriptReader.h"
#include "app/ScriptRunner.h"

namespace askprice {
namespace {

// Handler for every row of the local table; these tests only check which row a line picks and what
// arguments it yields, so no action ever runs.
void Nothing(ScriptRunner&, const ScriptLine&) {}

// A table of its own: the reader knows actions only by their rows.
constexpr ScriptAction kTable[] = {
    {"new", 0, 0, Nothing},
    {"resize", 2, 2, Nothing},
    {"key", 1, 4, Nothing},
    {"type", 1, kRestOfLine, Nothing},
    {"select", 1, kAnyNumber, Nothing},
};

// One case: the line as read, the action it should name (nullptr for a line without one or a
// malformed line), the arguments expected, and, for a malformed line, the exact error text.
struct LineCase {
    const char* name;
    std::string line;
    const char* action;                  // nullptr: a line without an action, or malformed
    std::vector<std::string> args = {};  // as read
    const char* error = nullptr;         // the reason given for a malformed line
};

// Found by argument-dependent lookup, so a failing case is printed by its name instead of as raw
// struct bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ScriptLines, ReadAsTheOperatorWroteThem) {
    const LineCase& c = GetParam();
    ScriptReader reader(kTable);
    ScriptLine line;
    // A case with an error must throw CommandError with exit code 2 and exactly that message;
    // reading without a throw is a failure, and the early return skips the action checks.
    if (c.error) {
        try {
            reader.Read(c.line, line);
            ADD_FAILURE() << "read without an error";
        } catch (const CommandError& e) {
            EXPECT_EQ(e.ExitCode(), 2);
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        return;
    }
    // Read is called again here, so a line that throws unexpectedly fails the test through the
    // uncaught exception.
    const ScriptAction* action = reader.Read(c.line, line);
    if (!c.action) {
        EXPECT_EQ(action, nullptr);
        return;
    }
    // Both the returned row and the filled ScriptLine must name the same action.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->name, c.action);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.args, c.args);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptLines,
    ::testing::Values(LineCase{.name = "empty", .line = "", .action = nullptr},
                      LineCase{.name = "crlf_blank", .line = "\r", .action = nullptr},
                      LineCase{
                          .name = "ascii_whitespace_only", .line = " \t\v\f\r", .action = nullptr},
                      LineCase{.name = "comment", .line = "# new", .action = nullptr},
                      LineCase{.name = "indented_comment", .line = "\t  # new", .action = nullptr},
                      LineCase{.name = "bom", .line = "\xEF\xBB\xBFnew", .action = "new"},
                      LineCase{.name = "words_on_any_whitespace",
                               .line = "\tkey\vEnter\fshift  ctrl\r",
                               .action = "key",
                               .args = {"Enter", "shift", "ctrl"}},
                      LineCase{.name = "full_width_space_is_not_a_separator",
                               .line = "key Enter　shift",
                               .action = "key",
                               .args = {"Enter　shift"}},
                      LineCase{.name = "rest_of_line_after_one_separator",
                               .line = "type  两个 空格　全角 #不是注释 \r",
                               .action = "type",
                               .args = {" 两个 空格　全角 #不是注释 "}},
                      LineCase{.name = "rest_of_line_after_a_tab",
                               .line = "type\t\tx",
                               .action = "type",
                               .args = {"\tx"}},
                      LineCase{.name = "many",
                               .line = "select a b c d",
                               .action = "select",
                               .args = {"a", "b", "c", "d"}},
                      LineCase{.name = "too_few",
                               .line = "resize 9000",
                               .action = nullptr,
                               .error = "resize 应有 2 个参数，这里有 1 个"},
                      LineCase{.name = "too_many",
                               .line = "key Enter a b c d",
                               .action = nullptr,
                               .error = "key 应有 1 到 4 个参数，这里有 5 个"},
                      LineCase{.name = "none_expected",
                               .line = "new # later",
                               .action = nullptr,
                               .error = "new 应有 0 个参数，这里有 2 个"},
                      LineCase{.name = "rest_of_line_missing",
                               .line = "type ",
                               .action = nullptr,
                               .error = "type 后面应有文字"},
                      LineCase{.name = "at_least",
                               .line = "select",
                               .action = nullptr,
                               .error = "select 至少应有 1 个参数，这里有 0 个"},
                      LineCase{.name = "unknown",
                               .line = "fly\x01 away",
                               .action = nullptr,
                               .error = "未知的操作 fly\\x01"},
                      LineCase{.name = "not_utf8",
                               .line = "type \xB1\xB1",
                               .action = nullptr,
                               .error = "不是有效的 UTF-8 文字"}),
    [](const auto& info) { return std::string(info.param.name); });

// The byte order mark is skipped only on the first line read. On the second line it is part of the
// word and makes an unknown action that throws. LineNumber counts every line read, whether it is a
// comment or it fails: 1, then 2.
TEST(ScriptReader, ByteOrderMarkCountsOnlyBeforeTheFirstLineAndLinesAreNumbered) {
    ScriptReader reader(kTable);
    ScriptLine line;
    EXPECT_EQ(reader.Read("\xEF\xBB\xBF# 注释", line), nullptr);
    EXPECT_EQ(reader.LineNumber(), 1);
    EXPECT_THROW(reader.Read("\xEF\xBB\xBFnew", line), CommandError);
    EXPECT_EQ(reader.LineNumber(), 2);
}

// Every action the command knows is a well-formed row: named once, with counts that make
// sense and a handler.
TEST(ScriptReader, TheCommandsActionsAreWellFormedRows) {
    // Duplicate names are caught because insert reports false for a name already in the set.
    std::set<std::string_view> names;
    for (const ScriptAction& a : ScriptActions()) {
        SCOPED_TRACE(std::string(a.name));
        EXPECT_TRUE(names.insert(a.name).second);
        EXPECT_FALSE(a.name.empty());
        EXPECT_GE(a.minArgs, 0);
        // kRestOfLine is exempt from the range check; any other maximum, kAnyNumber included, must
        // be at least minArgs.
        EXPECT_TRUE(a.maxArgs == kRestOfLine || a.maxArgs >= a.minArgs);
        EXPECT_NE(a.run, nullptr);
        // A name holding a separator or '#' could never be read back as a single action word.
        for (const char c : a.name) EXPECT_FALSE(IsScriptSpace(c) || c == '#');
    }
    // Each action named in the list must appear exactly once among the rows.
    for (const char* documented :
         {"new", "open", "operator", "answer", "notify", "host", "resize", "key", "choose",
          "button", "dump", "delete", "void", "click", "right-click", "type", "check", "menu"})
        EXPECT_EQ(names.count(documented), 1u) << documented;
}

// WholeNumber accepts only plain decimal digits with one optional sign, within [min, max]. Spaces,
// an exponent, hex, a double sign, an empty text or full-width digits give nullopt. So does a
// value past max, even one too large to parse into long.
TEST(CommandText, NumbersAreWholeAndFit) {
    const struct {
        const char* text;
        long min, max;
        std::optional<long> value;
    } cases[] = {
        {"42", 0, 100, 42},
        {"+42", 0, 100, 42},
        {"-7", -10, 10, -7},
        {"0", 1, 100, std::nullopt},
        {"101", 0, 100, std::nullopt},
        {"4294967296", 0, 2147483647, std::nullopt},
        {"9223372036854775808", 0, std::numeric_limits<long>::max(), std::nullopt},
        {"1e5", 0, 1000000, std::nullopt},
        {" 5", 0, 10, std::nullopt},
        {"5 ", 0, 10, std::nullopt},
        {"0x10", 0, 100, std::nullopt},
        {"+-5", -10, 10, std::nullopt},
        {"", 0, 10, std::nullopt},
        {"１２", 0, 100, std::nullopt},
    };
    // Streaming the text names the failing case.
    for (const auto& c : cases) EXPECT_EQ(WholeNumber(c.text, c.min, c.max), c.value) << c.text;

    // Either 'x' or '×' separates width and height. Trailing junk, a missing side, "0x8000", a
    // negative height, an oversized width or a third part all give no size.
    EXPECT_EQ(ParseWindowSize("12000x8000")->width, 12000);
    EXPECT_EQ(ParseWindowSize("9000×6000")->height, 6000);
    for (const char* bad : {"1e5x8000junk", "12000x", "x8000", "0x8000", "12000x-1", "big",
                            "491506x8000", "12000x8000x1"})
        EXPECT_FALSE(ParseWindowSize(bad).has_value()) << bad;
}

}  // namespace
}  // namespace askprice

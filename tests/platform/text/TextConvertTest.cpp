// Operator text read as numbers and dates: never an exception, a non-number counts as 0.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/text/DateText.h"
#include "platform/text/TextConvert.h"

namespace qv::text {
namespace {

// Commas are skipped and reading stops at the first character that cannot extend the number, so
// "12e" gives 12 and "1.2.3" gives 1.2. Full-width digits such as "１２" read 0, as does an
// out-of-range "1e999".
TEST(TextConvert, TextToDblReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1,234.5", 1234.5}, {" 12abc", 12}, {"", 0},           {"abc", 0},    {"-3.5", -3.5},
        {"  +7 ", 7},        {".5", 0.5},    {"-", 0},          {"1e3", 1000}, {"12e", 12},
        {"1.2.3", 1.2},      {"12 34", 12},  {"-1,000", -1000}, {"１２", 0},   {"0.000001", 1e-6},
        {"1e999", 0},
    };
    // The input text is streamed into the failure message, so a failing case names its own input.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToDbl(c.text), c.expected) << c.text;
}

// The value read is the C library's, to the last bit, whatever the text's length.
TEST(TextConvert, TextToDblIsExactlyTheLibraryValue) {
    // An 80-digit whole part with a comma after the 1. The expected value drops the comma, so the
    // whole length must be read, not a leading part of it.
    const std::string longWhole = "1," + std::string(80, '0');  // past any short buffer
    // Seventy threes followed by a letter: the trailing letter must be cut off, and the long
    // fraction must still round exactly as strtod rounds it.
    const std::string longFraction = "0." + std::string(70, '3') + "x";
    // Each case becomes a std::string so the loop below can walk its characters. The inputs cover
    // halfway decimals, a signed zero, the smallest subnormal, an underflowing exponent and an
    // integer one past 2^53.
    for (const std::string text :
         {"1.946903", "2.675", "0.30000000000000004", "1.", "+.5", "-0", "4.9e-324", "1e-400",
          "9007199254740993", "1.5e+3", longWhole.c_str(), longFraction.c_str()}) {
        std::string plain;
        for (const char ch : text)
            if (ch != ',') plain += ch;
        // The expected value is strtod on the same text with its commas removed, so TextToDbl must
        // match that library result bit for bit.
        const double expected = std::strtod(plain.c_str(), nullptr);
        // EXPECT_EQ treats -0 and +0 as equal, so the sign bits are compared on their own to catch
        // "-0" read as positive zero.
        EXPECT_EQ(std::signbit(TextToDbl(text)), std::signbit(expected)) << text;
        EXPECT_EQ(TextToDbl(text), expected) << text;
    }
}

// Rounding is half away from zero in both directions: "2.5" gives 3, "-2.5" gives -3 and "2.49"
// gives 2.
TEST(TextConvert, TextToLngRoundsHalfAwayFromZero) {
    const struct {
        const char* text;
        long expected;
    } cases[] = {{"2.5", 3},
                 {"-2.5", -3},
                 {"2.49", 2},
                 {"12abc", 12},
                 {"", 0},
                 {"1,234", 1234},
                 {"007", 7},
                 {" 42 ", 42},
                 {"999999999999999", 999999999999999},
                 // Past what a double holds exactly: the nearest double, rounded.
                 {"9007199254740993", 9007199254740992}};
    for (const auto& c : cases) EXPECT_EQ(TextToLng(c.text), c.expected) << c.text;
}

TEST(TextConvert, DatesAreWrittenBackAsYearMonthDay) {
    const struct {
        const char* text;
        const char* expected;  // "" when the text is not a date
    } cases[] = {
        {"2026/1/5", "2026-01-05"},
        {"2026-1-5", "2026-01-05"},
        {"2026.12.31", "2026-12-31"},
        {" 2026-11-05 ", "2026-11-05"},
        {"2024-02-29", "2024-02-29"},
        {"0001-1-1", "0001-01-01"},
        {"0999-10-09", "0999-10-09"},
        {"9999-12-31", "9999-12-31"},
        {"2026-02-30", ""},
        {"2026-2-29", ""},
        {"2026-13-01", ""},
        {"26-1-5", ""},
        {"2026-001-05", ""},
        {"2026-12-99999999999999999999", ""},
        {"999999999999-1-1", ""},
        {"2026/01-05", ""},
        {"2026-11-05 10:00", ""},
        {"", ""},
        {"2026年1月5日", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToDate(c.text), c.expected) << c.text;
    EXPECT_EQ(AddDays("2026-12-31", 1), "2027-01-01");
    EXPECT_EQ(AddDays("2024-03-01", -1), "2024-02-29");
    // Past the four-digit years the year is written whole.
    EXPECT_EQ(AddDays("9999-12-31", 1), "10000-01-01");
    EXPECT_EQ(AddDays("0001-01-01", -1), "0000-12-31");
}

TEST(TextConvert, TextHelpersCountCharactersNotBytes) {
    EXPECT_EQ(Utf8Left("询价单XJ", 4), "询价单X");
    EXPECT_EQ(Utf8Left("AB", 6), "AB");
    EXPECT_EQ(RemoveChar("单据号：:", "："), "单据号:");
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(NonEmpty(""), " ");
    EXPECT_EQ(NonEmpty("x"), "x");
}

}  // namespace
}  // namespace qv::text

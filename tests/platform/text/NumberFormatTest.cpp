// Number patterns and the one formatting routine: grouping, padding, optional decimals and
// rounding half away from zero on the decimal value a person sees.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/text/NumberFormat.h"

namespace qv::text {
namespace {

TEST(NumberFormat, PatternsForDecimals) {
    EXPECT_EQ(strDecFormat(2), "#,##0.00");
    EXPECT_EQ(strDecFormat(0), "#,##0");
    EXPECT_EQ(strDecFormat(3, false), "0.000");
    EXPECT_EQ(strDecFormat(0, false), "0");
}

TEST(NumberFormat, FormatsWithPattern) {
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {1234.5, "#,##0.00", "1,234.50"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.995, "#,##0.00", "1,000.00"},
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {2.5, "#,##0", "3"},
        {-2.5, "#,##0", "-3"},
        {0.5, "#,##0", "1"},
        {-0.001, "0.00", "0.00"},
        {0, "#,##0.00", "0.00"},
        {12, "0000", "0012"},
        {12345, "0000", "12345"},
        {3, "00", "03"},
        {1.5, "0.0###", "1.5"},
        {1.23456, "0.0###", "1.2346"},
        {3, "0.0###", "3.0"},
        {1500.25, "0.00", "1500.25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

// Patterns made from a count of decimals read as their texts do.
TEST(NumberFormat, PatternsFromCountsMatchTheirTexts) {
    for (int decimals = -1; decimals <= 12; ++decimals) {
        for (bool grouping : {true, false})
            EXPECT_EQ(DecimalsPattern(decimals, grouping),
                      ParsePattern(strDecFormat(decimals, grouping)))
                << decimals << " " << grouping;
        const std::string plain =
            decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '#') : "0";
        EXPECT_EQ(PlainPattern(decimals), ParsePattern(plain)) << decimals;
    }
}

// Whole numbers up to the last one a double tells apart, and beyond it.
TEST(NumberFormat, FormatsWholeNumbersOfEveryMagnitude) {
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {0.0, "0.0###", "0.0"},
        {-0.0, "#,##0.00", "0.00"},
        {-7, "00", "-07"},
        {1e15, "#,##0", "1,000,000,000,000,000"},
        {9007199254740991.0, "0", "9007199254740991"},
        {-9007199254740992.0, "#,##0.0", "-9,007,199,254,740,992.0"},
        {1e20, "0.##", "100000000000000000000"},
        {123456789012.0, "#,##0.00", "123,456,789,012.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(NumberFormat, RoundsAndWritesPlainNumbers) {
    // A value with no more decimals than asked, or a whole one, comes back unchanged.
    for (double v : {0.1, -2.675, 1e-10, 123456.789, -0.0, 4096.0, -9007199254740993.0, 1e300})
        EXPECT_EQ(RoundHalfAway(v, 10), v) << v;
    EXPECT_TRUE(std::signbit(RoundHalfAway(-0.0, 2)));
    EXPECT_EQ(RoundHalfAway(std::numeric_limits<double>::infinity(), 2), 0.0);
    EXPECT_EQ(RoundHalfAway(std::nan(""), 2), 0.0);
    EXPECT_DOUBLE_EQ(RoundHalfAway(0.1 + 0.2, 10), 0.3);
    EXPECT_DOUBLE_EQ(RoundHalfAway(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RoundHalfAway(-2.5, 0), -3);
    EXPECT_EQ(PlainNumber(1.50), "1.5");
    EXPECT_EQ(PlainNumber(-3), "-3");
    EXPECT_EQ(PlainNumber(20.0 / 3, 3), "6.667");
}

}  // namespace
}  // namespace qv::text

// Number patterns and the one formatting routine: grouping, padding, optional decimals and
// rounding half away from zero on the decimal value a person sees.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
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

// What a person sees of a value, rounded on paper: its shortest decimal text cut to a count of
// decimals, half away from zero, carrying into the integer digits.
std::string RoundedOnPaper(double value, int decimals) {
    char buf[400];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string text(buf, res.ptr);
    const auto dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (frac.size() > static_cast<std::size_t>(decimals)) {
        const bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
        frac.resize(static_cast<std::size_t>(decimals));
        std::string digits = whole + frac;
        for (std::size_t i = digits.size(); up && i-- > 0;) {
            if (digits[i] == '9') {
                digits[i] = '0';
                if (i == 0) digits.insert(digits.begin(), '1');
            } else {
                ++digits[i];
                break;
            }
        }
        whole = digits.substr(0, digits.size() - frac.size());
        frac = digits.substr(digits.size() - frac.size());
    }
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    const bool zero = whole.find_first_not_of('0') == std::string::npos && frac.empty();
    return (std::signbit(value) && !zero ? "-" : "") + whole + (frac.empty() ? "" : "." + frac);
}

// Every kind of value (short decimals as prices and quantities are, values halfway between
// them, values with all their digits, very large and very small ones, both signs) formats and
// rounds as its decimal text rounded on paper.
TEST(NumberFormat, AgreesWithRoundingTheDecimalTextOnPaper) {
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int> decimalsOf(0, 17);
    std::uniform_int_distribution<std::uint64_t> wholeOf(0, 2'000'000'000'000'000ULL);
    std::uniform_real_distribution<double> any(-1.0, 1.0);
    std::vector<double> values{
        0.3,         0.1 + 0.2,          2.675,      1.005,   0.125, 999.995, 0.045, 1e-7, 1.25e-17,
        123456.7891, 1125899906842.6245, 1e15 + 0.5, 0.1 / 3, 4.35,  -8.325};
    for (int i = 0; i < 20000; ++i) {
        const double scale = std::pow(10.0, decimalsOf(random));
        const double n = static_cast<double>(
            wholeOf(random) % static_cast<std::uint64_t>(std::pow(10.0, decimalsOf(random) + 1)));
        values.push_back(n / scale);          // a short decimal
        values.push_back((n + 0.5) / scale);  // halfway between two
        values.push_back(any(random) * std::pow(10.0, decimalsOf(random) - 8));  // all digits
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = i % 2 ? -values[i] : values[i];
        for (int decimals : {0, 1, 2, 4, 6, 10}) {
            const std::string paper = RoundedOnPaper(v, decimals);
            ASSERT_EQ(PlainNumber(v, decimals), paper == "-0" ? "0" : paper)
                << v << " " << decimals;
            const double rounded = RoundHalfAway(v, decimals);
            ASSERT_EQ(rounded, std::strtod(paper.c_str(), nullptr)) << v << " " << decimals;
            ASSERT_EQ(std::signbit(rounded), std::signbit(v)) << v << " " << decimals;
        }
    }
}

}  // namespace
}  // namespace qv::text

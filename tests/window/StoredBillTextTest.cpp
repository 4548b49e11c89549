// How the numbers of a stored bill read on screen.
#include <gtest/gtest.h>

#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "window/StoredBillText.h"

namespace qv {
namespace {

TEST(StoredBillText, BillNumberPadsTheSequenceToFourDigits) {
    EXPECT_EQ(BillNumberText("XJ", 1), "XJ0001");
    EXPECT_EQ(BillNumberText("  XJ", 123), "XJ0123");
    EXPECT_EQ(BillNumberText(" ", 12), "0012");
    EXPECT_EQ(BillNumberText("CG", 9999), "CG9999");
}

TEST(StoredBillText, SourceNumberIsRebuiltFromTheHeaderTexts) {
    const struct {
        const char *year, *period, *prefix, *number, *expected;
    } cases[] = {
        {"2026", "12", "JH", "1", "202612-JH0001"},
        {"2026", "3", " QG ", "27", "202603-QG0027"},
        {"2026", "11", " ", "5", "202611-0005"},
        {"", "", "", "", ""},  // no source header found
    };
    for (const auto& c : cases)
        EXPECT_EQ(SourceBillNumber(c.year, c.period, c.prefix, c.number), c.expected) << c.expected;
}

TEST(StoredBillText, FreeNumbersBelowOneKeepTheLeadingZero) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.25, "0.25"}, {-0.25, "-0.25"}, {0.5, "0.5"},         {2.5, "2.5"},          {0, "0"},
        {-3, "-3"},     {1e-12, "0"},     {0.99999999999, "1"}, {1234.125, "1234.125"}};
    for (const auto& c : cases) EXPECT_EQ(FreeNumberText(c.value), c.expected) << c.value;
}

// The route a quantity took through texts, each step read back as a number: what the grid
// showed before the quantity was formatted once.
std::string QuantityThroughTexts(double stored, double factor, int unitDigit, int lineDigit) {
    const double q = text::TextToDbl(text::PlainNumber(stored, 10));
    const double f = factor == 0.0 ? 1.0 : factor;
    const std::string converted = text::PlainNumber(q / f, unitDigit < 0 ? 0 : unitDigit);
    const double shown = text::TextToDbl(text::PlainNumber(text::TextToDbl(converted)));
    return text::FormatNumber(shown, text::strDecFormat(lineDigit, false));
}

TEST(StoredBillText, LineQuantityRoundsAsTheTextRouteDid) {
    const struct {
        double stored, factor;
        int unitDigit, lineDigit;
        const char* expected;
    } cases[] = {
        {1000, 1, 2, 2, "1000.00"},
        {1000, 12, 2, 2, "83.33"},
        {1000, 12, 0, 3, "83.000"},  // the unit's digits round before the line's show
        {2.675, 1, 2, 2, "2.68"},    // half away from zero on the decimal text
        {1.005, 1, 2, 3, "1.010"},
        {-12.345678, 1, 4, 2, "-12.35"},       // the sign stays
        {-0.0001, 1, 2, 2, "0.00"},            // rounds to zero without a sign
        {120.05000000004, 3, 12, 2, "40.02"},  // ten decimals between the steps
        {500, 0, 1, 1, "500.0"},               // a factor of 0 counts as 1
        {7, 1, -1, 0, "7"},
    };
    for (const auto& c : cases) {
        const std::string once = LineQuantityText(c.stored, c.factor, c.unitDigit, c.lineDigit);
        EXPECT_EQ(once, c.expected) << c.stored << " / " << c.factor;
        EXPECT_EQ(once, QuantityThroughTexts(c.stored, c.factor, c.unitDigit, c.lineDigit))
            << c.stored << " / " << c.factor;
    }
}

}  // namespace
}  // namespace qv

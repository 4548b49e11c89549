// How the numbers of a stored bill read on screen.
#include <gtest/gtest.h>

#include "store/StoredBillText.h"

namespace qv::store {
namespace {

TEST(StoredBillText, BillNumberPadsTheSequenceToFourDigits) {
    EXPECT_EQ(BillNumberText("XJ", 1), "XJ0001");
    // The cases expect the prefix trimmed before the padded sequence is appended, so "  XJ" with
    // 123 gives "XJ0123" and a blank prefix leaves only the four digits.
    EXPECT_EQ(BillNumberText("  XJ", 123), "XJ0123");
    EXPECT_EQ(BillNumberText(" ", 12), "0012");
    EXPECT_EQ(BillNumberText("CG", 9999), "CG9999");
}

// Each expected text joins the year, the period padded to two digits, a dash, the trimmed prefix
// and the number padded to four, so "3" and "27" give "202603-QG0027".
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

// Tiny remainders vanish, so 1e-12 reads "0" and 0.99999999999 reads "1", while trailing zeros
// never show.
TEST(StoredBillText, FreeNumbersBelowOneKeepTheLeadingZero) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0.25, "0.25"}, {-0.25, "-0.25"}, {0.5, "0.5"},         {2.5, "2.5"},          {0, "0"},
        {-3, "-3"},     {1e-12, "0"},     {0.99999999999, "1"}, {1234.125, "1234.125"}};
    for (const auto& c : cases) EXPECT_EQ(FreeNumberText(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace qv::store

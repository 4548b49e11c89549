// The host's number bookkeeping on the demo account set: in organization 2, receipt type
// 119 has used XJ0001 to XJ0004 in November 2026 and XJ0001, XJ0002 in December.
#include <gtest/gtest.h>

#include <string>

#include "DemoHost.h"
#include "host/ReceiptNoText.h"

namespace qv::host {
namespace {

// Each case splits a number into its prefix, everything before the trailing digits, and its tail
// of those digits. A leading blank stays in the prefix, a trailing blank is dropped, digits inside
// the prefix ("A1B") stay there, and the tail may run past four digits.
TEST(ReceiptNumbering, SplitsNumbersIntoPrefixAndTail) {
    const struct {
        const char* number;
        const char* prefix;
        const char* tail;
    } cases[] = {
        {"XJ0012", "XJ", "0012"},   {" 0012", " ", "0012"},         {"0012", "", "0012"},
        {"XJ", "XJ", ""},           {"询价A0007", "询价A", "0007"}, {"XJ0012 ", "XJ", "0012"},
        {"A1B0003", "A1B", "0003"}, {"XJ10000", "XJ", "10000"},     {"", "", ""},
    };
    // Streaming the number into each expectation names the failing case.
    for (const auto& c : cases) {
        EXPECT_EQ(ReceiptNoPrefix(c.number), c.prefix) << c.number;
        EXPECT_EQ(ReceiptNoNumber(c.number), c.tail) << c.number;
    }
    // The expectation drops the last character of this seven-character prefix. An empty prefix
    // becomes a single blank, which is why the empty-prefix proposal below comes back as " 0001".
    EXPECT_EQ(NormalizePrefix("询价单报价单号"), "询价单报价单");
    EXPECT_EQ(NormalizePrefix(""), " ");
}

// Steps run in order on one account set; each says what it does and what comes back.
TEST(ReceiptNumbering, ProposesUsesAndReleasesPerScope) {
    // One host serves all steps: each proposal is recorded, so a step's result depends on every
    // step before it.
    testing::DemoHost demo;
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    enum Op { Propose, Use, Release };
    const struct {
        const char* what;
        Op op;
        int year;
        int period;
        const char* prefix;
        // Proposals pass 0 through unchanged; uses and releases get 2 in its place.
        long org;  // 0: the operator's organization (2)
        long number;
        const char* expected;  // the proposal
    } steps[] = {
        {"next after the used ones", Propose, 2026, 11, "XJ", 0, 0, "XJ0005"},
        {"two proposals in a row differ", Propose, 2026, 11, "XJ", 0, 0, "XJ0006"},
        {"another organization counts alone", Propose, 2026, 11, "XJ", 3, 0, "XJ0001"},
        {"another period counts alone", Propose, 2026, 12, "XJ", 0, 0, "XJ0003"},
        {"another year counts alone", Propose, 2027, 11, "XJ", 0, 0, "XJ0001"},
        {"another prefix counts alone", Propose, 2026, 11, "AB", 0, 0, "AB0001"},
        {"an empty prefix is a blank", Propose, 2026, 11, "", 0, 0, " 0001"},
        {"release the latest proposal", Release, 2026, 11, "XJ", 0, 6, nullptr},
        {"a released number is proposed again", Propose, 2026, 11, "XJ", 0, 0, "XJ0006"},
        {"use the proposal", Use, 2026, 11, "XJ", 0, 6, nullptr},
        {"a used number never is", Propose, 2026, 11, "XJ", 0, 0, "XJ0007"},
        {"a number typed by hand and used", Use, 2026, 11, "XJ", 0, 20, nullptr},
        {"proposals go on above it", Propose, 2026, 11, "XJ", 0, 0, "XJ0021"},
        {"release one below an open proposal", Release, 2026, 11, "XJ", 0, 7, nullptr},
        {"numbers keep rising with the dates", Propose, 2026, 11, "XJ", 0, 0, "XJ0022"},
    };
    // Worked through: November holds XJ0001 to XJ0004, so the first proposal is XJ0005 and the
    // second XJ0006. Releasing 6 frees it for the next proposal. Using 20 puts later proposals at
    // 21 and above. Releasing 7 while 21 is still open does not bring 7 back, so the next proposal
    // is 22.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        switch (s.op) {
            case Propose:
                // 119 is the receipt type and 9999 the largest tail the caller allows.
                EXPECT_EQ(pub.GetReceiptNO(s.year, s.period, 119, s.prefix, "", s.org, 9999),
                          s.expected);
                break;
            case Use:
                EXPECT_TRUE(
                    pub.UseReceiptNO(s.year, s.period, 119, s.prefix, s.number, s.org ? s.org : 2));
                break;
            case Release:
                EXPECT_TRUE(pub.ReleaseReceiptNO(s.year, s.period, 119, s.prefix, s.number, 0,
                                                 s.org ? s.org : 2));
                break;
        }
    }
    // The book keeps one state per year, period, receipt type, prefix, tail and organization. A
    // released number ends with no state at all (0).
    auto& book = demo.host->Business().NumberBook();
    EXPECT_EQ(book.State(2026, 11, 119, "XJ", 6, 2), ReceiptNumberBook::kUsed);
    EXPECT_EQ(book.State(2026, 11, 119, "XJ", 22, 2), ReceiptNumberBook::kProposed);
    EXPECT_EQ(book.State(2026, 11, 119, "XJ", 7, 2), 0);
}

TEST(ReceiptNumbering, AProposalAboveTheMaximumIsNotRecorded) {
    testing::DemoHost demo;
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    // Organization 3 in December is filled up to the maximum, so the next tail overflows it.
    ASSERT_TRUE(pub.UseReceiptNO(2026, 12, 119, "XJ", 9999, 3));
    const std::string proposal = pub.GetReceiptNO(2026, 12, 119, "XJ", "", 3, 9999);
    EXPECT_EQ(proposal, "XJ10000");
    // The caller refuses a tail of 10000 or more; the book has not taken it.
    EXPECT_GE(std::stol(pub.strReceiptNumber(proposal)), 10000);
    EXPECT_EQ(demo.host->Business().NumberBook().State(2026, 12, 119, "XJ", 10000, 3), 0);
    // Because nothing was recorded, asking again gives the same over-limit proposal.
    EXPECT_EQ(pub.GetReceiptNO(2026, 12, 119, "XJ", "", 3, 9999), "XJ10000");
    ASSERT_TRUE(pub.ReleaseReceiptNO(2026, 12, 119, "XJ", 9999, 0, 3));
    // Once 9999 is released, proposals no longer start above it.
    EXPECT_EQ(pub.GetReceiptNO(2026, 12, 119, "XJ", "", 3, 9999), "XJ0002");
}

// The check looks at other bills of the same receipt type within the date's year and period. The
// own bill id is left out of the search, and a leading blank on the number is ignored.
TEST(ReceiptNumbering, FindsDuplicatesOfOtherBills) {
    testing::DemoHost demo;  // organization 2
    shell::clsBusinessPub& pub = demo.host->BusinessPub();
    const struct {
        const char* date;
        const char* number;
        long ownId;
        bool exists;
    } cases[] = {
        {"2026-11-20", "XJ0002", 0, true},   // bill 3
        {"2026/11/20", " XJ0002", 0, true},  // any date text, a left blank
        {"2026-11-20", "XJ0002", 3, false},  // bill 3 itself
        {"2026-11-20", "XJ0009", 0, false},
        {"2026-12-20", "XJ0002", 0, true},  // bill 8
        {"2026-12-20", "AB0002", 0, false},
        {"2025-12-20", "XJ0001", 0, false},  // outside the account set
    };
    for (const auto& c : cases) {
        // The last argument is 0 in every case.
        EXPECT_EQ(pub.blnReceiptNoExists(c.date, 119, c.number, c.ownId, 0), c.exists)
            << c.date << " " << c.number;
    }
}

}  // namespace
}  // namespace qv::host

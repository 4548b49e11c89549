// How the store writes and reads the quotation tables' texts and flags, and the header query.
#include <gtest/gtest.h>

#include "store/QuotationTables.h"
#include "tests/shell/ComponentFixture.h"

namespace qv::store {
namespace {

TEST(QuotationTables, TextsAreNeverWrittenEmptyAndCutByCharacters) {
    const struct {
        std::string text;
        std::size_t chars;
        std::string written;
    } cases[] = {
        {"", 80, " "},
        {"   ", 80, " "},
        {"  备注  ", 80, "备注"},
        {"XJABCDEFG", kPrefixChars, "XJABCD"},
        {"询价单号前缀", kPrefixChars, "询价单号前缀"},
        {"询价单号前缀多", kPrefixChars, "询价单号前缀"},
        {std::string(85, 'a'), kNoteChars, std::string(80, 'a')},
    };
    for (const auto& c : cases) EXPECT_EQ(DbText(c.text, c.chars), c.written) << c.text;
    EXPECT_EQ(DbText(""), " ");
    EXPECT_EQ(DbText("x"), "x");
}

TEST(QuotationTables, UnitConversionOfQuantitiesAndPrices) {
    // A box of 12 at 120 per box is 10 per piece; 3 boxes are 36 pieces.
    EXPECT_DOUBLE_EQ(QuantityToBase(3, 12), 36);
    EXPECT_DOUBLE_EQ(PriceToBase(120, 12), 10);
    EXPECT_DOUBLE_EQ(QuantityFromBase(36, 12), 3);
    EXPECT_DOUBLE_EQ(PriceFromBase(10, 12), 120);
    // A unit without a factor counts as the base unit.
    EXPECT_DOUBLE_EQ(PriceToBase(7.5, 0), 7.5);
}

TEST(QuotationTables, HeaderQueryNamesOrganizationAndFlexibleCode) {
    qv::testing::DemoAccountSet account;
    const db::ResultSet h = ReadBillHeader(account.Conn(), 6);
    ASSERT_FALSE(h.Empty());
    EXPECT_EQ(h.GetLong("lngAskPriceID"), 6);
    EXPECT_EQ(ReadText(h, "Strorganizationname"), "01-01 华信实业北京分公司");
    EXPECT_EQ(ReadText(h, "strFlexibleName"), "在建工程-设备安装");
    EXPECT_FALSE(ReadFlag(h, "blnIsVoid"));

    const db::ResultSet blank = ReadBillHeader(account.Conn(), 4);
    ASSERT_FALSE(blank.Empty());
    EXPECT_EQ(ReadText(blank, "strFlexibleName"), "");
    EXPECT_TRUE(ReadFlag(blank, "blnIsVoid"));
    EXPECT_TRUE(ReadBillHeader(account.Conn(), 999).Empty());
}

}  // namespace
}  // namespace qv::store

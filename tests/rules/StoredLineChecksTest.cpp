// The checks of a bill's stored lines: each kind of failure with its text, row and column, in
// the order the checks run.
#include <gtest/gtest.h>

#include "rules/StoredLineChecks.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;

// Bill 7: partner S001 (trades every item); row 1 copy paper (line 14), row 2 pens in black
// (line 15, custom item 0 = 3, assigned to pens).
TEST(StoredLineChecks, EachFailureNamesItsRowAndColumn) {
    // Each case spoils one stored value of demo bill 7 and names the single failure that should
    // come back, so cases that expect a failure all expect exactly one reported text, row and
    // column.
    struct Case {
        const char* name;
        // SQL run on the fresh account before the check; an empty string runs nothing, so the bill
        // is checked as the demo stores it.
        const char* spoil;
        const char* text;  // empty: the bill passes
        long row;
        // Column the failure points at: the same fault keeps its column across rows, e.g. both
        // discount texts give 18 and the out-of-use and rights cases give 1.
        long col;
    };
    // Two cases pin the order of checks. A discount of 0 passes alone, yet with a low quantity of
    // 2000 on the same line the failure reported is the discount's text at column 18, not one
    // about quantities. With both quantities set to -1, the lowest quantity's text is the one
    // reported.
    const Case cases[] = {
        {.name = "as stored", .spoil = "", .text = "", .row = 0, .col = 0},
        {.name = "valid before the bill date",
         .spoil = "UPDATE AskPriceDetail SET strPromiseDate = '2026-12-01' WHERE "
                  "lngAskPriceDetailID = 15",
         .text = "第 2 行的有效日期不能小于当前制单日期，",
         .row = 2,
         .col = 19},
        {.name = "no unit",
         .spoil = "UPDATE AskPriceDetail SET lngUnitID = 0 WHERE lngAskPriceDetailID = 15",
         .text = "第2行物资“0101001 中性笔”的单位不能为空.",
         .row = 2,
         .col = 12},
        {.name = "negative quantities: the lowest is named first",
         .spoil = "UPDATE AskPriceDetail SET dblQuantityLow = -1, dblQuantityHigh = -1 WHERE "
                  "lngAskPriceDetailID = 14",
         .text = "第1行物资“0101002 A4复印纸”的最低数量不能小于零.",
         .row = 1,
         .col = 13},
        {.name = "no price with tax",
         .spoil = "UPDATE AskPriceDetail SET dblPriceTax = 0 WHERE lngAskPriceDetailID = 15",
         .text = "第2行物资“0101001 中性笔”的含税单价不能为空或小于零.",
         .row = 2,
         .col = 15},
        {.name = "discount above 100",
         .spoil = "UPDATE AskPriceDetail SET dblDiscountRate = 120 WHERE lngAskPriceDetailID = 15",
         .text = "第2行物资“0101001 中性笔”的扣率不能大于100.",
         .row = 2,
         .col = 18},
        {.name = "negative discount",
         .spoil = "UPDATE AskPriceDetail SET dblDiscountRate = -5 WHERE lngAskPriceDetailID = 15",
         .text = "第2行物资“0101001 中性笔”的扣率不能为空或小于零.",
         .row = 2,
         .col = 18},
        {.name = "discount 0 is a rate",
         .spoil = "UPDATE AskPriceDetail SET dblDiscountRate = 0 WHERE lngAskPriceDetailID = 15",
         .text = "",
         .row = 0,
         .col = 0},
        {.name = "discount 0 is named before the quantities",
         .spoil = "UPDATE AskPriceDetail SET dblDiscountRate = 0, dblQuantityLow = 2000 WHERE "
                  "lngAskPriceDetailID = 15",
         .text = "第2行物资“0101001 中性笔”的扣率不能为空或小于零.",
         .row = 2,
         .col = 18},
        {.name = "item out of use",
         .spoil = "UPDATE Item SET blnIsInActive = 1 WHERE lngItemID = 1",
         .text = " 第 2 行物资“0101001 中性笔”已被删除或停用，请重新选择.",
         .row = 2,
         .col = 1},
        {.name = "custom value out of use",
         .spoil = "UPDATE AskPriceDetail SET lngCustomID0 = 5 WHERE lngAskPriceDetailID = 15",
         .text = " 第 2 行自定义项目0“09 杂色”已被删除或停用，请重新选择.",
         .row = 2,
         .col = 2},
        {.name = "custom value not a leaf",
         .spoil = "UPDATE Custom0 SET blnIsDetail = 0 WHERE lngCustomID = 3",
         .text = " 第 2 行自定义项目0“03 蓝色“不是末级.",
         .row = 2,
         .col = 2},
        {.name = "custom value not assigned to the item",
         .spoil = "UPDATE AskPriceDetail SET lngCustomID0 = 4 WHERE lngAskPriceDetailID = 15",
         .text = " 第 2行物资“0101001 中性笔“没有分配自定义项目0”04 白色“,权限错误.",
         .row = 2,
         .col = 1},
        {.name = "an item the partner may not supply",
         .spoil = "UPDATE AskPrice SET lngCustomerID = 3 WHERE lngAskPriceID = 7",
         .text = "当前往来单位没有使用第1行物资“0101002 A4复印纸”的权限.",
         .row = 1,
         .col = 1},
    };
    // Each case opens its own DemoAccountSet, so the spoil of one case never reaches the next and
    // every case starts from the stored demo.
    for (const Case& k : cases) {
        // The case name is added to every failure message raised inside this iteration.
        SCOPED_TRACE(k.name);
        DemoAccountSet account;
        // The first character is tested: it is non-zero only when the case gives SQL to run.
        if (*k.spoil) account.Conn().Execute(k.spoil);
        // The result is tested as a bool and read through ->, so it is empty when bill 7 passes
        // and holds the first failure otherwise.
        const auto failure = rules::CheckStoredLines(account.Conn(), 7);
        // The same first-character test on the expected text picks the passing cases; a failure
        // that comes back anyway is printed with its text.
        if (!*k.text) {
            EXPECT_FALSE(failure) << failure->strText;
            continue;
        }
        // ASSERT returns from the whole test, so a missing failure here ends the loop before the
        // result is read and skips the remaining cases.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->strText, k.text);
        EXPECT_EQ(failure->lngRow, k.row);
        EXPECT_EQ(failure->lngCol, k.col);
    }
}

}  // namespace
}  // namespace qv

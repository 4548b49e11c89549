// The checks of the window before a write: the first failing rule speaks, with its text,
// title and the place the cursor goes to.
#include <gtest/gtest.h>

#include "platform/ui/CheckBox.h"
#include "shell/OnExit.h"
#include "tests/store/SaveFixture.h"

namespace qv {
namespace {

using qv::testing::SaveSession;

// Each case fills a new bill, spoils one thing and expects DataValid to return false with exactly
// one message box and the cursor moved to the failing place.
TEST(DataValid, TheFirstFailingRuleIsReportedWithItsPlace) {
    struct Case {
        const char* name;
        // A plain function pointer: the case lambdas capture nothing, so they convert to it.
        void (*spoil)(SaveSession&);
        // Empty means the text is built at run time from the grid's header caption for the custom
        // column, not written out here.
        std::string text;
        const char* title;
        int region;
        int index;  // field or head index; for the grid: the column (row in `row`)
        // Defaults to 0; only the grid cases set a row.
        int row = 0;
    };
    const Case cases[] = {
        {.name = "approved and voided",
         .spoil =
             [](SaveSession& t) {
                 // An approved bill that is also ticked void is the first rule; its expected place
                 // is the button the loop parks the cursor on, so this rule does not move the
                 // cursor.
                 t.ui().SetStatus(status::kApproved);
                 // Ticked as a stored void is shown: no question is asked.
                 const auto quiet = shell::Restore(t.c().blnChangeEvent, false);
                 t.ui().Check(check::kVoid).SetValue(1);
             },
         .text = "已经审批单据不能作废，不能存盘!",
         .title = "输入错误",
         .region = region::kButton,
         .index = button::kNext},
        {.name = "no partner, before an empty number",
         .spoil =
             [](SaveSession& t) {
                 // Partner and number are both emptied, and the partner's text is expected, so the
                 // partner check runs before the bill-number check.
                 t.ui().SetPartnerId(0);
                 t.ui().Field(field::kBillNo).SetCaption("");
             },
         .text = "往来单位为空不能存盘!",
         .title = "输入错误",
         .region = region::kHead,
         .index = head::kPartner},
        {.name = "empty number",
         .spoil = [](SaveSession& t) { t.ui().Field(field::kBillNo).SetCaption(""); },
         .text = "单据号为空不能存盘!",
         .title = "输入错误",
         .region = region::kField,
         .index = field::kBillNo},
        {.name = "rate 0",
         // A bill in dollars: the base currency's rate is locked at 1 and takes no cursor.
         .spoil =
             [](SaveSession& t) {
                 // The id and the caption are set together so the currency field reads as a
                 // non-base currency whose rate is then set to 0.
                 t.c().Fields[field::kCurrency].lngID = 2;
                 t.ui().Field(field::kCurrency).SetCaption("USD 美元");
                 t.ui().Field(field::kRate).SetCaption("0");
             },
         .text = "汇率必须大于0,不能存盘!",
         .title = "输入错误",
         .region = region::kField,
         .index = field::kRate},
        {.name = "a date outside the account set",
         .spoil = [](SaveSession& t) { t.ui().Field(field::kDate).SetCaption("2030-01-01"); },
         .text = "制单日期非法!",
         .title = "输入错误",
         .region = region::kField,
         .index = field::kDate},
        {.name = "a department that is not a leaf",
         .spoil =
             [](SaveSession& t) {
                 // Caption and id are set together so the field shows and holds the same
                 // department.
                 t.ui().Field(field::kDepartment).SetCaption("02 采购部");
                 t.c().setFieldID(field::kDepartment, 2);
             },
         .text = "科室不能为非末级，请重新输入！",
         .title = "输入错误",
         .region = region::kField,
         .index = field::kDepartment},
        {.name = "a line without item",
         .spoil = [](SaveSession& t) { t.grid().SetRows(3); },
         .text = "第2行物资不能为空，请输入！",
         .title = "输入错误",
         .region = region::kGrid,
         .index = gridcol::kItem,
         .row = 2},
        {.name = "a custom item the item uses, empty (named by its caption)",
         .spoil = [](SaveSession& t) { t.SetLine(1, 2, 3, 2, "10", "23", "20.35"); },
         .text = "",  // built from the caption below
         .title = "提示信息",
         .region = region::kGrid,
         .index = gridcol::kCustom0 + 2,
         .row = 1},
        {.name = "no unit",
         .spoil = [](SaveSession& t) { t.grid().SetTextMatrix(1, gridcol::kUnitId, "0"); },
         .text = "第1行计量单位不能为空，请输入！",
         .title = "输入错误",
         .region = region::kGrid,
         .index = gridcol::kUnit,
         .row = 1},
        {.name = "no quantity",
         .spoil = [](SaveSession& t) { t.c().WriteGrd("", 1, gridcol::kQuantityHigh, true); },
         .text = "第1行数量不能为空，请输入！",
         .title = "输入错误",
         .region = region::kGrid,
         .index = gridcol::kQuantityHigh,
         .row = 1},
        {.name = "no price without tax while the price with tax is hidden",
         .spoil =
             [](SaveSession& t) {
                 // Hiding the price-with-tax column by width 0 makes the price without tax the one
                 // checked; the next test shows the same empty price passes while that column is
                 // visible.
                 t.grid().SetColWidth(gridcol::kPriceTax, 0);
                 t.c().WriteGrd("", 1, gridcol::kPrice, true);
             },
         .text = "第1行不含税单价必须大于0，请输入！",
         .title = "输入错误",
         .region = region::kGrid,
         .index = gridcol::kPrice,
         .row = 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SaveSession t;
        t.FillNewBill();
        // The cursor starts on the Next button before the spoil, so a rule that does not move the
        // cursor leaves exactly this place, as the first case expects.
        t.c().bytRegion = region::kButton;
        t.c().bytIndex = button::kNext;
        k.spoil(t);
        EXPECT_FALSE(t.c().DataValid());
        // Reading the caption from header row 0 lets the expected text follow whatever the
        // template names that custom column.
        const std::string text =
            k.text.empty()
                ? "第1行物资的" + t.grid().TextMatrix(0, gridcol::kCustom0 + 2) + "为空，不能存盘！"
                : k.text;
        // Exactly one box: only the first failing rule speaks, and no other message box appears
        // during the check.
        ASSERT_EQ(t.Boxes().size(), 1u);
        EXPECT_EQ(t.Boxes()[0].text, text);
        EXPECT_EQ(t.Boxes()[0].title, k.title);
        EXPECT_EQ(t.c().bytRegion, k.region);
        // Grid failures are placed by the grid's current row and column; every other region by the
        // controller's index.
        if (k.region == region::kGrid) {
            EXPECT_EQ(t.grid().Row(), k.row);
            EXPECT_EQ(t.grid().Col(), k.index);
        } else {
            EXPECT_EQ(t.c().bytIndex, k.index);
        }
    }
}

// The same empty price without tax that fails above passes here, because the price-with-tax column
// is still visible; no box is shown either.
TEST(DataValid, AFilledBillPassesAndAPriceWithoutTaxOf0PassesWhileThePriceWithTaxShows) {
    SaveSession t;
    t.FillNewBill();
    t.c().WriteGrd("", 1, gridcol::kPrice, true);
    EXPECT_TRUE(t.c().DataValid());
    EXPECT_TRUE(t.Boxes().empty());
}

// Unlike the cases above, this test does not require a single box: it only needs at least one,
// with the rights text and title in the last.
TEST(DataValid, DataRightsOfTheOperatorAreChecked) {
    // Operator 4 may use only items 1, 2, 9 to 12.
    SaveSession t(0, 4);
    t.FillNewBill();
    t.SetLine(1, 3, 5, 2, "10", "0.35", "0.31");
    EXPECT_FALSE(t.c().DataValid());
    // ASSERT keeps back() from being read on an empty list.
    ASSERT_FALSE(t.Boxes().empty());
    EXPECT_EQ(t.Boxes().back().text, "物资权限错误!");
    EXPECT_EQ(t.Boxes().back().title, "权限错误");
}

}  // namespace
}  // namespace qv

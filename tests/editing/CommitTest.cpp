// Committing what the operator typed or chose: the value goes into its place with the rules
// that follow from it, or is refused and the place keeps what it held.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReferenceList.h"
#include "shell/BillConstants.h"
#include "tests/editing/EditingFixture.h"
#include "window/BillControls.h"

namespace qv {
namespace {

using qv::testing::EditSession;
namespace demo = qv::testing::demo;

// The item that replaces the pen in the item test; its purchase unit there is id 4.
constexpr long kPaper = 2;  // base unit 包 (3); the pen's units are 支 (1) and 盒 of 12 (2)

// The price field shown, and the editor placed on a field that is made visible first.
void EnterField(EditSession& t, int index) {
    // Visibility and write access are forced on before the click. The ASSERT ends only this
    // helper, not the calling test, which keeps running after the failure.
    t.c().Fields[static_cast<std::size_t>(index)].blnVisible = true;
    t.c().Fields[static_cast<std::size_t>(index)].blnReadOnly = false;
    t.c().Field_Click(index, false);
    ASSERT_NE(t.editor(), nullptr) << "field " << index;
}

// Table-driven. Each case starts with a line priced at 100 and switches the bill's currency.
// Worked numbers: from currency 2 at 7.1000 to the base currency gives 100 × 7.1 = 710.0000. From
// the base currency to currency 2 at 7.1000 gives 100 / 7.1 = 14.0845, and at 7.05 it gives
// 14.1844. The indirect currency 3 at 21.08 multiplies instead, giving 2,108.0000.
TEST(Commit, ACurrencySetsItsRateAndRescalesThePrices) {
    const struct {
        const char* name;
        long from;  // the bill's currency before, at the rate fromRate
        const char* fromRate;
        long currency;
        int matchMethod;  // -1: as the demo has it
        const char* rate;
        bool locked;
        const char* priceTax;  // 100 before
    } cases[] = {
        {"BaseCurrencyIsOne", 2, "7.1000", 1, -1, "1.0000", true, "710.0000"},
        {"LatestOnOrBefore", 1, "1.0000", 2, 2, "7.1000", false, "14.0845"},
        {"FirstOnOrAfter", 1, "1.0000", 2, 3, "7.0500", false, "14.1844"},
        {"ThatDayOnly", 1, "1.0000", 2, 1, "1.0000", false, "100"},
        {"IndirectInverts", 1, "1.0000", 3, 2, "21.0800", false, "2,108.0000"},
    };
    for (const auto& k : cases) {
        EditSession t;
        // A matchMethod of -1 leaves the currency's match method as the demo stores it.
        if (k.matchMethod >= 0)
            t.account.Conn().Execute(
                "UPDATE Currencys SET bytMatchMethod = $1 WHERE lngCurrencyID = $2",
                {static_cast<std::int64_t>(k.matchMethod), db::Id(k.currency)});
        // A rate after the bill date for the first-on-or-after case.
        t.account.Conn().Execute(
            "UPDATE Rate SET strDate = '2026-12-20', dblRate = 7.05 WHERE lngRateID = 1");
        t.SetLine(1, demo::kPen, 1, demo::kTax13);
        t.SetPrices(1, "100", "88.4956");
        // The starting currency and rate are set directly, without a commit, so they only serve as
        // the base that the prices are rescaled from.
        t.c().setFieldID(field::kCurrency, k.from);
        t.ui().Field(field::kRate).SetCaption(k.fromRate);
        EnterField(t, field::kCurrency);
        t.Choose(k.currency);  // committed at once
        EXPECT_EQ(t.ui().Field(field::kRate).Caption(), k.rate) << k.name;
        // Only the base-currency case locks the rate field; every other case leaves it editable.
        EXPECT_EQ(t.c().Fields[field::kRate].blnReadOnly, k.locked) << k.name;
        EXPECT_EQ(t.cell(1, gridcol::kPriceTax), k.priceTax) << k.name;
        EXPECT_TRUE(t.c().blnIsChanged) << k.name;
    }
}

TEST(Commit, APartnerFillsOnlyEmptyFieldsAndItsOwnAddress) {
    EditSession t;
    // All three fields are shown first.
    for (int f : {field::kTerm, field::kEmployee, field::kAddress})
        t.c().Fields[static_cast<std::size_t>(f)].blnVisible = true;
    // The term already holds a value, the staff field is empty and the address holds id 3. This
    // lets the test tell filling an empty field apart from replacing a filled one.
    t.c().setFieldID(field::kTerm, 3);
    t.ui().Field(field::kTerm).SetCaption("chosen term");
    t.c().setFieldID(field::kEmployee, 0);
    t.ui().Field(field::kEmployee).SetCaption("");
    t.c().setFieldID(field::kAddress, 3);
    t.ui().Field(field::kAddress).SetCaption("01 精工嘉定工厂");

    // Partner 5 has terms 1, staff member 2 and no address.
    t.c().Head_Click(head::kPartner, false);
    t.Choose(5);
    EXPECT_EQ(t.ui().PartnerId(), 5);
    // Term 3 stays although partner 5 has terms 1, because the field was not empty.
    EXPECT_EQ(t.c().getFieldID(field::kTerm), 3);
    EXPECT_EQ(t.c().getFieldID(field::kEmployee), 2);
    EXPECT_NE(t.ui().Field(field::kEmployee).Caption(), "");
    // The address does not survive like the term: partner 5 has none, so the filled address 3 is
    // cleared.
    EXPECT_EQ(t.c().getFieldID(field::kAddress), 0);
    EXPECT_EQ(t.ui().Field(field::kAddress).Caption(), "");

    // Partner 1 brings its first address.
    t.c().Head_Click(head::kPartner, false);
    t.Choose(1);
    EXPECT_EQ(t.c().getFieldID(field::kAddress), 1);
    EXPECT_EQ(t.ui().Field(field::kAddress).Caption(), "01 华联朝阳仓库");
    EXPECT_TRUE(t.c().blnIsChanged);
}

TEST(Commit, ALargerUnitMultipliesThePricesAndDividesTheQuantities) {
    EditSession t;
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.SetPrices(1, "2", "1.7699");
    // Quantities 24 and 120 are in pens; with 12 pens to a box they become 2 and 10 below, while
    // the price of 2 per pen becomes 24.0000 per box.
    t.c().WriteGrd("24", 1, gridcol::kQuantityLow, true);
    t.c().WriteGrd("120", 1, gridcol::kQuantityHigh, true);
    t.Enter(1, gridcol::kUnit);
    t.Choose(2);  // 盒 of 12, committed at once
    EXPECT_EQ(t.cell(1, gridcol::kUnitId), "2");
    EXPECT_EQ(t.cell(1, gridcol::kUnit), "盒");
    EXPECT_EQ(t.cell(1, gridcol::kPriceTax), "24.0000");
    EXPECT_EQ(t.c().strGrdCell(1, gridcol::kQuantityLow, true), "2");
    EXPECT_EQ(t.c().strGrdCell(1, gridcol::kQuantityHigh, true), "10");
}

TEST(Commit, TheSameItemChangesNothingAnotherReplacesTheDefaults) {
    EditSession t;
    t.Enter(1, gridcol::kItem);
    t.Choose(demo::kPen);
    t.Commit();
    t.c().InputCtrInvisible();
    ASSERT_EQ(t.cell(1, gridcol::kItemId), std::to_string(demo::kPen));
    t.SetPrices(1, "99", "87.6106");
    t.c().WriteGrd("50", 1, gridcol::kQuantityHigh, true);
    // The flag is cleared so the next check shows whether choosing the same item again counts as a
    // change.
    t.c().blnIsChanged = false;

    t.Enter(1, gridcol::kItem);
    t.Choose(demo::kPen);
    t.Commit();
    // The prices keep their typed form, "99" rather than a reformatted "99.0000", which shows they
    // were not recomputed.
    EXPECT_EQ(t.cell(1, gridcol::kPriceTax), "99");
    EXPECT_EQ(t.c().strGrdCell(1, gridcol::kQuantityHigh, true), "50");
    EXPECT_FALSE(t.c().blnIsChanged);

    t.Enter(1, gridcol::kItem);
    t.Choose(kPaper);
    t.Commit();
    EXPECT_EQ(t.cell(1, gridcol::kItemId), std::to_string(kPaper));
    EXPECT_EQ(t.cell(1, gridcol::kUnitId), "4");  // its purchase unit, 箱 of 5 packs
    EXPECT_EQ(t.cell(1, gridcol::kPriceTax), "115.0000");
    // Replacing the item empties the maximum quantity that was typed for the pen.
    EXPECT_EQ(t.cell(1, gridcol::kQuantityHigh), "");
    EXPECT_EQ(text::Trim(t.cell(1, gridcol::kCustom0)), "");  // the pen's colour is gone
    EXPECT_TRUE(t.c().blnIsChanged);
}

// A refused value: the message, and the place keeps what it held.
TEST(Commit, RefusedValuesLeaveThePlaceAsItWas) {
    const struct {
        const char* name;
        int field;  // header field, or -1 for the grid's maximum quantity
        const char* typed;
        const char* message;
        const char* title;
    } cases[] = {
        {"DueBeforeInvoice", field::kDueDate, "2026-12-01", "到期日不能小于开票日！", "输入错误"},
        {"NoDate", field::kDate, "2026-13-45", "日期格式非法，请重新输入！", "修改单据"},
        {"NegativeHighest", -1, "-5", "不能小于零！", "输入错误"},
    };
    for (const auto& k : cases) {
        EditSession t;
        // The invoice date is fixed at 2026-12-10 so that a due date of 2026-12-01 falls before
        // it.
        t.ui().Field(field::kInvoiceDate).SetCaption("2026-12-10");
        t.ui().Field(field::kDueDate).SetCaption("2026-12-31");
        t.SetLine(1, demo::kPen, 1, demo::kTax13);
        t.c().WriteGrd("120", 1, gridcol::kQuantityHigh, true);
        std::string before;
        if (k.field >= 0) {
            before = t.ui().Field(k.field).Caption();
            EnterField(t, k.field);
        } else {
            before = t.cell(1, gridcol::kQuantityHigh);
            t.Enter(1, gridcol::kQuantityHigh);
        }
        t.Type(k.typed);
        // Clears the recorded message boxes so that exactly the one raised by this commit is
        // counted.
        t.ForgetBoxes();
        t.Commit();
        ASSERT_EQ(t.Boxes().size(), 1u) << k.name;
        EXPECT_NE(t.Boxes()[0].text.find(k.message), std::string::npos) << t.Boxes()[0].text;
        EXPECT_EQ(t.Boxes()[0].title, k.title) << k.name;
        if (k.field >= 0) {
            EXPECT_EQ(t.ui().Field(k.field).Caption(), before) << k.name;
        } else {
            // The grid message begins with the column's heading text from row 0.
            EXPECT_EQ(t.Boxes()[0].text, t.cell(0, gridcol::kQuantityHigh) + "不能小于零！");
            EXPECT_EQ(t.cell(1, gridcol::kQuantityHigh), before);
        }
    }
}

TEST(Commit, ADiscountRecomputesNeitherPrice) {
    EditSession t;
    t.SetLine(1, demo::kPen, 1, demo::kTax13);
    t.SetPrices(1, "113", "100");
    // The discount column is made writable so that the editor can open on it.
    t.c().Columns[gridcol::kDiscount].blnReadOnly = false;
    t.Enter(1, gridcol::kDiscount);
    t.Type("90");
    t.Commit();
    EXPECT_EQ(t.cell(1, gridcol::kDiscount), "90");
    EXPECT_EQ(t.cell(1, gridcol::kPriceTax), "113");
    EXPECT_EQ(t.cell(1, gridcol::kPrice), "100");
}

TEST(Commit, LeavingALineWithoutPriceByTheMouseComesBackToItsPrice) {
    // The run is made twice: once with the tax-inclusive price column shown, and once with it
    // hidden by zero width.
    for (const bool priceTaxShown : {true, false}) {
        EditSession t;
        t.SetLine(1, demo::kPen, 1, demo::kTax13);
        t.SetLine(3, demo::kPen, 1, demo::kTax13);
        t.SetPrices(3, "0", "");
        if (!priceTaxShown) t.grid().SetColWidth(gridcol::kPriceTax, 0);
        t.Enter(3, gridcol::kTax);
        t.ForgetBoxes();
        auto& g = t.grid();
        qv::ui::ClickAt(g, g.ColPos(gridcol::kItem) + 30, g.RowPos(1) + g.RowHeight(1) / 2);
        ASSERT_EQ(t.Boxes().size(), 1u);
        EXPECT_EQ(t.Boxes()[0].text,
                  priceTaxShown ? "第3行含税单价必须大于0！" : "第3行不含税单价必须大于0！");
        EXPECT_EQ(g.Row(), 3);
        EXPECT_EQ(g.Col(), priceTaxShown ? gridcol::kPriceTax : gridcol::kPrice);
        EXPECT_EQ(t.c().lngOldRow, 3);
    }
}

TEST(Commit, ATextMatchingNoRecordAsksToAddOneAndIsNeverWritten) {
    EditSession t;
    EnterField(t, field::kDepartment);
    const long before = t.c().getFieldID(field::kDepartment);
    t.Type("新设的部门");
    // The host's add dialog is primed to answer with this new code and name, and the message box
    // below is primed to answer yes.
    t.s.host->Records().QueueAnswer({true, "0901", "新设的部门"});
    t.ForgetBoxes();
    qv::ui::MessageBoxService::Instance().QueueAnswer(answer::kYes);
    t.Commit();
    ASSERT_EQ(t.Boxes().size(), 1u);
    EXPECT_EQ(t.Boxes()[0].text, "“新设的部门”不存在或不可用，是否新增？");
    EXPECT_EQ(t.Boxes()[0].title, "修改单据");
    // The new record exists afterwards, yet the field keeps its earlier id.
    EXPECT_EQ(t.c().getFieldID(field::kDepartment), before);
    // The host's dialog wrote the record.
    EXPECT_EQ(t.account.Conn().QueryLong(
                  "SELECT COUNT(*) FROM Department WHERE strDepartmentCode = '0901'"
                  " AND strDepartmentName = '新设的部门'"),
              1);
}

TEST(Commit, AMaintenanceEntryIsNeverAValue) {
    EditSession t;
    EnterField(t, field::kDepartment);
    const long before = t.c().getFieldID(field::kDepartment);
    const std::string caption = t.ui().Field(field::kDepartment).Caption();
    // Row 1 of the first lookup list is a fixed row. Selecting it and committing must raise no
    // message and change neither the id nor the caption.
    auto& list = t.ui().Lookup(0);
    ASSERT_TRUE(list.IsFixedRow(1));
    list.SetReferRow(1);
    t.ForgetBoxes();
    t.Commit();
    EXPECT_TRUE(t.Boxes().empty());
    EXPECT_EQ(t.c().getFieldID(field::kDepartment), before);
    EXPECT_EQ(t.ui().Field(field::kDepartment).Caption(), caption);
}

TEST(Commit, ABillDateInNovemberDrawsANovemberNumber) {
    EditSession t;
    EnterField(t, field::kDate);
    t.Type("2026-11-20");
    t.Commit();
    EXPECT_EQ(t.ui().Field(field::kDate).Caption(), "2026-11-20");
    EXPECT_EQ(t.ui().Field(field::kBillNo).Caption(), "XJ0005");  // bills 2 to 5 hold 1 to 4
    // Changing the date moves the account period to 11 as well as drawing the bill number from
    // November.
    EXPECT_EQ(t.c().bytAccountPeriod, 11);
}

}  // namespace
}  // namespace qv

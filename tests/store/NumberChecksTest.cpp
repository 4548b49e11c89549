// The checks of a typed bill number: a number another bill uses, and a number out of the order
// of the bill dates within its sequence (year, period, prefix, organization).
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextBox.h"
#include "shell/BillConstants.h"
#include "tests/rules/RulesFixture.h"
#include "window/BillControls.h"

namespace qv {
namespace {

using qv::testing::RulesSession;

const auto& Boxes() {
    return qv::ui::MessageBoxService::Instance().Records();
}

// Another December bill of operator 1's organization (2), or of another one.
void AddBill(RulesSession& t, long id, const std::string& prefix, long number,
             const std::string& date, long organization = 2) {
    t.account.Conn().Execute(
        "INSERT INTO AskPrice (lngAskPriceID, lngCustomerID, intYear, bytPeriod, strReceiptNo,"
        " lngReceiptNo, lngTemplateID, strDate, lngOperatorID, lngOrganizationID)"
        " VALUES ($1, 1, 2026, 12, $2, $3, 1, $4, 1, $5)",
        {db::Id(id), prefix, static_cast<std::int64_t>(number), date, db::Id(organization)});
}

struct OrderCase {
    const char* name;
    const char* prefix;
    long number;
    const char* date;
    long organization;
    long ownId;
    int result;
    const char* message;  // nullptr: none
};

// A bill XJ0007 dated the 5th stands in organization 2 (and bills 6 and 8, XJ0001 on the 2nd
// and XJ0002 on the 8th).
const OrderCase kOrderCases[] = {
    {"SmallerNumberLaterDate", "XJ", 5, "2026-12-10", 2, 0, 255,
     "在日期2026-12-05已有编号为XJ0007的单据，比当前编号XJ0005大，在当前日期2026-12-10只能选用"
     "更大的编号。"},
    {"LargerNumberEarlierDate", "XJ", 9, "2026-12-03", 2, 0, 1,
     "在日期2026-12-05已有编号为XJ0007的单据，比当前编号XJ0009小，在当前日期2026-12-03只能选用"
     "更小的编号。"},
    {"InOrder", "XJ", 9, "2026-12-10", 2, 0, 0, nullptr},
    {"AnotherOrganization", "XJ", 5, "2026-12-10", 3, 0, 0, nullptr},
    {"AnotherPrefix", "QT", 5, "2026-12-10", 2, 0, 0, nullptr},
    {"TheBillItself", "XJ", 5, "2026-12-10", 2, 20, 0, nullptr},
    {"NotADate", "XJ", 5, "2026-13-40", 2, 0, 0, nullptr},
};

class NumberOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NumberOrder, ComparesWithinTheSequence) {
    const OrderCase& k = GetParam();
    RulesSession t;
    AddBill(t, 20, "XJ", 7, "2026-12-05");
    qv::ui::MessageBoxService::Instance().Reset();
    qv::ui::Form* form = &t.s.Window().Form();
    EXPECT_EQ(t.c().CheckNumberOrder(form, k.date, 119, k.prefix, k.number, k.ownId, true,
                                     k.organization),
              k.result);
    if (!k.message) {
        EXPECT_TRUE(Boxes().empty());
        return;
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, k.message);
    EXPECT_EQ(Boxes()[0].flags, msgflag::kExclamation);
    EXPECT_EQ(Boxes()[0].title, form->Caption());
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberOrder, OffInTheAccountSetOrSilentWhenAsked) {
    RulesSession t;
    AddBill(t, 20, "XJ", 7, "2026-12-05");
    qv::ui::MessageBoxService::Instance().Reset();
    qv::ui::Form* form = &t.s.Window().Form();
    EXPECT_EQ(t.c().CheckNumberOrder(form, "2026-12-10", 119, "XJ", 5, 0, false, 2), 255);
    EXPECT_TRUE(Boxes().empty());
    t.account.Conn().Execute(
        "UPDATE AccountOption SET strValue = '0' WHERE strName = 'blnCheckReceiptNoOrder'");
    EXPECT_EQ(t.c().CheckNumberOrder(form, "2026-12-10", 119, "XJ", 5, 0, true, 2), 0);
    EXPECT_TRUE(Boxes().empty());
}

// The operator types a number into the number field of a new bill dated 2026-12-10 and leaves
// it: a used or out-of-order number is refused and the field shows its previous number.
struct LeaveCase {
    const char* name;
    const char* typed;
    const char* message;  // nullptr: taken
};

const LeaveCase kLeaveCases[] = {
    {"Duplicate", "XJ0002", "单据号重复！"},
    {"OutOfOrder", "XJ0005", "更大"},
    {"Free", "XJ0011", nullptr},
};

class NumberLeft : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(NumberLeft, RefusedNumbersGoBack) {
    const LeaveCase& k = GetParam();
    RulesSession t;
    AddBill(t, 20, "XJ", 7, "2026-12-05");
    auto& number = t.ui().Field(field::kBillNo);
    const std::string before = number.Caption();
    t.c().Field_Click(field::kBillNo, false);
    ASSERT_EQ(t.c().CurrentEditor(), &t.ui().SpinEditor());
    t.ui().SpinEditor().SetText(k.typed);
    qv::ui::MessageBoxService::Instance().Reset();

    EXPECT_TRUE(t.c().SaveInput2Form(true));
    if (!k.message) {
        EXPECT_TRUE(Boxes().empty());
        EXPECT_EQ(number.Caption(), k.typed);
        EXPECT_TRUE(t.c().blnIsChanged);
        return;
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find(k.message), std::string::npos) << Boxes()[0].text;
    EXPECT_EQ(number.Caption(), before);
    EXPECT_FALSE(t.c().blnIsChanged);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberLeft, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv

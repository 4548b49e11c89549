// Opening a new bill: what it shows, quick entry, the save prompt, rights and numbers.
#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::Label;
using qv::ui::MessageBoxService;

std::string Field(FrmAskPrice& w, int i) {
    return w.Form().Array<Label>("lblField")(i).Caption();
}

TEST(NewBill, ShowsTheProposedNumberTheDateTheOrganizationAndTheBaseCurrency) {
    DemoAccountSet account;
    auto s = account.SignIn(1, "2026-12-10");
    s.component->ShowNewBill(119, true);
    FrmAskPrice& w = s.Window();
    CAskPrice& c = s.Controller();
    EXPECT_EQ(c.lngNowID, 0);
    EXPECT_TRUE(c.EditAllowed());
    EXPECT_FALSE(c.blnIsChanged);
    EXPECT_EQ(Field(w, 2), "XJ0003");  // December holds XJ0001 and XJ0002 already
    EXPECT_EQ(Field(w, 3), "2026-12-10");
    EXPECT_EQ(Field(w, 4), "01-01 华信实业北京分公司");
    EXPECT_EQ(Field(w, 12), "RMB人民币");
    EXPECT_EQ(Field(w, 11), "1.0000");
    EXPECT_EQ(w.strNewReceiptNO, "XJ0003");
    EXPECT_EQ(w.NewReceiptDate, "2026-12-10");
    EXPECT_EQ(w.Form().Array<Label>("lblMemo")(3).Caption(), "系统管理员");
    EXPECT_EQ(w.Form().Array<Label>("lblHead")(5).Caption(), "询价单标准模板");
    EXPECT_TRUE(w.Form().Visible());
    EXPECT_TRUE(MessageBoxService::Instance().Records().empty());
}

TEST(NewBill, QuickEntryKeepsTheHeaderOfThePreviousBill) {
    DemoAccountSet account;
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "quick" : "ordinary");
        auto s = account.SignIn(1, "2026-12-10");
        s.component->ShowNewBill(119, true);
        FrmAskPrice& w = s.Window();
        w.blnQuick = quick;
        auto values = w.Form().Array<Label>("lblField");
        values(16).SetCaption("HT-2026-088");
        values(5).SetCaption("E01 张三");
        s.Controller().setFieldID(5, 1);
        w.Form().Array<Label>("lblHead")(0).SetTag("3");
        s.component->ShowNewBill(119, true);
        EXPECT_EQ(Field(w, 16), quick ? "HT-2026-088" : "");
        EXPECT_EQ(s.Controller().getFieldID(5), quick ? 1 : 0);
        EXPECT_EQ(w.Form().Array<Label>("lblHead")(0).Tag(), "0");  // the partner never stays
    }
}

TEST(NewBill, CancelInTheSavePromptKeepsTheShownBill) {
    DemoAccountSet account;
    auto s = account.SignIn(1, "2026-12-10");
    s.component->ShowNewBill(119, true);
    FrmAskPrice& w = s.Window();
    w.Form().Array<Label>("lblField")(16).SetCaption("改过的合同号");
    s.Controller().blnIsChanged = true;
    MessageBoxService::Instance().QueueAnswer(2);
    s.component->ShowNewBill(119, true);
    const auto& boxes = MessageBoxService::Instance().Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "“XJ0003”号产品询价单的内容已经被修改，是否需要保存？");
    EXPECT_EQ(boxes[0].flags, 8227);
    EXPECT_EQ(boxes[0].title, "修改单据");
    EXPECT_EQ(Field(w, 16), "改过的合同号");
    EXPECT_TRUE(s.Controller().blnIsChanged);
}

TEST(NewBill, NoInTheSavePromptReleasesTheProposalAndStartsAgain) {
    DemoAccountSet account;
    auto s = account.SignIn(1, "2026-12-10");
    s.component->ShowNewBill(119, true);
    s.Controller().blnIsChanged = true;
    MessageBoxService::Instance().QueueAnswer(7);
    s.component->ShowNewBill(119, true);
    // The released proposal is the newest, so it is proposed again.
    EXPECT_EQ(Field(s.Window(), 2), "XJ0003");
    EXPECT_FALSE(s.Controller().blnIsChanged);
}

// Leaving a new bill gives its proposal back under the period it was proposed in, also when
// the sign-in date lies in no period of the account set and the window falls back to another.
TEST(NewBill, LeavingGivesTheProposalBackWhateverTheDate) {
    for (const char* date : {"2026-12-10", "2025-06-01"}) {
        SCOPED_TRACE(date);
        DemoAccountSet account;
        const auto proposed = [&] {
            return account.Conn().QueryLong(
                "SELECT COUNT(*) FROM ReceiptNumber WHERE bytState = 1");
        };
        auto s = account.SignIn(1, date);
        s.component->ShowNewBill(119, true);
        ASSERT_FALSE(Field(s.Window(), 2).empty());
        EXPECT_EQ(proposed(), 1);
        s.Window().Form().Unload();
        EXPECT_EQ(proposed(), 0);
    }
}

TEST(NewBill, ProposalsStopAt9999) {
    const struct {
        long used;
        const char* shown;
        bool refused;
    } cases[] = {{9998, "XJ9999", false}, {9999, "", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.used);
        DemoAccountSet account;
        account.Conn().Execute(
            "INSERT INTO ReceiptNumber (lngReceiptTypeID, intYear, bytPeriod, strPrefix, "
            "lngNumber, "
            "lngOrganizationID, bytState) VALUES (119, 2026, 12, 'XJ', $1, 2, 2)",
            {db::Value{static_cast<std::int64_t>(k.used)}});
        auto s = account.SignIn(1, "2026-12-10");
        // The first bill is prepared before the window shows, the next one in the shown
        // window: each refusal is told once.
        const auto& boxes = MessageBoxService::Instance().Records();
        for (std::size_t bill = 1; bill <= 2; ++bill) {
            s.component->ShowNewBill(119, true);
            EXPECT_EQ(Field(s.Window(), 2), k.shown);
            if (!k.refused) {
                EXPECT_TRUE(boxes.empty());
                continue;
            }
            ASSERT_EQ(boxes.size(), bill);
            EXPECT_EQ(boxes.back().text, "单据号不能超过9999！");
            EXPECT_EQ(boxes.back().title, "新增单据");
            EXPECT_EQ(boxes.back().flags, 8256);
        }
    }
}

TEST(NewBill, AnOperatorWhoMayOnlyQueryWithoutBillsIsToldAndTheWindowCloses) {
    DemoAccountSet account;
    auto s = account.SignIn(2, "2026-09-10");  // September holds no bills
    s.component->ShowNewBill(119, true);
    const auto& boxes = MessageBoxService::Instance().Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "对不起，您无新增本单据权限，并且系统中无可查询单据！");
    EXPECT_EQ(boxes[0].title, "查询单据");
    EXPECT_FALSE(s.Window().Loaded());
}

TEST(NewBill, AnOperatorWithoutRightsIsToldThereIsNothingToQuery) {
    DemoAccountSet account;
    auto s = account.SignIn(3, "2026-12-10");
    s.component->ShowNewBill(119, true);
    const auto& boxes = MessageBoxService::Instance().Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "本期没有询价单可供查询！");
    EXPECT_FALSE(s.Window().Loaded());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(MovingBetweenBills, NextOnTheNewestBillStartsANewOne) {
    qv::testing::DemoAccountSet account;
    auto s = account.SignIn(1, "2026-12-10");
    s.component->ShowOldBill(8);  // the administrator's newest December bill
    ASSERT_EQ(s.Controller().lngNowID, 8);
    s.Window().ShowNextBill();
    EXPECT_EQ(s.Controller().lngNowID, 0);
    EXPECT_EQ(Field(s.Window(), 2), "XJ0003");
    // Moving on did not give the stored bill's own number away.
    EXPECT_EQ(
        account.Conn().QueryLong(
            "SELECT bytState FROM ReceiptNumber WHERE lngReceiptTypeID = 119 AND intYear = 2026 "
            "AND bytPeriod = 12 AND strPrefix = 'XJ' AND lngNumber = 2 AND lngOrganizationID = 2"),
        2);

    // Previous from the new bill goes back to the newest stored one.
    s.Window().ShowPreviousBill();
    EXPECT_EQ(s.Controller().lngNowID, 8);
}

TEST(MovingBetweenBills, AnOperatorWhoMayOnlyQuerySeesTheNewestBillOfThePeriod) {
    qv::testing::DemoAccountSet account;
    // Operator 2 works in the head office, which has no entry flag: its sub-organizations'
    // bills count too (bill 7 belongs to 01-02, bill 8 to 01-01).
    auto s = account.SignIn(2, "2026-12-10");
    s.component->ShowNewBill(119, true);
    ASSERT_TRUE(s.Window().Loaded());
    EXPECT_EQ(s.Controller().lngNowID, 8);
    EXPECT_FALSE(s.Controller().EditAllowed());
    EXPECT_TRUE(MessageBoxService::Instance().Records().empty());
}

}  // namespace
}  // namespace qv

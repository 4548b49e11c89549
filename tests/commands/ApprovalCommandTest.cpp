// The approval command of the bill window (cmdButton(7)), the status it reads back, the
// controls that follow the status, and the host's record of the approval steps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "app/Commands.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Input.h"
#include "schema/AccountSet.h"
#include "shell/BillConstants.h"
#include "shell/OnExit.h"
#include "tests/store/SaveFixture.h"

namespace qv {
namespace {

using qv::testing::SaveSession;
using qv::ui::MessageBoxService;

long StoredStatus(db::Connection& conn, long bill) {
    return static_cast<long>(conn.QueryLong(
        "SELECT bytStatus FROM AskPrice WHERE lngAskPriceID = $1", {db::Id(bill)}, -1));
}
long FlowRecords(db::Connection& conn, long bill) {
    return static_cast<long>(conn.QueryLong(
        "SELECT COUNT(*) FROM FlowRecord WHERE lngReceiptTypeID = 119 AND lngBillID = $1",
        {db::Id(bill)}));
}
void PressApproval(SaveSession& t) {
    qv::ui::Click(t.ui().Button(button::kApproval));
}
std::string ApprovalCaption(SaveSession& t) {
    return t.ui().Button(button::kApproval).Caption();
}

TEST(ApprovalCommand, ANewBillWithChangesIsSavedSubmittedAndShownAgain) {
    SaveSession t;
    t.FillNewBill();
    PressApproval(t);
    const long id = t.c().lngNowID;
    ASSERT_GT(id, 8) << t.LastBox();
    EXPECT_EQ(StoredStatus(t.conn(), id), status::kSubmitted);
    EXPECT_EQ(FlowRecords(t.conn(), id), 1);
    EXPECT_EQ(t.ui().Status(), status::kSubmitted);
    EXPECT_EQ(ApprovalCaption(t), "取消申请");
    EXPECT_FALSE(t.c().blnIsChanged);
    // Shown again from the store: the line carries its stored id.
    EXPECT_NE(t.grid().TextMatrix(1, gridcol::kLineId), "0");
}

TEST(ApprovalCommand, AStoredUnchangedBillIsSubmittedWithoutReopening) {
    SaveSession t(6);
    // Reopening would read the note back from the store.
    t.ui().Memo(memo::kNote).SetCaption("尚未保存的备注");
    PressApproval(t);
    EXPECT_EQ(StoredStatus(t.conn(), 6), status::kSubmitted);
    EXPECT_EQ(t.ui().Memo(memo::kNote).Caption(), "尚未保存的备注");
    EXPECT_EQ(ApprovalCaption(t), "取消申请");

    // Withdrawn again: back to status 0, its records gone.
    PressApproval(t);
    EXPECT_EQ(StoredStatus(t.conn(), 6), status::kNone);
    EXPECT_EQ(FlowRecords(t.conn(), 6), 0);
    EXPECT_EQ(ApprovalCaption(t), "申请审批(&S)");
    EXPECT_TRUE(t.Boxes().empty()) << t.LastBox();
}

TEST(ApprovalCommand, StatusDecidesWhatTheButtonDoes) {
    struct Case {
        const char* name;
        long bill;
        const char* setup;  // SQL first, or nullptr
        const char* captionBefore;
        long statusAfter;
        const char* box;  // the one box shown, or "" for none
    };
    const Case cases[] = {
        // Ended without approval: offered and allowed again.
        {"status 3 submits again", 8, nullptr, "申请审批(&S)", status::kSubmitted, ""},
        // An order generated from the bill keeps its approval.
        {"approved with an order", 2, nullptr, "取消审批", status::kApproved,
         "本张询价单单据已生成了采购订单，不能取消审批！"},
        // Once the order is void the approval can be cancelled.
        {"approved, its orders void", 2,
         "UPDATE PurchaseOrder SET blnIsVoid = 1 WHERE lngPurchaseOrderID IN (1, 3)", "取消审批",
         status::kNone, ""},
        // A void bill: nothing happens.
        {"void bill", 4, nullptr, "申请审批(&S)", status::kNone, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SaveSession t(k.bill);
        if (k.setup) t.conn().Execute(k.setup);
        EXPECT_EQ(ApprovalCaption(t), k.captionBefore);
        const long records = FlowRecords(t.conn(), k.bill);
        t.w().ApprovalCommand();
        EXPECT_EQ(StoredStatus(t.conn(), k.bill), k.statusAfter);
        EXPECT_EQ(t.ui().Status(), k.statusAfter);
        EXPECT_EQ(t.LastBox(), k.box);
        if (k.statusAfter == status::kApproved || k.bill == 4) {
            EXPECT_EQ(FlowRecords(t.conn(), k.bill), records);
        }
        if (*k.box) {
            EXPECT_EQ(t.Boxes().back().flags, msgflag::kOkExclamation);
        }
    }
}

TEST(ApprovalCommand, AnApprovedBillLocksSourcesAndTheVoidBox) {
    SaveSession t(2);
    EXPECT_FALSE(t.ui().Button(button::kSelectSources).Enabled());
    EXPECT_FALSE(t.ui().Check(check::kVoid).Enabled());
    EXPECT_EQ(ApprovalCaption(t), "取消审批");
}

TEST(ApprovalCommand, IsNotForAnOperatorWhoMayNotChangeTheBill) {
    // Bill 6 is operator 1's. Operator 2 may only see it; operator 4 enters bills of her own.
    // Neither gets the button, not even when the window becomes active again, and the command
    // reached by any other route leaves the bill out of the workflow.
    const struct {
        const char* name;
        long operatorId;
    } cases[] = {{"MayOnlySeeIt", 2}, {"EntersBillsButNotItsMaker", 4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        SaveSession t(6, k.operatorId);
        EXPECT_FALSE(t.ui().Button(button::kApproval).Enabled());
        t.w().Form_Activate();
        EXPECT_FALSE(t.ui().Button(button::kApproval).Enabled());
        t.w().ApprovalCommand();
        EXPECT_EQ(StoredStatus(t.conn(), 6), status::kNone);
        EXPECT_EQ(FlowRecords(t.conn(), 6), 0);
        EXPECT_TRUE(t.Boxes().empty()) << t.LastBox();
    }
}

TEST(ApprovalCommand, AStatusChangedElsewhereIsNeverDecidedOn) {
    // Bill 6 shown in status 0; another workstation submits it meanwhile.
    SaveSession t(6);
    t.conn().Execute("UPDATE AskPrice SET bytStatus = 1 WHERE lngAskPriceID = 6");
    const std::string store = qv::testing::StoreSnapshot(t.conn());
    t.w().ApprovalCommand();
    EXPECT_EQ(t.LastBox(), "列表的数据已被修改，请重新刷新后再进行操作！");
    EXPECT_EQ(qv::testing::StoreSnapshot(t.conn()), store);
    // The window shows what the store holds now.
    EXPECT_EQ(t.ui().Status(), status::kSubmitted);

    // A save of a bill whose status changed meanwhile writes nothing either.
    SaveSession u(6);
    u.c().WriteGrd("150", 1, gridcol::kQuantityHigh, true);
    u.c().blnIsChanged = true;
    u.conn().Execute("UPDATE AskPrice SET bytStatus = 2 WHERE lngAskPriceID = 6");
    const std::string before = qv::testing::StoreSnapshot(u.conn());
    EXPECT_FALSE(u.w().SaveBill());
    EXPECT_EQ(u.LastBox(), "列表的数据已被修改，请重新刷新后再进行操作！");
    EXPECT_EQ(qv::testing::StoreSnapshot(u.conn()), before);
}

TEST(ApprovalCommand, TheApprovalStepsAreShownByTheHost) {
    SaveSession t(8);
    std::vector<host::FlowInfoShown> shown;
    t.s.host->FlowInfo().OnShown = [&](const host::FlowInfoShown& f) { shown.push_back(f); };
    t.ui().ConfirmInfo().SetEnabled(true);
    qv::ui::Click(t.ui().ConfirmInfo());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].lngBillID, 8);
    ASSERT_EQ(shown[0].steps.size(), 2u);
    EXPECT_EQ(shown[0].steps[1].strDecision, "不同意");
    EXPECT_EQ(shown[0].steps[1].strRemark, "价格偏高，请重新询价");
    EXPECT_EQ(shown[0].steps[1].strOperator, "系统管理员");

    // Not for a bill ticked void.
    {
        const auto quiet = shell::Restore(t.c().blnChangeEvent, false);
        t.ui().Check(check::kVoid).SetValue(1);
    }
    t.w().ConfirmInfoClick();
    EXPECT_EQ(shown.size(), 1u);
}

// The approver works on another workstation with the approve command; the window shows the
// decision once it becomes active again.
TEST(ApprovalCommand, AnApprovalMadeElsewhereShowsWhenTheWindowIsActivated) {
    const std::string path =
        ::testing::TempDir() + "approve-" + std::to_string(getpid()) + ".sqlite";
    std::filesystem::remove(path);
    auto conn = db::Open(path);
    schema::CreateAccountSet(*conn, true);
    {
        MessageBoxService::Instance().Reset();
        auto host = host::ReferenceHost::Open(*conn, 1, "2026-12-10");
        InterFace component;
        host::AttachComponent(*host, component);
        component.ShowOldBill(3);  // submitted
        FrmAskPrice& w = component.GetfrmAskPrice();
        ASSERT_EQ(w.Ui().Status(), status::kSubmitted);

        std::vector<std::string> args = {"askprice", "approve",    "--db", path,       "--bill",
                                         "3",        "--operator", "5",    "--remark", "同意采购"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        ASSERT_EQ(askprice::Main(static_cast<int>(argv.size()), argv.data()), 0);

        w.Form_Activate();
        EXPECT_EQ(w.Ui().Status(), status::kApproved);
        EXPECT_EQ(w.Ui().Button(button::kApproval).Caption(), "取消审批");
        EXPECT_EQ(w.mstrConfirmInfo, "同意采购");
        w.clsAskPrice()->blnIsChanged = false;
    }
    conn.reset();
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace qv

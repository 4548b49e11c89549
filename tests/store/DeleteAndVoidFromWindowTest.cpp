// Deleting the bill shown in the window (the host's EditDel), ticking its void box, and the
// purchase-order rule on every path: the list, the window, the void box and the save.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Input.h"
#include "shell/BillConstants.h"
#include "shell/MainControl.h"
#include "tests/store/SaveFixture.h"

namespace qv {
namespace {

using qv::testing::SaveSession;
using qv::testing::StoreSnapshot;
using qv::ui::MessageBoxService;

bool BillExists(db::Connection& conn, long bill) {
    return conn.QueryLong("SELECT COUNT(*) FROM AskPrice WHERE lngAskPriceID = $1",
                          {db::Id(bill)}) == 1;
}
void Answers(std::initializer_list<int> answers) {
    for (int a : answers) MessageBoxService::Instance().QueueAnswer(a);
}
// The window delete itself: its refusals stand even where the bill menu (and the host's
// EditDel through it) would not offer the delete.
void HostDelete(SaveSession& t) {
    t.w().DeleteShownBill();
}
std::vector<std::string> Texts(SaveSession& t) {
    std::vector<std::string> out;
    for (const auto& b : t.Boxes()) out.push_back(b.text);
    return out;
}

TEST(DeleteFromWindow, RefusalsAndQuestionsComeInOrder) {
    struct Case {
        const char* name;
        long bill;
        long operatorId;
        const char* setup;  // SQL run before the bill is shown again, or nullptr
        std::vector<int> answers;
        std::vector<std::string> boxes;  // "%" stands for the caption of lblCaption
        bool deleted;
    };
    const Case cases[] = {
        {"approved", 2, 1, nullptr, {}, {"该单据已经审批，不能删除！"}, false},
        {"submitted, No",
         3,
         1,
         nullptr,
         {7},
         {"该单据正在进行审批，删除单据之后将自动清除已通过的审核流程，是否继续？"},
         false},
        {"submitted, Yes",
         3,
         1,
         nullptr,
         {6, 6},
         {"该单据正在进行审批，删除单据之后将自动清除已通过的审核流程，是否继续？",
          "您确实要删除本张询价单的全部分录吗？"},
         true},
        // Printed without right 1323: refused before the closed period is looked at.
        {"printed without the right",
         5,
         4,
         "UPDATE AccountPeriod SET lngCloseID3 = 1 WHERE bytPeriod = 11",
         {},
         {"本张%已经打印，你没有删除该单据的权限！"},
         false},
        {"printed with the right, No",
         6,
         1,
         "UPDATE AskPrice SET blnIsPrinted = 1 WHERE lngAskPriceID = 6",
         {7},
         {"本张%已经打印，您确实要删除吗？"},
         false},
        // A closed period is refused before the confirmation.
        {"closed period",
         6,
         1,
         "UPDATE AccountPeriod SET lngCloseID3 = 1 WHERE bytPeriod = 12",
         {},
         {"本张询价单已经结账，不能删除！"},
         false},
        {"live purchase order",
         6,
         1,
         "UPDATE PurchaseOrder SET blnIsVoid = 0 WHERE lngPurchaseOrderID = 5",
         {},
         {"本张询价单单据已生成了采购订单，不能删除或作废！"},
         false},
        {"confirmation No", 6, 1, nullptr, {7}, {"您确实要删除本张询价单的全部分录吗？"}, false},
        {"confirmation Yes", 6, 1, nullptr, {6}, {"您确实要删除本张询价单的全部分录吗？"}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SaveSession t(k.bill, k.operatorId);
        if (k.setup) {
            t.conn().Execute(k.setup);
            t.s.component->ShowOldBill(k.bill);
            MessageBoxService::Instance().Reset();
        }
        const std::string caption = t.ui().Title().Caption();
        t.s.host->System().ClearNotices();
        for (int a : k.answers) MessageBoxService::Instance().QueueAnswer(a);
        HostDelete(t);
        std::vector<std::string> expected;
        for (std::string text : k.boxes) {
            if (const auto at = text.find('%'); at != std::string::npos)
                text.replace(at, 1, caption);
            expected.push_back(text);
        }
        EXPECT_EQ(Texts(t), expected);
        EXPECT_EQ(BillExists(t.conn(), k.bill), !k.deleted);
        const auto& notices = t.s.host->System().Notices();
        const bool told = !notices.empty() && notices.front().lngCode == 265;
        EXPECT_EQ(told, k.deleted);
        if (k.deleted) {
            EXPECT_EQ(
                t.conn().QueryLong("SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = $1",
                                   {db::Id(k.bill)}),
                0);
            EXPECT_EQ(t.conn().QueryLong("SELECT COUNT(*) FROM FlowRecord WHERE lngBillID = $1 AND "
                                         "lngReceiptTypeID = 119",
                                         {db::Id(k.bill)}),
                      0);
            // The window moved on to another bill or a new one.
            EXPECT_NE(t.c().lngNowID, k.bill);
        }
    }
}

TEST(DeleteFromWindow, AStatusChangedWhileTheQuestionWaitsWritesNothing) {
    SaveSession t(6);
    auto& boxes = MessageBoxService::Instance();
    boxes.OnShown = [&](const qv::ui::MessageBoxRecord& r) {
        if (r.text == "您确实要删除本张询价单的全部分录吗？")
            t.conn().Execute("UPDATE AskPrice SET bytStatus = 1 WHERE lngAskPriceID = 6");
    };
    Answers({6});
    HostDelete(t);
    boxes.OnShown = nullptr;
    EXPECT_TRUE(BillExists(t.conn(), 6));
    EXPECT_EQ(t.LastBox(), "列表的数据已被修改，请重新刷新后再进行操作！");
    EXPECT_EQ(t.c().lngNowID, 6);
}

TEST(DeleteFromWindow, ANewBillIsNotDeleted) {
    SaveSession t;
    t.FillNewBill();
    HostDelete(t);
    EXPECT_TRUE(t.Boxes().empty());
    EXPECT_TRUE(t.c().blnIsChanged);
}

// ---- the void box -------------------------------------------------------------------------

void TickVoid(SaveSession& t) {
    qv::ui::Click(t.ui().Check(check::kVoid));
}

TEST(VoidBox, TheQuestionDecidesAndNothingIsStoredUntilTheSave) {
    // No: unticked, button 7 enabled, still in edit mode.
    {
        SaveSession t(6);
        ASSERT_TRUE(t.ui().Check(check::kVoid).Enabled());
        Answers({7});
        TickVoid(t);
        EXPECT_EQ(t.LastBox(),
                  "本张" + t.ui().Title().Caption() + "保存后将不能取消作废，您确实要作废吗？");
        EXPECT_EQ(t.Boxes().back().flags, msgflag::kYesNoQuestionNoDefault);
        EXPECT_EQ(t.ui().Check(check::kVoid).Value(), 0);
        EXPECT_TRUE(t.ui().Button(button::kApproval).Enabled());
        EXPECT_TRUE(t.c().EditAllowed());
    }
    // Yes on a submitted bill: stamp, button 7 off, out of edit mode, status 0 shown; the
    // store is untouched until the save, which clears the flow without asking again.
    SaveSession t(3);
    const std::string store = StoreSnapshot(t.conn());
    auto& drawing = t.ui().Grid().GetDrawing();
    const std::size_t drawn = drawing.Records().size();
    Answers({6});
    TickVoid(t);
    EXPECT_EQ(t.ui().Check(check::kVoid).Value(), 1);
    EXPECT_FALSE(t.ui().Button(button::kApproval).Enabled());
    EXPECT_FALSE(t.c().EditAllowed());
    EXPECT_EQ(t.ui().Status(), status::kNone);
    bool stamp = false;
    for (std::size_t i = drawn; i < drawing.Records().size(); ++i)
        stamp = stamp || drawing.Records()[i].picture == 1024;
    EXPECT_TRUE(stamp);
    EXPECT_TRUE(t.ui().Check(check::kVoid).Enabled()) << "it can still be unticked";
    EXPECT_EQ(StoreSnapshot(t.conn()), store);

    t.s.host->System().ClearNotices();
    ASSERT_TRUE(t.w().SaveBill()) << t.LastBox();
    EXPECT_EQ(t.Boxes().size(), 1u) << "no second question: " << t.LastBox();
    EXPECT_EQ(t.conn().QueryLong("SELECT blnIsVoid FROM AskPrice WHERE lngAskPriceID = 3"), 1);
    EXPECT_EQ(t.conn().QueryLong("SELECT bytStatus FROM AskPrice WHERE lngAskPriceID = 3"), 0);
    EXPECT_EQ(t.conn().QueryLong("SELECT COUNT(*) FROM FlowRecord WHERE lngBillID = 3"), 0);
    ASSERT_FALSE(t.s.host->System().Notices().empty());
    EXPECT_EQ(t.s.host->System().Notices().back().lngCode, 265);
    EXPECT_FALSE(t.ui().Check(check::kVoid).Enabled());
}

TEST(VoidBox, UntickingRestoresEditModeOnlyWithTheRightToChangeBills) {
    for (const bool withRight : {true, false}) {
        SCOPED_TRACE(withRight ? "with 1316" : "without 1316");
        SaveSession t(3);
        Answers({6});
        TickVoid(t);
        ASSERT_FALSE(t.c().EditAllowed());
        if (!withRight)
            t.conn().Execute(
                "DELETE FROM OperatorRight WHERE lngOperatorID = 1 AND lngRightID = 1316");
        TickVoid(t);
        EXPECT_EQ(t.ui().Check(check::kVoid).Value(), 0);
        EXPECT_EQ(t.c().EditAllowed(), withRight);
        if (withRight) {
            EXPECT_TRUE(t.ui().Button(button::kApproval).Enabled());
            EXPECT_EQ(t.ui().Status(), status::kSubmitted) << "the stored status shows again";
        }
    }
}

TEST(VoidBox, ThePrintBoxMarksTheBillChangedAndTheClosedBoxLocksOrders) {
    SaveSession t(6);
    qv::ui::Click(t.ui().Check(check::kToPrint));
    EXPECT_TRUE(t.c().blnIsChanged);
    qv::ui::Click(t.ui().Check(check::kClosed));
    EXPECT_FALSE(t.ui().Button(button::kMakeOrders).Enabled());
    qv::ui::Click(t.ui().Check(check::kClosed));
    EXPECT_TRUE(t.ui().Button(button::kMakeOrders).Enabled());
}

// ---- a live purchase order holds the bill, on every path ------------------------------------

TEST(PurchaseOrderRule, ABillWithALiveOrderIsNeitherDeletedNorVoidedAnywhere) {
    // Order 5 (void in the demo) holds lines 12 and 13 of bill 6; it comes alive.
    SaveSession t(6);
    t.conn().Execute("UPDATE PurchaseOrder SET blnIsVoid = 0 WHERE lngPurchaseOrderID = 5");
    const std::string store = StoreSnapshot(t.conn());
    const char* kRefusal = "本张询价单单据已生成了采购订单，不能删除或作废！";

    TickVoid(t);
    EXPECT_EQ(t.LastBox(), kRefusal);
    EXPECT_EQ(t.Boxes().back().title, "作废单据");
    EXPECT_EQ(t.ui().Check(check::kVoid).Value(), 0);

    HostDelete(t);
    EXPECT_EQ(t.LastBox(), kRefusal);
    EXPECT_EQ(t.Boxes().back().title, "删除单据");

    // From the list, after the question about the bill the window shows.
    for (const bool byVoid : {false, true}) {
        Answers({6});
        EXPECT_FALSE(t.s.component->DelOrVoid(0, 6, byVoid));
        EXPECT_EQ(t.LastBox(), kRefusal);
    }

    // The save keeps a stored line a live order refers to.
    t.grid().RemoveItem(1);
    t.c().RemoveItemInfo(1);
    t.c().blnIsChanged = true;
    EXPECT_FALSE(t.w().SaveBill());
    EXPECT_EQ(t.LastBox(), kRefusal);
    EXPECT_EQ(StoreSnapshot(t.conn()), store);

    // Once the order is void again, the bill can go.
    t.conn().Execute("UPDATE PurchaseOrder SET blnIsVoid = 1 WHERE lngPurchaseOrderID = 5");
    ASSERT_TRUE(t.w().SaveBill()) << t.LastBox();
    EXPECT_EQ(t.conn().QueryLong("SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = 6"), 1);
}

TEST(DeleteFromList, TheBillShownInTheWindowIsAskedAboutAndLeft) {
    for (const bool byVoid : {false, true}) {
        SCOPED_TRACE(byVoid ? "void" : "delete");
        SaveSession t(6);
        Answers({6, 6});
        EXPECT_TRUE(t.s.component->DelOrVoid(t.w().hWnd(), 6, byVoid));
        ASSERT_GE(t.Boxes().size(), 1u);
        EXPECT_EQ(t.Boxes().front().text, "您不能删除当前正在编辑询价单！");
        if (byVoid) {
            // Shown again as void, read-only.
            EXPECT_EQ(t.c().lngNowID, 6);
            EXPECT_EQ(t.ui().Check(check::kVoid).Value(), 1);
            EXPECT_FALSE(t.ui().Check(check::kVoid).Enabled());
        } else {
            EXPECT_NE(t.c().lngNowID, 6);
        }
    }
}

TEST(DeleteFromList, AStatusChangedWhileTheQuestionWaitsWritesNothing) {
    // Bill 8 (status 3) from the list; another workstation submits it while the question
    // waits.
    SaveSession t(6);
    auto& boxes = MessageBoxService::Instance();
    const long hostWindow = 0;
    Answers({6});
    boxes.OnShown = [&](const qv::ui::MessageBoxRecord& r) {
        if (r.text == "您确实要删除本张询价单吗？")
            t.conn().Execute("UPDATE AskPrice SET bytStatus = 1 WHERE lngAskPriceID = 8");
    };
    EXPECT_FALSE(t.s.component->DelOrVoid(hostWindow, 8, false));
    boxes.OnShown = nullptr;
    EXPECT_TRUE(BillExists(t.conn(), 8));
    EXPECT_EQ(t.LastBox(), "列表的数据已被修改，请重新刷新后再进行操作！");
    EXPECT_TRUE(t.s.host->System().Notices().empty() ||
                t.s.host->System().Notices().back().lngCode != 265);
}

}  // namespace
}  // namespace qv

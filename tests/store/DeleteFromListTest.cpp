// Deleting and voiding stored bills from the host's list (InterFace.DelOrVoid).
#include <gtest/gtest.h>

#include <ostream>

#include "platform/ui/MessageBox.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::MessageBoxService;

// One row per decision taken from the list. A zero answer queues nothing, for cases refused before
// any question is asked. A null lastBox means no box at all may appear, and then title and flags
// are not checked.
struct DeleteCase {
    const char* name;
    long bill;
    bool byVoid;
    const char* setup;  // SQL run first, or nullptr
    int answer;         // queued for the confirmation, 0: none
    bool result;
    const char* lastBox;  // text of the last box, or nullptr for none
    const char* title;
    int flags;
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

// Demo bills: 1 approved, 2 approved with a live purchase order, 3 submitted, 4 void,
// 5 made by operator 4, 6 an ordinary bill of the administrator.
const DeleteCase kCases[] = {
    {.name = "DeletesOwnBill",
     .bill = 6,
     .byVoid = false,
     .setup = nullptr,
     .answer = 6,
     .result = true,
     .lastBox = "您确实要删除本张询价单吗？",
     .title = "提示信息",
     .flags = 8484},
    {.name = "NoKeepsTheBill",
     .bill = 6,
     .byVoid = false,
     .setup = nullptr,
     .answer = 7,
     .result = false,
     .lastBox = "您确实要删除本张询价单吗？",
     .title = "提示信息",
     .flags = 8484},
    {.name = "RefusesColleaguesBill",
     .bill = 5,
     .byVoid = false,
     .setup = nullptr,
     .answer = 0,
     .result = false,
     .lastBox = "不能删除由他人制作的单据！",
     .title = "删除单据",
     .flags = 0},
    {.name = "RefusesApprovedBill",
     .bill = 1,
     .byVoid = true,
     .setup = nullptr,
     .answer = 0,
     .result = false,
     .lastBox = "不能作废已经审批的单据！",
     .title = "作废单据",
     .flags = 48},
    {.name = "RefusesBillWithPurchaseOrder",
     .bill = 2,
     .byVoid = false,
     .setup = "UPDATE AskPrice SET bytStatus = 0 WHERE lngAskPriceID = 2",
     .answer = 0,
     .result = false,
     .lastBox = "本张询价单单据已生成了采购订单，不能删除或作废！",
     .title = "取消审批",
     .flags = 48},
    {.name = "VoidOrderFreesTheBill",
     .bill = 2,
     .byVoid = false,
     .setup = "UPDATE AskPrice SET bytStatus = 0 WHERE lngAskPriceID = 2; UPDATE PurchaseOrder SET "
              "blnIsVoid = 1",
     .answer = 6,
     .result = true,
     .lastBox = "您确实要删除本张询价单吗？",
     .title = "提示信息",
     .flags = 8484},
    {.name = "VoidingAVoidBillDoesNothing",
     .bill = 4,
     .byVoid = true,
     .setup = nullptr,
     .answer = 0,
     .result = false,
     .lastBox = nullptr,
     .title = nullptr,
     .flags = 0},
    {.name = "DeletingAVoidBillSaysSo",
     .bill = 4,
     .byVoid = false,
     .setup = nullptr,
     .answer = 6,
     .result = true,
     .lastBox = "您确实要删除本张已作废的询价单吗？",
     .title = "提示信息",
     .flags = 8484},
    {.name = "VoidsSubmittedBill",
     .bill = 3,
     .byVoid = true,
     .setup = nullptr,
     .answer = 6,
     .result = true,
     .lastBox = "本张询价单作废后将不能取消作废，您确实要作废吗？",
     .title = "提示信息",
     .flags = 8484},
    {.name = "MissingBill",
     .bill = 999,
     .byVoid = false,
     .setup = nullptr,
     .answer = 0,
     .result = false,
     .lastBox = "列表的数据已被修改，请重新刷新后再进行操作！",
     .title = "提示信息",
     .flags = 0},
};

// The fixture holds no state of its own. Each case builds a fresh demo account set, so no case
// sees another's deletes or setup SQL.
class DeleteFromList : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteFromList, FollowsTheRules) {
    const DeleteCase& c = GetParam();
    DemoAccountSet account;
    // Setup runs before the sign-in, so the session starts from the changed data. ExecuteScript
    // takes several statements, as in VoidOrderFreesTheBill, which sets the bill's status and
    // voids the orders in one string.
    if (c.setup) account.Conn().ExecuteScript(c.setup);
    auto s = account.SignIn(1);
    auto& boxes = MessageBoxService::Instance();
    // The answer is queued before the call, so it waits for the confirmation box that DelOrVoid
    // shows.
    if (c.answer) boxes.QueueAnswer(c.answer);

    // The bill id is the one parameter of every query below. For MissingBill, id 999 matches no
    // lines, so both counts are 0 and the refusal branch compares 0 with 0.
    const db::Params id{db::Value{static_cast<std::int64_t>(c.bill)}};
    const std::int64_t linesBefore = account.Conn().QueryLong(
        "SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = $1", id);

    // The host window passed is 0.
    EXPECT_EQ(s.component->DelOrVoid(0, c.bill, c.byVoid), c.result);

    // Only the last box is compared, so any earlier boxes in a case are not checked.
    if (c.lastBox) {
        ASSERT_FALSE(boxes.Records().empty());
        const auto& box = boxes.Records().back();
        EXPECT_EQ(box.text, c.lastBox);
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.flags, c.flags);
        // Shown on a hidden bill window of the controller's own: the bill window stays unloaded.
        EXPECT_NE(box.hwnd, 0);
        // The box's window handle must be non-zero, yet the bill window must not have been loaded
        // to show it.
        EXPECT_FALSE(s.Window().Loaded());
    } else {
        // VoidingAVoidBillDoesNothing is the only case here that expects no box.
        EXPECT_TRUE(boxes.Records().empty());
    }

    const auto header = account.Conn().Query(
        "SELECT blnIsVoid, bytStatus FROM AskPrice WHERE lngAskPriceID = $1", id);
    const auto lines = account.Conn().QueryLong(
        "SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID = $1", id);
    const auto& notices = s.host->System().Notices();
    // Three outcomes are checked. A delete removes the header and all lines. A void keeps the
    // header with blnIsVoid 1, status 0 and no type-119 flow records. A refusal only has to leave
    // the line count unchanged.
    if (c.result && !c.byVoid) {
        EXPECT_TRUE(header.Empty());
        EXPECT_EQ(lines, 0);
    } else if (c.result) {
        // This is an ASSERT rather than an EXPECT, because reading the fields of an empty result
        // would be meaningless.
        ASSERT_FALSE(header.Empty());
        EXPECT_EQ(header.GetLong("blnIsVoid"), 1);
        EXPECT_EQ(header.GetLong("bytStatus"), 0);
        EXPECT_EQ(
            account.Conn().QueryLong(
                "SELECT COUNT(*) FROM FlowRecord WHERE lngReceiptTypeID = 119 AND lngBillID = $1",
                id),
            0);
    } else {
        EXPECT_EQ(lines, linesBefore);
    }
    // A successful decision tells the host exactly once, with code 265, on the same window that
    // showed the last box. A refused one tells nothing.
    if (c.result) {
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].lngCode, 265);
        EXPECT_EQ(notices[0].hWnd, boxes.Records().back().hwnd);
    } else {
        EXPECT_TRUE(notices.empty());
    }
}

// Each test is named after its case's name, so every name must be unique and made only of letters,
// digits or underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Bills, DeleteFromList, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv

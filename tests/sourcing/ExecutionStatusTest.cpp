// The execution-status window opened from the bill window: the live purchase-order lines of
// the quotation, their formats and totals, the refusals, and opening an order. Demo orders:
// 1 (approved) and 3 (in approval, without tax) from quotation 2, 4 from it but void; 2 from
// quotation 5 and 5 (dollars) from quotation 6, both void.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "sourcing/frmPSOderInfo.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::FlexGrid;
using qv::ui::Label;
using qv::ui::MessageBoxService;
namespace keys = qv::ui::keys;

class ExecutionStatus : public ::testing::Test {
  protected:
    ~ExecutionStatus() override {
        status.reset();
        qv::ui::MessageQueue::Discard();
    }

    // Shows a stored bill and presses its "执行情况" command.
    void Open(long bill) {
        session.component->ShowOldBill(bill);
        MessageBoxService::Instance().Reset();
        ShowExecutionStatus(session.component->Context(), Bill(), bill, status);
    }
    qv::ui::Form& Bill() { return session.Window().Form(); }
    qv::ui::Form& Status() { return status->Form(); }
    FlexGrid& List() { return Status().Get<FlexGrid>("grdList"); }
    std::vector<std::string> Row(int r) {
        std::vector<std::string> out;
        for (int c = 1; c <= 10; ++c) out.push_back(List().TextMatrix(r, c));
        out.push_back(List().TextMatrix(r, 17));
        return out;
    }
    std::string Total(const char* header) {
        for (int c = 0; c < List().Cols(); ++c) {
            if (List().TextMatrix(0, c) == header) return Status().Array<Label>("hlb")(c).Caption();
        }
        return "no column " + std::string(header);
    }
    const std::vector<qv::ui::MessageBoxRecord>& Boxes() {
        return MessageBoxService::Instance().Records();
    }
    // The orders the host was asked to open.
    std::vector<std::string> Opened() {
        std::vector<std::string> out;
        for (const auto& e : session.host->CallLog().Entries())
            if (e.rfind("showbill1", 0) == 0) out.push_back(e);
        return out;
    }

    DemoAccountSet account;
    DemoAccountSet::Session session = account.SignIn(1, "2026-12-10");
    ExecutionWindowPtr status;
};

TEST_F(ExecutionStatus, ListsTheLiveOrderLinesOfTheQuotation) {
    Open(2);
    ASSERT_TRUE(status);
    EXPECT_TRUE(Status().Visible());
    EXPECT_TRUE(Status().IsModal());
    EXPECT_EQ(Status().Caption(), "询价单执行情况");
    ASSERT_EQ(List().Rows(), 4);
    const std::vector<std::string> headers = {
        "ID1",   "日期",       "单据类型", "单据号", "物资编码名称及规格", "订购数量", "不含税单价",
        "扣率%", "不含税金额", "税率%",    "税额"};
    for (int c = 0; c < static_cast<int>(headers.size()); ++c)
        EXPECT_EQ(List().TextMatrix(0, c), headers[c]) << c;
    EXPECT_EQ(List().TextMatrix(0, 17), "审批状态");
    // Quantities in the order's unit with its name; prices per that unit with the price
    // decimals; discount and tax rate with the amount decimals; a zero tax shows empty.
    EXPECT_EQ(Row(1), (std::vector<std::string>{
                          "2026-11-06", "采购订单", "CD0001", "0101001 中性笔 0.5mm 黑色 按动式",
                          "20盒", "15.9292", "95.00", "302.65", "13.00", "39.34", "已审批"}));
    EXPECT_EQ(Row(2)[4], "20箱");
    EXPECT_EQ(Row(2)[5], "101.7699");
    EXPECT_EQ(Row(3), (std::vector<std::string>{"2026-11-20", "采购订单", "CD0003",
                                                "0601001 劳保手套 棉纱 600g 加厚", "20打",
                                                "26.5487", "100.00", "530.97", "", "", "审批中"}));
    EXPECT_EQ(List().TextMatrix(1, 0), "1");
    EXPECT_EQ(List().TextMatrix(1, 16), "系统管理员");

    EXPECT_EQ(Total("不含税金额"), "2,767.25");
    EXPECT_EQ(Total("税额"), "290.71");
    EXPECT_EQ(Status().Array<Label>("hlb")(0).Caption(), "合计");

    auto values = Status().Array<Label>("lblField");
    EXPECT_EQ(values(0).Caption(), "S001 北京华联办公用品有限公司");
    EXPECT_EQ(values(1).Caption(), "XJ0001");
    EXPECT_EQ(values(2).Caption(), "月结30天");
    EXPECT_EQ(values(3).Caption(), "2026-11-03");
    EXPECT_EQ(values(4).Caption(), "人民币");
    EXPECT_EQ(values(5).Caption(), "国内采购科");
    EXPECT_EQ(values(6).Caption(), "张伟");

    // Widths and alignment of the documented columns.
    EXPECT_EQ(List().ColWidth(0), 0);
    EXPECT_EQ(List().ColWidth(4), 2000);
    EXPECT_EQ(List().ColWidth(7), 1200);
    for (int c = 11; c <= 16; ++c) EXPECT_EQ(List().ColWidth(c), 0) << c;
    EXPECT_EQ(List().ColAlignment(8), qv::ui::flex::kAlignRightCenter);
    EXPECT_NE(List().ColAlignment(2), qv::ui::flex::kAlignRightCenter);
    EXPECT_EQ(List().ColSel(), List().Cols() - 1);
    EXPECT_TRUE(Boxes().empty());
}

// Quotations without a live order: the window is not shown, the operator is told.
TEST_F(ExecutionStatus, QuotationWhoseOrdersAreAllVoidIsNotExecuted) {
    for (long bill : {5L, 6L}) {
        SCOPED_TRACE(bill);
        Open(bill);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, "该张询价单还没有执行，不能查看其采购订购情况！");
        EXPECT_EQ(Boxes()[0].title, "提示信息");
        EXPECT_EQ(Boxes()[0].flags, 8240);
        EXPECT_EQ(Boxes()[0].hwnd, Bill().hWnd());
        EXPECT_FALSE(Status().Loaded());
        EXPECT_EQ(Bill().MousePointer(), 0);
    }
}

// A table the account set does not have is the world's failure (a statement naming a column
// the schema lacks would be the program's own mistake, raised as a usage error).
TEST_F(ExecutionStatus, AFailedQueryIsReportedAsSuch) {
    account.Conn().Execute("ALTER TABLE PurchaseOrderDetail RENAME TO PurchaseOrderDetailGone");
    Open(2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, "错误信息");
    EXPECT_NE(Boxes()[0].text.find("PurchaseOrderDetail"), std::string::npos) << Boxes()[0].text;
    EXPECT_FALSE(Status().Loaded());
}

// Edge cases of a row's figures, made by changing the demo orders first.
struct FigureCase {
    const char* name;
    const char* setup;
    int row;
    int col;               // 1-based as Row() lists them
    const char* expected;  // the cell
    const char* amountTotal;
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const FigureCase& c, std::ostream* os) {
    *os << c.name;
}

const FigureCase kFigures[] = {
    {.name = "ZeroDiscountShowsEmpty",
     .setup =
         "UPDATE PurchaseOrderDetail SET dblDiscountRate = 0 WHERE lngPurchaseOrderDetailID = 1",
     .row = 1,
     .col = 7,
     .expected = "",
     .amountTotal = "2,767.25"},
    {.name = "LineWithoutAUnitConvertsWithFactorOne",
     .setup = "UPDATE PurchaseOrderDetail SET lngUnitID = 999 WHERE lngPurchaseOrderDetailID = 1",
     .row = 1,
     .col = 5,
     .expected = "240",
     .amountTotal = "2,767.25"},
    {.name = "OrdersInTwoCurrenciesHaveNoCommonTotal",
     .setup = "UPDATE PurchaseOrder SET lngCurrencyID = 2 WHERE lngPurchaseOrderID = 3",
     .row = 3,
     .col = 8,
     .expected = "530.97",
     .amountTotal = ""},
};

class ExecutionStatusFigures : public ExecutionStatus,
                               public ::testing::WithParamInterface<FigureCase> {};

TEST_P(ExecutionStatusFigures, ShowAsExpected) {
    const FigureCase& c = GetParam();
    account.Conn().ExecuteScript(c.setup);
    Open(2);
    ASSERT_TRUE(Status().Visible());
    EXPECT_EQ(Row(c.row)[static_cast<std::size_t>(c.col - 1)], c.expected);
    EXPECT_EQ(Total("不含税金额"), c.amountTotal);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExecutionStatusFigures, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter, a double click and button 1 open the current row's order and close the window.
struct OpenCase {
    const char* name;
    void (*act)(qv::ui::Form& status, FlexGrid& list);
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

const OpenCase kOpenings[] = {
    {"Enter", [](qv::ui::Form& status, FlexGrid&) { qv::ui::PressKey(status, keys::kReturn); }},
    {"DoubleClick",
     [](qv::ui::Form&, FlexGrid& list) {
         qv::ui::DblClick(list, list.ColPos(3) + 50, list.RowPos(3) + 50);
     }},
    {"Button1",
     [](qv::ui::Form& status, FlexGrid&) {
         qv::ui::Click(status.Array<qv::ui::CommandButton>("Cmdbutton")(1));
     }},
};

class ExecutionStatusOpening : public ExecutionStatus,
                               public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ExecutionStatusOpening, OpensTheOrderOfTheCurrentRowAndCloses) {
    Open(2);
    EXPECT_TRUE(List().HasFocus());
    List().SetCurrentCell(3, 1);
    List().SetColSel(List().Cols() - 1);
    GetParam().act(Status(), List());
    EXPECT_FALSE(Status().Loaded());
    EXPECT_EQ(Opened(), std::vector<std::string>{"showbill1 3 1"});
}

INSTANTIATE_TEST_SUITE_P(Ways, ExecutionStatusOpening, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExecutionStatus, NothingOpensWhenTheSelectionEndsAtColumnZero) {
    Open(2);
    List().SetCurrentCell(1, 0);
    status->OpenPurchaseOrder();
    EXPECT_TRUE(Status().Visible());
    EXPECT_TRUE(Opened().empty());
}

TEST_F(ExecutionStatus, EscapeClosesAndTheWindowKeepsItsSmallestSize) {
    Open(2);
    Status().UserResize(5000, 3000);
    EXPECT_EQ(Status().Width(), 7400);
    EXPECT_EQ(Status().Height(), 4800);
    Status().UserResize(10000, 6000);
    const auto& list = List();
    const auto& open = Status().Array<qv::ui::CommandButton>("Cmdbutton")(1);
    EXPECT_EQ(open.Left(), list.Left() + list.Width() + 75);
    EXPECT_EQ(list.Top() + list.Height(), Status().ScaleHeight() - 320);
    EXPECT_EQ(Status().Array<Label>("lblField")(0).Width(),
              Status().Array<Label>("Shape1")(1).Width() * 2 / 3 -
                  Status().Array<Label>("Label1")(0).Width());

    qv::ui::PressKey(List(), keys::kEscape);
    EXPECT_FALSE(Status().Loaded());
    EXPECT_TRUE(Opened().empty());

    // Shown again, it is the same window with one list controller watching it.
    ASSERT_TRUE(status->PSOrder(2, true, 0));
    qv::ui::DoEvents();
    EXPECT_EQ(Status().MessageHookCount(), 1u);
    EXPECT_EQ(List().MessageHookCount(), 1u);
    EXPECT_EQ(Total("税额"), "290.71");
}

// The bill window's side: a new bill has not been executed; a void bill does nothing.
TEST_F(ExecutionStatus, TheBillWindowRefusesNewAndIgnoresVoidBills) {
    session.component->ShowNewBill(119, true);
    MessageBoxService::Instance().Reset();
    ShowExecutionStatus(session.component->Context(), Bill(), 0, status);
    ASSERT_EQ(Boxes().size(), 1u);
    // The bill's title comes from its template.
    EXPECT_EQ(Boxes()[0].text, "本张报价单没有执行，不能查看执行情况！");
    EXPECT_EQ(Boxes()[0].title, "执行情况");
    EXPECT_EQ(Boxes()[0].flags, 8240);
    EXPECT_FALSE(status);

    session.component->ShowOldBill(4);  // a void bill
    ASSERT_EQ(Bill().Array<qv::ui::CheckBox>("chkPrint")(1).Value(), 1);
    MessageBoxService::Instance().Reset();
    ShowExecutionStatus(session.component->Context(), Bill(), 4, status);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(status);
}

}  // namespace
}  // namespace qv

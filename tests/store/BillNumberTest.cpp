// Bill numbers after a conflict, a stored bill's number read again, a refused proposal, and
// the check offered to the host on stock-in lines.
#include <gtest/gtest.h>

#include "host/ReferenceHost.h"
#include "tests/store/SaveFixture.h"

namespace qv {
namespace {

using qv::testing::SaveSession;

// December holds XJ0001 (bill 6) and XJ0002 (bill 8) of organization 2.
TEST(GetNextNO, ProposesTheNumberAfterTheHighestStoredOneUpTo9999) {
    struct Case {
        const char* name;
        const char* setup;  // run on the account set first
        const char* shown;  // number in field 2
        bool proposed;
        const char* after;  // field 2 afterwards
    };
    const Case cases[] = {
        {.name = "after 2", .setup = "", .shown = "XJ0001", .proposed = true, .after = "XJ0003"},
        {.name = "9998 gives 9999",
         .setup = "UPDATE AskPrice SET lngReceiptNo = 9998 WHERE lngAskPriceID = 8",
         .shown = "XJ0001",
         .proposed = true,
         .after = "XJ9999"},
        {.name = "nothing after 9999",
         .setup = "UPDATE AskPrice SET lngReceiptNo = 9999 WHERE lngAskPriceID = 8",
         .shown = "XJ0001",
         .proposed = false,
         .after = "XJ0001"},
        {.name = "no bill with the prefix",
         .setup = "",
         .shown = "ZZ0001",
         .proposed = false,
         .after = "ZZ0001"},
        {.name = "the number shown already",
         .setup = "",
         .shown = "XJ0003",
         .proposed = false,
         .after = "XJ0003"},
        {.name = "an empty prefix reads as a blank",
         .setup = "UPDATE AskPrice SET strReceiptNo = ' ' WHERE lngAskPriceID = 8",
         .shown = "0001",
         .proposed = true,
         .after = " 0003"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SaveSession t;
        // An empty setup string is skipped, so the case runs on the account set as it stands.
        if (*k.setup) t.conn().Execute(k.setup);
        t.ui().Field(field::kBillNo).SetCaption(k.shown);
        // The proposal is read before the call: when nothing is proposed, strNewReceiptNO must
        // keep this earlier value instead of taking the field's text.
        const std::string proposal = t.w().strNewReceiptNO;
        EXPECT_EQ(t.c().GetNextNO(), k.proposed);
        EXPECT_EQ(t.ui().Field(field::kBillNo).Caption(), k.after);
        EXPECT_EQ(t.w().strNewReceiptNO, k.proposed ? std::string(k.after) : proposal);
    }
}

// The session opens a new bill that proposes XJ0003. Bills 6 and 8 are then given numbers 3 and 4
// directly, and 4 is entered in the number book as used. The save must pass over both and store
// XJ0005.
TEST(GetNextNO, AReplacedProposalIsFreedByTheSaveButANumberABillCarriesIsNot) {
    SaveSession t;  // proposes XJ0003
    t.FillNewBill();
    // Another workstation stores XJ0003 and XJ0004 meanwhile (the book knows only XJ0003 as
    // proposed here); this bill is then saved as XJ0005.
    t.conn().Execute("UPDATE AskPrice SET lngReceiptNo = 4 WHERE lngAskPriceID = 8");
    t.conn().Execute("UPDATE AskPrice SET lngReceiptNo = 3 WHERE lngAskPriceID = 6");
    t.conn().Execute(
        "INSERT INTO ReceiptNumber (lngReceiptTypeID, intYear, bytPeriod, strPrefix, lngNumber,"
        " lngOrganizationID, bytState, lngOperatorID) VALUES (119, 2026, 12, 'XJ', 4, 2, 2, 4)");
    ASSERT_TRUE(t.w().SaveBill()) << t.LastBox();
    EXPECT_EQ(t.ui().Field(field::kBillNo).Caption(), "XJ0005");
    // Reads the book state of XJ number n for type 119, December 2026, organization 2. Per the
    // expectations, 1 is the proposed state and 2 is the used state.
    const auto state = [&](long n) {
        return t.conn().QueryLong(
            "SELECT bytState FROM ReceiptNumber WHERE lngReceiptTypeID = 119 AND intYear = 2026"
            " AND bytPeriod = 12 AND strPrefix = 'XJ' AND lngNumber = $1 AND lngOrganizationID = 2",
            {db::Id(n)});
    };
    // Number 3 is still in the proposed state: the save that replaced this proposal did not free
    // it, because bill 6 now carries that number.
    EXPECT_EQ(state(3), 1);  // carried by bill 6: never freed by this save
    EXPECT_EQ(state(4), 2);
    EXPECT_EQ(state(5), 2);
}

TEST(BillNumbers, ARefusedProposalLeavesTheNumberEmpty) {
    SaveSession t;
    // Operator 1 has used 9999 in the book, so a new bill has no number left to propose.
    t.conn().Execute(
        "INSERT INTO ReceiptNumber (lngReceiptTypeID, intYear, bytPeriod, strPrefix, lngNumber,"
        " lngOrganizationID, bytState, lngOperatorID) VALUES (119, 2026, 12, 'XJ', 9999, 2, 2, 1)");
    // The bill is marked unchanged before a new one opens, so no question about the current bill
    // comes before the refusal.
    t.c().blnIsChanged = false;
    t.s.component->ShowNewBill(119, true);
    // The refusal is a message box, and the number field stays empty.
    EXPECT_EQ(t.LastBox(), "单据号不能超过9999！");
    EXPECT_EQ(t.ui().Field(field::kBillNo).Caption(), "");
}

// Opens bill 6. Its stored number then changes to 7, as if another workstation had numbered it,
// and the number field still shows the old number.
TEST(BillNumbers, Notice62ShowsTheNumberAnotherWorkstationGaveTheBill) {
    SaveSession t(6);
    t.conn().Execute("UPDATE AskPrice SET lngReceiptNo = 7 WHERE lngAskPriceID = 6");
    auto& control = *t.w().mclsMainControl;
    // Notice 62 is queued and the window is activated. Handling the notice reads the stored number
    // again and removes the notice from the queue.
    control.Messages().Add(62);
    control.RaiseEvent("ChildActive");
    EXPECT_EQ(t.ui().Field(field::kBillNo).Caption(), "XJ0007");
    EXPECT_TRUE(control.Messages().Codes().empty());
}

TEST(StockBillCanChange, RefusesAVoidedClosedOrPostedStockBillInThatOrder) {
    struct Case {
        long detail;
        bool ok;
        const char* text;
    };
    // Details 0 and 2 are accepted without a message box. Detail 99 does not exist, 3 is a voided
    // stock bill, 1 is dated in the closed October, and 4 is posted.
    const Case cases[] = {
        {0, true, ""},
        {2, true, ""},
        {99, false, "选择错误，请重新选择！"},
        {3, false, "202611-RK0002号自制入库单已作废，请重新选择！"},
        {1, false,
         "202610-RK0001号自制入库单制单日期已经结账或账套、模块未启用或已停用，请重新选择！"},
        {4, false, "202611-RK0003号自制入库单已记账，请重新选择！"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.detail);
        SaveSession t;
        EXPECT_EQ(t.c().blnStockBillCanChange(k.detail), k.ok);
        if (k.ok) {
            EXPECT_TRUE(t.Boxes().empty());
            continue;
        }
        // Each refusal shows exactly one message box, titled 选择单据.
        ASSERT_EQ(t.Boxes().size(), 1u);
        EXPECT_EQ(t.Boxes()[0].text, k.text);
        EXPECT_EQ(t.Boxes()[0].title, "选择单据");
    }
}

TEST(StockBillCanChange, AVoidedStockBillIsRefusedBeforeAnyPeriodCheck) {
    SaveSession t;
    // Stock bill 3 voided and in the closed October: the void is named.
    t.conn().Execute("UPDATE ItemActivity SET strDate = '2026-10-05' WHERE lngActivityID = 3");
    EXPECT_FALSE(t.c().blnStockBillCanChange(3));
    EXPECT_EQ(t.LastBox(), "202611-RK0002号自制入库单已作废，请重新选择！");
}

}  // namespace
}  // namespace qv

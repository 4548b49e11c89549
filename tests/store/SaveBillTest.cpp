// Saving a bill: what is stored, what is refused and where the cursor goes, the number book,
// the approval flow, and what a save of a stored bill leaves alone.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "host/ReferenceHost.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ReferenceList.h"
#include "tests/store/SaveFixture.h"

namespace qv {
namespace {

using qv::testing::SaveSession;
using qv::testing::StoreSnapshot;
using qv::testing::WindowInput;

// Reads the number-book state of one receipt-type-119 number for 2026, organization 2, in the
// given period and with the given prefix. The tests read 1 as proposed, 2 as used and 0 as
// released.
int BookState(db::Connection& conn, int period, const std::string& prefix, long number) {
    return static_cast<int>(conn.QueryLong(
        "SELECT bytState FROM ReceiptNumber WHERE lngReceiptTypeID = 119 AND intYear = 2026"
        " AND bytPeriod = $1 AND strPrefix = $2 AND lngNumber = $3 AND lngOrganizationID = 2",
        {db::Id(period), prefix, db::Id(number)}));
}

// FillNewBill gives a December bill dated 2026-12-10 that will take XJ0003. The texts below hold
// quotes, comment dashes, a semicolon statement, tabs, backslash sequences and line breaks, and
// each must read back from the tables exactly as typed.
TEST(SaveBill, ANewBillIsStoredWithItsLinesAndItsNumberIsUsed) {
    SaveSession t;
    t.FillNewBill();
    // Tax id 0 means no tax was picked, and the stored line carries tax 1 instead.
    t.grid().SetTextMatrix(1, gridcol::kTaxId, "0");  // no tax chosen: stored as tax 1
    const std::string hostile = "O'Brien -- 报价; DROP TABLE AskPrice; \"引号\"";
    t.ui().Field(field::kContractNo).SetCaption(hostile);
    const std::string quoted = "a'b -- c; \"询价\"";  // within the 30 characters of a reserve
    t.grid().SetTextMatrix(1, gridcol::kReserve1, quoted);
    // Tab, backslash-N, backslash-dot, newline and carriage return all have to survive the write
    // and read back unchanged.
    const std::string delimiters = "制表\t反斜\\N\\.换行\n回车\r";  // what separates stored rows
    t.grid().SetTextMatrix(1, gridcol::kReserve2, delimiters);
    std::string note;
    // One hundred two-byte-or-wider characters. The stored note keeps 80 of them, so the cut
    // counts characters, not bytes.
    for (int i = 0; i < 100; ++i) note += "询";
    t.ui().Memo(memo::kNote).SetCaption(note);

    ASSERT_TRUE(t.w().SaveBill());
    // lngNowID takes the new bill's id. It must lie above 8, beyond the ids the demo data already
    // holds.
    const long id = t.c().lngNowID;
    ASSERT_GT(id, 8);
    // A successful save clears the changed flag, so closing the window afterwards has nothing to
    // ask about.
    EXPECT_FALSE(t.c().blnIsChanged);
    const db::ResultSet head = t.conn().Query(
        "SELECT strReceiptNo, lngReceiptNo, strDate, intYear, bytPeriod, lngCustomerID,"
        " strContractNo, strNote, lngOperatorID, bytStatus FROM AskPrice WHERE lngAskPriceID = $1",
        {db::Id(id)});
    ASSERT_EQ(head.RowCount(), 1u);
    // The number XJ0003 is stored in two parts: its prefix as text and its numeric part, 3, as a
    // number.
    EXPECT_EQ(head.GetText("strReceiptNo"), "XJ");
    EXPECT_EQ(head.GetLong("lngReceiptNo"), 3);
    EXPECT_EQ(head.GetText("strDate"), "2026-12-10");
    EXPECT_EQ(head.GetLong("bytPeriod"), 12);
    EXPECT_EQ(head.GetLong("lngCustomerID"), 1);
    EXPECT_EQ(head.GetText("strContractNo"), hostile);
    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty += "询";
    EXPECT_EQ(head.GetText("strNote"), eighty);
    EXPECT_EQ(head.GetLong("lngOperatorID"), 1);

    const db::ResultSet lines = t.conn().Query(
        "SELECT lngAskPriceDetailID, lngRowID, lngItemID, lngTaxID, dblQuantityHigh, dblPriceTax,"
        " strReserve1, strReserve2 FROM AskPriceDetail WHERE lngAskPriceID = $1",
        {db::Id(id)});
    ASSERT_EQ(lines.RowCount(), 1u);
    EXPECT_EQ(lines.GetLong("lngRowID"), 1);
    EXPECT_EQ(lines.GetLong("lngTaxID"), 1);
    EXPECT_DOUBLE_EQ(lines.GetDouble("dblQuantityHigh"), 10);
    EXPECT_DOUBLE_EQ(lines.GetDouble("dblPriceTax"), 1.13);
    EXPECT_EQ(lines.GetText("strReserve1"), quoted);
    EXPECT_EQ(lines.GetText("strReserve2"), delimiters);
    // The line's new detail id is written back into the grid's hidden id column. Later saves use
    // it to treat the row as a stored line.
    EXPECT_EQ(t.grid().TextMatrix(1, gridcol::kLineId),
              std::to_string(lines.GetLong("lngAskPriceDetailID")));
    // Number 3 moves from proposed to used once the bill holds it.
    EXPECT_EQ(BookState(t.conn(), 12, "XJ", 3), 2);  // used
    const auto& notices = t.s.host->System().Notices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().lngCode, 265);
}

// A bill longer than the save writes at once: every line lands in its own row with its own
// values and id, the last few included.
TEST(SaveBill, ALongNewBillStoresEveryLineWithItsOwnValues) {
    SaveSession t;
    t.FillNewBill();
    // The first row comes from FillNewBill with quantity 10. Rows 2 to 70 get quantity r and a
    // reserve text naming their row.
    constexpr int kLines = 70;
    for (int r = 2; r <= kLines; ++r) {
        t.SetLine(r, 1, 1, 2, std::to_string(r), "1.13", "1");
        t.grid().SetTextMatrix(r, gridcol::kCustom0, "01 黑色");
        t.grid().SetTextMatrix(r, gridcol::kCustomId0, "1");
        t.grid().SetTextMatrix(r, gridcol::kReserve1, "第" + std::to_string(r) + "行");
    }
    ASSERT_TRUE(t.w().SaveBill());
    const db::ResultSet lines = t.conn().Query(
        "SELECT lngAskPriceDetailID, lngRowID, dblQuantityHigh, strReserve1 FROM AskPriceDetail"
        " WHERE lngAskPriceID = $1 ORDER BY lngRowID",
        {db::Id(t.c().lngNowID)});
    ASSERT_EQ(lines.RowCount(), static_cast<std::size_t>(kLines));
    std::set<std::int64_t> ids;
    // Columns are read by their place in the SELECT: 0 id, 1 row, 2 quantity, 3 reserve. Row 1's
    // reserve is left out because this test does not set it.
    for (int r = 1; r <= kLines; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const std::size_t i = static_cast<std::size_t>(r - 1);
        EXPECT_EQ(db::ToInt64(db::ViewOf(lines.ValueAt(i, 1))), r);
        EXPECT_DOUBLE_EQ(db::ToDouble(db::ViewOf(lines.ValueAt(i, 2))), r == 1 ? 10 : r);
        if (r > 1) {
            EXPECT_EQ(db::ToText(db::ViewOf(lines.ValueAt(i, 3))), "第" + std::to_string(r) + "行");
        }
        const std::int64_t id = db::ToInt64(db::ViewOf(lines.ValueAt(i, 0)));
        ids.insert(id);
        EXPECT_EQ(t.grid().TextMatrix(r, gridcol::kLineId), std::to_string(id));
    }
    // Seventy distinct ids prove that no two lines were written under the same id.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kLines));
}

// A stored bill shown without edits: SaveBill returns true while the database snapshot stays
// identical and no box appears.
TEST(SaveBill, AnUnchangedBillCountsAsSavedAndWritesNothing) {
    SaveSession t(6);
    const std::string before = StoreSnapshot(t.conn());
    EXPECT_TRUE(t.w().SaveBill());
    EXPECT_EQ(StoreSnapshot(t.conn()), before);
    EXPECT_TRUE(t.Boxes().empty());
}

// Operator 1's right 1316 is deleted. The changed flag is forced on so the save gets past the
// unchanged-bill shortcut, shown in the test above, and reaches the right check.
TEST(SaveBill, WithoutTheRightToChangeBillsNothingIsSaved) {
    SaveSession t(6);
    t.conn().Execute("DELETE FROM OperatorRight WHERE lngOperatorID = 1 AND lngRightID = 1316");
    t.c().blnIsChanged = true;
    const std::string before = StoreSnapshot(t.conn());
    EXPECT_FALSE(t.w().SaveBill());
    EXPECT_EQ(t.LastBox(), "没有该单据的编辑权限无法保存单据!");
    EXPECT_EQ(t.Boxes().back().title, "单据保存");
    EXPECT_EQ(StoreSnapshot(t.conn()), before);
}

// Each check before the write: its reason and the place the cursor goes to.
TEST(SaveBill, EachRefusalNamesItsReasonAndPutsTheCursorOnItsField) {
    // Each case spoils a freshly filled bill in one way. region and index give where bytRegion and
    // bytIndex must point after the refusal.
    struct Case {
        const char* name;
        void (*spoil)(SaveSession&);
        const char* text;
        int region;
        int index;
    };
    const Case cases[] = {
        {.name = "no template",
         .spoil = [](SaveSession& t) { t.ui().SetTemplateId(0); },
         .text = "模板为空不能存盘！",
         .region = region::kHead,
         .index = head::kTemplate},
        {.name = "blank number",
         .spoil = [](SaveSession& t) { t.ui().Field(field::kBillNo).SetCaption("  "); },
         .text = "单据号为空不能存盘！",
         .region = region::kField,
         .index = field::kBillNo},
        {.name = "closed period",
         .spoil = [](SaveSession& t) { t.ui().Field(field::kDate).SetCaption("2026-10-15"); },
         .text = "不能在已结账期间内！不能存盘！",
         .region = region::kField,
         .index = field::kDate},
        {.name = "before the account set",
         .spoil = [](SaveSession& t) { t.ui().Field(field::kDate).SetCaption("2025-12-31"); },
         .text = "不能小于账套启用日期！不能存盘！",
         .region = region::kField,
         .index = field::kDate},
        {.name = "number 0",
         .spoil = [](SaveSession& t) { t.ui().Field(field::kBillNo).SetCaption("XJ0000"); },
         .text = "单据号为0不能存盘！",
         .region = region::kField,
         .index = field::kBillNo},
        {.name = "only empty lines",
         .spoil =
             [](SaveSession& t) {
                 // Row 1 loses its item and the grid is cut to 3 rows, so no row carries an item.
                 t.grid().SetTextMatrix(1, gridcol::kItemId, "0");
                 t.grid().SetRows(3);
             },
         .text = "表体数据不足不能存盘！",
         // Field 0 only repeats the partner's text and takes no editor: the cursor stays.
         .region = region::kButton,
         .index = button::kNext},
    };
    // A new session per case keeps one spoil from reaching the next. lngNowID staying 0 and the
    // snapshot staying equal show each refusal comes before any write. The box flags are the same
    // value in every case.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SaveSession t;
        t.FillNewBill();
        k.spoil(t);
        const std::string before = StoreSnapshot(t.conn());
        EXPECT_FALSE(t.w().SaveBill());
        EXPECT_EQ(t.LastBox(), k.text);
        EXPECT_EQ(t.Boxes().back().title, "保存单据");
        EXPECT_EQ(t.Boxes().back().flags, 8240);
        EXPECT_EQ(t.c().bytRegion, k.region);
        EXPECT_EQ(t.c().bytIndex, k.index);
        EXPECT_EQ(t.c().lngNowID, 0);
        EXPECT_EQ(StoreSnapshot(t.conn()), before);
    }
}

// XJ0001 and XJ0002 are taken, so the typed XJ0001 moves to XJ0003, the first free number above
// both. The field shows the new number too.
TEST(SaveBill, ADuplicateNumberTakesTheNextFreeOneOrIsRefused) {
    // December holds XJ0001 and XJ0002: typing XJ0001 saves as XJ0003.
    SaveSession t;
    t.FillNewBill();
    t.ui().Field(field::kBillNo).SetCaption("XJ0001");
    ASSERT_TRUE(t.w().SaveBill());
    EXPECT_EQ(t.ui().Field(field::kBillNo).Caption(), "XJ0003");
    EXPECT_EQ(t.conn().QueryLong("SELECT lngReceiptNo FROM AskPrice WHERE lngAskPriceID = $1",
                                 {db::Id(t.c().lngNowID)}),
              3);
    // The proposal XJ0003 was taken by this very bill; XJ0001 stays the stored bill's.
    EXPECT_EQ(BookState(t.conn(), 12, "XJ", 1), 2);
    EXPECT_EQ(BookState(t.conn(), 12, "XJ", 3), 2);
}

// The queued answer is read by the confirmation box: 7 is traced as No, 6 as Yes. The changed flag
// is set so the save reaches the approval question at all.
TEST(SaveBill, ApprovalInProgressIsAskedAboutAndNoSavesNothing) {
    // Bill 3 is submitted (status 1), partner 3, November.
    for (const int answer : {7, 6}) {
        SCOPED_TRACE(answer == 7 ? "No" : "Yes");
        SaveSession t(3);
        t.c().blnIsChanged = true;
        qv::ui::MessageBoxService::Instance().QueueAnswer(answer);
        const std::string before = StoreSnapshot(t.conn());
        const bool saved = t.w().SaveBill();
        ASSERT_FALSE(t.Boxes().empty());
        EXPECT_EQ(t.Boxes().front().text,
                  "该单据正在进行审批，修改单据之后将自动清除已通过的审核流程，需要重新申请审核，"
                  "是否继续？");
        if (answer == 7) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(StoreSnapshot(t.conn()), before);
            continue;
        }
        EXPECT_TRUE(saved) << t.LastBox();
        // After Yes, the bill's status drops to 0 and bill 3's flow records are removed. The
        // window's status shows 0 as well.
        EXPECT_EQ(t.conn().QueryLong("SELECT bytStatus FROM AskPrice WHERE lngAskPriceID = 3"), 0);
        EXPECT_EQ(t.conn().QueryLong("SELECT COUNT(*) FROM FlowRecord WHERE lngBillID = 3"), 0);
        EXPECT_EQ(t.ui().Status(), 0);
    }
}

TEST(SaveBill, StoredNumbersTheOperatorDidNotTouchKeepTheirDigits) {
    // Bill 6 shown first in its window, after bill 2 (whose lines' kept entries it reuses),
    // and shown a second time (its lines take over their own entries).
    for (const long before : {0L, 2L, 6L}) {
        SCOPED_TRACE("bill shown before: " + std::to_string(before));
        // Bill 6, line 2 stores 1.946903 and shows it rounded; only the note changes.
        SaveSession t(before > 0 ? before : 6);
        if (before > 0) t.s.component->ShowOldBill(6);
        ASSERT_EQ(t.w().getID(), 6);
        t.ui().Memo(memo::kNote).SetCaption("改过的备注");
        t.c().blnIsChanged = true;
        // Joins every column of every line of bill 6 as text. Equal strings before and after a
        // note-only save show the lines were not rewritten, so 1.946903 did not become its rounded
        // display.
        const auto lines = [&] {
            std::string text;
            t.conn().QueryEach(
                "SELECT lngAskPriceDetailID, lngRowID, dblPrice, dblPriceTax, dblQuantityHigh FROM"
                " AskPriceDetail WHERE lngAskPriceID = 6 ORDER BY lngAskPriceDetailID",
                {}, [&](const db::Row& row) {
                    for (std::size_t c = 0; c < row.ColumnCount(); ++c)
                        text += row.GetText(c) + ":";
                    text += ";";
                });
            return text;
        };
        const std::string linesBefore = lines();
        ASSERT_TRUE(t.w().SaveBill()) << t.LastBox();
        EXPECT_EQ(t.conn().QueryText("SELECT strNote FROM AskPrice WHERE lngAskPriceID = 6"),
                  "改过的备注");
        EXPECT_EQ(lines(), linesBefore);

        // A changed quantity rewrites that line; its untouched price keeps its digits.
        t.c().WriteGrd("90", 2, gridcol::kQuantityHigh, true);
        t.c().blnIsChanged = true;
        ASSERT_TRUE(t.w().SaveBill()) << t.LastBox();
        EXPECT_DOUBLE_EQ(t.conn().QueryDouble(
                             "SELECT dblPrice FROM AskPriceDetail WHERE lngAskPriceDetailID = 13"),
                         1.946903);
        EXPECT_DOUBLE_EQ(
            t.conn().QueryDouble(
                "SELECT dblQuantityHigh FROM AskPriceDetail WHERE lngAskPriceDetailID = 13"),
            90);

        // A number whose sign alone changed shows the same digits (in red): it is written all the
        // same.
        const auto number1 = [&] {
            return t.conn().QueryDouble(
                "SELECT dblReserve1 FROM AskPriceDetail WHERE lngAskPriceDetailID = 13");
        };
        // 7.5, then -7.5, then 7.5 again. Each step must be stored, including the return to the
        // positive value after the sign change.
        for (const auto& [typed, stored] : {std::pair{"7.5", 7.5}, {"-7.5", -7.5}, {"7.5", 7.5}}) {
            t.c().WriteGrd(typed, 2, gridcol::kNumber1, true);
            t.c().blnIsChanged = true;
            ASSERT_TRUE(t.w().SaveBill()) << t.LastBox();
            EXPECT_DOUBLE_EQ(number1(), stored) << typed;
        }
    }
}

TEST(SaveBill, DeletingAGridLineRemovesExactlyThatLineAndKeepsTheOtherIds) {
    SaveSession t(2);  // lines 3, 4, 5 in rows 1 to 3
    // Line 4 was ordered: a live order would keep it in the bill.
    t.conn().Execute("UPDATE PurchaseOrder SET blnIsVoid = 1 WHERE lngPurchaseOrderID = 1");
    t.grid().RemoveItem(2);
    t.c().RemoveItemInfo(2);
    t.c().blnIsChanged = true;
    ASSERT_TRUE(t.w().SaveBill()) << t.LastBox();
    const db::ResultSet rs = t.conn().Query(
        "SELECT lngAskPriceDetailID, lngRowID FROM AskPriceDetail WHERE lngAskPriceID = 2"
        " ORDER BY lngRowID");
    ASSERT_EQ(rs.RowCount(), 2u);
    EXPECT_EQ(db::ToInt64(db::ViewOf(rs.ValueAt(0, 0))), 3);
    EXPECT_EQ(db::ToInt64(db::ViewOf(rs.ValueAt(1, 0))), 5);
    EXPECT_EQ(db::ToInt64(db::ViewOf(rs.ValueAt(1, 1))), 2);  // moved up: its row follows
}

// Bill 6 is deleted behind the open window. The save fails with a refresh message, while every
// field and the changed flag stay as they were, so the operator's edits are not lost.
TEST(SaveBill, ABillDeletedElsewhereIsReportedAndTheWindowKeepsItsInput) {
    SaveSession t(6);
    t.ui().Memo(memo::kNote).SetCaption("改过的备注");
    t.c().blnIsChanged = true;
    const std::string input = WindowInput(t.ui());
    t.conn().Execute("DELETE FROM AskPrice WHERE lngAskPriceID = 6");
    EXPECT_FALSE(t.w().SaveBill());
    EXPECT_EQ(t.LastBox(), "该张单据已不存在，请刷新数据后再操作！");
    EXPECT_EQ(t.Boxes().back().title, "保存单据");
    EXPECT_EQ(t.Boxes().back().flags, 8240);
    EXPECT_EQ(WindowInput(t.ui()), input);
    EXPECT_TRUE(t.c().blnIsChanged);
}

// A lowest quantity of 20 above the highest of 10 fails a check on the written lines. Nothing is
// kept: the snapshot is unchanged, lngNowID is 0 and the row's line id cell is empty again. The
// grid cursor lands on row 1 at the lowest-quantity column.
TEST(SaveBill, CheckedStoredLinesRollTheWriteBackAndPointAtTheCell) {
    SaveSession t;
    t.FillNewBill();
    t.c().WriteGrd("20", 1, gridcol::kQuantityLow, true);  // lowest above highest (10)
    const std::string before = StoreSnapshot(t.conn());
    EXPECT_FALSE(t.w().SaveBill());
    EXPECT_EQ(t.LastBox(), "第1行物资“0101001 中性笔”的最大数量应该大于最小数量.不能存盘！");
    EXPECT_EQ(StoreSnapshot(t.conn()), before);
    EXPECT_EQ(t.c().lngNowID, 0);
    EXPECT_EQ(t.c().bytRegion, region::kGrid);
    EXPECT_EQ(t.grid().Row(), 1);
    EXPECT_EQ(t.grid().Col(), gridcol::kQuantityLow);
    EXPECT_EQ(t.grid().TextMatrix(1, gridcol::kLineId), "");
}

// Partner 0 is refused, so SaveAndClose leaves the window loaded. After the operator picks partner
// 1 in the list the refusal opened, the same call saves and closes, and exactly one December bill
// holds number 3.
TEST(SaveBill, TheSaveButtonClosesTheWindowOnlyAfterASave) {
    SaveSession t;
    t.FillNewBill();
    t.ui().SetPartnerId(0);  // refused: the window stays
    t.w().SaveAndClose();
    EXPECT_TRUE(t.w().Loaded());
    // The refusal placed the partner's list; the operator picks a partner in it.
    auto* list = dynamic_cast<qv::ui::ReferenceList*>(t.c().CurrentEditor());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->ChooseId(1));
    t.w().SaveAndClose();
    EXPECT_FALSE(t.w().Loaded());
    EXPECT_EQ(t.conn().QueryLong("SELECT COUNT(*) FROM AskPrice WHERE lngReceiptNo = 3 AND"
                                 " bytPeriod = 12"),
              1);
}

TEST(SaveBill, EachBillSavedAndClosedKeepsItsOwnNumber) {
    // After a save and close the next bill comes in a new window, straight away or after the
    // saved bill was shown again: every bill is stored under its own number, every number is
    // recorded as used and no proposal is left behind.
    const struct {
        const char* name;
        bool reopen;
    } cases[] = {{"NewStraightAway", false}, {"NewAfterTheSavedBillWasShown", true}};
    // Each case saves two bills in turn. The second is started in a new window, optionally after
    // showing the first again. Its id is read as the highest AskPrice id after each save.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        SaveSession t;
        std::vector<long> ids;
        for (int bill = 0; bill < 2; ++bill) {
            if (bill > 0) {
                if (k.reopen) t.s.component->ShowOldBill(ids.back());
                t.s.component->ShowNewBill(119, true);
            }
            t.FillNewBill();
            t.w().SaveAndClose();
            ASSERT_FALSE(t.w().Loaded()) << t.LastBox();
            ids.push_back(
                static_cast<long>(t.conn().QueryLong("SELECT MAX(lngAskPriceID) FROM AskPrice")));
        }
        EXPECT_EQ(t.conn().QueryLong("SELECT COUNT(DISTINCT lngReceiptNo) FROM AskPrice WHERE"
                                     " lngAskPriceID IN ($1, $2) AND strReceiptNo = 'XJ'",
                                     {db::Id(ids[0]), db::Id(ids[1])}),
                  2);
        // Numbers 3 and 4 end up used, and no row in the number book is left in the proposed state
        // 1.
        for (const long number : {3, 4}) EXPECT_EQ(BookState(t.conn(), 12, "XJ", number), 2);
        EXPECT_EQ(t.conn().QueryLong("SELECT COUNT(*) FROM ReceiptNumber WHERE bytState = 1"), 0);
    }
}

TEST(SaveBill, NoInTheClosePromptFreesTheProposedNumber) {
    SaveSession t;
    t.FillNewBill();
    // Filling a new bill already proposes XJ0003 in the book before any save.
    ASSERT_EQ(BookState(t.conn(), 12, "XJ", 3), 1);  // proposed
    // Answer 7 to the close prompt unloads without saving and returns number 3 to state 0.
    qv::ui::MessageBoxService::Instance().QueueAnswer(7);
    t.w().Form().Unload();
    EXPECT_FALSE(t.w().Loaded());
    EXPECT_EQ(BookState(t.conn(), 12, "XJ", 3), 0);
}

TEST(SaveBill, CancellingTheSavePromptBeforeANewBillKeepsTheShownBillsDate) {
    SaveSession t;
    t.FillNewBill();
    t.ui().Field(field::kDate).SetCaption("2026-12-01");
    // The queued answer 2 to the prompt raised by ShowNewBill leaves the shown bill in place, so
    // its changed date stays 2026-12-01.
    qv::ui::MessageBoxService::Instance().QueueAnswer(2);
    t.s.component->ShowNewBill(119, true);
    EXPECT_EQ(t.ui().Field(field::kDate).Caption(), "2026-12-01");
    // Yes saves it with its own date.
    qv::ui::MessageBoxService::Instance().QueueAnswer(6);
    t.s.component->ShowNewBill(119, true);
    EXPECT_EQ(t.conn().QueryText("SELECT strDate FROM AskPrice WHERE lngReceiptNo = 3 AND"
                                 " bytPeriod = 12"),
              "2026-12-01");
}

// A master record gone between the checks and the write (another workstation removed it), or
// a line id already taken: the database refuses the new bill at its header or at its lines,
// nothing of it is stored, and the operator reads why.
TEST(SaveBill, TheDatabaseRefusingTheWriteNamesWhyAndStoresNothing) {
    struct Case {
        const char* name;
        void (*spoil)(SaveSession&);
        const char* message;
    };
    // Template 999 is absent from the demo data. Setting AskPriceDetail's last id back to 0 makes
    // new line ids collide with stored lines.
    const Case cases[] = {
        {.name = "template gone",
         .spoil = [](SaveSession& t) { t.ui().SetTemplateId(999); },
         .message = "模板选择错误，不能存盘！"},
        {.name = "line ids taken",
         .spoil =
             [](SaveSession& t) {
                 t.conn().Execute("UPDATE TableID SET lngLastID = 0 WHERE strTableName = $1",
                                  {std::string("AskPriceDetail")});
             },
         .message = "单据号重复，不能存盘！"},
    };
    // Both failures occur inside the database write. The snapshot staying equal shows the header
    // and the lines are undone together. lngNowID stays 0 and the changed flag stays set, so the
    // bill can be saved again after a fix.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSession t;
        t.FillNewBill();
        c.spoil(t);
        const std::string store = qv::testing::StoreSnapshot(t.conn());
        EXPECT_FALSE(t.w().SaveBill());
        EXPECT_EQ(t.LastBox(), c.message);
        EXPECT_EQ(t.Boxes().back().title, "存盘失败");
        EXPECT_EQ(t.c().lngNowID, 0);
        EXPECT_TRUE(t.c().blnIsChanged);
        EXPECT_EQ(qv::testing::StoreSnapshot(t.conn()), store);
    }
}

}  // namespace
}  // namespace qv

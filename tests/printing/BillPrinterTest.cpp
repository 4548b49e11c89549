// The host's printing component on the demo account set: who may print what, the printed
// mark stored in one committed write, previews, failures that leave nothing behind, and the
// batch window.
#include <gtest/gtest.h>

#include "tests/printing/PrintFixture.h"
#include "tests/support/TestAccountSet.h"

namespace qv::printing {
namespace {

using testing::PdfPages;
using testing::PdfText;
using testing::Print;
using testing::PrintBill;
using testing::PrintFixture;
using testing::Squeezed;

TEST(BillPrinter, PrintingMarksTheBillInOneCommittedWrite) {
    PrintFixture f;
    host::ReferenceHost& host = f.SignIn();
    // Bill 3 starts marked to be printed and not yet printed; these asserts pin that state so the
    // later checks show a change made by the print itself.
    ASSERT_EQ(f.Flag(3, "blnIsPrint"), 1);
    ASSERT_EQ(f.Flag(3, "blnIsPrinted"), 0);

    // PrintBill picks form A or B from the bill's template and copies the outcome the host reports
    // through its print notice into p; false passes no consent to print a bill that is already
    // printed.
    const Print p = PrintBill(host, 3, false);
    ASSERT_TRUE(p.printed) << p.outcome.strMessage;
    EXPECT_EQ(p.outcome.strFile, f.Out("bill-3.pdf").string());
    EXPECT_TRUE(testing::fs::exists(p.outcome.strFile));
    // The fixture's connection is the one the host was opened on, so no transaction may remain
    // open on it once the print returns.
    EXPECT_FALSE(f.Conn().InTransaction());
    // Another connection to the account set sees the mark: it is committed.
    auto other = db::Open(f.DbPath());
    // Both flags change together: blnIsPrinted becomes 1 and blnIsPrint is cleared to 0.
    EXPECT_EQ(other->QueryLong("SELECT blnIsPrinted FROM AskPrice WHERE lngAskPriceID = 3"), 1);
    EXPECT_EQ(other->QueryLong("SELECT blnIsPrint FROM AskPrice WHERE lngAskPriceID = 3"), 0);
    // OutputFiles leaves out the account set's own files, so any temporary the printer wrote
    // beside the PDF would show up here.
    EXPECT_EQ(f.OutputFiles(), std::vector<std::string>{"bill-3.pdf"}) << "no temporary left";
    // The call log holds the printer's name followed by the written file's path.
    EXPECT_TRUE(host.CallLog().Contains("BillPrinter " + p.outcome.strFile));
}

TEST(BillPrinter, APreviewIsMarkedAndMarksNothing) {
    PrintFixture f;
    host::ReferenceHost& host = f.SignIn();
    // The fourth argument asks for a preview, which PrintBill sets with SetPreview before
    // printing.
    const Print p = PrintBill(host, 3, false, true);
    // A preview reports printed as false yet still writes a file, and that file's text carries the
    // preview word.
    EXPECT_FALSE(p.printed);
    EXPECT_TRUE(p.outcome.blnPreview);
    ASSERT_TRUE(testing::fs::exists(p.outcome.strFile));
    EXPECT_NE(PdfText(p.outcome.strFile).find("预览"), std::string::npos);
    EXPECT_EQ(f.Flag(3, "blnIsPrinted"), 0);
    EXPECT_EQ(f.Flag(3, "blnIsPrint"), 1);

    // A printed bill may be previewed without the right to print it again.
    const Print again = PrintBill(host, 1, false, true);
    // Bill 1 is already printed and no consent is given, yet a preview still yields a file; the
    // message is shown only when it does not.
    EXPECT_FALSE(again.outcome.strFile.empty()) << again.outcome.strMessage;
}

TEST(BillPrinter, AFailureLeavesNeitherFileNorMark) {
    PrintFixture f;
    host::ReferenceHost& host = f.SignIn();
    // The mark cannot be written: the file that was complete is taken back.
    const bool server = qv::testing::TestsOnServer();
    // The trigger is written in each engine's dialect, a plpgsql function with its trigger on the
    // server and a SQLite RAISE(ABORT) trigger otherwise; both reject any update of blnIsPrinted
    // on AskPrice.
    if (server)
        f.Conn().ExecuteScript(
            "CREATE FUNCTION no_print_mark() RETURNS trigger LANGUAGE plpgsql AS"
            " 'BEGIN RAISE EXCEPTION ''bill locked''; END';"
            "CREATE TRIGGER NoPrintMark BEFORE UPDATE OF blnIsPrinted ON AskPrice"
            " FOR EACH ROW EXECUTE FUNCTION no_print_mark()");
    else
        f.Conn().Execute(
            "CREATE TRIGGER NoPrintMark BEFORE UPDATE OF blnIsPrinted ON AskPrice "
            "BEGIN SELECT RAISE(ABORT, 'bill locked'); END");
    const Print p = PrintBill(host, 3, false);
    EXPECT_FALSE(p.printed);
    EXPECT_NE(p.outcome.strMessage.find("打印失败"), std::string::npos) << p.outcome.strMessage;
    // An empty folder together with unchanged flags shows that the file and the mark fail
    // together.
    EXPECT_TRUE(f.OutputFiles().empty());
    EXPECT_EQ(f.Flag(3, "blnIsPrinted"), 0);
    EXPECT_EQ(f.Flag(3, "blnIsPrint"), 1);
    // The failure also reaches the operator as a message box recorded by the host's tools, with
    // the print title and flags 8208.
    ASSERT_FALSE(host.Tools().Messages().empty());
    EXPECT_EQ(host.Tools().Messages().back().strTitle, "打印单据");
    EXPECT_EQ(host.Tools().Messages().back().intFlags, 8208);
    // The trigger is dropped with each engine's syntax so that the second half of the test can
    // write the mark again.
    f.Conn().ExecuteScript(server ? "DROP TRIGGER NoPrintMark ON AskPrice"
                                  : "DROP TRIGGER NoPrintMark");

    // The file cannot be written: nothing is marked.
    host.Dialogs().SetPrintDirectory((f.Dir() / "missing").string());
    // The print directory now points to a folder that was never created, so the PDF cannot be
    // written; the flags must stay as they were and no file may appear.
    const Print q = PrintBill(host, 3, false);
    EXPECT_FALSE(q.printed);
    EXPECT_FALSE(q.outcome.strMessage.empty());
    EXPECT_EQ(f.Flag(3, "blnIsPrinted"), 0);
    EXPECT_TRUE(f.OutputFiles().empty());
}

TEST(BillPrinter, RefusesWhatTheOperatorMayNotPrint) {
    // Each case signs in as one operator on one date and expects the exact refusal text and
    // message box flags; the right numbers in the names are rights that operator lacks.
    const struct {
        const char* name;
        long operatorId;
        std::string date;
        long bill;
        bool printPrinted;
        const char* message;
        int flags;
    } cases[] = {
        {"printed bill without 1325", 1, "2026-12-10", 1, false,
         "本张报价单已经打印，没有再打印权限,不能再打印！", 8496},
        {"unapproved bill without 1322", 2, "2026-12-10", 6, false,
         "无打印未审批单据的权限，不能打印！", 8240},
        {"lines hidden by data rights", 4, "2026-11-26", 3, false,
         "无权查看本张单据的内容，不能打印！", 8240},
        {"another maker's bill without 1317", 3, "2026-12-10", 2, false,
         "无权查看本张单据的内容，不能打印！", 8240},
        {"no such bill", 1, "2026-12-10", 99, true, "单据不存在或已被删除，不能打印！", 8240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh fixture, so prints and sign-ins from earlier cases cannot affect
        // later ones.
        PrintFixture f;
        host::ReferenceHost& host = f.SignIn(c.operatorId, c.date);
        const Print p = PrintBill(host, c.bill, c.printPrinted);
        EXPECT_FALSE(p.printed);
        EXPECT_EQ(p.outcome.strMessage, c.message);
        ASSERT_FALSE(host.Tools().Messages().empty());
        EXPECT_EQ(host.Tools().Messages().back().intFlags, c.flags);
        // No refusal writes a file, not even the missing-bill case, which passes consent.
        EXPECT_TRUE(f.OutputFiles().empty());
    }
}

TEST(BillPrinter, AnUnapprovedBillPrintsOnceApproved) {
    PrintFixture f;
    host::ReferenceHost& host = f.SignIn(2);
    // Operator 2 lacks right 1322, so bill 6 is refused while it is unapproved.
    EXPECT_FALSE(PrintBill(host, 6, false).printed);
    f.Conn().Execute("UPDATE AskPrice SET bytStatus = 2 WHERE lngAskPriceID = 6");
    // Once bytStatus is 2, the same operator's print of bill 6 succeeds and marks it printed.
    EXPECT_TRUE(PrintBill(host, 6, false).printed);
    // With right 1325 a printed bill prints again; the question is the caller's.
    host::ReferenceHost& admin = f.SignIn(1);
    // Administrator 1 passes true, the consent to reprint, and bill 6 prints a second time.
    EXPECT_TRUE(PrintBill(admin, 6, true).printed);
}

TEST(BillPrinter, RefusesCallsItCannotServe) {
    PrintFixture f;
    host::ReferenceHost& host = f.SignIn();
    auto printer = host.PublicForm().NewBillPrinter();
    // printed starts true so the test can see the printer set it back to false.
    bool printed = true;
    auto& conn = host.AccountBase().AccountConnection();
    // This call differs from PrintBill's calls only in passing 51 where those pass 50; the next
    // one passes an id text that is not a plain number.
    printer->PrintFormA(conn, 51, 119, "2", 0, true, true, printed);
    EXPECT_FALSE(printed);
    printed = true;
    printer->PrintFormA(conn, 50, 119, "2; DELETE", 0, true, true, printed);
    EXPECT_FALSE(printed);
    EXPECT_TRUE(f.OutputFiles().empty());
}

// ---- the batch window ------------------------------------------------------------------

TEST(BatchPrint, ListsThePeriodsBillsTheOperatorMaySee) {
    PrintFixture f;
    // Operator 4 in November: bills 3 and 4 hold items outside her data rights.
    host::ReferenceHost& host = f.SignIn(4, "2026-11-26");
    // The window is built from the host's services and the output folder; the second settings
    // entry is left empty.
    host::BatchPrintWindow window(
        {host.Session(), host.AccountBase(), host.BusinessPub(), host.Right(), host.Tools()},
        {f.Dir().string(), ""});
    const auto rows = window.ListBills();
    // For operator 4, only bills 2 and 5 remain out of the period's bills; bill 5, number XJ0004,
    // is already printed, and bill 2 is not ticked.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].lngBillID, 2);
    EXPECT_EQ(rows[1].lngBillID, 5);
    EXPECT_EQ(rows[1].strNumber, "XJ0004");
    EXPECT_TRUE(rows[1].blnPrinted);
    EXPECT_FALSE(rows[0].blnTicked);

    // The administrator sees November's four bills of her organization; 3 is ticked.
    host::ReferenceHost& admin = f.SignIn(1, "2026-11-15");
    host::BatchPrintWindow november(
        {admin.Session(), admin.AccountBase(), admin.BusinessPub(), admin.Right(), admin.Tools()},
        {f.Dir().string(), ""});
    const auto all = november.ListBills();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(all[1].blnTicked) << "bill 3 is marked to be printed";
}

TEST(BatchPrint, SkipsAndNamesRefusedBillsAndPrintsTheOthers) {
    PrintFixture f;
    host::ReferenceHost& host = f.SignIn(4, "2026-11-26");
    // QueueBatchChoice hands the dialog the bills the operator ticks: 5, 3 and 2, in that order.
    host.Dialogs().QueueBatchChoice({5, 3, 2});
    host.PublicForm().ShowBatchPrint(119, 0, true, 0);
    const host::BatchPrintResult& r = host.Dialogs().LastBatchResult();

    // Only bill 2 prints: bill 5 is refused as already printed, and bill 3 is not among operator
    // 4's printable bills; skipped keeps the chosen order.
    EXPECT_EQ(r.printed, std::vector<long>{2});
    ASSERT_EQ(r.skipped.size(), 2u);
    EXPECT_EQ(r.skipped[0].lngBillID, 5);
    EXPECT_EQ(r.skipped[0].strReason, "本张报价单已经打印，没有再打印权限,不能再打印！");
    EXPECT_EQ(r.skipped[1].lngBillID, 3);
    // The first batch in a fixture's print directory is named batch-1.pdf.
    EXPECT_EQ(r.strFile, f.Out("batch-1.pdf").string());
    EXPECT_EQ(f.Flag(2, "blnIsPrinted"), 1);
    EXPECT_EQ(f.Flag(5, "blnIsPrinted"), 1) << "already printed before";
    EXPECT_EQ(f.Flag(3, "blnIsPrinted"), 0);
    // Text() lists the printed numbers and each skipped bill with its reason; bill 3 is named by
    // its id because it is not in the window's list.
    const std::string text = r.Text();
    EXPECT_NE(text.find("已打印 1 张（XJ0001）"), std::string::npos) << text;
    EXPECT_NE(text.find("XJ0004（本张报价单已经打印"), std::string::npos) << text;
    EXPECT_NE(text.find("单据 3（不在本期可打印的单据中）"), std::string::npos) << text;
    // The same summary also goes to the host's call log.
    EXPECT_TRUE(host.CallLog().Contains(text));
}

TEST(BatchPrint, EachBillStartsAPageAndIsMarked) {
    PrintFixture f;
    host::ReferenceHost& host = f.SignIn(1, "2026-11-15");
    host.Dialogs().QueueBatchChoice({2, 3, 4});
    host.PublicForm().ShowBatchPrint(119, 0, true, 0);
    const host::BatchPrintResult& r = host.Dialogs().LastBatchResult();
    ASSERT_EQ(r.printed, (std::vector<long>{2, 3, 4})) << r.Text();
    // Three bills give three pages, one per bill.
    EXPECT_EQ(PdfPages(r.strFile), 3);
    for (int page = 1; page <= 3; ++page) {
        const std::string text = Squeezed(
            PdfText(r.strFile, "-f " + std::to_string(page) + " -l " + std::to_string(page)));
        // Page n must contain XJ000 followed by n; for example, page 1 holds XJ0001, bill 2's
        // number.
        EXPECT_NE(text.find("XJ000" + std::to_string(page + 0)), std::string::npos) << page;
        // Every page reads 1 of 1, so each bill restarts the page count; Squeezed drops the blanks
        // pdftotext puts between the characters.
        EXPECT_NE(text.find("第1页共1页"), std::string::npos) << page;
    }
    // Each batched bill gets the same flag change as a single print.
    for (long bill : {2, 3, 4}) {
        EXPECT_EQ(f.Flag(bill, "blnIsPrinted"), 1);
        EXPECT_EQ(f.Flag(bill, "blnIsPrint"), 0);
    }
    // The next batch takes the next name.
    host.Dialogs().QueueBatchChoice({2});
    host.PublicForm().ShowBatchPrint(119, 0, true, 0);
    // Batch names count up in the print directory, so the second batch writes batch-2.pdf.
    EXPECT_EQ(host.Dialogs().LastBatchResult().strFile, f.Out("batch-2.pdf").string());
}

TEST(BatchPrint, WithoutAnAnswerOrAsAPreviewNothingIsMarked) {
    PrintFixture f;
    host::ReferenceHost& host = f.SignIn(1, "2026-11-15");
    // No choice is queued, so the dialog gets no answer; the result is unconfirmed and nothing is
    // written.
    host.PublicForm().ShowBatchPrint(119, 0, true, 0);
    EXPECT_FALSE(host.Dialogs().LastBatchResult().blnConfirmed);
    EXPECT_TRUE(f.OutputFiles().empty());

    // After SetPrintFlag(false), the same kind of batch comes back as a preview.
    host.Rights().SetPrintFlag(false);
    host.Dialogs().QueueBatchChoice({3});
    host.PublicForm().ShowBatchPrint(119, 0, true, 0);
    const host::BatchPrintResult& r = host.Dialogs().LastBatchResult();
    EXPECT_TRUE(r.blnPreview);
    ASSERT_FALSE(r.strFile.empty());
    EXPECT_NE(PdfText(r.strFile).find("预览"), std::string::npos);
    // Bill 3's flags are left as they were by the preview batch.
    EXPECT_EQ(f.Flag(3, "blnIsPrinted"), 0);
    EXPECT_EQ(f.Flag(3, "blnIsPrint"), 1);
}

}  // namespace
}  // namespace qv::printing

// What a printed bill's PDF holds, read back with the PDF tools: the bill's texts in grid
// order, every cell inside its column and never cut, the Chinese face embedded, the caption
// row and page numbers on every page.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "host/BillRenderer.h"
#include "tests/printing/PrintFixture.h"
#include "tests/support/TestAccountSet.h"

namespace qv::printing {
namespace {

namespace fs = std::filesystem;
using testing::PdfPages;
using testing::PdfText;
using testing::PdfWord;
using testing::PdfWords;
using testing::PrintBill;
using testing::PrintFixture;
using testing::Quoted;
using testing::RunTool;
using testing::Squeezed;

host::PrintedBill ReadBill(host::ReferenceHost& host, long bill) {
    auto& conn = host.AccountBase().AccountConnection();
    return host::ReadPrintedBill(conn, host.BusinessPub(), host.AccountBase().bytPriceDec(), bill,
                                 host::PrintFormOf(conn, host.BusinessPub(), bill));
}

// Each column's words, top to bottom, between the caption row and the totals row (or the
// page number) of every page; a word that lies in no column or across two fails.
std::vector<std::string> ColumnTexts(const std::string& pdf, const host::PrintedBill& bill) {
    const host::BillPage sheet = host::PageFor(bill);
    const auto spans = host::ColumnSpans(bill, sheet);
    const double footer = sheet.dblHeight - host::BillPage::kMargin - 20;
    std::vector<PdfWord> words = PdfWords(pdf);
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::tie(a.page, a.yMin, a.xMin) < std::tie(b.page, b.yMin, b.xMin);
    });
    std::map<int, double> gridTop;
    for (const PdfWord& w : words)
        if (w.text == Squeezed(bill.columns.front().strCaption) && !gridTop.count(w.page))
            gridTop[w.page] = w.yMin;
    std::vector<std::string> columns(spans.size());
    std::map<int, bool> ended;
    for (const PdfWord& w : words) {
        if (w.text.rfind("合计", 0) == 0) ended[w.page] = true;
        if (!gridTop.count(w.page) || ended[w.page] || w.yMin < gridTop[w.page] - 0.5 ||
            w.yMin >= footer)
            continue;
        std::size_t c = 0;
        while (c < spans.size() && w.xMin >= spans[c].first + spans[c].second) ++c;
        EXPECT_LT(c, spans.size()) << w.text;
        if (c == spans.size()) continue;
        EXPECT_GE(w.xMin, spans[c].first - 0.5) << w.text;
        EXPECT_LE(w.xMax, spans[c].first + spans[c].second + 0.5) << w.text << " crosses a column";
        columns[c] += w.text;
    }
    return columns;
}

TEST(PdfContent, TheBillsTextsInGridOrder) {
    PrintFixture f;
    host::ReferenceHost& host = f.SignIn();
    const auto p = PrintBill(host, 2, true);
    ASSERT_TRUE(p.printed) << p.outcome.strMessage;
    const std::string text = PdfText(p.outcome.strFile);
    for (const char* expected :
         {"报价单", "XJ0001", "北京华联办公用品有限公司", "第四季度办公用品询价", "系统管理员",
          "已审批", "物资名称及规格", "报价有效期"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    std::size_t at = 0;
    for (const char* item : {"中性笔", "A4复印纸", "劳保手套"}) {
        const std::size_t found = text.find(item, at);
        ASSERT_NE(found, std::string::npos) << item << " after the line before";
        at = found;
    }
    // Form A: the simple template's own columns and title.
    const auto a = PrintBill(host, 8, true);
    ASSERT_TRUE(a.printed) << a.outcome.strMessage;
    const std::string simple = PdfText(a.outcome.strFile);
    for (const char* expected :
         {"询价单", "XJ0002", "上海精工五金制品有限公司", "供应商编码", "起订量"})
        EXPECT_NE(simple.find(expected), std::string::npos) << expected;
    EXPECT_EQ(simple.find("物资名称及规格"), std::string::npos);
}

TEST(PdfContent, EveryCellLiesWhollyInsideItsColumn) {
    PrintFixture f;
    // A style long enough to wrap in the item column, and a negative price.
    f.Conn().Execute(
        "UPDATE Item SET strItemStyle = "
        "'加长型号说明ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789二〇二六年版' "
        "WHERE lngItemID = 1");
    f.Conn().Execute(
        "UPDATE AskPriceDetail SET dblPrice = -20.353982 WHERE lngAskPriceDetailID = 4");
    host::ReferenceHost& host = f.SignIn();
    const auto p = PrintBill(host, 2, true);
    ASSERT_TRUE(p.printed) << p.outcome.strMessage;
    const host::PrintedBill bill = ReadBill(host, 2);
    ASSERT_EQ(bill.columns.size(), 11u);
    const auto columns = ColumnTexts(p.outcome.strFile, bill);
    for (std::size_t c = 0; c < bill.columns.size(); ++c) {
        std::string expected = Squeezed(bill.columns[c].strCaption);
        for (const auto& row : bill.rows) expected += Squeezed(row[c]);
        EXPECT_EQ(columns[c], expected) << "column " << bill.columns[c].strCaption;
    }
    EXPECT_NE(PdfText(p.outcome.strFile).find("-101.7699"), std::string::npos)
        << "a negative price keeps its minus sign";
}

TEST(PdfContent, TheChineseFaceIsEmbedded) {
    PrintFixture f;
    const auto p = PrintBill(f.SignIn(), 2, true);
    const std::string fonts = RunTool("pdffonts " + Quoted(p.outcome.strFile)).out;
    bool embedded = false;
    std::istringstream lines(fonts);
    for (std::string line; std::getline(lines, line);)
        if (line.find("NotoSansCJKsc") != std::string::npos &&
            line.find(" yes ") != std::string::npos)
            embedded = true;
    EXPECT_TRUE(embedded) << fonts;
}

TEST(PdfContent, ALongBillRepeatsTheCaptionsOnEveryPage) {
    PrintFixture f;
    const long bill = f.AddBill(120);
    host::ReferenceHost& host = f.SignIn();
    const auto p = PrintBill(host, bill, true);
    ASSERT_TRUE(p.printed) << p.outcome.strMessage;
    const int pages = PdfPages(p.outcome.strFile);
    ASSERT_GT(pages, 1);
    for (int n = 1; n <= pages; ++n) {
        SCOPED_TRACE(n);
        const std::string page = Squeezed(
            PdfText(p.outcome.strFile, "-f " + std::to_string(n) + " -l " + std::to_string(n)));
        for (const char* caption : {"物资名称及规格", "最低数量", "报价有效期"})
            EXPECT_NE(page.find(caption), std::string::npos) << caption;
        EXPECT_NE(page.find("第" + std::to_string(n) + "页共" + std::to_string(pages) + "页"),
                  std::string::npos);
    }
    // Every line is printed once, in its column, across the pages.
    const auto columns = ColumnTexts(p.outcome.strFile, ReadBill(host, bill));
    const std::string& notes = columns.back();
    std::size_t at = 0;
    for (int line = 1; line <= 120; ++line) {
        const std::string mark = "第" + std::to_string(line) + "行";
        const std::size_t found = notes.find(mark, at);
        ASSERT_NE(found, std::string::npos) << mark;
        at = found + mark.size();
    }
}

TEST(PdfContent, ARowTallerThanAPageContinuesOnTheNextPages) {
    PrintFixture f;
    std::string style;
    for (int i = 1; i <= 250; ++i) style += "第" + std::to_string(i) + "段规格说明文字";
    // The server holds a text column to its declared length; this one is made long enough.
    if (qv::testing::TestsOnServer())
        f.Conn().ExecuteScript("ALTER TABLE Item ALTER COLUMN strItemStyle TYPE VARCHAR(4000)");
    f.Conn().Execute("UPDATE Item SET strItemStyle = $1 WHERE lngItemID = 1", {db::Value{style}});
    const long bill = f.AddBill(1);
    host::ReferenceHost& host = f.SignIn();
    const auto p = PrintBill(host, bill, true);
    ASSERT_TRUE(p.printed) << p.outcome.strMessage;
    const int pages = PdfPages(p.outcome.strFile);
    ASSERT_GT(pages, 2);
    const host::PrintedBill printed = ReadBill(host, bill);
    const auto columns = ColumnTexts(p.outcome.strFile, printed);
    // The item column holds its caption on every page and the whole text once, in order.
    std::string item = columns.front();
    const std::string caption = Squeezed(printed.columns.front().strCaption);
    for (std::size_t at; (at = item.find(caption)) != std::string::npos;)
        item.erase(at, caption.size());
    EXPECT_EQ(item, Squeezed(printed.rows.front().front()));
    // The other cells print once, on the row's first page.
    const std::string notes = Squeezed(printed.columns.back().strCaption);
    std::string expected = notes + "第1行";
    for (int n = 2; n <= pages; ++n) expected += notes;
    EXPECT_EQ(columns.back(), expected);
}

}  // namespace
}  // namespace qv::printing

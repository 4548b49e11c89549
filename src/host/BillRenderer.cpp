/*
 * Lays out one PrintedBill in two passes. BillPager first walks the head, the grid and the footer,
 * moving y_ down the page and storing one draw closure per placed item on the current page.
 * DrawPages then replays those closures, because the "共 m 页" text needs the final page count.
 * PageFor picks portrait or landscape from the columns' natural widths, and ColumnSpans fits those
 * widths to the content width. BillPager takes both in its constructor, so they must agree with
 * each other.
 */
#include "host/BillRenderer.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>

namespace qv::host {

namespace {

constexpr double kCellPadX = 3;
constexpr double kCellPadY = 2;
constexpr double kGap = 6;
constexpr double kTextSize = 9;
constexpr double kTitleSize = 16;
constexpr double kHeadSize = 10;
// A template width counts characters of the half width; the printed face sets digits and
// Latin letters a little wider than half its size.
constexpr double kCharWidth = kTextSize * 0.6;
// Two text-size characters plus padding: 2 × 9 + 2 × 3 = 24.
constexpr double kMinColumn = 2 * kTextSize + 2 * kCellPadX;
// Kept free above the bottom margin for the page number, which DrawPages draws inside this band.
constexpr double kFooterRoom = 20;

const TextStyle kBody{kTextSize};
// Used for columns marked blnNumber; captions use kCaption, and every other cell uses kBody.
const TextStyle kNumber{kTextSize, false, TextAlign::Right};
const TextStyle kCaption{kTextSize, true, TextAlign::Center};

// Lays the bill out page by page, recording what each page draws; the pages are drawn once
// their number is known.
class BillPager {
  public:
    // spans_ is computed from page_, so page_ must stay declared before spans_ for the
    // initializers to run in this order.
    BillPager(PdfDocument& doc, const PrintedBill& bill)
        : doc_(doc), bill_(bill), page_(PageFor(bill)), spans_(ColumnSpans(bill, page_)) {}

    // NewPage must come first, because Add appends to pages_.back(). DrawPages must come last,
    // because page numbers need the total.
    void Run(bool preview) {
        NewPage();
        PlaceHead();
        PlaceGrid();
        PlaceFooter();
        DrawPages(preview);
    }

  private:
    using Op = std::function<void()>;

    double Left() const { return BillPage::kMargin; }
    double Right() const { return page_.dblWidth - BillPage::kMargin; }
    // Room runs down to this line, not to the margin, so content never overlaps the page number.
    double Bottom() const { return page_.dblHeight - BillPage::kMargin - kFooterRoom; }
    double Room() const { return Bottom() - y_; }
    // The full usable height of a page, from the top margin to Bottom.
    double BodyHeight() const { return Bottom() - BillPage::kMargin; }

    void Add(Op op) { pages_.back().push_back(std::move(op)); }

    // Called with y_ at the top margin, so the PlaceText inside it never breaks again and cannot
    // recurse.
    void NewPage() {
        pages_.emplace_back();
        y_ = BillPage::kMargin;
        if (pages_.size() > 1) {
            // Later pages say whose they are, then continue the grid under its captions.
            PlaceText(bill_.strTitle + " " + bill_.strNumber, TextStyle{kTextSize});
            y_ += kGap / 2;
            if (inGrid_) PlaceCaptionRow();
        }
    }

    // A text across the content width at the current height.
    void PlaceText(const std::string& text, const TextStyle& style) {
        const TextBlock block = doc_.Layout(text, page_.ContentWidth(), style);
        // Breaks only when something is already on this page; a block taller than a whole page is
        // placed anyway instead of looping on new pages.
        if (block.Height() > Room() && y_ > BillPage::kMargin) NewPage();
        const double y = y_;
        Add([this, block, y] { doc_.Draw(block, Left(), y); });
        y_ += block.Height();
    }

    void PlaceHead() {
        PlaceText(bill_.strTitle, TextStyle{kTitleSize, true, TextAlign::Center});
        y_ += kGap;
        PlaceText("单位：" + bill_.strPartner, TextStyle{kHeadSize});
        y_ += kGap / 2;
        // The header fields in rows, so many to a row as the page is wide.
        const std::size_t perRow = page_.dblWidth > page_.dblHeight ? 4 : 3;
        const double width = page_.ContentWidth() / static_cast<double>(perRow);
        for (std::size_t first = 0; first < bill_.fields.size(); first += perRow) {
            std::vector<TextBlock> blocks;
            double height = 0;
            for (std::size_t i = first; i < std::min(first + perRow, bill_.fields.size()); ++i) {
                const PrintedField& f = bill_.fields[i];
                blocks.push_back(
                    doc_.Layout(f.strCaption + "：" + f.strValue, width - kCellPadX, kBody));
                height = std::max(height, blocks.back().Height());
            }
            // The whole row of fields moves together, sized by its tallest block.
            if (height > Room()) NewPage();
            const double y = y_;
            Add([this, blocks, width, y] {
                for (std::size_t i = 0; i < blocks.size(); ++i)
                    doc_.Draw(blocks[i], Left() + width * static_cast<double>(i), y);
            });
            y_ += height + kCellPadY;
        }
        y_ += kGap;
    }

    // One row of cells, drawn with its frame; continues on the next pages when it is
    // taller than the room left.
    void PlaceRow(const std::vector<TextBlock>& cells) {
        double content = 0;
        for (const TextBlock& b : cells) content = std::max(content, b.Height());
        const double height = content + 2 * kCellPadY;
        // A row that fits on a page under the repeated captions moves whole to a new page. A
        // taller row starts here and is split.
        if (height > Room() && height <= BodyHeight() - captionHeight_) NewPage();
        double from = 0;
        bool fresh = false;
        while (true) {
            // The fragment may end no lower than the room left on this page, less the cell
            // padding.
            double cut = Cut(cells, from, from + Room() - 2 * kCellPadY);
            // Not even one line fits here: try once more on a fresh page.
            if (cut <= from && !fresh) {
                NewPage();
                fresh = true;
                continue;
            }
            if (cut <= from) cut = from + Room() - 2 * kCellPadY;  // a line taller than a page
            // For example, with content 50 and a cut at 24, this fragment shows 0 to 24 and the
            // next page continues from 24.
            const double fragment = std::min(cut, content) - from;
            const double y = y_;
            Add([this, cells, from, cut, fragment, y] {
                DrawCells(cells, y, from, cut, fragment);
            });
            y_ += fragment + 2 * kCellPadY;
            from = cut;
            if (from >= content) break;
            NewPage();
            fresh = true;
        }
    }

    // Where a fragment of the row's cells may end at the latest: no line crosses it.
    static double Cut(const std::vector<TextBlock>& cells, double from, double limit) {
        // Pulling the cut up to one line's top can make a line in another cell cross the new cut,
        // so the scan repeats until nothing moves.
        double cut = limit;
        for (bool moved = true; moved;) {
            moved = false;
            for (const TextBlock& b : cells) {
                for (const TextBlock::Line& line : b.Lines()) {
                    // Lines that start above `from` were drawn with an earlier fragment and are
                    // ignored.
                    if (line.dblTop >= from && line.dblTop < cut && line.dblBottom > cut) {
                        cut = line.dblTop;
                        moved = true;
                    }
                }
            }
        }
        return cut;
    }

    void DrawCells(const std::vector<TextBlock>& cells, double y, double from, double to,
                   double height) {
        // The frame spans the fragment plus the padding above and below it; each cell draws only
        // its text between from and to.
        const double bottom = y + height + 2 * kCellPadY;
        doc_.Line(Left(), y, Right(), y);
        doc_.Line(Left(), bottom, Right(), bottom);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const double x = spans_[i].first;
            doc_.Line(x, y, x, bottom);
            doc_.Draw(cells[i], x + kCellPadX, y + kCellPadY, from, to);
        }
        doc_.Line(Right(), y, Right(), bottom);
    }

    // Texts are matched to columns by index, so every index in texts needs a column and a span.
    std::vector<TextBlock> RowBlocks(const std::vector<std::string>& texts, bool captions) {
        std::vector<TextBlock> blocks;
        blocks.reserve(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const TextStyle& style = captions                     ? kCaption
                                     : bill_.columns[i].blnNumber ? kNumber
                                                                  : kBody;
            // Each cell's text wraps to its span width less the padding on both sides.
            blocks.push_back(doc_.Layout(texts[i], spans_[i].second - 2 * kCellPadX, style));
        }
        return blocks;
    }

    void PlaceCaptionRow() {
        const double y = y_;
        const double height = captionHeight_ - 2 * kCellPadY;
        // The caption blocks are laid out once and reused on every page. Ending one unit past
        // their height draws them whole.
        Add([this, y, height] { DrawCells(captionBlocks_, y, 0, height + 1, height); });
        y_ += captionHeight_;
    }

    void PlaceGrid() {
        // Without columns the bill prints no grid, not even its rows.
        if (bill_.columns.empty()) return;
        std::vector<std::string> captions;
        for (const PrintedColumn& c : bill_.columns) captions.push_back(c.strCaption);
        captionBlocks_ = RowBlocks(captions, true);
        for (const TextBlock& b : captionBlocks_)
            captionHeight_ = std::max(captionHeight_, b.Height() + 2 * kCellPadY);
        // The captions and at least the first line of text under them start together.
        if (captionHeight_ + kTextSize * 2 > Room()) NewPage();
        PlaceCaptionRow();
        // Set only after the first caption row, so every later NewPage repeats the captions above
        // the continued grid.
        inGrid_ = true;
        for (const auto& row : bill_.rows) PlaceRow(RowBlocks(row, false));
    }

    // The totals row, the note and the maker stay together, under the grid's captions when
    // they need a page of their own.
    void PlaceFooter() {
        const double width = page_.ContentWidth() - 2 * kCellPadX;
        const TextBlock totals =
            doc_.Layout("合计：共 " + std::to_string(bill_.rows.size()) + " 行", width, kBody);
        const TextBlock note = doc_.Layout("备注：" + bill_.strNote, width, kBody);
        const TextBlock maker = doc_.Layout("制单：" + bill_.strMaker + "    审批状态：" +
                                                bill_.strStatus + (bill_.blnVoid ? "    作废" : ""),
                                            width, kBody);
        const double rowHeight = totals.Height() + 2 * kCellPadY;
        // The footer fits only as a whole: its totals row, the gap, the note, the padding and the
        // maker line.
        if (rowHeight + kGap + note.Height() + kCellPadY + maker.Height() > Room()) NewPage();
        // Cleared after the possible page break, so a footer moved to a new page still gets the
        // captions over it.
        inGrid_ = false;
        const double y = y_;
        Add([this, totals, note, maker, y, rowHeight] {
            const double bottom = y + rowHeight;
            doc_.Line(Left(), y, Right(), y);
            doc_.Line(Left(), bottom, Right(), bottom);
            doc_.Line(Left(), y, Left(), bottom);
            doc_.Line(Right(), y, Right(), bottom);
            doc_.Draw(totals, Left() + kCellPadX, y + kCellPadY);
            doc_.Draw(note, Left(), bottom + kGap);
            doc_.Draw(maker, Left(), bottom + kGap + note.Height() + kCellPadY);
        });
        y_ += rowHeight + kGap + note.Height() + kCellPadY + maker.Height();
    }

    void DrawPages(bool preview) {
        // Taken before any page is drawn; with three pages, the second reads "第 2 页 共 3 页".
        const std::string total = std::to_string(pages_.size());
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            doc_.BeginPage(page_.dblWidth, page_.dblHeight);
            if (preview) {
                const TextBlock mark = doc_.Layout("预览", page_.ContentWidth(),
                                                   TextStyle{14, true, TextAlign::Right, 0.55});
                // The preview mark sits in the top margin, above the page's content.
                doc_.Draw(mark, Left(), BillPage::kMargin / 2 - 4);
            }
            // The closures hold `this`, so the pager must live until this replay ends; RenderBill
            // keeps it alive for the whole call.
            for (const Op& op : pages_[i]) op();
            const TextBlock number =
                doc_.Layout("第 " + std::to_string(i + 1) + " 页 共 " + total + " 页",
                            page_.ContentWidth(), TextStyle{kTextSize, false, TextAlign::Center});
            doc_.Draw(number, Left(), page_.dblHeight - BillPage::kMargin - number.Height());
        }
    }

    PdfDocument& doc_;
    const PrintedBill& bill_;
    BillPage page_;
    // The left edge and the width of each column, in column order.
    std::vector<std::pair<double, double>> spans_;
    // The stored draw closures of each page, in placing order.
    std::vector<std::vector<Op>> pages_;
    std::vector<TextBlock> captionBlocks_;
    double captionHeight_ = 0;
    // The current height from the page's top edge, where the next item is placed.
    double y_ = 0;
    bool inGrid_ = false;
};

// The width a column asks for: its characters and the cell's padding.
double NaturalWidth(const PrintedColumn& column) {
    // For example, a column 10 characters wide asks for 10 × 5.4 + 6 = 60.
    return column.intWidth * kCharWidth + 2 * kCellPadX;
}

double NaturalWidth(const PrintedBill& bill) {
    double width = 0;
    for (const PrintedColumn& c : bill.columns) width += NaturalWidth(c);
    return width;
}

}  // namespace

BillPage PageFor(const PrintedBill& bill) {
    BillPage page;
    // Only the portrait content width is checked; ColumnSpans scales the columns to whichever page
    // results.
    if (NaturalWidth(bill) > page.ContentWidth()) std::swap(page.dblWidth, page.dblHeight);
    return page;
}

std::vector<std::pair<double, double>> ColumnSpans(const PrintedBill& bill, const BillPage& page) {
    const std::size_t n = bill.columns.size();
    std::vector<double> widths(n, 0);
    if (n == 0) return {};
    const double content = page.ContentWidth();
    // The floor never exceeds an equal share, so the floors of all columns together always fit the
    // content width.
    const double least = std::min(kMinColumn, content / static_cast<double>(n));
    // Proportional widths; columns that come out too narrow take the least width and the
    // others share what is left, until none is too narrow.
    std::vector<bool> fixed(n, false);
    // Each pass either fixes at least one more column or ends, so the loop finishes. Example: with
    // content 520 and natural widths 10, 10 and 500, the first pass gives 10, 10 and 500, so the
    // first two columns drop below 24 and are fixed; the next pass gives the third column 520 − 48
    // = 472.
    for (bool again = true; again;) {
        again = false;
        double rest = content, natural = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (fixed[i])
                rest -= least;
            else
                natural += NaturalWidth(bill.columns[i]);
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (fixed[i]) {
                widths[i] = least;
                continue;
            }
            // The content left after the fixed columns is shared among the free columns in
            // proportion to their natural widths.
            widths[i] = rest * NaturalWidth(bill.columns[i]) / natural;
            if (widths[i] < least) {
                fixed[i] = true;
                again = true;
            }
        }
    }
    std::vector<std::pair<double, double>> spans;
    // Spans are placed side by side from the left margin.
    double x = BillPage::kMargin;
    for (double w : widths) {
        spans.emplace_back(x, w);
        x += w;
    }
    return spans;
}

// The pager is a temporary: it draws this one bill's pages into doc and is discarded.
void RenderBill(PdfDocument& doc, const PrintedBill& bill, bool blnPreview) {
    BillPager(doc, bill).Run(blnPreview);
}

}  // namespace qv::host

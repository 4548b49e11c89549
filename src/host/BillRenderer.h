#pragma once
// A printed bill on the pages of a PDF document: the title, the partner and the header
// fields on the first page, the lines in their columns (widths from the template scaled to
// the page, the caption row again at the top of every page), the totals row, the note, maker
// and approval state, and "第 n 页 共 m 页" under every page. Cells wrap and rows grow, a
// row taller than the room left continues on the next page: no text is ever cut.
#include "host/PdfDocument.h"
#include "host/PrintedBill.h"

namespace qv::host {

// Page geometry of a bill: A4, turned to landscape when its columns need the room.
struct BillPage {
    double dblWidth = PdfDocument::kA4Short;
    double dblHeight = PdfDocument::kA4Long;
    static constexpr double kMargin = 36;
    double ContentWidth() const { return dblWidth - 2 * kMargin; }
};

BillPage PageFor(const PrintedBill& bill);

// The left edge and width of every printed column: proportional to the columns' widths in
// characters, filling the content width, none narrower than two Chinese characters when the
// page has the room.
std::vector<std::pair<double, double>> ColumnSpans(const PrintedBill& bill, const BillPage& page);

// Draws the bill from a new page; a preview is marked "预览" on every page.
void RenderBill(PdfDocument& doc, const PrintedBill& bill, bool blnPreview);

}  // namespace qv::host

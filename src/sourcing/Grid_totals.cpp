// The totals row: the labels `hlb` (0 … Cols) of the window under the grid, "合计" at the
// left and one label under each shown column, and the grey box drawn around grid and row.
#include <algorithm>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenMetrics.h"
#include "sourcing/Grid.h"

namespace qv {

namespace {

using qv::ui::FlexGrid;
using qv::ui::Label;

constexpr long kTotalColor = qv::ui::colors::kGray;
constexpr int kLabelIndent = 30;  // a total starts this far right of its column's edge
constexpr int kRightMargin = 60;  // totals stop this far left of the grid's right edge

// Where the totals row lies on the window: its top and height.
struct TotalsBand {
    int top = 0;
    int height = 0;
};

TotalsBand BandOf(const FlexGrid& g) {
    const int py = qv::ui::Screen().twipsPerPixelY;
    return {g.Top() + g.Height() + py, g.Rows() > 0 ? g.RowHeight(0) - 5 : 0};
}

// Left edge of a column on the window.
int ColumnLeft(const FlexGrid& g, int col) {
    return g.Left() + g.ClientOffset() + g.ColPos(col);
}

void Place(Label& label, int left, int top, int width, int height, bool shown) {
    if (shown && width > 0) {
        label.Move(left, top, width, std::max(0, height));
        label.SetVisible(true);
    } else {
        label.SetVisible(false);
    }
}

}  // namespace

void Grid::TotalRowAdjust() {
    if (!grid_ || !form_ || !showTotal_) return;
    shell::Step([&] {
        const FlexGrid& g = *grid_;
        auto labels = form_->Array<Label>("hlb");
        const int cols = g.Cols();
        for (int i = 0; i <= cols; ++i) {
            if (!labels.Exists(i)) labels.Load(i).SetCaption("");
        }
        for (int i : labels.Indexes()) {
            if (i > cols) labels.Unload(i);
        }
        const int px = qv::ui::Screen().twipsPerPixelX;
        const TotalsBand band = BandOf(g);
        const int limit = g.Left() + g.Width() - kRightMargin;

        Label& total = labels(0);
        total.SetCaption(kTotalCaption);
        Place(total, g.Left() + 3 * px, band.top, static_cast<int>(40 * form_->FontSize()),
              band.height, true);

        int lastRight = g.Left() + g.ClientOffset();
        for (int c = 1; c < cols; ++c) {
            const int width = g.ColWidth(c);
            const bool shown = width > 0 && g.ColIsVisible(c);
            const int left = ColumnLeft(g, c) + kLabelIndent;
            const int w = std::min(width - kLabelIndent, limit - left);
            Place(labels(c), left, band.top, w, band.height, shown);
            if (shown) lastRight = std::max(lastRight, ColumnLeft(g, c) + width);
        }
        // The space right of the last column, when there is any.
        const int left = lastRight + kLabelIndent;
        Place(labels(cols), left, band.top, limit - left, band.height, limit > left);
    });
}

void Grid::DrawTotalBox() {
    if (!grid_ || !form_ || !showTotal_ || !ctx_.clsBaseClass) return;
    const FlexGrid& g = *grid_;
    auto& tools = ctx_.clsBaseClass->BaseTools();
    const long hwnd = form_->hWnd();
    const int px = qv::ui::Screen().twipsPerPixelX;
    const int py = qv::ui::Screen().twipsPerPixelY;
    const TotalsBand band = BandOf(g);
    const int gridRight = g.Left() + g.Width();
    shell::Step([&] {
        for (int c = 0; c < g.Cols(); ++c) {
            if (g.ColWidth(c) <= 0 || !g.ColIsVisible(c)) continue;
            const int x = ColumnLeft(g, c) + g.ColWidth(c) - px;
            if (x >= gridRight - g.ClientOffset()) continue;
            tools.DrawLine(hwnd, x, band.top, x, band.top + band.height, kTotalColor);
        }
    });
    shell::Step([&] {
        const shell::HostRect box{
            g.Left() - px, g.Top() - py, gridRight,
            g.Top() + g.Height() + (g.Rows() > 0 ? g.RowHeight(0) : 0) + 2 * py};
        tools.DrawRect(hwnd, box, kTotalColor, false);
    });
}

// The window paints the box again (and forgets the one drawn before).
void Grid::InvalidateTotalBox() {
    if (!grid_ || !form_ || !showTotal_) return;
    const FlexGrid& g = *grid_;
    const int px = qv::ui::Screen().twipsPerPixelX;
    const int py = qv::ui::Screen().twipsPerPixelY;
    const int bottom = g.Top() + g.Height() + (g.Rows() > 0 ? g.RowHeight(0) : 0) + 3 * py;
    form_->Invalidate(
        qv::ui::Rect{g.Left() - 2 * px, g.Top() - 2 * py, g.Left() + g.Width() + px, bottom});
}

}  // namespace qv

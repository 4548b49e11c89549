/*
 * Builds the execution-status window's controls on an empty form at fixed design positions. The
 * header pairs are placed line by line from kHeaderPairLine: each caption is sized to its text and
 * followed by a bordered value label. The grid, the first totals label and the two picture buttons
 * come after them. Form_Resize later finds these same controls by name and index and places them
 * again, so the names and indexes here must match the ones it asks for.
 */
#include "sourcing/frmPSOderInfoDesign.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace qv::sourcing {

namespace {

using namespace qv::ui;

// Captions and value widths of the header pairs.
struct Pair {
    const char* caption;
    int valueWidth;
};
// The order must match kHeaderPairLine and the indexes ShowHeader writes: 0 is the partner and 6
// the employee.
constexpr Pair kPairs[kHeaderPairs] = {
    {"单位", 3000}, {"单据号", 1500}, {"付款条件", 1500}, {"日期", 1100},
    {"币种", 1000}, {"科室", 1500},   {"业务员", 1100},
};

}  // namespace

void DesignOrderStatusWindow(Form& f) {
    f.SetCaption("询价单执行情况");
    f.SetFontName("宋体");
    f.SetFontSize(9);
    f.SetBorderStyle(2);
    f.Move(0, 0, kStatusDesignWidth, kStatusDesignHeight);

    Label& info = f.Add<Label>("Label2");
    info.Move(50, 0, 1155, 210);
    // The frame that holds the header pairs: a bordered, transparent label.
    Label& frame = f.Add<Label>("Shape1", 1);
    frame.Move(50, 210, 7300, 975);
    frame.SetBorderStyle(1);
    frame.SetBackStyle(0);
    int left[3] = {150, 150, 150};
    for (int k = 0; k < kHeaderPairs; ++k) {
        const Pair& p = kPairs[k];
        const int line = kHeaderPairLine[k];
        const int top = 210 + 90 + line * 285;
        Label& caption = f.Add<Label>("Label1", k);
        caption.SetCaption(p.caption);
        // The caption sits 30 below its value and is 60 wider than its text.
        caption.Move(left[line], top + 30, f.TextWidth(p.caption) + 60, 195);
        Label& value = f.Add<Label>("lblField", k);
        value.Move(caption.Left() + caption.Width(), top, p.valueWidth, 255);
        value.SetBorderStyle(1);
        value.SetBackColor(colors::kWindowBackground);
        // The next pair on the same line starts 150 after this value, the same rule Form_Resize
        // applies.
        left[line] = value.Left() + value.Width() + 150;
    }

    Label& orders = f.Add<Label>("Label3");
    orders.Move(50, 1245, 1035, 270);

    FlexGrid& grid = f.Add<FlexGrid>("grdList");
    grid.Move(50, 1515, 7300, 2500);
    grid.SetRows(2);
    grid.SetCols(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetAllowUserResizing(flex::kResizeColumns);
    grid.SetScrollBars(flex::kScrollBoth);

    // The totals row's first label; the list controller loads one per grid column.
    Label& total = f.Add<Label>("hlb", 0);
    total.Move(50, 4050, 360, 235);
    total.SetBackStyle(0);

    // These are the same picture ids Form_Load loads and Form_Unload releases.
    const long pictures[] = {kCloseButtonPicture, kOpenButtonPicture};
    for (int i = 0; i < 2; ++i) {
        CommandButton& b = f.Add<CommandButton>("Cmdbutton", i);
        b.Move(7425, 210 + i * 475, 1215, 375);
        b.SetPicture(static_cast<int>(pictures[i]));
        b.SetTabIndex(i + 1);
    }
    // Setting Cancel on the close button lets Escape close the window.
    f.Array<CommandButton>("Cmdbutton")(0).SetCancel(true);
    // The grid is first in tab order, ahead of the buttons at 1 and 2.
    grid.SetTabIndex(0);
}

}  // namespace qv::sourcing

#include "window/FrmAskPriceDesign.h"

#include "window/BillControls.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/QuantityEdit.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextBox.h"
#include "window/WindowConstants.h"

namespace qv::commands {

namespace {

using namespace qv::ui;

Label& AddLabel(Form& f, const char* name, int index, const char* caption, int left, int top,
                int width, int height, bool bordered) {
    Label& l = f.Add<Label>(name, index);
    l.SetCaption(caption);
    l.Move(left, top, width, height);
    l.SetBorderStyle(bordered ? 1 : 0);
    return l;
}

}  // namespace

void DesignAskPriceWindow(Form& f) {
    f.SetCaption("询价单");
    f.SetFontName("宋体");
    f.SetFontSize(9);
    f.SetKeyPreview(true);
    f.Move(0, 0, 12000, 8000);

    // The background panel every other control lies on.
    Label& back = f.Add<Label>(ctl::kBack);
    back.Move(90, 450, 10500, 7000);
    back.SetBorderStyle(1);
    back.SetBackColor(colors::kButtonFace);

    Label& title = f.Add<Label>(ctl::kTitle);
    title.SetCaption("询价单");
    title.SetFontName("楷体_GB2312");
    title.SetFontSize(18);
    title.SetFontUnderline(true);
    title.SetForeColor(colors::kDarkGreen);
    title.SetBackStyle(0);
    title.SetAutoSize(true);
    title.Move(4500, 540, 1500, 360);

    // Head line: partner caption and box, receipt type caption and box, template caption and box.
    AddLabel(f, ctl::kHead, head::kPartnerCaption, "单位(C)", 120, 135, 630, 255, false)
        .SetTag("0");
    AddLabel(f, ctl::kHead, head::kPartner, "", 750, 90, 2580, 285, true);
    AddLabel(f, ctl::kHead, head::kTypeCaption, "类型(Y)", 3450, 120, 630, 255, false)
        .SetVisible(false);
    AddLabel(f, ctl::kHead, head::kType, "", 4080, 90, 1230, 285, true).SetVisible(false);
    AddLabel(f, ctl::kHead, head::kTemplateCaption, "模板(D)", 5430, 120, 630, 255, false)
        .SetTag("0");
    AddLabel(f, ctl::kHead, head::kTemplate, "", 6060, 120, 1590, 285, true);

    // Field pair 0; pairs 1 to 19 are loaded as its copies when the controller attaches.
    Label& fc = AddLabel(f, ctl::kFieldCaption, 0, "", 300, 1200, 1200, 195, false);
    fc.SetAlignment(alignment::kCenter);
    fc.SetBackColor(colors::kHighlight);
    fc.SetForeColor(colors::kHighlightText);
    // One pixel taller once the controller attaches.
    AddLabel(f, ctl::kField, 0, "", 300, 1395, 1200, 255, true)
        .SetBackColor(colors::kWindowBackground);

    FlexGrid& grid = f.Add<FlexGrid>(ctl::kGrid);
    grid.Move(210, 2400, 9600, 3200);
    grid.SetCols(kColumnCount);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    // A flat one-pixel border; the user may drag column widths.
    grid.SetAppearance(0);
    grid.SetAllowUserResizing(flex::kResizeColumns);

    // Totals row: one label per grid column plus 0 and 47; all but 0 are loaded at set-up.
    // Transparent, so that the filler at the end of the row leaves the last total readable.
    Label& total = AddLabel(f, ctl::kTotal, 0, "", 0, 0, 400, 240, false);
    total.SetVisible(false);
    total.SetBackStyle(0);

    Label& noteCaption =
        AddLabel(f, ctl::kNote, note::kCaption, "说明", 300, 6300, 180, 360, false);
    noteCaption.SetWordWrap(true);
    AddLabel(f, ctl::kNote, note::kText, "", 540, 6300, 825, 360, true).SetWordWrap(true);

    const struct {
        const char* caption;
        int width;
    } memos[] = {{"备注(M)", 645}, {"", 3045}, {"制单", 405}, {"", 1065}, {"", 1065}};
    int left = 300;
    for (int i = 0; i < memo::kCount; ++i) {
        AddLabel(f, ctl::kMemo, i, memos[i].caption, left, 7050, memos[i].width, 255,
                 i == memo::kNote);
        left += memos[i].width + 60;
    }
    f.Array<Label>(ctl::kMemo)(memo::kStatus).SetTag("0");

    // Command buttons in a column at the right: 0 to 3 and 6 show pictures.
    const struct {
        const char* caption;
        int picture;
    } buttons[] = {{"", 1001}, {"", 1002},          {"", 1003},
                   {"", 1004}, {"生成订单(&O)", 0}, {"执行情况(&Z)", 0},
                   {"", 1006}, {"申请审批(&S)", 0}, {"选择单据(&X)", 0}};
    // Buttons from the panel's top, two pixels apart; the check boxes under them end where
    // the footer row starts in the smallest window (8985 x 5600).
    int top = 450;
    for (int i = 0; i < button::kCount; ++i) {
        CommandButton& b = f.Add<CommandButton>(ctl::kButton, i);
        b.SetCaption(buttons[i].caption);
        b.SetPicture(buttons[i].picture);
        const int height = i >= button::kApproval ? 375 : 350;
        b.Move(10680, top, window::kButtonColumnWidth, height);
        b.SetTabIndex(i);
        top += height + 30;
    }
    top += 15;
    const char* checks[] = {"待打印(&P)", "作废(&V)", "关闭(&B)"};
    for (int i = 0; i < check::kCount; ++i) {
        CheckBox& c = f.Add<CheckBox>(ctl::kCheck, i);
        c.SetCaption(checks[i]);
        c.Move(10680, top, window::kButtonColumnWidth, 240);
        top += 240;
    }
    CommandButton& confirm = f.Add<CommandButton>(ctl::kConfirmInfo);
    confirm.SetCaption("...");
    confirm.Move(9000, 7050, 390, 250);

    PictureBox& noRight = f.Add<PictureBox>(ctl::kNoRight);
    noRight.Move(3000, 3000, 3000, 1500);
    noRight.SetVisible(false);
    PictureBox& noQuery = f.Add<PictureBox>(ctl::kNoQuery);
    noQuery.Move(3000, 3000, 3000, 1500);
    noQuery.SetVisible(false);

    // The floating editors, parked off-screen until one is placed over a field or cell.
    using window::kParked;
    f.Add<TextBox>(ctl::kTextEditor).Move(kParked, kParked, 1200, 270);
    f.Add<TextBox>(ctl::kSpinEditor).Move(kParked, kParked, 1200, 270);
    f.Add<NumberEdit>(ctl::kNumberEditor).Move(kParked, kParked, 1200, 270);
    DateEdit& date = f.Add<DateEdit>(ctl::kDateEditor);
    date.Move(kParked, kParked, 1200, 270);
    date.SetBorderStyle(1);
    f.Add<ComboBox>(ctl::kTemplateList).Move(kParked, kParked, 1200, 270);
    f.Add<ReferenceList>(ctl::kLookup, 0).Move(kParked, kParked, 1200, 270);
    f.Add<ReferenceList>(ctl::kLookup, 1).Move(kParked, kParked, 1200, 270);
    f.Add<FlexibleInput>(ctl::kFlexibleEditor).Move(kParked, kParked, 1200, 270);
    f.Add<QuantityEdit>(ctl::kQuantityEditor).Move(kParked, kParked, 1200, 270);
}

}  // namespace qv::commands

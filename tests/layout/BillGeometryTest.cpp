// The bill window's layout and decoration on a shown window: size limits, field lines, grid
// columns and totals, the footer, the grid editor's place, and what the controller draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/TextBox.h"
#include "shell/OnExit.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::DrawKind;
using qv::ui::DrawRecord;
using qv::ui::FlexGrid;
using qv::ui::Label;

constexpr int kPx = 15;  // the screen the tests run on: 15 twips per pixel both ways
constexpr int kPy = 15;

class BillGeometryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = account_.SignIn();
        session_.component->ShowNewBill(119, true);
        qv::ui::DoEvents();
    }

    CAskPrice& C() { return session_.Controller(); }
    qv::ui::Form& F() { return session_.Window().Form(); }
    FlexGrid& Grid() { return F().Get<FlexGrid>("grdCol"); }
    Label& Back() { return F().Get<Label>("LblBack"); }
    Label& Field(int i) { return F().Array<Label>("lblField")(i); }
    Label& Memo(int i) { return F().Array<Label>("lblMemo")(i); }
    Label& Total(int i) { return F().Array<Label>("lblTotal")(i); }
    // Moves the grid's current cell as code does: no cell is entered, no editor placed.
    void MoveCell(int row, int col) {
        const auto unbound = shell::Restore(C().blnCtrlBinding, false);
        Grid().SetCurrentCell(row, col);
    }

    // Shows exactly these fields, each on its line at 14 characters, and lays the window out.
    void ShowFields(std::initializer_list<std::pair<int, int>> fieldAndLine) {
        for (FieldInfo& f : C().Fields) f.blnVisible = false;
        for (auto [field, line] : fieldAndLine) {
            FieldInfo& f = C().Fields[static_cast<std::size_t>(field)];
            f.blnVisible = true;
            f.bytLine = static_cast<std::uint8_t>(line);
            f.bytFieldMinSize = 14;
        }
        C().ArrangeBill();
    }

    // Shows exactly these columns at these widths (as the template's column settings would).
    void ShowColumns(std::initializer_list<std::pair<int, int>> columnAndWidth) {
        for (int c = 0; c < kColumnCount; ++c) {
            C().Columns[static_cast<std::size_t>(c)].blnVisible = false;
            Grid().SetColWidth(c, 0);
        }
        for (auto [col, width] : columnAndWidth) {
            C().Columns[static_cast<std::size_t>(col)].blnVisible = true;
            C().Columns[static_cast<std::size_t>(col)].lngWidth = width;
            Grid().SetColWidth(col, width);
        }
    }

    static int Right(const qv::ui::Control& c) { return c.Left() + c.Width(); }

    DemoAccountSet account_;
    DemoAccountSet::Session session_;
};

TEST_F(BillGeometryTest, WindowNeverGetsSmallerThanTheBill) {
    const struct {
        int width, height;
        int wantWidth, wantHeight;
    } cases[] = {{8000, 5000, 8985, 5600},
                 {9000, 5000, 9000, 5600},
                 {8000, 7000, 8985, 7000},
                 {12000, 8000, 12000, 8000}};
    for (const auto& k : cases) {
        F().UserResize(k.width, k.height);
        qv::ui::DoEvents();
        EXPECT_EQ(F().Width(), k.wantWidth) << k.width << "x" << k.height;
        EXPECT_EQ(F().Height(), k.wantHeight) << k.width << "x" << k.height;
    }
    // The size limits the window reports while it is dragged, in pixels.
    qv::ui::MinMaxInfo limits;
    qv::ui::Message m;
    m.id = qv::ui::MessageId::GetMinMaxInfo;
    m.minMax = &limits;
    EXPECT_TRUE(F().Dispatch(m, [] {}));
    EXPECT_EQ(limits.minTrackWidth, 8985 / kPx);
    EXPECT_EQ(limits.minTrackHeight, 373);
    EXPECT_EQ(limits.maxTrackWidth, 1800);
    EXPECT_EQ(limits.maxTrackHeight, 1600);
}

TEST_F(BillGeometryTest, WindowBesideTheScreenComesBack) {
    F().Move(-20000, 300);
    F().UserResize(9500, 6000);
    EXPECT_EQ(F().Left(), 300);
}

TEST_F(BillGeometryTest, FieldLinesFillFromTheRightAndLeaveTwoLinesAtLeast) {
    const int rightEdge = F().ScaleWidth() - (1215 + 5 * kPx) - 10 * kPx;
    const int lineStep = 465 + 3 * kPy;
    const int firstTop = Back().Top() + 4 * kPy;
    const int width = 14 * 90;  // 14 characters of the 9-point window font, whole pixels

    // Only line 1: still room for two lines; field 2 at the right edge, then 3, then 4.
    ShowFields({{2, 1}, {3, 1}, {4, 1}});
    EXPECT_EQ(Grid().Top(), Back().Top() + 8 * kPy + 2 * lineStep);
    EXPECT_EQ(C().FieldPlace[2].lngLeft, rightEdge - 2 * kPx - width);
    EXPECT_EQ(C().FieldPlace[3].lngLeft, C().FieldPlace[2].lngLeft - 2 * kPx - width);
    EXPECT_EQ(C().FieldPlace[4].lngLeft, C().FieldPlace[3].lngLeft - 2 * kPx - width);
    EXPECT_EQ(Field(2).Left(), C().FieldPlace[2].lngLeft);
    EXPECT_EQ(Field(2).Top(), firstTop + 195);
    EXPECT_EQ(Field(2).Width(), width);
    EXPECT_TRUE(F().Array<Label>("lblFieldCaption")(2).Visible());

    // Field 3 hidden: field 4 moves right into its place.
    ShowFields({{2, 1}, {4, 1}});
    EXPECT_EQ(C().FieldPlace[4].lngLeft, rightEdge - 2 * (2 * kPx + width));
    EXPECT_FALSE(Field(3).Visible());
    EXPECT_FALSE(F().Array<Label>("lblFieldCaption")(3).Visible());

    // An empty line 2 takes no room: line 4 comes right under line 1.
    ShowFields({{2, 1}, {13, 4}});
    EXPECT_EQ(C().FieldPlace[13].lngTop, firstTop + lineStep);
    EXPECT_EQ(Grid().Top(), Back().Top() + 8 * kPy + 2 * lineStep);

    // Three used lines push the grid down by one line.
    ShowFields({{2, 1}, {5, 2}, {13, 4}});
    EXPECT_EQ(C().FieldPlace[13].lngTop, firstTop + 2 * lineStep);
    EXPECT_EQ(Grid().Top(), Back().Top() + 8 * kPy + 3 * lineStep);
}

TEST_F(BillGeometryTest, NarrowColumnsFillTheGridInProportionAndTotalsFollowThem) {
    ShowColumns({{1, 400}, {13, 800}, {15, 1200}});
    C().Columns[13].lngKind = kind::kNumber;
    C().ArrangeBill();
    const int w = Grid().Width();
    EXPECT_NEAR(Grid().ColWidth(1), 400.0 * w / 2400, 1);
    EXPECT_NEAR(Grid().ColWidth(13), 800.0 * w / 2400, 1);
    EXPECT_NEAR(Grid().ColWidth(15), 1200.0 * w / 2400, 1);
    EXPECT_EQ(Grid().ColWidth(2), 0);

    // Each shown column's total sits under it, 20 twips in from either side; hidden ones hide.
    const int totalTop = F().Array<Label>("lblNote")(0).Top() - (Grid().RowHeight(0) - 5) - 2 * kPy;
    for (int c : {1, 13, 15}) {
        EXPECT_TRUE(Total(c).Visible()) << c;
        EXPECT_EQ(Total(c).Left(), Grid().Left() + Grid().ColPos(c) + 20) << c;
        EXPECT_EQ(Total(c).Top(), totalTop) << c;
    }
    EXPECT_EQ(Total(13).Width(), Grid().ColWidth(13) - 40);
    EXPECT_EQ(Total(13).Alignment(), qv::ui::alignment::kRight);
    EXPECT_EQ(Total(1).Caption(), "合计");
    EXPECT_FALSE(Total(2).Visible());

    // Columns wider than the grid keep their widths.
    ShowColumns({{1, 6000}, {13, 6000}});
    C().ArrangeBill();
    EXPECT_EQ(Grid().ColWidth(1), 6000);
    EXPECT_EQ(Grid().ColWidth(13), 6000);
}

TEST_F(BillGeometryTest, ReleasedMouseRestoresNarrowAndHiddenColumns) {
    ShowColumns({{1, 3000}, {13, 3000}, {15, 3000}, {17, 3000}});
    C().ArrangeBill();
    FlexGrid& g = Grid();
    ASSERT_EQ(g.AllowUserResizing(), qv::ui::flex::kResizeColumns);

    // The user drags column 13's right border to 200 twips.
    const int border = g.ColPos(13) + g.ColWidth(13);
    qv::ui::MouseDown(g, 1, 0, border, 100);
    qv::ui::MouseUp(g, 1, 0, g.ColPos(13) + 200, 100);
    EXPECT_EQ(g.ColWidth(13), 490);
    EXPECT_EQ(C().Columns[13].lngWidth, 3000);

    // A hidden column and column 0 opened somehow close again at the next release.
    g.SetColWidth(2, 800);
    g.SetColWidth(0, 300);
    qv::ui::Click(g);
    EXPECT_EQ(g.ColWidth(2), 0);
    EXPECT_EQ(g.ColWidth(0), 0);
    EXPECT_EQ(g.ColWidth(15), 3000);
}

TEST_F(BillGeometryTest, MakerNameIsSixLettersWideAfterLayoutAndAsWideAsItsNameAfterwards) {
    const int a = F().TextWidth("A");
    const struct {
        const char* name;
        int afterLayout;  // width after a layout
        int afterMove;    // width after the name changed
    } cases[] = {{"Li", 6 * a + 4 * kPx, F().TextWidth("Li") + 4 * kPx},
                 {"Administrator", 13 * a + 4 * kPx, F().TextWidth("Administrator") + 4 * kPx},
                 // Chinese names take the room their characters need.
                 {"系统管理员", F().TextWidth("系统管理员") + 4 * kPx,
                  F().TextWidth("系统管理员") + 4 * kPx}};
    for (const auto& k : cases) {
        Memo(3).SetCaption(k.name);
        C().ArrangeBill();
        EXPECT_EQ(Memo(3).Width(), k.afterLayout) << k.name;
        EXPECT_EQ(Right(Memo(3)), Right(Back()) - 6 * kPx) << k.name;
        EXPECT_EQ(Memo(2).Left(), Memo(3).Left() - 3 * kPx - Memo(2).Width()) << k.name;
        C().AdjustMemoPosition();
        EXPECT_EQ(Memo(3).Width(), k.afterMove) << k.name;
        EXPECT_EQ(Right(Memo(1)), Memo(2).Left() - 3 * kPx) << k.name;
    }
}

TEST_F(BillGeometryTest, GridEditorOnlyOverCellsWhollyShown) {
    ShowColumns({{1, 2000}, {13, 2000}, {26, 600}});
    C().Columns[13].lngKind = kind::kNumber;
    C().ArrangeBill();
    FlexGrid& g = Grid();
    g.SetRows(40);  // more lines than fit: the last one is cut off
    bool horizontal = false;
    bool vertical = false;
    C().ScrollBarExist(horizontal, vertical);
    EXPECT_TRUE(vertical);

    auto& editor = F().Get<qv::ui::NumberEdit>("curInput");
    int lastShown = 1;
    while (C().blnRowIsVisible(lastShown + 1)) ++lastShown;
    const int cutOff = lastShown + 1;
    ASSERT_TRUE(g.RowIsVisible(cutOff));  // partly shown

    MoveCell(2, 13);
    C().PlaceGridEditor(2, 13, false);
    EXPECT_EQ(editor.Left(), g.Left() + g.ColPos(13));
    EXPECT_EQ(editor.Top(), g.Top() + g.RowPos(2));
    EXPECT_EQ(editor.Width(), g.ColWidth(13) - 20);
    EXPECT_EQ(editor.Height(), g.RowHeight(0) - 10);
    EXPECT_TRUE(editor.Visible());

    MoveCell(cutOff, 13);
    C().PlaceGridEditor(cutOff, 13, false);
    EXPECT_LT(editor.Left(), 0);

    // The partner's mark column never gets an editor.
    editor.Move(100, 100);
    MoveCell(2, 26);
    C().PlaceGridEditor(2, 26, false);
    EXPECT_EQ(editor.Left(), 100);
    EXPECT_FALSE(editor.Visible());
}

TEST_F(BillGeometryTest, ScrolledGridTakesItsTotalsAlong) {
    ShowColumns({{1, 4000}, {13, 4000}, {15, 4000}, {17, 4000}});
    C().Columns[13].lngKind = kind::kNumber;
    C().ArrangeBill();
    Grid().SetLeftCol(13);
    C().grdCol_Scroll();
    EXPECT_TRUE(C().blnRefresh);
    // A column scrolled off to the left shows no total beside the grid.
    EXPECT_FALSE(Total(1).Visible());
    EXPECT_TRUE(Total(13).Visible());
    EXPECT_EQ(Total(13).Left(), Grid().Left() + Grid().ColPos(13) + 20);
    // The column cut by the grid's right edge: its total ends inside the grid.
    EXPECT_LE(Right(Total(17)), Grid().Left() + Grid().Width());
}

TEST_F(BillGeometryTest, OpenEditorFollowsItsFieldOnResize) {
    ShowFields({{2, 1}, {3, 1}});
    auto& editor = F().Get<qv::ui::TextBox>("txtInput");
    C().SetCurrentEditor(&editor);
    C().bytRegion = 2;
    C().bytIndex = 3;
    editor.Move(100, 100, 500, 240);
    F().UserResize(10000, 7000);
    EXPECT_EQ(editor.Left(), Field(3).Left() + kPx);
    EXPECT_EQ(editor.Top(), Field(3).Top() + kPy);
    EXPECT_EQ(editor.Width(), Field(3).Width() - 2 * kPx);
    // A parked editor stays out of sight.
    editor.Move(-5000, -1000);
    F().UserResize(11000, 7000);
    EXPECT_EQ(editor.Left(), -5000);
}

std::vector<DrawRecord> Of(const std::vector<DrawRecord>& records, DrawKind kind) {
    std::vector<DrawRecord> out;
    std::copy_if(records.begin(), records.end(), std::back_inserter(out),
                 [kind](const DrawRecord& r) { return r.kind == kind; });
    return out;
}

TEST_F(BillGeometryTest, VoidBillShowsTheStampOnTheGrid) {
    C().blnRefresh = true;
    for (int isVoid : {0, 1}) {
        {
            // As a stored bill's void flag is shown: no question is asked.
            const auto quiet = shell::Restore(C().blnChangeEvent, false);
            F().Array<qv::ui::CheckBox>("chkPrint")(1).SetValue(isVoid);
        }
        Grid().Refresh();
        const auto pictures = Of(Grid().GetDrawing().LastPaint(), DrawKind::Picture);
        if (!isVoid) {
            EXPECT_TRUE(pictures.empty());
            continue;
        }
        ASSERT_FALSE(pictures.empty());
        for (const DrawRecord& p : pictures) {
            EXPECT_EQ(p.picture, 1024);
            EXPECT_EQ(p.x1, Right(F().Get<Label>("lblCaption")));
            EXPECT_EQ(p.y1, Grid().RowHeight(0));
        }
    }
}

TEST_F(BillGeometryTest, DrawingStaysInsideTheAreaBeingRepainted) {
    ShowColumns({{1, 2000}, {13, 2000}, {15, 2000}});
    C().ArrangeBill();
    C().blnRefresh = true;
    F().Refresh();
    const auto whole = F().GetDrawing().LastPaint();
    const auto buttons = Of(whole, DrawKind::DropButton);
    ASSERT_GE(buttons.size(), 2U);
    ASSERT_FALSE(Of(whole, DrawKind::Fill).empty());  // the panel's shadow

    // Repaint a strip around the first drop button only.
    const DrawRecord& first = buttons.front();
    const qv::ui::Rect strip{first.x1 - 30, first.y1 - 30, first.x2 + 30, first.y2 + 30};
    F().PaintNow(strip);
    const auto part = F().GetDrawing().LastPaint();
    const auto again = Of(part, DrawKind::DropButton);
    ASSERT_EQ(again.size(), 1U);
    // The clip is the strip in whole pixels.
    const qv::ui::Rect pixels{strip.left - kPx, strip.top - kPy, strip.right + kPx,
                              strip.bottom + kPy};
    EXPECT_TRUE(pixels.ContainsRect(again.front().clip));
    for (const DrawRecord& line : Of(part, DrawKind::Line)) {
        if (!strip.ContainsRect(line.clip)) continue;
        EXPECT_GE(std::min(line.x1, line.x2), strip.left);
        EXPECT_LE(std::max(line.x1, line.x2), strip.right);
    }

    // The totals separators: one per shown column and one closing the last, cut to the strip.
    const int y = Grid().Top() + Grid().Height() + Grid().RowHeight(0) / 2;
    const qv::ui::Rect band{0, y - 30, F().ScaleWidth(), y + 30};
    F().PaintNow(band);
    int separators = 0;
    for (const DrawRecord& line : Of(F().GetDrawing().LastPaint(), DrawKind::Line)) {
        if (line.x1 != line.x2) continue;
        ++separators;
        EXPECT_GE(std::min(line.y1, line.y2), band.top - kPy);
        EXPECT_LE(std::max(line.y1, line.y2), band.bottom + kPy);
    }
    EXPECT_EQ(separators, 4);

    // Ruled lines of the grid: the vertical ones are cut to the grid's repainted part.
    const qv::ui::Rect cell{0, 0, Grid().ClientWidth(), Grid().RowHeight(0)};
    Grid().PaintNow(cell);
    for (const DrawRecord& line : Of(Grid().GetDrawing().LastPaint(), DrawKind::Line)) {
        if (line.x1 != line.x2) continue;
        EXPECT_LE(std::max(line.y1, line.y2), cell.bottom + kPy);
    }
}

TEST_F(BillGeometryTest, CurrentLineIsMarkedInBlue) {
    ShowColumns({{1, 2000}, {13, 2000}});
    C().ArrangeBill();
    Grid().SetRows(5);
    Grid().SetCurrentCell(3, 1);
    C().blnRefresh = true;
    Grid().Refresh();
    std::vector<int> blue;
    for (const DrawRecord& line : Of(Grid().GetDrawing().LastPaint(), DrawKind::Line))
        if (line.y1 == line.y2 && line.color == qv::ui::Rgb(0, 0, 255)) blue.push_back(line.y1);
    const int a = Grid().RowHeight(0);
    EXPECT_EQ(blue, (std::vector<int>{3 * a - kPy, 4 * a - kPy}));
}

}  // namespace
}  // namespace qv

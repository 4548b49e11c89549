// Painting: what the hooks draw is recorded, clipped to the update rectangle, once per paint.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Paint.h"

namespace qv::ui {
namespace {

// One draw call made against the update rectangle: whether the surface records it, and the
// geometry it records.
struct ClipCase {
    std::string name;
    DrawKind kind;
    Rect shape;  // line: (x1,y1)-(x2,y2); otherwise the rectangle's corners
    // When set, this rectangle narrows the update rectangle further for this one call.
    std::optional<Rect> extraClip;
    bool recorded;
    Rect after;  // the recorded geometry
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class Clipping : public testing::TestWithParam<ClipCase> {};

// The update rectangle of every case: 1000..3000 by 500..1500.
TEST_P(Clipping, KeepsWhatTouchesTheClipAndCutsLines) {
    const ClipCase& c = GetParam();
    Drawing d;
    PaintSurface s(d, Rect{1000, 500, 3000, 1500});
    const Rect& g = c.shape;
    bool drawn = false;
    // Every call returns whether it recorded anything. Picture takes a position plus width and
    // height, so the case's corners are turned into a size with Width() and Height().
    switch (c.kind) {
        case DrawKind::Line:
            drawn = s.Line(g.left, g.top, g.right, g.bottom, colors::kBlue, 1, c.extraClip);
            break;
        case DrawKind::Frame:
            drawn = s.Frame(g.left, g.top, g.right, g.bottom, colors::kGray, c.extraClip);
            break;
        case DrawKind::Fill:
            drawn = s.Fill(g.left, g.top, g.right, g.bottom, colors::kGray, c.extraClip);
            break;
        case DrawKind::DropButton:
            drawn = s.DropButton(g.left, g.top, g.right, g.bottom, c.extraClip);
            break;
        case DrawKind::Picture:
            drawn = s.Picture(1024, g.left, g.top, g.Width(), g.Height(), c.extraClip);
            break;
    }
    EXPECT_EQ(drawn, c.recorded);
    // A single call records at most one item, and nothing at all when its shape misses the clip.
    ASSERT_EQ(d.Records().size(), c.recorded ? 1U : 0U);
    if (!c.recorded) return;
    const DrawRecord& r = d.Records().front();
    EXPECT_EQ(Rect(r.x1, r.y1, r.x2, r.y2), c.after);
}

// Traces: a line from 0 to 5000 at y 800 is cut to 1000..3000. x 900 lies left of 1000 and is
// dropped, while x 3000 lies on the right edge and is kept. An extra clip of 1500..2500 leaves
// 1500..2500. A frame that encloses the clip draws only outside it and is dropped; a crossing
// frame is kept uncut, whereas a fill with the same corners is cut to 2500..3000 by 1000..1500.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clipping,
    testing::Values(
        ClipCase{"line_inside",
                 DrawKind::Line,
                 {1200, 800, 2800, 800},
                 std::nullopt,
                 true,
                 {1200, 800, 2800, 800}},
        ClipCase{"line_cut_at_both_ends",
                 DrawKind::Line,
                 {0, 800, 5000, 800},
                 std::nullopt,
                 true,
                 {1000, 800, 3000, 800}},
        ClipCase{"vertical_line_cut",
                 DrawKind::Line,
                 {2000, 0, 2000, 9000},
                 std::nullopt,
                 true,
                 {2000, 500, 2000, 1500}},
        ClipCase{
            "line_left_of_the_clip", DrawKind::Line, {900, 0, 900, 9000}, std::nullopt, false, {}},
        ClipCase{"line_on_the_right_edge_is_kept",
                 DrawKind::Line,
                 {3000, 0, 3000, 9000},
                 std::nullopt,
                 true,
                 {3000, 500, 3000, 1500}},
        ClipCase{"line_below", DrawKind::Line, {0, 1600, 5000, 1600}, std::nullopt, false, {}},
        ClipCase{"extra_clip_narrows",
                 DrawKind::Line,
                 {0, 800, 5000, 800},
                 Rect{1500, 0, 2500, 9000},
                 true,
                 {1500, 800, 2500, 800}},
        ClipCase{"frame_around_the_clip_is_invisible",
                 DrawKind::Frame,
                 {0, 0, 5000, 5000},
                 std::nullopt,
                 false,
                 {}},
        ClipCase{"frame_crossing_keeps_its_geometry",
                 DrawKind::Frame,
                 {2500, 1000, 4000, 2000},
                 std::nullopt,
                 true,
                 {2500, 1000, 4000, 2000}},
        ClipCase{"fill_is_cut",
                 DrawKind::Fill,
                 {2500, 1000, 4000, 2000},
                 std::nullopt,
                 true,
                 {2500, 1000, 3000, 1500}},
        ClipCase{"fill_outside", DrawKind::Fill, {3100, 1000, 4000, 2000}, std::nullopt, false, {}},
        ClipCase{"drop_button_inside",
                 DrawKind::DropButton,
                 {2700, 600, 2985, 855},
                 std::nullopt,
                 true,
                 {2700, 600, 2985, 855}},
        ClipCase{"picture_placed_inside",
                 DrawKind::Picture,
                 {1500, 600, 2100, 1000},
                 std::nullopt,
                 true,
                 {1500, 600, 2100, 1000}},
        ClipCase{"picture_outside",
                 DrawKind::Picture,
                 {4000, 600, 4600, 1000},
                 std::nullopt,
                 false,
                 {}}),
    [](const testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

// Every paint of the fixture form runs the default painting first. The hook then records the
// update rectangle, draws a line at y 1000 and a frame inset 100 from the client edges, and
// returns true to keep the message.
class PaintTest : public testing::Test {
  protected:
    void SetUp() override {
        MessageQueue::Discard();
        form.Move(0, 0, 6120, 4465);  // client 6000 x 4000
        form.AddMessageHook([this](Message& m) {
            if (m.id != MessageId::Paint) return false;
            m.CallDefault();  // the window paints itself first
            updates.push_back(m.update);
            m.surface->Line(0, 1000, 6000, 1000, colors::kBlue);
            m.surface->Frame(100, 100, 5900, 3900, colors::kGray);
            return true;
        });
        // The form's own paint handler only logs itself, once for each paint.
        form.OnPaint = [this](PaintSurface&, const Rect&) { order.push_back("own paint"); };
    }
    Form form{"frmPaint"};
    std::vector<Rect> updates;
    std::vector<std::string> order;
};

// Showing the form paints its whole client area once, when the queue runs. Two invalidations made
// before the queue runs again merge into a single paint over their union: (1000,800)-(2000,1200)
// with (1500,900)-(2500,1100) gives (1000,800)-(2500,1200).
TEST_F(PaintTest, InvalidatedAreasPaintOnceWhenTheQueueRunsClippedToTheirUnion) {
    form.Show();
    DoEvents();
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(updates[0], Rect::FromSize(0, 0, 6000, 4000));
    updates.clear();
    form.Invalidate(Rect{1000, 800, 2000, 1200});
    form.Invalidate(Rect{1500, 900, 2500, 1100});
    EXPECT_TRUE(updates.empty());
    DoEvents();
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(updates[0], (Rect{1000, 800, 2500, 1200}));
    // The frame does not touch the update rectangle; the line is cut to it.
    const auto last = form.GetDrawing().LastPaint();
    ASSERT_EQ(last.size(), 1U);
    EXPECT_EQ(last[0].kind, DrawKind::Line);
    EXPECT_EQ(Rect(last[0].x1, last[0].y1, last[0].x2, last[0].y2), (Rect{1000, 1000, 2500, 1000}));
    // What the full paint drew outside the update rectangle stays on the window.
    EXPECT_EQ(form.GetDrawing().Records().size(), 3U);
    EXPECT_EQ(order, (std::vector<std::string>{"own paint", "own paint"}));
}

// A form that is loaded but not shown paints nothing, whether it is invalidated and the queue run
// or it is refreshed.
TEST_F(PaintTest, AHiddenFormDoesNotPaint) {
    form.Load();
    form.Invalidate();
    DoEvents();
    form.Refresh();
    EXPECT_TRUE(updates.empty());
}

// With redraw off, changing the row count and a cell's text leads to no paint when the queue runs.
// Turning redraw back on brings exactly one paint at the next DoEvents.
TEST_F(PaintTest, AGridPaintsWhenItsRedrawComesBackOn) {
    auto& grid = form.Add<FlexGrid>("grdCol");
    int paints = 0;
    grid.AddMessageHook([&](Message& m) {
        if (m.id == MessageId::Paint) ++paints;
        return false;
    });
    form.Show();
    DoEvents();
    EXPECT_EQ(paints, 1);
    grid.SetRedraw(false);
    grid.SetRows(20);
    grid.SetTextMatrix(3, 1, "x");
    DoEvents();
    EXPECT_EQ(paints, 1);
    grid.SetRedraw(true);
    DoEvents();
    EXPECT_EQ(paints, 2);
}

// With the inverting pen, drawing the same mark a second time removes its record instead of adding
// another.
TEST(InvertingPen, DrawingTheSameMarkAgainErasesIt) {
    Drawing d;
    PaintSurface s(d, Rect{0, 0, 9000, 9000});
    s.InvertLine(1000, 0, 1000, 2000, 3);
    EXPECT_EQ(d.Records().size(), 1U);
    s.InvertLine(1000, 0, 1000, 2000, 3);
    EXPECT_TRUE(d.Records().empty());
}

}  // namespace
}  // namespace qv::ui

// The life of a form: events of showing, closing and resizing; size limits; handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/TextBox.h"

namespace qv::ui {
namespace {

// Each form event appends to log. QueryUnload sets cancel from refuse, so a test sets refuse to 1
// to make closing fail.
class FormLifecycle : public testing::Test {
  protected:
    void SetUp() override {
        MessageQueue::Discard();
        form.OnLoad = [this] { log.push_back("load"); };
        form.OnResize = [this] { log.push_back("resize"); };
        form.OnActivate = [this] { log.push_back("activate"); };
        form.OnDeactivate = [this] { log.push_back("deactivate"); };
        form.OnQueryUnload = [this](int& cancel, int mode) {
            log.push_back("query " + std::to_string(mode));
            cancel = refuse;
        };
        form.OnUnload = [this](int&) { log.push_back("unload"); };
    }
    Form form{"FrmAskPrice"};
    std::vector<std::string> log;
    int refuse = 0;
};

TEST_F(FormLifecycle, ShowingLoadsResizesAndActivatesClosingAsksFirst) {
    form.Show();
    // The second Show adds nothing, so load, resize and activate each appear once.
    form.Show();  // already shown and active: nothing more
    refuse = 1;
    // The refused query logs "query 0" for kControlMenu, and the plain Unload below logs "query
    // 1".
    EXPECT_FALSE(form.Unload(unloadmode::kControlMenu));
    EXPECT_TRUE(form.Visible());
    refuse = 0;
    EXPECT_TRUE(form.Unload());
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(form.Loaded());
    // No "unload" follows the refused query; only the accepted close reaches OnUnload.
    EXPECT_EQ(log, (std::vector<std::string>{"load", "resize", "activate", "query 0", "query 1",
                                             "unload"}));
    // After the only shown form unloads, no form is active.
    EXPECT_EQ(Form::ActiveForm(), nullptr);
}

TEST_F(FormLifecycle, AnotherFormTakingTheFocusDeactivatesThisOne) {
    Form other("frmPSOderInfo");
    form.Show();
    // Showing other as modal over form deactivates form, and Activate gives form "activate" again.
    // Only form's own events are logged.
    other.Show(true, &form);
    EXPECT_TRUE(other.IsModal());
    EXPECT_EQ(other.Owner(), &form);
    EXPECT_EQ(Form::ActiveForm(), &other);
    form.Activate();
    EXPECT_EQ(log,
              (std::vector<std::string>{"load", "resize", "activate", "deactivate", "activate"}));
}

// With 60-twip borders and a 345-twip caption, a 9000 x 6000 form has an inner area of 9000 - 2*60
// = 8880 by 6000 - 2*60 - 345 = 5535.
TEST_F(FormLifecycle, InnerSizeFollowsFrameAndWindowState) {
    ScreenMetrics m;
    m.frameBorderX = 60;
    m.frameBorderY = 60;
    m.captionHeight = 345;
    ScopedScreen screen(m);
    form.Load();
    form.Move(100, 200, 9000, 6000);
    EXPECT_EQ(form.ScaleWidth(), 8880);
    EXPECT_EQ(form.ScaleHeight(), 5535);
    // Minimised, the inner width is 0, and maximised it equals the screen width. Normal restores
    // the position and size given to Move.
    form.SetWindowState(WindowState::Minimized);
    EXPECT_EQ(form.ScaleWidth(), 0);
    form.SetWindowState(WindowState::Maximized);
    EXPECT_EQ(form.ScaleWidth(), m.screenWidth);
    form.SetWindowState(WindowState::Normal);
    EXPECT_EQ(form.Left(), 100);
    EXPECT_EQ(form.Width(), 9000);
    // With border style 0 no frame or caption is taken away, so the inner height equals the outer
    // 6000.
    form.SetBorderStyle(0);
    EXPECT_EQ(form.ScaleHeight(), 6000);
}

// The hook gives its limits in pixels: 8985/15 = 599 and 5600/15 = 373 by integer division.
// Resizing to 8000 x 5000 is therefore raised to 599*15 = 8985 by 373*15 = 5595.
TEST_F(FormLifecycle, ASizeLimitHookKeepsTheUserFromMakingTheWindowSmaller) {
    form.Show();
    form.AddMessageHook([](Message& m) {
        if (m.id != MessageId::GetMinMaxInfo) return false;
        m.minMax->minTrackWidth = 8985 / 15;
        m.minMax->minTrackHeight = 5600 / 15;
        m.minMax->maxTrackWidth = 1800;
        m.minMax->maxTrackHeight = 1600;
        return true;
    });
    form.UserResize(8000, 5000);
    EXPECT_EQ(form.Width(), 8985);
    EXPECT_EQ(form.Height(), 5595);  // 373 pixels
    // A hook that keeps "position changing" from the window also keeps the limits away.
    int changing = 0;
    // This hook sees PositionChanging once per UserResize and returns true. The 7000 x 4000 size
    // then stands, below the earlier minimum.
    form.AddMessageHook([&](Message& m) {
        if (m.id != MessageId::PositionChanging) return false;
        ++changing;
        return true;
    });
    form.UserResize(7000, 4000);
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(form.Width(), 7000);
}

// The design function runs at every Load, so changes made after a load are lost. After the second
// load the caption is back to its design text.
TEST_F(FormLifecycle, ADesignRebuildsTheControlsAtEveryLoad) {
    int designs = 0;
    form.SetDesign([&](Form& f) {
        ++designs;
        f.Add<Label>("lblCaption").SetCaption("报价单");
    });
    form.Load();
    form.Get<Label>("lblCaption").SetCaption("改过");
    form.Unload();
    form.Load();
    EXPECT_EQ(designs, 2);
    EXPECT_EQ(form.Get<Label>("lblCaption").Caption(), "报价单");
}

TEST_F(FormLifecycle, TheHandleNamesTheWindowAndFocusFollowsVisibility) {
    auto& box = form.Add<TextBox>("txtInput");
    // FromHandle maps the form's handle back to the Form object.
    EXPECT_EQ(Window::FromHandle(form.hWnd()), &form);
    form.Show();
    box.SetFocus();
    EXPECT_EQ(form.ActiveControl(), &box);
    // Hiding the focused control clears ActiveControl. SetFocus on a hidden control throws
    // UiError.
    box.SetVisible(false);
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_THROW(box.SetFocus(), UiError);
}

}  // namespace
}  // namespace qv::ui

// Control arrays: elements loaded at run time as copies of element 0, and their errors.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/CheckBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiError.h"

namespace qv::ui {
namespace {

// Every test gets a fresh form holding the label array "lblTotal", whose element 0 has every
// copied property set, and a plain label "lblOther" that is not an array.
class ControlArrayTest : public testing::Test {
  protected:
    void SetUp() override {
        auto& first = form.Add<Label>("lblTotal", 0);
        first.SetCaption("合计");
        first.SetTag("7");
        // The values come back as Rect::FromSize(100, 200, 900, 240), so they are left, top, width
        // and height.
        first.Move(100, 200, 900, 240);
        first.SetForeColor(colors::kRed);
        first.SetFontSize(10.5);
        first.SetAlignment(alignment::kRight);
        form.Add<Label>("lblOther");
    }
    // The number of the error of kind E (UiError: a run-time failure, UsageError: a mistake
    // of the calling code) a call raises; 0 for none.
    template <class E>
    int Raised(const std::function<void()>& f) {
        // Only exceptions of type E are caught here. Any other exception propagates to the test
        // framework, which fails the test.
        try {
            f();
        } catch (const E& e) {
            return e.Number();
        }
        return 0;
    }
    int Code(const std::function<void()>& f) { return Raised<UiError>(f); }
    int UsageCode(const std::function<void()>& f) { return Raised<UsageError>(f); }
    // The form is a fixture member, so SetUp and the test body work on the same form, and gtest
    // builds a new one for each test.
    Form form{"frmArrays"};
};

TEST_F(ControlArrayTest, ALoadedElementCopiesElementZeroHiddenInFrontAndLastInTabOrder) {
    auto totals = form.Array<Label>("lblTotal");
    // Index 3 is loaded while 1 and 2 are not, so Indexes gives {0, 3} and UBound gives 3: an
    // array can have gaps.
    Label& e = totals.Load(3);
    EXPECT_EQ(e.Index(), 3);
    EXPECT_EQ(e.DisplayName(), "lblTotal(3)");
    EXPECT_EQ(e.Caption(), "合计");
    EXPECT_EQ(e.Tag(), "7");
    EXPECT_EQ(e.Bounds(), Rect::FromSize(100, 200, 900, 240));
    EXPECT_EQ(e.ForeColor(), colors::kRed);
    EXPECT_EQ(e.FontSize(), 10.5);
    EXPECT_EQ(e.Alignment(), alignment::kRight);
    EXPECT_FALSE(e.Visible());
    EXPECT_TRUE(totals(0).Visible());
    // The loaded element is last in the z-order and gets tab index 2, after element 0 and
    // lblOther.
    EXPECT_EQ(form.ZOrderList().back(), &e);
    EXPECT_EQ(e.TabIndex(), 2);
    EXPECT_EQ(totals.Indexes(), (std::vector<int>{0, 3}));
    EXPECT_EQ(totals.UBound(), 3);
    // A copy, not a view: changing it leaves element 0 alone.
    e.SetCaption("x");
    EXPECT_EQ(totals(0).Caption(), "合计");
}

TEST_F(ControlArrayTest, BoundHandlersReachLaterElementsWithTheirOwnIndex) {
    auto totals = form.Array<Label>("lblTotal");
    std::vector<int> clicked;
    // The bound setup reaches element 0 and every element loaded later, as the recorded clicks 0,
    // 1, 2, 3 show. Each handler captures its index by value, so it reports its own element.
    totals.Bind([&](Label& l) {
        const int i = l.Index();
        l.OnClick = [&clicked, i] { clicked.push_back(i); };
    });
    for (int i = 1; i <= 3; ++i) totals.Load(i);
    // Indexes lists the elements in ascending order, so the clicks are recorded in that order.
    for (int i : totals.Indexes()) totals(i).DefaultClick();
    EXPECT_EQ(clicked, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ControlArrayTest, MisuseRaisesTheControlsErrorNumbers) {
    auto totals = form.Array<Label>("lblTotal");
    totals.Load(1);
    // Loading an index that is already loaded, or unloading element 0, is a run-time UiError. A
    // missing element or name is a UsageError instead.
    EXPECT_EQ(Code([&] { totals.Load(1); }), uierr::kAlreadyLoaded);
    EXPECT_EQ(Code([&] { totals.Unload(0); }), uierr::kCannotUnload);
    // Names and elements the form does not have are the caller's mistakes.
    EXPECT_EQ(UsageCode([&] { totals(5); }), uierr::kNoElement);
    EXPECT_EQ(UsageCode([&] { form.Array<Label>("lblOther").Load(1); }), uierr::kNoElement);
    // Get with the name of an array raises kNoControl.
    EXPECT_EQ(UsageCode([&] { form.Get<Label>("lblTotal"); }), uierr::kNoControl);
    // A control that exists under another type raises kTypeMismatch.
    EXPECT_EQ(UsageCode([&] { form.Get<qv::ui::CheckBox>("lblOther"); }), uierr::kTypeMismatch);
    // Code returns 0 when nothing is thrown, so this checks that unloading a run-time element
    // succeeds.
    EXPECT_EQ(Code([&] { totals.Unload(1); }), 0);
    EXPECT_FALSE(totals.Exists(1));
}

TEST_F(ControlArrayTest, UnloadingTheFormDropsRunTimeElementsSoTheyCanBeLoadedAgain) {
    auto totals = form.Array<Label>("lblTotal");
    // The form is loaded first so that Unload below has a loaded form to unload.
    form.Load();
    totals.Load(1);
    totals.Load(2);
    // Unloading the form drops elements 1 and 2 but keeps element 0, which was added at design
    // time. Index 1 can then be loaded again without kAlreadyLoaded.
    EXPECT_TRUE(form.Unload());
    EXPECT_EQ(totals.Indexes(), (std::vector<int>{0}));
    form.Load();
    EXPECT_NO_THROW(totals.Load(1));
}

}  // namespace
}  // namespace qv::ui

// Labels lie beneath windowed controls whatever their own z-order says.
#include <gtest/gtest.h>

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"

namespace qv::ui {
namespace {

TEST(ZOrder, LabelsStayBeneathWindowedControls) {
    Form f("Layers");
    auto& button = f.Add<CommandButton>("cmdConfirmInfo");
    button.Move(900, 0, 390, 250);
    auto& label = f.Add<Label>("lblMemo", 4);  // added later, over the button's place
    label.Move(0, 0, 1065, 255);
    auto& other = f.Add<Label>("lblMemo", 3);
    other.Move(0, 0, 600, 255);
    f.Show();

    label.ZOrder(0);
    EXPECT_EQ(f.ControlAt(1000, 100), &button);  // the label came to the front of the labels only
    EXPECT_EQ(f.ControlAt(100, 100), &label);

    button.ZOrder(1);  // to the back of the windowed controls, still above every label
    EXPECT_EQ(f.ControlAt(1000, 100), &button);
    other.ZOrder(0);
    EXPECT_EQ(f.ControlAt(100, 100), &other);
    const auto& z = f.ZOrderList();
    EXPECT_EQ(z.back(), &button);
}

}  // namespace
}  // namespace qv::ui

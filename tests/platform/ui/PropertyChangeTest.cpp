// A property set to the value it has raises nothing; set to another value it raises its event.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextBox.h"

namespace qv::ui {
namespace {

// Every control of the table on one form, each event counted in `events`.
struct Fixture {
    // The pointers below come from the references the form's Add returns and are used only while
    // this form lives.
    Form form{"frmProps"};
    Label* label;
    CheckBox* check;
    TextBox* text;
    ComboBox* combo;
    ReferenceList* ref;
    FlexGrid* grid;
    int events = 0;

    // Every control is given a known value before any handler is attached, so the setup itself
    // counts no events and each case starts at 0.
    Fixture() {
        MessageQueue::Discard();
        label = &form.Add<Label>("lblHead", 5);
        check = &form.Add<CheckBox>("chkPrint", 0);
        text = &form.Add<TextBox>("txtInput");
        combo = &form.Add<ComboBox>("cmbInput");
        ref = &form.Add<ReferenceList>("refInput", 0);
        grid = &form.Add<FlexGrid>("grdCol");
        label->SetCaption("模板一");
        check->SetValue(1);
        text->SetText("abc");
        combo->AddItem("询价单");
        combo->AddItem("报价单");
        combo->SetListIndex(0);
        // A single row with id 11, made current by SeekId(11). Seeking 11 again is then the same
        // value, and seeking 0 is a different one.
        ref->SetRows({{11, "01 供应商甲", {"11", "01", "供应商甲"}}});
        ref->SeekId(11);
        grid->SetRows(10);
        grid->SetCols(6);
        // The form is loaded and sized to 9000 by 6000 before OnResize is attached, so the
        // form_size case's Move to that same size is a repeat.
        form.Load();
        form.Move(0, 0, 9000, 6000);
        // A single counter is shared by all the handlers, so a case counts every event any control
        // raises.
        auto count = [this] { ++events; };
        label->OnChange = count;
        check->OnClick = count;
        text->OnChange = count;
        combo->OnClick = count;
        ref->OnChange = count;
        grid->OnEnterCell = count;
        grid->OnRowColChange = count;
        grid->OnScroll = count;
        form.OnResize = count;
    }
};

// same sets the value the fixture already holds, other sets a different one, and eventsForOther is
// how many counted events that second call must raise.
struct PropertyCase {
    std::string name;
    std::function<void(Fixture&)> same;
    std::function<void(Fixture&)> other;
    int eventsForOther;
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

class PropertyChange : public testing::TestWithParam<PropertyCase> {};

// Both calls run on one fixture, so the count checked after other holds only what other raised.
TEST_P(PropertyChange, SameValueRaisesNothingAndANewOneRaisesItsEvents) {
    Fixture f;
    GetParam().same(f);
    EXPECT_EQ(f.events, 0);
    GetParam().other(f);
    EXPECT_EQ(f.events, GetParam().eventsForOther);
}

// Moving the grid's row or column counts two events, while moving the top row or left column
// counts one. Resizing the form counts one, and so does a change of window state.
INSTANTIATE_TEST_SUITE_P(
    Cases, PropertyChange,
    testing::Values(PropertyCase{"label_caption", [](Fixture& f) { f.label->SetCaption("模板一"); },
                                 [](Fixture& f) { f.label->SetCaption("模板二"); }, 1},
                    PropertyCase{"check_value", [](Fixture& f) { f.check->SetValue(1); },
                                 [](Fixture& f) { f.check->SetValue(0); }, 1},
                    PropertyCase{"text", [](Fixture& f) { f.text->SetText("abc"); },
                                 [](Fixture& f) { f.text->SetText("abd"); }, 1},
                    PropertyCase{"combo_list_index", [](Fixture& f) { f.combo->SetListIndex(0); },
                                 [](Fixture& f) { f.combo->SetListIndex(1); }, 1},
                    PropertyCase{"reference_seek_of_the_current_id",
                                 [](Fixture& f) { f.ref->SeekId(11); },
                                 [](Fixture& f) { f.ref->SeekId(0); }, 1},
                    PropertyCase{"grid_row", [](Fixture& f) { f.grid->SetRow(1); },
                                 [](Fixture& f) { f.grid->SetRow(2); }, 2},
                    PropertyCase{"grid_col", [](Fixture& f) { f.grid->SetCol(1); },
                                 [](Fixture& f) { f.grid->SetCol(3); }, 2},
                    PropertyCase{"grid_top_row", [](Fixture& f) { f.grid->SetTopRow(1); },
                                 [](Fixture& f) { f.grid->SetTopRow(3); }, 1},
                    PropertyCase{"grid_left_col", [](Fixture& f) { f.grid->SetLeftCol(1); },
                                 [](Fixture& f) { f.grid->SetLeftCol(2); }, 1},
                    PropertyCase{"form_size", [](Fixture& f) { f.form.Move(0, 0, 9000, 6000); },
                                 [](Fixture& f) { f.form.SetWidth(9500); }, 1},
                    PropertyCase{"form_window_state",
                                 [](Fixture& f) { f.form.SetWindowState(WindowState::Normal); },
                                 [](Fixture& f) { f.form.SetWindowState(WindowState::Minimized); },
                                 1}),
    [](const testing::TestParamInfo<PropertyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace qv::ui

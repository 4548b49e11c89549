/*
 * Turns a form into one JSON value holding its own properties, every control, one chosen grid, the
 * open editor and the recorded message boxes, with every string made valid UTF-8 before it is
 * returned. The private views build raw objects. Each public ToJson wrapper passes one view
 * through Valid, while FormToJson assembles several views and repairs the whole tree once at the
 * end. FormToJson keeps the first FlexGrid in Controls() order that matches the option name, takes
 * the editor from the options or from OpenEditor, and reads messages from the options or from the
 * message-box service.
 */
#include "platform/ui/FormJson.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextEditBase.h"
#include "platform/ui/Utf8Text.h"

namespace qv::ui {

namespace {

// Any state other than Minimized or Maximized is reported as normal, including values outside the
// named cases.
const char* StateName(WindowState s) {
    switch (s) {
        case WindowState::Minimized:
            return "minimized";
        case WindowState::Maximized:
            return "maximized";
        default:
            return "normal";
    }
}

// A null control fails before the cast; a control must also derive from TextEditBase, be visible
// and not be parked.
bool IsShownEditor(const Control* c) {
    return c && dynamic_cast<const TextEditBase*>(c) && c->Visible() && !c->IsParked();
}

}  // namespace

const Control* OpenEditor(const Form& form) {
    // The active control wins when it qualifies; otherwise the z-order list is scanned from its
    // end backwards, so the last qualifying entry in the list is returned.
    if (IsShownEditor(form.ActiveControl())) return form.ActiveControl();
    const auto& z = form.ZOrderList();
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        if (IsShownEditor(*it)) return *it;
    }
    return nullptr;
}

// Recurses through arrays and objects and rewrites each string value in place; object keys are
// left as they are, and numbers, booleans and null pass unchanged.
void ReplaceInvalidUtf8(nlohmann::json& value) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        text = ValidUtf8(text);
    } else if (value.is_structured()) {
        for (auto& item : value) ReplaceInvalidUtf8(item);
    }
}

namespace {

// The views below, before their texts are made valid UTF-8.
nlohmann::json ControlView(const Control& c) {
    nlohmann::json j;
    j["name"] = c.Name();
    // A control outside an array gets null rather than a number, so readers can tell index 0 apart
    // from no index.
    j["index"] = c.InArray() ? nlohmann::json(c.Index()) : nlohmann::json(nullptr);
    j["kind"] = KindName(c.Kind());
    j["caption"] = c.ViewCaption();
    j["text"] = c.ViewText();
    j["tag"] = c.Tag();
    j["left"] = c.Left();
    j["top"] = c.Top();
    j["width"] = c.Width();
    j["height"] = c.Height();
    j["visible"] = c.Visible();
    j["enabled"] = c.Enabled();
    j["foreColor"] = c.ForeColor();
    const auto value = c.ViewValue();
    // An empty ViewValue becomes null; otherwise the contained value is stored.
    j["value"] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
    j["tabIndex"] = c.TabIndex();
    j["focused"] = c.HasFocus();
    return j;
}

nlohmann::json GridView(const FlexGrid& g) {
    nlohmann::json j;
    j["name"] = g.Name();
    j["rows"] = g.Rows();
    j["cols"] = g.Cols();
    j["fixedRows"] = g.FixedRows();
    j["fixedCols"] = g.FixedCols();
    j["row"] = g.Row();
    j["col"] = g.Col();
    j["rowSel"] = g.RowSel();
    j["colSel"] = g.ColSel();
    j["topRow"] = g.TopRow();
    j["leftCol"] = g.LeftCol();
    // One width and one alignment per column, in column order, so both arrays have Cols() entries.
    auto widths = nlohmann::json::array();
    auto alignments = nlohmann::json::array();
    for (int c = 0; c < g.Cols(); ++c) {
        widths.push_back(g.ColWidth(c));
        alignments.push_back(g.ColAlignment(c));
    }
    j["colWidth"] = widths;
    j["colAlignment"] = alignments;
    auto cells = nlohmann::json::array();
    auto red = nlohmann::json::array();
    auto colored = nlohmann::json::array();
    for (int r = 0; r < g.Rows(); ++r) {
        auto row = nlohmann::json::array();
        for (int c = 0; c < g.Cols(); ++c) {
            row.push_back(g.TextMatrix(r, c));
            const Color fore = g.CellForeColorAt(r, c);
            const Color back = g.CellBackColorAt(r, c);
            // red holds [row, col] pairs whose fore colour equals kRed; cellColors holds every
            // cell whose fore or back is nonzero, so a cell can appear in both, and a cell with
            // both colours 0 appears in neither.
            if (fore == colors::kRed) red.push_back({r, c});
            if (fore != 0 || back != 0)
                colored.push_back({{"row", r}, {"col", c}, {"fore", fore}, {"back", back}});
        }
        cells.push_back(std::move(row));
    }
    j["cells"] = cells;
    j["red"] = red;
    j["cellColors"] = colored;
    j["hScroll"] = g.HScrollBarShown();
    j["vScroll"] = g.VScrollBarShown();
    return j;
}

nlohmann::json MessageView(const MessageBoxRecord& r) {
    nlohmann::json j{
        {"title", r.title}, {"text", r.text}, {"flags", r.flags}, {"answer", r.answer}};
    // The key is added only when refusedAnswer tests true, so a zero or false value leaves it out.
    if (r.refusedAnswer) j["refusedAnswer"] = r.refusedAnswer;
    return j;
}

// Works on its own copy of the view, repairs its strings and returns it.
nlohmann::json Valid(nlohmann::json j) {
    ReplaceInvalidUtf8(j);
    return j;
}

}  // namespace

nlohmann::json ControlToJson(const Control& c) {
    return Valid(ControlView(c));
}

nlohmann::json GridToJson(const FlexGrid& grid) {
    return Valid(GridView(grid));
}

nlohmann::json MessageToJson(const MessageBoxRecord& r) {
    return Valid(MessageView(r));
}

nlohmann::json FormToJson(const Form& form, const FormJsonOptions& options) {
    nlohmann::json j;
    j["form"] = {
        {"name", form.Name()},
        {"caption", form.Caption()},
        {"left", form.Left()},
        {"top", form.Top()},
        {"width", form.Width()},
        {"height", form.Height()},
        {"scaleWidth", form.ScaleWidth()},
        {"scaleHeight", form.ScaleHeight()},
        {"fontName", form.FontName()},
        {"fontSize", form.FontSize()},
        {"visible", form.Visible()},
        {"enabled", form.Enabled()},
        {"windowState", StateName(form.GetWindowState())},
        {"activeControl", form.ActiveControl() ? nlohmann::json(form.ActiveControl()->DisplayName())
                                               : nlohmann::json(nullptr)},
    };
    auto controls = nlohmann::json::array();
    const FlexGrid* grid = nullptr;
    // Every control, grids included, is listed through ControlView; in addition, the first grid
    // that matches is kept for the grid key.
    for (const Control* c : form.Controls()) {
        controls.push_back(ControlView(*c));
        // Once a grid is chosen, later grids are skipped. An empty gridName takes the first
        // FlexGrid; a name takes the first grid with that name; no match leaves grid null.
        if (const auto* g = dynamic_cast<const FlexGrid*>(c); g && !grid) {
            if (options.gridName.empty() || g->Name() == options.gridName) grid = g;
        }
    }
    j["controls"] = controls;
    // These views are still raw; their strings are repaired by the single ReplaceInvalidUtf8 call
    // at the end.
    j["grid"] = grid ? GridView(*grid) : nlohmann::json(nullptr);
    const Control* editor = options.editor;
    // An editor given in the options is used as it is, even if hidden; detection runs only when
    // none was given and detectEditor is set.
    if (!editor && options.detectEditor) editor = OpenEditor(form);
    if (editor) {
        j["editor"] = {{"name", editor->Name()},
                       {"index", editor->InArray() ? nlohmann::json(editor->Index())
                                                   : nlohmann::json(nullptr)},
                       {"kind", KindName(editor->Kind())},
                       {"text", editor->ViewText()},
                       {"left", editor->Left()},
                       {"top", editor->Top()},
                       {"width", editor->Width()},
                       {"height", editor->Height()}};
    } else {
        j["editor"] = nullptr;
    }
    auto messages = nlohmann::json::array();
    // A vector supplied by the caller replaces the service's records, even when it is empty.
    const auto& records =
        options.messages ? *options.messages : MessageBoxService::Instance().Records();
    for (const auto& r : records) messages.push_back(MessageView(r));
    j["messages"] = messages;
    // A non-object extra is ignored. For an object, keys already built here, such as form or
    // messages, keep their values, and only new keys are copied.
    if (options.extra.is_object()) {
        for (const auto& [key, value] : options.extra.items()) {
            if (!j.contains(key)) j[key] = value;
        }
    }
    // Also repairs the strings inside the copied extra values.
    ReplaceInvalidUtf8(j);
    return j;
}

}  // namespace qv::ui

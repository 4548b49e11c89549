// In-cell editing: the editor of each kind, opening it over a cell with the key that asked
// for it, its keys (Tab and Enter commit, Up and Down commit and move, Escape cancels), and
// writing what was typed into the cells.
#include "platform/text/TextConvert.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextEditBase.h"
#include "sourcing/Grid.h"

namespace qv {

namespace {

using qv::ui::ControlKind;
using qv::ui::FlexGrid;
using qv::ui::TextEditBase;
namespace keys = qv::ui::keys;
namespace ed = sourcing::editor;

constexpr const char* kSaved = "Saved";
constexpr int kInset = 15;      // twips between a cell's edge and its editor
constexpr int kSmallest = 101;  // a cell narrower or lower takes no editor
constexpr int kNarrowEditable = 100;

int KindOf(const qv::ui::Control& c) {
    switch (c.Kind()) {
        case ControlKind::TextBox:
            return ed::kTextBox;
        case ControlKind::NumberEdit:
            return ed::kNumber;
        case ControlKind::ReferenceList:
            return ed::kReference;
        case ControlKind::DateEdit:
            return ed::kDate;
        case ControlKind::ComboBox:
            return ed::kDropDown;
        case ControlKind::FlexibleInput:
        case ControlKind::QuantityEdit:
            return ed::kTextEditor;
        default:
            return ed::kNone;
    }
}

TextEditBase* TextOf(qv::ui::Control* c) {
    return dynamic_cast<TextEditBase*>(c);
}

bool IsDigitKey(int k) {
    return (k >= keys::k0 && k <= keys::k0 + 9) || (k >= keys::kNumpad0 && k <= keys::kNumpad0 + 9);
}

bool IsMinusKey(int k) {
    return k == 189 || k == 109;  // the main keyboard's and the keypad's minus
}

bool IsLetterKey(int k) {
    return k >= keys::kA && k <= keys::kA + 25;
}

// Keys that open an editor in an editable column: a space, anything that types, and the keys
// that empty a cell. Moving keys stay with the grid.
bool OpensEditor(int k) {
    return k == keys::kSpace || IsDigitKey(k) || IsMinusKey(k) || IsLetterKey(k) ||
           k == keys::kBack || k == keys::kDelete || (k >= 186 && k <= 222);
}

}  // namespace

// ---- editors ----------------------------------------------------------------------------------

qv::ui::Control* Grid::Editor(int kind) const {
    if (kind <= 0 || kind >= ed::kCount) return nullptr;
    return editors_[static_cast<std::size_t>(kind)];
}

void Grid::SetEditText(qv::ui::Control* editor) {
    if (editing_) CancelSave();
    editor_ = editor;
    formatStr_.clear();
    relationCol_ = 0;
    relationValue_.clear();
    if (!editor) return;
    const int kind = KindOf(*editor);
    if (kind == ed::kNone) return;
    editors_[static_cast<std::size_t>(kind)] = editor;
    shell::Step([&] { editor->SetVisible(false); });
    editor->SetTag(kSaved);
}

void Grid::SetEditText(const std::string& EditColTitle, const std::string& FormatStr,
                       const std::string& RalationColTitle, const std::string& RalationValue,
                       qv::ui::Control* EditObject) {
    if (!grid_ || grid_->Rows() == 0) return;
    const auto columnOf = [&](const std::string& title) -> long {
        for (int c = 0; c < grid_->Cols(); ++c) {
            if (grid_->TextMatrix(0, c) == title) return c;
        }
        return -1;
    };
    const long col = columnOf(EditColTitle);
    if (col < 0) return;
    SetEditText(EditObject);
    SetReadOnlyCol(col, false);
    if (EditObject) SetEditType(col, KindOf(*EditObject));
    formatStr_ = FormatStr;
    if (!RalationColTitle.empty()) {
        relationCol_ = std::max(0L, columnOf(RalationColTitle));
        relationValue_ = RalationValue;
    }
}

// The editor of a column: its own kind when registered, else by the column's type the number
// editor or the date box for a number column, and the text box, the text editor, the reference
// list or the number editor for a text column, whichever is registered first.
int Grid::EditorKindFor(long col) const {
    const int own = sourcing::colattr::EditorKind(ColWord(col));
    if (Editor(own)) return own;
    static constexpr int kNumberKinds[] = {ed::kNumber, ed::kDate};
    static constexpr int kTextKinds[] = {ed::kTextBox, ed::kTextEditor, ed::kReference,
                                         ed::kNumber};
    if (ColType(col) != 0) {
        for (int k : kNumberKinds)
            if (Editor(k)) return k;
    } else {
        for (int k : kTextKinds)
            if (Editor(k)) return k;
    }
    return ed::kNone;
}

void Grid::PlaceEditor(qv::ui::Control& editor, long row, long col) {
    const FlexGrid& g = *grid_;
    const int r = static_cast<int>(row);
    const int c = static_cast<int>(col);
    editor.Move(g.Left() + g.ClientOffset() + g.ColPos(c) + kInset,
                g.Top() + g.ClientOffset() + g.RowPos(r) + kInset, g.ColWidth(c) - 2 * kInset,
                g.RowHeight(r) - 2 * kInset);
}

// Opens the current column's editor over the current cell. The editor starts with the given
// text (keepText), or by the key: a space the trimmed cell text, a digit, minus or letter that
// character (a letter empties a number editor), any other key nothing.
bool Grid::OpenEditor(int keyCode, int shift, const std::string& text, bool keepText) {
    if (!grid_ || editing_ || grid_->SelectionMode() == qv::ui::flex::kSelectionByRow) return false;
    FlexGrid& g = *grid_;
    const long row = g.Row();
    const long col = g.Col();
    if (row < g.FixedRows() || row >= g.Rows() || ReadOnlyCol(col)) return false;
    if (g.ColWidth(static_cast<int>(col)) < kSmallest ||
        g.RowHeight(static_cast<int>(row)) < kSmallest)
        return false;
    if (relationCol_ > 0 && ValidCol(relationCol_) &&
        g.TextMatrix(static_cast<int>(row), static_cast<int>(relationCol_)) != relationValue_)
        return false;
    qv::ui::Control* editor = Editor(EditorKindFor(col));
    TextEditBase* box = TextOf(editor);
    if (!box) return false;
    bool cancel = false;
    qv::ui::Fire(OnBeforeEdit, cancel);
    if (cancel) return false;

    editor_ = editor;
    editRow_ = row;
    editCol_ = col;
    const bool asText = keepText || keyCode == keys::kSpace;
    shell::Step([&] {
        PlaceEditor(*editor, row, col);
        if (asText) {
            const std::string start =
                keepText ? text
                         : text::Trim(g.TextMatrix(static_cast<int>(row), static_cast<int>(col)));
            if (auto* number = dynamic_cast<qv::ui::NumberEdit*>(box))
                number->SetValue(text::TextToDbl(start));
            else
                box->SetText(start);
        } else if (IsDigitKey(keyCode) || IsMinusKey(keyCode) ||
                   (IsLetterKey(keyCode) && editor->Kind() != ControlKind::NumberEdit)) {
            const int ch = IsDigitKey(keyCode) && keyCode >= keys::kNumpad0
                               ? '0' + keyCode - keys::kNumpad0
                               : (IsMinusKey(keyCode) ? '-' : qv::ui::CharOfKey(keyCode, shift));
            box->SetText(std::string(1, static_cast<char>(ch)));
        } else {
            box->SetText("");
        }
        editor->SetVisible(true);
        editor->ZOrder(0);
        editor->SetFocus();
        if (!asText) box->SetSelStart(1);
    });
    editor->SetTag("");
    editing_ = true;
    return true;
}

void Grid::BeginEdit(const std::string& strValue) {
    if (!grid_ || !HasDataRows()) return;
    const std::string text =
        strValue.empty() ? text::Trim(grid_->TextMatrix(grid_->Row(), grid_->Col())) : strValue;
    OpenEditor(keys::kSpace, 0, text, true);
}

void Grid::HideEditor() {
    shell::Step([&] {
        if (editor_) editor_->SetVisible(false);
        if (editBox_) editBox_->SetVisible(false);
    });
    editing_ = false;
}

void Grid::CancelSave() {
    for (qv::ui::Control* e : editors_) {
        if (e) shell::Step([&] { e->SetVisible(false); });
    }
    shell::Step([&] {
        if (editBox_) editBox_->SetVisible(false);
    });
    editing_ = false;
}

void Grid::Save() {
    if (!editing_) return;
    bool cancel = false;
    qv::ui::Fire(OnValidateEdit, cancel);
    if (!cancel) SaveText();
}

void Grid::SaveText() {
    if (!editing_ || !editor_ || !grid_) return;
    if (editor_->Tag() == kSaved) return;
    bool cancel = false;
    qv::ui::Fire(OnBeforeSave, cancel);
    if (cancel) return;
    TextEditBase* box = TextOf(editor_);
    const std::string text = box ? box->Text() : std::string();
    FlexGrid& g = *grid_;
    shell::Step([&] {
        long lo = std::min(g.Row(), g.RowSel());
        long hi = std::max(g.Row(), g.RowSel());
        if (editRow_ < lo || editRow_ > hi) lo = hi = editRow_;
        lo = std::max<long>(lo, g.FixedRows());
        const int col = static_cast<int>(editCol_);
        for (long r = lo; r <= hi && r < g.Rows(); ++r) {
            g.SetTextMatrix(static_cast<int>(r), col, text);
            FormatCell(r, editCol_);
        }
        if (g.TextMatrix(static_cast<int>(editRow_), col) == text) {
            if (box) box->SetText("");
            editor_->SetTag(kSaved);
        }
    });
    HideEditor();
    qv::ui::Fire(OnAfterSave);
}

// ---- keys -------------------------------------------------------------------------------------

bool Grid::EditKeyCode(int intKeyCode, int) {
    if (!editing_ || !grid_) return false;
    FlexGrid& g = *grid_;
    const auto commit = [&] {
        bool cancel = false;
        qv::ui::Fire(OnValidateEdit, cancel);
        if (cancel) return false;
        SaveText();
        return true;
    };
    const auto backToGrid = [&] {
        shell::Step([&] {
            if (g.Visible() && g.Enabled()) g.SetFocus();
        });
    };
    switch (intKeyCode) {
        case keys::kTab:
        case keys::kReturn:
            if (commit()) backToGrid();
            return true;
        case keys::kUp:
        case keys::kDown:
            if (!commit()) return true;
            shell::Step([&] {
                if (intKeyCode == keys::kUp && g.Row() > g.FixedRows()) g.SetRow(g.Row() - 1);
                if (intKeyCode == keys::kDown && g.Row() < g.Rows() - 1) g.SetRow(g.Row() + 1);
            });
            backToGrid();
            return true;
        case keys::kEscape:
            if (editor_) editor_->SetTag(kSaved);
            HideEditor();
            backToGrid();
            return true;
        default:
            return false;
    }
}

// The form's keyboard, seen before any control: the open editor's keys, and the character
// of a key that opened an editor (the editor already shows it).
bool Grid::FormKey(const qv::ui::Message& m) {
    using qv::ui::MessageId;
    if (m.id == MessageId::Char && swallowChar_) {
        swallowChar_ = false;
        return true;
    }
    if (m.id == MessageId::KeyUp) swallowChar_ = false;
    if (m.id != MessageId::KeyDown || !editing_ || !editor_ || !keyHookForm_ ||
        keyHookForm_->ActiveControl() != editor_)
        return false;
    const int k = m.keyCode;
    const auto* list = dynamic_cast<const qv::ui::ReferenceList*>(editor_);
    switch (k) {
        case keys::kReturn:
            if (list && list->ListShown()) return false;  // Enter picks the row first
            return EditKeyCode(k, m.shift);
        case keys::kTab:
        case keys::kEscape:
            return EditKeyCode(k, m.shift);
        case keys::kUp:
        case keys::kDown:
            if (list || editor_->Kind() == ControlKind::DateEdit) return false;
            return EditKeyCode(k, m.shift);
        default:
            return false;
    }
}

bool Grid::KeyDown(int keyCode, int shift) {
    if (!grid_ || editing_) return false;
    if (keyCode == keys::kReturn) {
        NextEditableCell();
        return false;
    }
    if (keyCode == keys::kEscape || (shift & (qv::ui::kCtrlMask | qv::ui::kAltMask)) ||
        !OpensEditor(keyCode))
        return false;
    if (!OpenEditor(keyCode, shift, "", false)) return false;
    // The key's character would reach the editor too: it shows it already.
    swallowChar_ = true;
    return true;
}

// Enter in the grid: the next editable column wider than 100 twips in the row, or the first
// such column of the next row.
void Grid::NextEditableCell() {
    if (!HasDataRows()) return;
    FlexGrid& g = *grid_;
    const auto editable = [&](int c) { return !ReadOnlyCol(c) && g.ColWidth(c) > kNarrowEditable; };
    int row = g.Row();
    int col = -1;
    for (int c = g.Col() + 1; c < g.Cols(); ++c) {
        if (editable(c)) {
            col = c;
            break;
        }
    }
    if (col < 0 && row + 1 < g.Rows()) {
        for (int c = g.FixedCols(); c < g.Cols(); ++c) {
            if (editable(c)) {
                col = c;
                ++row;
                break;
            }
        }
    }
    if (col < 0 || row < g.FixedRows()) return;
    shell::Step([&] {
        g.SetCurrentCell(row, col);
        g.ShowCell(row, col);
    });
}

}  // namespace qv

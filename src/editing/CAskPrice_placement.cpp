// Placing the floating editor: whether a place may be entered at all, which editor serves it,
// the value and the list of choices it starts with, and where it goes. What the place held is
// remembered so that committing can tell a change from none.
#include <string>

#include "platform/db/Connection.h"
#include "platform/text/DateText.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextBox.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/LookupRows.h"

namespace qv {

namespace {

using qv::ui::Control;
using qv::ui::Label;
using qv::ui::ReferenceList;
using shell::Step;

// Where a committed editor waits while no new place is known.
constexpr int kAside = -5000;
// A lookup list shows list columns 1 to 3; the position list also its fourth.
constexpr const char* kListColumns = "1,2,3";
// Column setting for the position list; it is applied in LoadColumnLookup.
constexpr const char* kPositionColumns = "1,2,3,4";
// Widths of the position list's columns 1 to 4 (the first is a key, not shown).
constexpr int kPositionWidths[] = {0, 1000, 1200, 1500};
// Maximum lengths of the text editor over fields and cells.
constexpr int kBillNoLength = 10;
constexpr int kNoteLength = 80;
constexpr int kNumberLength = 12;
constexpr int kWideNumberLength = 22;
// Decimal digits of the two wide number columns.
constexpr int kWideNumberDigits = 9;
constexpr int kReserveLength = 60;

// Returns -1 for fields without a fixed length; Field_Click then leaves the text box's maximum
// length as it was.
int FieldTextLength(int index) {
    switch (index) {
        case field::kCustom1:
            return 30;
        case field::kCustom2:
            return 10;
        case field::kContractNo:
            return 20;
        default:
            return -1;  // the box keeps its length
    }
}

// A caption of one blank reads as empty.
std::string PlaceText(const std::string& caption) {
    return caption == " " ? std::string() : caption;
}

// A date text as the date editor shows it; a text that is no date stays as it is.
std::string DateOrText(const std::string& text) {
    const std::string date = text::TextToDate(text);
    return date.empty() ? text::Trim(text) : date;
}

// Shows the place's record in the lookup editor. The editor serves every reference place, so a
// text typed at another place that took no record goes too.
void SeekPlace(ReferenceList& list, long lngID) {
    // Seeks only when the id differs, or when the id is 0 and the list still shows text. Example:
    // a text "abc" that took no record left the list at id 0; seeking 0 for this place clears it.
    if (list.ID() != lngID || (lngID == 0 && !list.Text().empty())) list.SeekId(lngID);
}

}  // namespace

// Answers true, in this order, when the no-right marker is visible, the bill is approved, the
// closed box is checked, or the bill is printed and the operator lacks the right to change printed
// bills. Otherwise entry is blocked only when mblnEdit() is false. The field, head and note clicks
// all consult it.
bool CAskPrice::blnEntryBlocked() {
    BillControls& ui = Ui();
    if (ui.NoRight().Visible()) return true;
    if (ui.Status() == status::kApproved) return true;
    if (ui.Check(check::kClosed).Value() == 1) return true;
    if (blnIsPrinted() && !(ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kModifyPrinted)))
        return true;
    return !mblnEdit();
}

// Commits whatever the editor holds and moves it to kAside. It keeps the editor's height, at the
// top and width that the caller passes.
void CAskPrice::CommitAndPark(int intTop, int intWidth) {
    SaveInput2Form(true);
    if (ctrInput_) Step([&] { ctrInput_->Move(kAside, intTop, intWidth, ctrInput_->Height()); });
}

// Makes the editor visible and puts it in front. It gives the editor focus only when the form and
// the editor are both enabled and visible. Each call goes through Step.
void CAskPrice::ShowEditor() {
    Control* editor = ctrInput_;
    if (!editor) return;
    Step([&] { editor->SetVisible(true); });
    Step([&] { editor->ZOrder(0); });
    if (frm_->Enabled() && editor->Enabled() && editor->Visible() && frm_->Visible())
        Step([&] { editor->SetFocus(); });
}

// Fills a lookup list for one reference type. Without the record, account and business contexts it
// leaves the list as it is. An empty query clears the rows. The list's tag receives the type's
// refer code whether or not a query was run. With blnMaintain, the New, Edit and Delete entries
// are added after the rows.
void CAskPrice::LoadLookup(ReferenceList& list, long lngReferType, const shell::ReferFilter& filter,
                           bool blnMaintain) {
    if (!ctx_.clsRecordClass || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    const shell::ReferQuery query = ctx_.clsRecordClass->GetReferQuery(lngReferType, filter);
    list.SetQueryText(query.strSQL);
    if (query.strSQL.empty()) {
        list.ClearRows();
    } else {
        const db::ResultSet rs =
            ctx_.clsAccountBase->AccountConnection().Query(query.strSQL, query.params);
        list.SetColumnNames(editing::LookupColumnNames(rs));
        // Templates show their name alone, positions the code and name after their key, every
        // other record its code and name.
        if (lngReferType == lookup::kTemplate)
            list.SetRows(editing::LookupRows(rs, 1, 1));
        else if (lngReferType == lookup::kPosition)
            list.SetRows(editing::LookupRows(rs, 2, 1));
        else
            list.SetRows(editing::LookupRows(rs, 2));
    }
    list.SetTag(std::to_string(ctx_.clsBusinessPub->lngReferCode(lngReferType)));
    if (blnMaintain)
        for (const char* entry : {qv::ui::kEntryNew, qv::ui::kEntryEdit, qv::ui::kEntryDelete})
            list.AddFixedEntry(entry);
}

// ---- header and footer fields -------------------------------------------------------------------

void CAskPrice::Field_Click(int index, bool blnDropDown) {
    // Fields out of range, and any field while entry is blocked, open no editor.
    if (!frm_ || index < 0 || index >= kFieldCount || blnEntryBlocked()) return;
    BillControls& ui = Ui();
    FieldInfo& f = Fields[static_cast<std::size_t>(index)];

    // The rate of lines taken over from other bills is theirs; the base currency's is 1.
    if (index == field::kRate) {
        const auto& grid = ui.Grid();
        // A single line taken from a sale order, requisition or plan line (an id above 0) keeps
        // the rate field shut, with no editor at all.
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            for (int c : {gridcol::kSaleOrderLine, gridcol::kRequisitionLine, gridcol::kPlanLine})
                if (text::TextToDbl(grid.TextMatrix(r, c)) > 0) return;
        // The rate is read-only exactly when the bill's currency is the base currency; the flag is
        // worked out again on each click.
        f.blnReadOnly = ctx_.clsAccountBase &&
                        getFieldID(field::kCurrency) == ctx_.clsAccountBase->lngBaseCurrencyID();
    }
    // Checked after the rate rule, so a rate that just became read-only opens nothing.
    if (f.blnReadOnly || !f.blnVisible) return;

    Label& value = ui.Field(index);
    // The previous editor is committed while bytRegion and bytIndex still name its place; only
    // then are they set to this field.
    CommitAndPark(value.Top(), value.Width());
    bytIndex = index;
    bytRegion = region::kField;
    // Cleared while the editor is loaded with the field's value, so that loading counts as no
    // change of the operator's. It is set again at the end.
    blnChangeEvent = false;
    strOldText = PlaceText(value.Caption());
    lngOldID = f.lngID;

    Control* editor = nullptr;
    switch (f.lngKind) {
        case kind::kReference: {
            ReferenceList& list = ui.Lookup(0);
            list.SetColumnSetting(kListColumns);
            shell::ReferFilter filter;
            long type = f.lngReferType;
            // The employee list is limited to the bill's department, and the address list to the
            // bill's partner.
            if (index == field::kEmployee) {
                filter.lngFilterID = getFieldID(field::kDepartment);
                filter.lngOption = 16;
            } else if (index == field::kAddress) {
                type = lookup::kAddress;
                filter.lngFilterID = ui.PartnerId();
                filter.lngCustomerID = ui.PartnerId();
            }
            LoadLookup(list, type, filter, f.blnMaintain);
            SeekPlace(list, f.lngID);
            // Fields are flat.
            if (list.Appearance() == 1) {
                list.SetAppearance(0);
                list.SetBorderStyle(0);
            }
            editor = &list;
            break;
        }
        case kind::kDate:
            ui.DateEditor().SetText(DateOrText(value.Caption()));
            editor = &ui.DateEditor();
            break;
        case kind::kNumber: {
            auto& number = ui.NumberEditor();
            if (index == field::kRate && ctx_.clsBusinessPub) {
                // Only the rate's decimal count is used here, so the rate editor shows as many
                // digits as the currency's rate allows.
                int amountDec = 2, rateDec = 4;
                ctx_.clsBusinessPub->GetCurrencyDec(getFieldID(field::kCurrency), amountDec,
                                                    rateDec);
                number.SetDigits(rateDec);
            }
            number.SetText(value.Caption());
            editor = &number;
            break;
        }
        case kind::kBillNumber: {
            auto& spin = ui.SpinEditor();
            // A bill number holds at most kBillNoLength characters; SpinInput_Change strips the
            // characters a number may not hold.
            spin.SetMaxLength(kBillNoLength);
            spin.SetText(value.Caption());
            editor = &spin;
            break;
        }
        case kind::kFlexible: {
            auto& flexible = ui.FlexibleEditor();
            if (ctx_.clsRecordClass && ctx_.clsAccountBase) {
                const shell::ReferQuery query = ctx_.clsRecordClass->GetFlexibleQuery(
                    ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID,
                    ctx_.clsAccountBase->CurrentOperator().lngOperatorID);
                std::vector<qv::ui::FlexibleChoice> choices;
                // Each result row gives one choice from its first two columns, trimmed.
                for (db::ResultSet rs =
                         ctx_.clsAccountBase->AccountConnection().Query(query.strSQL, query.params);
                     !rs.Eof(); rs.MoveNext())
                    choices.push_back({text::Trim(rs.GetText(0)), text::Trim(rs.GetText(1))});
                flexible.SetChoices(std::move(choices));
            }
            // The field's stored id comes from the label's tag, and its text from the caption.
            flexible.SetstrID(value.Tag());
            flexible.SetText(PlaceText(value.Caption()));
            editor = &flexible;
            break;
        }
        default: {
            auto& box = ui.TextEditor();
            if (const int length = FieldTextLength(index); length >= 0) box.SetMaxLength(length);
            box.SetText(value.Caption());
            editor = &box;
            break;
        }
    }
    // From here on ctrInput_ names the editor that the next commit reads.
    ctrInput_ = editor;
    Step([&] { editor->SetTabIndex(0); });

    // Inside the field's border.
    Step([&] {
        // The editor sits inset by px_ and py_ on each side. Example: a label 1200 wide with px_
        // 15 gives an editor 1170 wide, starting 15 right of the label.
        editor->Move(value.Left() + static_cast<int>(px_), value.Top() + static_cast<int>(py_),
                     value.Width() - 2 * static_cast<int>(px_),
                     value.Height() - 2 * static_cast<int>(py_));
    });
    ShowEditor();
    // A list always gets PopRefer with the drop flag; a date editor drops down only when asked.
    if (auto* list = dynamic_cast<ReferenceList*>(editor))
        Step([&] { list->PopRefer(blnDropDown); });
    else if (auto* date = dynamic_cast<qv::ui::DateEdit*>(editor); date && blnDropDown)
        Step([&] { date->DropDown(); });
    if (auto* list = dynamic_cast<ReferenceList*>(editor))
        Step([&] { list->SetParenthWnd(frm_->hWnd()); });
    blnChangeEvent = true;
}

// A right-button press only refreshes the menus. A left-button press opens the field, asking for
// the drop-down when x falls within the rightmost DropButtonWidth() of the label. Example: width
// 1200 and drop width 255 give x from 945 to 1200.
void CAskPrice::Field_MouseUp(int index, int button, int x, int y) {
    if (!frm_ || index < 0 || index >= kFieldCount) return;
    if (button == qv::ui::kRightButton) {
        if (OnUpdateMenus) OnUpdateMenus();
        return;
    }
    if (button != qv::ui::kLeftButton) return;
    const Label& value = Ui().Field(index);
    const bool onDropButton = x >= value.Width() - DropButtonWidth() && x <= value.Width() &&
                              y >= 0 && y <= value.Height();
    Field_Click(index, onDropButton);
}

// ---- head boxes ---------------------------------------------------------------------------------

void CAskPrice::Head_Click(int index, bool blnDropDown) {
    if (!frm_ || index < 0 || index >= head::kCount || blnEntryBlocked()) return;
    BillControls& ui = Ui();
    CommitAndPark();

    bytRegion = region::kHead;
    // Head boxes come in pairs and the editor always serves the odd one: index 2 gives 3, and 3
    // stays 3. The id is then read from the tag of the even one before it.
    const int box = index % 2 == 0 ? index + 1 : index;
    bytIndex = box;
    blnChangeEvent = false;
    Label& label = ui.Head(box);

    Control* editor = nullptr;
    // The type box uses the combo list, filled with the receipt type names. The item whose text
    // equals the caption is selected; with duplicates, the last one wins.
    if (box == head::kType) {
        auto& combo = ui.TemplateList();
        combo.Clear();
        if (ctx_.clsBusinessPub)
            for (const std::string& name : ctx_.clsBusinessPub->ReceiptTypeList(ReceiptTypeID))
                combo.AddItem(name);
        for (int i = 0; i < combo.ListCount(); ++i)
            if (combo.List(i) == label.Caption()) combo.SetListIndex(i);
        editor = &combo;
    } else {
        ReferenceList& list = ui.Lookup(0);
        list.SetColumnSetting(kListColumns);
        shell::ReferFilter filter;
        if (box == head::kPartner) {
            // The partner list shows suppliers only, and the template list only templates of the
            // bill's receipt type; both carry the maintenance entries.
            filter.lngFilterID = lookup::kSuppliersOnly;
            LoadLookup(list, lookup::kPartner, filter, true);
        } else {
            filter.lngFilterID = ui.ReceiptType();
            LoadLookup(list, lookup::kTemplate, filter, true);
        }
        list.SetAppearance(1);
        list.SetBorderStyle(1);
        editor = &list;
    }
    ctrInput_ = editor;
    Step([&] { editor->SetTabIndex(0); });
    Step([&] {
        // The combo keeps its own height; a list takes the label's height.
        if (editor == &ui.TemplateList())
            editor->Move(label.Left(), label.Top(), label.Width(), editor->Height());
        else
            editor->Move(label.Left(), label.Top(), label.Width(), label.Height());
    });

    strOldText = label.Caption();
    lngOldID = text::TextToLng(ui.Head(box - 1).Tag());
    ShowEditor();
    // The list's parent window is set before it seeks the old record and pops up.
    if (auto* list = dynamic_cast<ReferenceList*>(editor)) list->SetParenthWnd(frm_->hWnd());
    blnChangeEvent = true;

    if (auto* list = dynamic_cast<ReferenceList*>(editor)) {
        SeekPlace(*list, lngOldID);
        Step([&] { list->PopRefer(blnDropDown); });
        // An empty template box starts on the first template.
        if (box == head::kTemplate && list->Text().empty() && list->DataRowCount() > 0)
            list->SetReferRow(list->FixedCount() + 1);
    } else if (blnDropDown) {
        Step([&] { ui.TemplateList().SetListShown(true); });
    }
}

// ---- the note
// ------------------------------------------------------------------------------------

void CAskPrice::Memo_Click(int index, bool /*blnDropDown*/) {
    // Only the note memo takes an editor.
    if (!frm_ || index != memo::kNote || blnEntryBlocked()) return;
    BillControls& ui = Ui();
    Label& note = ui.Memo(memo::kNote);
    CommitAndPark(note.Top(), note.Width());
    bytRegion = region::kFooter;
    bytIndex = memo::kNote;
    auto& box = ui.TextEditor();
    ctrInput_ = &box;
    Step([&] {
        box.SetMaxLength(kNoteLength);
        box.SetTabIndex(0);
    });
    Step([&] {
        // The text box is taller than the note by 2 * py_.
        box.Move(note.Left(), note.Top(), note.Width(), note.Height() + 2 * static_cast<int>(py_));
    });
    lngOldID = text::TextToLng(note.Tag());
    strOldText = note.Caption();
    box.SetText(note.Caption());
    ShowEditor();
}

// ---- grid cells
// ----------------------------------------------------------------------------------

bool CAskPrice::CustomEnterable(long lngRow, int k) {
    // Reads the custom settings of the line's item. Custom column k can be entered only when that
    // custom is in use and not fixed.
    const long item =
        text::TextToLng(Ui().Grid().TextMatrix(static_cast<int>(lngRow), gridcol::kItemId));
    ReadItemCustoms(item);
    const ItemCustom& custom = ItemCustoms()[static_cast<std::size_t>(k)];
    return custom.blnUse && !custom.blnFix;
}

ReferenceList& CAskPrice::LoadColumnLookup(long lngRow, long lngCol) {
    BillControls& ui = Ui();
    const auto& grid = ui.Grid();
    const int row = static_cast<int>(lngRow);
    const ColumnInfo& column = Columns[static_cast<std::size_t>(lngCol)];
    const auto idAt = [&](int c) { return text::TextToLng(grid.TextMatrix(row, c)); };

    // The item column uses the second lookup list, filled by AddReferOfItem; every other reference
    // column uses the first.
    if (lngCol == gridcol::kItem) {
        ReferenceList& items = ui.Lookup(1);
        items.SetMode(0);
        Step([&] { items.SetTabIndex(0); });
        AddReferOfItem(true);
        return items;
    }
    ReferenceList& list = ui.Lookup(0);
    list.SetMode(0);
    shell::ReferFilter filter;
    long type = column.lngReferType;
    // Units and custom values are limited to the line's item. Each custom column takes its own
    // lookup type from lookup::kCustoms.
    if (lngCol == gridcol::kUnit) {
        list.SetColumnSetting(kListColumns);
        filter.lngItemID = idAt(gridcol::kItemId);
    } else if (lngCol >= gridcol::kCustom0 && lngCol < gridcol::kCustom0 + gridcol::kCustomCount) {
        list.SetColumnSetting(kListColumns);
        type = lookup::kCustoms[lngCol - gridcol::kCustom0];
        filter.lngItemID = idAt(gridcol::kItemId);
    } else if (lngCol == gridcol::kPosition) {
        // The line's custom values (none for a hidden custom column), unit and item.
        for (int k = 0; k < gridcol::kCustomCount; ++k) {
            const bool shown = Columns[static_cast<std::size_t>(gridcol::kCustom0 + k)].blnVisible;
            filter.lngCustomID[static_cast<std::size_t>(k)] =
                shown ? idAt(gridcol::kCustomId0 + k) : 0;
        }
        filter.lngUnitID = idAt(gridcol::kUnitId);
        filter.lngItemID = idAt(gridcol::kItemId);
        type = lookup::kPosition;
        list.SetColumnSetting(kPositionColumns);
    }
    LoadLookup(list, type, filter, column.blnMaintain);
    // The first width of 0 hides the key column.
    if (lngCol == gridcol::kPosition)
        for (int c = 1; c <= 4; ++c) list.SetColWidth(c, kPositionWidths[c - 1]);
    Step([&] { list.SetTabIndex(0); });
    return list;
}

// Places the editor on the grid's new cell. It does nothing while the bill is approved or closed,
// or printed without the right to change it. It also does nothing while binding is off or
// mblnEdit() is false.
void CAskPrice::grdCol_EnterCell() {
    if (!frm_) return;
    BillControls& ui = Ui();
    if (ui.Status() == status::kApproved) return;
    if (ui.Check(check::kClosed).Value() == 1) return;
    if (blnIsPrinted() && !(ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kModifyPrinted)))
        return;
    if (!blnCtrlBinding) return;
    // A bill that may not be changed takes no editor, wherever the grid's cell goes.
    if (!mblnEdit()) return;

    auto& grid = ui.Grid();
    // The editor is moved aside only when SaveInput2Form reports true.
    if (SaveInput2Form(true) && ctrInput_)
        Step([&] { ctrInput_->Move(kAside, -1000, 500, ctrInput_->Height()); });
    // Moving the grid's cell by code enters nothing by itself.
    {
        const auto unbound = shell::Restore(blnCtrlBinding, false);
        long returnRow = 0, returnCol = 0;
        // TakePriceCheckCell may name a cell to return to; the move is made with binding off, so
        // it does not place an editor by re-entry.
        if (TakePriceCheckCell(returnRow, returnCol))
            grid.SetCurrentCell(static_cast<int>(returnRow), static_cast<int>(returnCol));
    }
    if (ui.NoRight().Visible()) return;

    const int row = grid.Row();
    // A line without an item (id below 1) can only be entered at its item column.
    if (row >= grid.FixedRows() && text::TextToLng(grid.TextMatrix(row, gridcol::kItemId)) < 1) {
        const auto unbound = shell::Restore(blnCtrlBinding, false);
        grid.SetCol(gridcol::kItem);
    }
    const int col = grid.Col();
    // Columns past the column list, read-only columns, header rows and column 0 take no editor,
    // nor does a custom column its item does not allow.
    if (col >= static_cast<int>(Columns.size()) ||
        Columns[static_cast<std::size_t>(col)].blnReadOnly)
        return;
    if (row < grid.FixedRows() || col == 0) return;
    if (col >= gridcol::kCustom0 && col < gridcol::kCustom0 + gridcol::kCustomCount &&
        !CustomEnterable(row, col - gridcol::kCustom0))
        return;

    // While the editor is placed, a scroll of the grid moves nothing but the totals.
    const auto placing = shell::Restore(blnPlacingEditor_, true);
    bytIndex = col;
    lngOldCol = col;
    lngOldRow = row;
    // A row outside the shown rows is scrolled one row toward it.
    if (!blnRowIsVisible(row))
        Step([&] { grid.SetTopRow(row < grid.TopRow() ? grid.TopRow() - 1 : grid.TopRow() + 1); });
    bytRegion = region::kGrid;
    // A row without item info clears the note text.
    if (static_cast<std::size_t>(row) >= ItemInfoCount()) ui.Note(note::kText).SetCaption("");

    const ColumnInfo& column = Columns[static_cast<std::size_t>(col)];
    Control* editor = nullptr;
    switch (column.lngKind) {
        case kind::kReference:
            editor = &LoadColumnLookup(row, col);
            break;
        case kind::kDate:
            editor = &ui.DateEditor();
            break;
        case kind::kNumber: {
            auto& number = ui.NumberEditor();
            number.SetMaxLength(kNumberLength);
            if (col == gridcol::kNumber1 || col == gridcol::kNumber2) {
                number.SetMaxLength(kWideNumberLength);
                number.SetDigits(kWideNumberDigits);
            }
            editor = &number;
            break;
        }
        default:
            // The partner's mark is toggled by entering its cell.
            if (col == gridcol::kClientSign) {
                // Each entry into the cell flips the mark between "√" and empty, with no editor
                // opened.
                grid.SetTextMatrix(row, col, grid.TextMatrix(row, col).empty() ? "√" : "");
                blnIsChanged = true;
                return;
            }
            editor = &ui.TextEditor();
            if (col == gridcol::kReserve1 || col == gridcol::kReserve2)
                ui.TextEditor().SetMaxLength(kReserveLength);
            break;
    }
    ctrInput_ = editor;
    Step([&] { editor->SetTabIndex(0); });
    if (auto* list = dynamic_cast<ReferenceList*>(editor))
        Step([&] { list->SetParenthWnd(grid.hWnd()); });

    // The cell wholly inside the grid, whichever side of the shown columns it lies: a cell
    // named from elsewhere (a refused save) may lie left of them.
    Step([&] { ScrollColIntoView(col); });
    Grid2Button(row, col);
    ShowEditor();
    Step([&] { PlaceGridEditor(row, col, false); });

    // The old id is 0 when the column has no id column or its index is past the grid's columns.
    lngOldID = column.bytIDCol > 0 && column.bytIDCol < grid.Cols()
                   ? text::TextToLng(grid.TextMatrix(row, column.bytIDCol))
                   : 0;
    strOldText = grid.TextMatrix(row, col);
    bytRegion = region::kGrid;
    bytIndex = col;
    Step([&] { editor->ZOrder(0); });
    // Here the whole text of the third custom column is selected, so typing replaces it.
    if (col == gridcol::kCustom0 + 2) {
        if (auto* box = dynamic_cast<qv::ui::TextEditBase*>(editor)) {
            box->SetSelStart(0);
            box->SetSelLength(box->TextLength());
        }
    }
}

// Loads the editor with the value of one grid cell, with blnChangeEvent off until return so the
// load is not taken as an edit. It needs binding on and an editor; rows below 1 are refused.
void CAskPrice::Grid2Button(long lngRowno, long lngColNo) {
    if (!frm_ || !blnCtrlBinding || !ctrInput_) return;
    BillControls& ui = Ui();
    const auto& grid = ui.Grid();
    if (lngRowno < 1 || lngRowno >= grid.Rows() || lngColNo < 0 ||
        lngColNo >= static_cast<long>(Columns.size()))
        return;
    const auto loading = shell::Restore(blnChangeEvent, false);
    const int row = static_cast<int>(lngRowno);
    const int col = static_cast<int>(lngColNo);
    const ColumnInfo& column = Columns[static_cast<std::size_t>(col)];

    switch (column.lngKind) {
        case kind::kReference: {
            auto* list = dynamic_cast<ReferenceList*>(ctrInput_);
            if (!list) return;
            if (column.bytIDCol >= grid.Cols()) {
                ShowMsgOther(frm_->hWnd(), "指定存放ID列越界", msgflag::kInformation, "");
                return;
            }
            const long stored = text::TextToLng(grid.TextMatrix(row, column.bytIDCol));
            // Nothing is done when the list already shows the stored id, unless that id is 0 and
            // the list still holds typed text.
            if (stored == list->ID() && (stored != 0 || list->Text().empty())) return;
            if (col == gridcol::kPosition) {
                // The position list keeps the position's id in its fifth column.
                list->SetReferRow(0);
                for (int r = list->FixedCount() + 1; r < list->ReferRows(); ++r) {
                    if (text::TextToLng(list->TextMatrix(r, 5)) == stored) {
                        list->SetReferRow(r);
                        break;
                    }
                }
            } else {
                SeekPlace(*list, stored);
            }
            return;
        }
        case kind::kNumber: {
            auto* number = dynamic_cast<qv::ui::NumberEdit*>(ctrInput_);
            if (!number) return;
            // Quantities take their unit's digits, prices the account's price decimals, and
            // discounts 2.
            if (col == gridcol::kQuantityLow || col == gridcol::kQuantityHigh) {
                if (ctx_.clsBusinessPub)
                    number->SetDigits(ctx_.clsBusinessPub->bytUnitDigit(
                        text::TextToLng(grid.TextMatrix(row, gridcol::kUnitId))));
            } else if (col == gridcol::kPriceTax || col == gridcol::kPrice) {
                if (ctx_.clsAccountBase) number->SetDigits(ctx_.clsAccountBase->bytPriceDec());
            } else if (col == gridcol::kDiscount) {
                number->SetDigits(2);
            } else if (col == gridcol::kNumber1) {
                number->SetMaxLength(kWideNumberLength);
                number->SetDigits(kWideNumberDigits);
            }
            number->SetText(strGrdCell(row, col, true));
            return;
        }
        case kind::kDate:
            SetTextOfCtrInput(DateOrText(grid.TextMatrix(row, col)));
            return;
        default:
            if (col == gridcol::kReserve1 || col == gridcol::kReserve2)
                if (auto* box = dynamic_cast<qv::ui::TextEditBase*>(ctrInput_))
                    box->SetMaxLength(kReserveLength);
            SetTextOfCtrInput(grid.TextMatrix(row, col));
            return;
    }
}

// ---- the editor itself
// ---------------------------------------------------------------------------

void CAskPrice::SaveInputCtr() {
    // A hidden editor holds no input, so nothing is committed.
    if (ctrInput_ && ctrInput_->Visible()) SaveInput2Form(true);
}

void CAskPrice::InputCtrInvisible() {
    if (!ctrInput_ || !ctrInput_->Visible()) return;
    // The editor goes far off the form; DoEvents lets the move be processed before the caller goes
    // on.
    Step([&] { ctrInput_->Move(kAside, kAside, 500, ctrInput_->Height()); });
    qv::ui::DoEvents();
}

// After a commit, puts back into the editor the value its place now holds: the partner id, the
// field's id or caption, or the grid's old text or id. Head and field editors are handled only
// while visible.
void CAskPrice::Reload() {
    if (!frm_ || !ctrInput_) return;
    BillControls& ui = Ui();
    auto* list = dynamic_cast<ReferenceList*>(ctrInput_);
    switch (bytRegion) {
        case region::kHead:
            if (!ctrInput_->Visible()) return;
            CommitAndPark();
            if (bytIndex == head::kPartner && list && list->ID() != ui.PartnerId())
                list->SeekId(ui.PartnerId());
            return;
        case region::kField: {
            if (!ctrInput_->Visible()) return;
            CommitAndPark();
            if (bytIndex < 0 || bytIndex >= kFieldCount - 1) return;
            const FieldInfo& f = Fields[static_cast<std::size_t>(bytIndex)];
            const std::string& caption = ui.Field(bytIndex).Caption();
            if (f.lngKind == kind::kReference) {
                if (list && list->ID() != f.lngID) list->SeekId(f.lngID);
            } else if (f.lngKind == kind::kDate) {
                SetTextOfCtrInput(DateOrText(caption));
            } else {
                SetTextOfCtrInput(caption);
            }
            return;
        }
        case region::kGrid:
            // Editors other than lists get the remembered old text back.
            if (!list) {
                SetTextOfCtrInput(strOldText);
                return;
            }
            if (list->ID() != lngOldID) list->SeekId(lngOldID);
            return;
        default:
            return;
    }
}

void CAskPrice::setRefer(int index) {
    if (!frm_ || index < 0 || index > 1) return;
    ReferenceList& list = Ui().Lookup(index);
    // A list that already has a chosen record is left as it is.
    if (list.ID() > 0) return;
    // Giving the control its own setting again makes it refresh.
    list.SetColumnSetting(std::string(list.ColumnSetting()));
}

}  // namespace qv

// Layout templates and the catalogue's services: applying a template, pushing the column
// settings into the grid, field ids, shown names for stored ids, grayed cells, and the
// maintenance of master records from a lookup list.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReferenceList.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using qv::ui::FlexGrid;
using qv::ui::Label;

// A template row names something the catalogue does not have.
struct TemplateRowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The lookup list of delivery addresses carries this tag.
constexpr const char* kAddressListTag = "11";

// Each kind of colon is removed everywhere, searching again from the start after each erase.
// Example: "Date：" becomes "Date".
std::string WithoutColons(std::string text) {
    for (const std::string colon : {":", "："}) {
        for (auto pos = text.find(colon); pos != std::string::npos; pos = text.find(colon))
            text.erase(pos, colon.size());
    }
    return text;
}

// Grid drawing off and cell handling waiting (binding false) until the returned scope ends;
// then both are on again, however the work ends.
auto PauseGrid(FlexGrid& grid, bool& binding) {
    // The returned guard keeps references to the grid and the flag, so both must outlive the scope
    // that holds it.
    grid.SetRedraw(false);
    binding = false;
    return shell::OnExit([&grid, &binding] {
        grid.SetRedraw(true);
        binding = true;
    });
}

}  // namespace

void CAskPrice::TemplateChange(long lngTemplateID) {
    if (!frm_ || !ctx_.clsAccountBase) return;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();

    // Drawing off and cell handling waiting until the template is applied, whatever happens.
    const auto pause = PauseGrid(grid, blnCtrlBinding);
    // The guard below turns refresh back on when the function returns, including the early return
    // after a failed template.
    blnRefresh = false;
    shell::OnExit refreshOn([this] { blnRefresh = true; });

    // The template stops where it fails: what was not reached stays hidden.
    const bool applied = shell::IgnoreFailure([&] {
        // Only rows with a non-negative order belong to the layout.
        const db::ResultSet rows = ctx_.clsAccountBase->AccountConnection().Query(
            "SELECT * FROM templateformat WHERE bytOrder >= 0 AND lngtemplateId = $1",
            {db::Id(lngTemplateID)});

        // Every field and column is hidden, and every width zeroed, before any row is read.
        // Anything the template does not name therefore stays hidden.
        for (FieldInfo& f : Fields) f.blnVisible = false;
        for (int c = 0; c < kColumnCount; ++c) {
            Columns[static_cast<std::size_t>(c)].blnVisible = false;
            grid.SetColWidth(c, 0);
        }

        const double fontSize = frm_->FontSize();
        for (db::ResultSet r = rows; !r.Eof(); r.MoveNext()) {
            const std::string type = text::Trim(r.GetText("strControlType"));
            // A row with no order places nothing and is skipped.
            if (r.IsNull("bytOrder")) continue;
            const long order = static_cast<long>(r.GetLong("bytOrder"));
            const std::string label = r.GetText("strControlLabel", "");
            const bool shown = r.GetLong("blnIsScreen", 0) != 0;
            // The rows are told apart by type: "T" sets the title, "F" a header field and "C" a
            // grid column. Rows of any other type are ignored.
            if (type == "T") {
                auto& title = ui.Title();
                title.SetCaption(label);
                title.ZOrder(0);
            } else if (type == "F") {
                // A field order past the table throws, which stops the rows here. Fields and
                // columns set before it keep their new values.
                if (order > kFieldCount - 1)
                    throw TemplateRowError("template field " + std::to_string(order));
                FieldInfo& f = Fields[static_cast<std::size_t>(order)];
                f.blnVisible = shown;
                ui.FieldCaption(static_cast<int>(order)).SetCaption(WithoutColons(label));
                // A missing field size defaults to 12 and a missing minimum size to 1.
                f.bytFieldSize = static_cast<std::uint8_t>(r.GetLong("bytFieldSize", 12));
                f.bytFieldMinSize = static_cast<std::uint8_t>(r.GetLong("bytfieldminsize", 1));
                f.blnReadOnly = r.GetLong("blnIsReadOnly", 0) != 0;
            } else if (type == "C" && order > 0 && order < kColumnCount) {
                ColumnInfo& c = Columns[static_cast<std::size_t>(order)];
                grid.SetTextMatrix(0, static_cast<int>(order), label);
                if (shown) {
                    if (r.IsNull("bytFieldSize"))
                        throw TemplateRowError("template column without a width");
                    // The width is 10 × the form's font size × the stored size. Example: font 9
                    // and size 8 give 720. A hidden column keeps the width it had.
                    c.lngWidth =
                        static_cast<std::int32_t>(10 * fontSize * r.GetDouble("bytFieldSize"));
                }
                c.blnVisible = shown;
                c.blnReadOnly = r.GetLong("blnIsReadOnly", 0) != 0;
            }
        }
    });
    // After a failure the widths are never pushed to the grid, so the zero widths set above
    // remain.
    if (!applied) return;

    ApplyColumnSettings();
    if (ctx_.clsBusinessPub) ctx_.clsBusinessPub->SaveFormLayout(frm_, window::kLayoutKind, true);
    if (frm_->Visible()) ArrangeBill();
    // Refresh is off again while the bill's look is fetched; the guard turns it back on at return.
    blnRefresh = false;
    if (ctx_.clsBusinessPub) billLook_ = ctx_.clsBusinessPub->GetBillLook(frm_, lngTemplateID);

    ui.Memo(memo::kStatus).SetForeColor(qv::ui::Rgb(255, 0, 0));
    ui.Memo(memo::kMaker).SetForeColor(qv::ui::Rgb(255, 0, 0));
    // The lookup lists' highlight (the look's ninth value) is the lists' own affair here.

    for (int c = 1; c < kColumnCount; ++c) {
        const ColumnInfo& col = Columns[static_cast<std::size_t>(c)];
        if (col.blnVisible && col.blnReadOnly) ColIsGray(c);
    }
    for (Label* l : ui.Memos()) {
        l->ZOrder(0);
        l->SetVisible(true);
    }
    for (Label* l : ui.Notes()) {
        l->ZOrder(0);
        l->SetVisible(true);
    }
    // An automatic receipt number makes the bill number read-only. This comes after the template
    // rows, so it overrides what the template said.
    if (ctx_.clsAccountBase->AccountOptions().blnAutoReceiptNo)
        Fields[field::kBillNo].blnReadOnly = true;
}

void CAskPrice::ApplyColumnSettings() {
    if (!frm_) return;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();
    // Column 0 is always hidden, and a hidden column's stored width is kept but not used.
    grid.SetColWidth(0, 0);
    for (int c = 1; c < kColumnCount; ++c) {
        const ColumnInfo& col = Columns[static_cast<std::size_t>(c)];
        grid.SetColWidth(c, col.blnVisible ? col.lngWidth : 0);
        const bool number = col.lngKind == kind::kNumber;
        grid.SetColAlignment(
            c, number ? qv::ui::flex::kAlignRightCenter : qv::ui::flex::kAlignLeftCenter);
        // Only number columns realign their total label; the labels of other columns keep their
        // alignment.
        if (number) ui.Total(c).SetAlignment(qv::ui::alignment::kRight);
    }
    // Every column with a width gets the grid's back colour.
    for (int c = 0; c < kColumnCount; ++c)
        if (grid.ColWidth(c) > 0) grid.SetColBackColor(c, grid.BackColor());
    for (int i = 0; i < kFieldCount; ++i) {
        Label& value = ui.Field(i);
        if (Fields[static_cast<std::size_t>(i)].lngKind == kind::kNumber)
            value.SetAlignment(qv::ui::alignment::kRight);
        // Word wrap is on only for the partner text; it is turned off for every other field.
        value.SetWordWrap(i == field::kPartnerText);
    }
}

long CAskPrice::getFieldID(int intIndex) const {
    // An out-of-range index or empty settings give 0.
    if (intIndex < 0 || intIndex >= kFieldCount || Fields.empty()) return 0;
    return Fields[static_cast<std::size_t>(intIndex)].lngID;
}

void CAskPrice::setFieldID(int intIndex, long lngid) {
    // An out-of-range index or empty settings change nothing.
    if (intIndex < 0 || intIndex >= kFieldCount || Fields.empty()) return;
    Fields[static_cast<std::size_t>(intIndex)].lngID = static_cast<std::int32_t>(lngid);
}

// The shown text of each (lookup type, id) asked for so far; none for an id the host does
// not know.
struct CAskPrice::ShownNames {
    // An empty entry records that the host has no name for that id, so that id is not asked for
    // again.
    std::map<std::pair<long, long>, std::optional<std::string>> texts;
};

namespace {

// A grid cell shows an id's record as "code name", or the name alone when it has no code.
std::string ShownName(const shell::CodeName& record) {
    // Example: code "A1" with name "Bolt" shows as "A1 Bolt"; a blank code shows just "Bolt".
    return text::Trim(record.strCode).empty() ? record.strName
                                              : record.strCode + " " + record.strName;
}

}  // namespace

void CAskPrice::ctrID2Name() {
    if (!frm_ || !ctx_.clsBusinessPub) return;
    auto& pub = *ctx_.clsBusinessPub;
    BillControls& ui = Ui();
    std::string code, name;
    using shell::Step;

    // The header's references are asked for together first; a reference the answer does not
    // cover (the asking failed, or an id changed since) is asked alone when it is shown.
    std::vector<std::pair<long, long>> refs = {{lookup::kPartner, ui.PartnerId()},
                                               {lookup::kTemplate, ui.TemplateId()},
                                               {lookup::kOperator, ui.MakerId()}};
    // Every reference field adds its (type, id) pair, so the list can hold the same pair more than
    // once.
    for (const FieldInfo& f : Fields)
        if (f.lngKind == kind::kReference) refs.emplace_back(f.lngReferType, f.lngID);
    std::map<std::pair<long, long>, shell::CodeName> header;
    bool headerRead = false;
    // If this combined query does not complete, headerRead stays false and each reference below is
    // asked alone.
    Step([&] {
        header = pub.GetCodeNamesOfKinds(refs);
        headerRead = true;
    });
    const auto codeName = [&](long type, long id) {
        const auto ref = std::make_pair(type, id);
        // A pair missing from refs means the id changed after the list was built, so it is asked
        // alone.
        if (!headerRead || std::find(refs.begin(), refs.end(), ref) == refs.end())
            return pub.GetCodeName(type, id, code, name);
        const auto it = header.find(ref);
        // A pair that was asked for but not answered gives false, and the caption is left as it
        // was.
        if (it == header.end()) return false;
        code = it->second.strCode;
        name = it->second.strName;
        return true;
    };

    Step([&] {
        // The partner box shows "code name", while the template box shows only the name.
        if (codeName(lookup::kPartner, ui.PartnerId()))
            ui.Head(head::kPartner).SetCaption(code + " " + name);
    });
    Step([&] {
        if (codeName(lookup::kTemplate, ui.TemplateId())) ui.Head(head::kTemplate).SetCaption(name);
    });
    Step([&] {
        if (codeName(lookup::kOperator, ui.MakerId())) {
            ui.Memo(memo::kMaker).SetCaption(name);
            AdjustMemoPosition();
        }
    });
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldInfo& f = Fields[static_cast<std::size_t>(i)];
        if (f.lngKind != kind::kReference) continue;
        Step([&] {
            if (codeName(f.lngReferType, f.lngID)) ui.Field(i).SetCaption(code + " " + name);
        });
    }
    // The grid's ids are asked for once per lookup type, all distinct ids of it together.
    ShownNames names;
    auto& grid = ui.Grid();
    std::map<long, std::vector<long>> idsOfType;
    // Only columns from kCustom0 onward that have an id column take part. Each line's id is
    // gathered under the column's lookup type.
    for (int c = gridcol::kCustom0; c < kColumnCount; ++c) {
        const ColumnInfo& col = Columns[static_cast<std::size_t>(c)];
        if (col.bytIDCol == 0) continue;
        std::vector<long>& ids = idsOfType[col.lngReferType];
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            ids.push_back(text::TextToLng(grid.TextMatrix(r, col.bytIDCol)));
    }
    for (auto& [type, ids] : idsOfType) {
        // Sorting and removing adjacent duplicates leaves each distinct id once per query.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        // The structured binding is copied into the capture because a lambda cannot capture a
        // structured binding before C++20.
        Step([&, type = type] {
            const auto found = pub.GetCodeNames(type, ids);
            // An id the host answered for is shown; the others are known to have no name.
            for (const long id : ids) {
                const auto it = found.find(id);
                names.texts[{type, id}] = it == found.end()
                                              ? std::nullopt
                                              : std::optional<std::string>(ShownName(it->second));
            }
        });
    }
    // Lines whose ids are not in the cache, such as after a failed query for a type, are asked one
    // by one inside RowIdsToNames.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) RowIdsToNames(r, names);
}

void CAskPrice::ctrID2NameOfRow(long lngRow) {
    if (!frm_ || !ctx_.clsBusinessPub) return;
    const auto& grid = Ui().Grid();
    if (lngRow < grid.FixedRows() || lngRow >= grid.Rows()) return;
    // The cache starts empty here, so each id on the line is asked for alone.
    ShownNames names;
    RowIdsToNames(static_cast<int>(lngRow), names);
}

void CAskPrice::RowIdsToNames(int intRow, ShownNames& names) {
    auto& pub = *ctx_.clsBusinessPub;
    auto& grid = Ui().Grid();
    // The item column keeps the code, name and style it was loaded with.
    for (int c = gridcol::kCustom0; c < kColumnCount; ++c) {
        const ColumnInfo& col = Columns[static_cast<std::size_t>(c)];
        if (col.bytIDCol == 0) continue;
        // Each column is its own step, so a failed lookup for one column does not stop the next.
        shell::Step([&] {
            const long id = text::TextToLng(grid.TextMatrix(intRow, col.bytIDCol));
            const auto key = std::make_pair(static_cast<long>(col.lngReferType), id);
            auto it = names.texts.find(key);
            if (it == names.texts.end()) {
                shell::CodeName found;
                std::optional<std::string> shown;
                if (pub.GetCodeName(col.lngReferType, id, found.strCode, found.strName))
                    shown = ShownName(found);
                // An unanswered id is cached as empty too, so later lines with the same id are not
                // asked again.
                it = names.texts.emplace(key, std::move(shown)).first;
            }
            // A cell whose id has no name keeps its current text.
            if (it->second) grid.SetTextMatrix(intRow, c, *it->second);
        });
    }
}

void CAskPrice::ColIsGray(int intColNo) {
    if (!frm_ || intColNo < 0 || intColNo >= kColumnCount) return;
    auto& grid = Ui().Grid();
    const int row = grid.Row(), col = grid.Col();
    {
        // Drawing and binding pause while the colour is set. The current cell is restored only if
        // it still lies inside the grid.
        const auto pause = PauseGrid(grid, blnCtrlBinding);
        grid.SetColBackColor(intColNo, grid.BackColor());
        if (grid.Rows() > row && grid.Cols() > col) grid.SetCurrentCell(row, col);
    }
}

void CAskPrice::CellIsGray(int intRowNo, int intColNo) {
    if (!frm_) return;
    auto& grid = Ui().Grid();
    if (intRowNo < grid.FixedRows() || intRowNo >= grid.Rows() || intColNo < 0 ||
        intColNo >= grid.Cols())
        return;
    const int row = grid.Row(), col = grid.Col();
    // The pause guard lives until the function returns, covering both the colour change and the
    // restore of the current cell.
    const auto pause = PauseGrid(grid, blnCtrlBinding);
    grid.SetCellBackColorAt(intRowNo, intColNo, qv::ui::colors::kGrayText);
    grid.SetCurrentCell(row, col);
}

void CAskPrice::TemplateCaptionChanged() {
    if (!frm_) return;
    // The whole template is applied again for the current template id.
    TemplateChange(Ui().TemplateId());
}

void CAskPrice::PartnerCaptionChanged() {
    if (!frm_ || !ctx_.clsBusinessPub) return;
    BillControls& ui = Ui();
    // The partner text shows the name that the host gives for the current partner id.
    ui.Field(field::kPartnerText)
        .SetCaption(ctx_.clsBusinessPub->strPartnerName(ui.PartnerId(), 0));
}

void CAskPrice::TemplateListClick() {
    // This runs only while the bill is in edit mode and the cursor is on the head boxes.
    if (!frm_ || !mblnEdit() || !ctx_.clsBusinessPub) return;
    if (bytRegion != region::kHead) return;
    BillControls& ui = Ui();
    const long id = ctx_.clsBusinessPub->lngIDOfText(lookup::kTemplate, ui.TemplateList().Text());
    std::string code, name;
    // The result of the lookup is not checked. The caption takes whatever name is left after the
    // call, which starts empty.
    ctx_.clsBusinessPub->GetCodeName(lookup::kTemplate, id, code, name);
    ui.SetTemplateId(id);
    ui.Head(head::kTemplate).SetCaption(name);
}

long CAskPrice::CurrentReferType() const {
    switch (bytRegion) {
        case region::kHead:
            // Head indexes from kTemplateCaption upward use the template lookup, and those below
            // it use the partner lookup.
            return bytIndex >= head::kTemplateCaption ? lookup::kTemplate : lookup::kPartner;
        case region::kField:
        case region::kFooter:
            return bytIndex >= 0 && bytIndex < kFieldCount
                       ? Fields[static_cast<std::size_t>(bytIndex)].lngReferType
                       : 0;
        case region::kGrid:
            // In the grid, the lookup type comes from the column the editor was last on; an index
            // out of range gives 0.
            return lngOldCol > 0 && lngOldCol < kColumnCount
                       ? Columns[static_cast<std::size_t>(lngOldCol)].lngReferType
                       : 0;
        default:
            return 0;
    }
}

void CAskPrice::refNewEditDel(int bytEvent) {
    // The cast gives null unless the input editor is a reference list, and without one nothing is
    // done.
    auto* editor = dynamic_cast<qv::ui::ReferenceList*>(ctrInput_);
    if (!frm_ || !editor || !ctx_.clsRecordClass) return;
    // The key that closes the host's dialog is released over the window: it moves nothing.
    blnKeyPending_ = false;
    auto& records = *ctx_.clsRecordClass;
    const long type = CurrentReferType();
    // The delivery-address list keeps the record id in its fifth column.
    const auto recordId = [&] {
        // Only the tagged address list reads the id from column 5 of its reference row; every
        // other list uses its own ID().
        if (editor->Tag() == kAddressListTag)
            return text::TextToLng(editor->TextMatrix(editor->ReferRow(), 5));
        return editor->ID();
    };
    // Editing the template from its head box re-applies that template, and this happens even when
    // change events are off.
    if (bytEvent == 1 && bytRegion == region::kHead && bytIndex == head::kTemplate) {
        records.blnEditRecord(type, editor->ID());
        TemplateChange(editor->ID());
        return;
    }
    if (!blnChangeEvent) return;
    BillControls& ui = Ui();
    switch (bytEvent) {
        case 0: {
            long newId = 0;
            // A new record starts with the name " " and is tied to the current partner and receipt
            // type. Only an addition made from the grid's item column notifies OnResponseMessage.
            const bool added =
                records.blnAddRecord(type, " ", ui.PartnerId(), ui.ReceiptType(), newId);
            if (added && bytRegion == region::kGrid && lngOldCol == gridcol::kItem &&
                OnResponseMessage)
                OnResponseMessage();
            break;
        }
        case 1:
            // Editing uses the address list's record id only on the address field; every other
            // place uses the editor's ID().
            records.blnEditRecord(type, bytRegion == region::kField && bytIndex == field::kAddress
                                            ? recordId()
                                            : editor->ID());
            break;
        case 2:
            // Deleting always goes through recordId, so from the address list it takes the id in
            // column 5.
            records.blnDeleteRecord(type, recordId());
            break;
        default:
            break;
    }
}

}  // namespace qv

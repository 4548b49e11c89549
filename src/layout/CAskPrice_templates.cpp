// Layout templates and the catalogue's services: applying a template, pushing the column
// settings into the grid, field ids, shown names for stored ids, grayed cells, and the
// maintenance of master records from a lookup list.
#include <cmath>
#include <cstdlib>

#include "layout/CAskPrice.h"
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

namespace qv {

namespace {

using qv::ui::FlexGrid;
using qv::ui::Label;

constexpr int kLayoutKind = 4;

// A template row names something the catalogue does not have.
struct TemplateRowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string WithoutColons(std::string text) {
    for (const std::string colon : {":", "："}) {
        for (auto pos = text.find(colon); pos != std::string::npos; pos = text.find(colon))
            text.erase(pos, colon.size());
    }
    return text;
}

long TagNumber(const qv::ui::Control& c) {
    return text::TextToLng(c.Tag());
}

// Grid drawing off and cell handling waiting (binding false) until the returned scope ends;
// then both are on again, however the work ends.
auto PauseGrid(FlexGrid& grid, bool& binding) {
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
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    auto captions = frm_->Array<Label>("lblFieldCaption");

    // Drawing off and cell handling waiting until the template is applied, whatever happens.
    const auto pause = PauseGrid(grid, blnCtrlBinding);
    blnRefresh = false;
    shell::OnExit refreshOn([this] { blnRefresh = true; });

    // The template stops where it fails: what was not reached stays hidden.
    const bool applied = shell::IgnoreFailure([&] {
        const db::ResultSet rows = ctx_.clsAccountBase->AccountConnection().Query(
            "SELECT * FROM templateformat WHERE bytOrder >= 0 AND lngtemplateId = $1",
            {db::Value{static_cast<std::int64_t>(lngTemplateID)}});

        for (FieldInfo& f : Fields) f.blnVisible = false;
        for (int c = 0; c < kColumnCount; ++c) {
            Columns[static_cast<std::size_t>(c)].blnVisible = false;
            grid.SetColWidth(c, 0);
        }

        const double fontSize = frm_->FontSize();
        for (db::ResultSet r = rows; !r.Eof(); r.MoveNext()) {
            const std::string type = text::Trim(r.GetText("strControlType"));
            if (r.IsNull("bytOrder")) continue;
            const long order = static_cast<long>(r.GetLong("bytOrder"));
            const std::string label = r.GetText("strControlLabel", "");
            const bool shown = r.GetLong("blnIsScreen", 0) != 0;
            if (type == "T") {
                auto& title = frm_->Get<Label>("lblCaption");
                title.SetCaption(label);
                title.ZOrder(0);
            } else if (type == "F") {
                if (order > kFieldCount - 1)
                    throw TemplateRowError("template field " + std::to_string(order));
                FieldInfo& f = Fields[static_cast<std::size_t>(order)];
                f.blnVisible = shown;
                captions(static_cast<int>(order)).SetCaption(WithoutColons(label));
                f.bytFieldSize = static_cast<std::uint8_t>(r.GetLong("bytFieldSize", 12));
                f.bytFieldMinSize = static_cast<std::uint8_t>(r.GetLong("bytfieldminsize", 1));
                f.blnReadOnly = r.GetLong("blnIsReadOnly", 0) != 0;
            } else if (type == "C" && order > 0 && order < kColumnCount) {
                ColumnInfo& c = Columns[static_cast<std::size_t>(order)];
                grid.SetTextMatrix(0, static_cast<int>(order), label);
                if (shown) {
                    if (r.IsNull("bytFieldSize"))
                        throw TemplateRowError("template column without a width");
                    c.lngWidth =
                        static_cast<std::int32_t>(10 * fontSize * r.GetDouble("bytFieldSize"));
                }
                c.blnVisible = shown;
                c.blnReadOnly = r.GetLong("blnIsReadOnly", 0) != 0;
            }
        }
    });
    if (!applied) return;

    ApplyColumnSettings();
    if (ctx_.clsBusinessPub) ctx_.clsBusinessPub->SaveFormLayout(frm_, kLayoutKind, true);
    if (frm_->Visible()) ArrangeBill();
    blnRefresh = false;
    if (ctx_.clsBusinessPub) billLook_ = ctx_.clsBusinessPub->GetBillLook(frm_, lngTemplateID);

    auto memo = frm_->Array<Label>("lblMemo");
    memo(4).SetForeColor(qv::ui::Rgb(255, 0, 0));
    memo(3).SetForeColor(qv::ui::Rgb(255, 0, 0));
    // The lookup lists' highlight (the look's ninth value) is the lists' own affair here.

    for (int c = 1; c < kColumnCount; ++c) {
        const ColumnInfo& col = Columns[static_cast<std::size_t>(c)];
        if (col.blnVisible && col.blnReadOnly) ColIsGray(c);
    }
    for (Label* l : memo.Elements()) {
        l->ZOrder(0);
        l->SetVisible(true);
    }
    for (Label* l : frm_->Array<Label>("lblNote").Elements()) {
        l->ZOrder(0);
        l->SetVisible(true);
    }
    if (ctx_.clsAccountBase->AccountOptions().blnAutoReceiptNo) Fields[2].blnReadOnly = true;
}

void CAskPrice::ApplyColumnSettings() {
    if (!frm_) return;
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    auto totals = frm_->Array<Label>("lblTotal");
    grid.SetColWidth(0, 0);
    for (int c = 1; c < kColumnCount; ++c) {
        const ColumnInfo& col = Columns[static_cast<std::size_t>(c)];
        grid.SetColWidth(c, col.blnVisible ? col.lngWidth : 0);
        const bool number = col.lngKind == kind::kNumber;
        grid.SetColAlignment(
            c, number ? qv::ui::flex::kAlignRightCenter : qv::ui::flex::kAlignLeftCenter);
        if (number && totals.Exists(c)) totals(c).SetAlignment(qv::ui::alignment::kRight);
    }
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int c = 0; c < kColumnCount; ++c)
            if (grid.ColWidth(c) > 0) grid.SetCellBackColorAt(r, c, grid.BackColor());
    auto values = frm_->Array<Label>("lblField");
    for (int i = 0; i < kFieldCount && values.Exists(i); ++i) {
        if (Fields[static_cast<std::size_t>(i)].lngKind == kind::kNumber)
            values(i).SetAlignment(qv::ui::alignment::kRight);
        values(i).SetWordWrap(i == 0);
    }
}

long CAskPrice::getFieldID(int intIndex) const {
    if (intIndex < 0 || intIndex >= kFieldCount || Fields.empty()) return 0;
    return Fields[static_cast<std::size_t>(intIndex)].lngID;
}

void CAskPrice::setFieldID(int intIndex, long lngid) {
    if (intIndex < 0 || intIndex >= kFieldCount || Fields.empty()) return;
    Fields[static_cast<std::size_t>(intIndex)].lngID = static_cast<std::int32_t>(lngid);
}

void CAskPrice::ctrID2Name() {
    if (!frm_ || !ctx_.clsBusinessPub) return;
    auto& pub = *ctx_.clsBusinessPub;
    auto head = frm_->Array<Label>("lblHead");
    auto memo = frm_->Array<Label>("lblMemo");
    std::string code, name;

    shell::IgnoreFailure([&] {
        if (pub.GetCodeName(lookup::kPartner, TagNumber(head(0)), code, name))
            head(1).SetCaption(code + " " + name);
    });
    shell::IgnoreFailure([&] {
        if (pub.GetCodeName(lookup::kTemplate, TagNumber(head(4)), code, name))
            head(5).SetCaption(name);
    });
    shell::IgnoreFailure([&] {
        if (pub.GetCodeName(lookup::kOperator, TagNumber(memo(3)), code, name)) {
            memo(3).SetCaption(name);
            AdjustMemoPosition();
        }
    });
    auto values = frm_->Array<Label>("lblField");
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldInfo& f = Fields[static_cast<std::size_t>(i)];
        if (f.lngKind != kind::kReference) continue;
        shell::IgnoreFailure([&] {
            if (pub.GetCodeName(f.lngReferType, f.lngID, code, name))
                values(i).SetCaption(code + " " + name);
        });
    }
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        for (int c = 2; c < kColumnCount; ++c) {
            const ColumnInfo& col = Columns[static_cast<std::size_t>(c)];
            if (col.bytIDCol == 0) continue;
            shell::IgnoreFailure([&] {
                const long id = text::TextToLng(grid.TextMatrix(r, col.bytIDCol));
                if (pub.GetCodeName(col.lngReferType, id, code, name))
                    grid.SetTextMatrix(r, c, text::Trim(code).empty() ? name : code + " " + name);
            });
        }
    }
}

void CAskPrice::ColIsGray(int intColNo) {
    if (!frm_ || intColNo < 0 || intColNo >= kColumnCount) return;
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    const int row = grid.Row(), col = grid.Col();
    {
        const auto pause = PauseGrid(grid, blnCtrlBinding);
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            grid.SetCellBackColorAt(r, intColNo, grid.BackColor());
        if (grid.Rows() > row && grid.Cols() > col) grid.SetCurrentCell(row, col);
    }
}

void CAskPrice::CellIsGray(int intRowNo, int intColNo) {
    if (!frm_) return;
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    if (intRowNo < grid.FixedRows() || intRowNo >= grid.Rows() || intColNo < 0 ||
        intColNo >= grid.Cols())
        return;
    const int row = grid.Row(), col = grid.Col();
    const auto pause = PauseGrid(grid, blnCtrlBinding);
    grid.SetCellBackColorAt(intRowNo, intColNo, qv::ui::colors::kGrayText);
    grid.SetCurrentCell(row, col);
}

void CAskPrice::TemplateCaptionChanged() {
    if (!frm_) return;
    TemplateChange(TagNumber(frm_->Array<Label>("lblHead")(4)));
}

void CAskPrice::PartnerCaptionChanged() {
    if (!frm_ || !ctx_.clsBusinessPub) return;
    const long partner = TagNumber(frm_->Array<Label>("lblHead")(0));
    frm_->Array<Label>("lblField")(0).SetCaption(ctx_.clsBusinessPub->strPartnerName(partner, 0));
}

void CAskPrice::TemplateListClick() {
    if (!frm_ || !mblnEdit() || !ctx_.clsBusinessPub) return;
    if (bytRegion != 1) return;
    const std::string text = frm_->Get<qv::ui::ComboBox>("cmbInput").Text();
    const long id = ctx_.clsBusinessPub->lngIDOfText(lookup::kTemplate, text);
    std::string code, name;
    ctx_.clsBusinessPub->GetCodeName(lookup::kTemplate, id, code, name);
    auto head = frm_->Array<Label>("lblHead");
    head(4).SetTag(std::to_string(id));
    head(5).SetCaption(name);
}

long CAskPrice::CurrentReferType() const {
    switch (bytRegion) {
        case 1:
            return bytIndex >= 4 ? lookup::kTemplate : lookup::kPartner;
        case 2:
        case 6:
            return bytIndex >= 0 && bytIndex < kFieldCount
                       ? Fields[static_cast<std::size_t>(bytIndex)].lngReferType
                       : 0;
        case 4:
            return lngOldCol > 0 && lngOldCol < kColumnCount
                       ? Columns[static_cast<std::size_t>(lngOldCol)].lngReferType
                       : 0;
        default:
            return 0;
    }
}

void CAskPrice::refNewEditDel(int bytEvent) {
    auto* editor = dynamic_cast<qv::ui::ReferenceList*>(ctrInput_);
    if (!frm_ || !editor || !ctx_.clsRecordClass) return;
    auto& records = *ctx_.clsRecordClass;
    const long type = CurrentReferType();
    // The delivery-address list (tag 11) keeps the record id in its fifth column.
    const auto recordId = [&] {
        if (editor->Tag() == "11")
            return text::TextToLng(editor->TextMatrix(editor->ReferRow(), 5));
        return editor->ID();
    };
    if (bytEvent == 1 && bytRegion == 1 && bytIndex == 5) {
        records.blnEditRecord(type, editor->ID());
        TemplateChange(editor->ID());
        return;
    }
    if (!blnChangeEvent) return;
    auto head = frm_->Array<Label>("lblHead");
    switch (bytEvent) {
        case 0: {
            long newId = 0;
            const bool added =
                records.blnAddRecord(type, " ", TagNumber(head(0)), TagNumber(head(2)), newId);
            if (added && bytRegion == 4 && lngOldCol == 1 && OnResponseMessage) OnResponseMessage();
            break;
        }
        case 1:
            records.blnEditRecord(type,
                                  bytRegion == 2 && bytIndex == 10 ? recordId() : editor->ID());
            break;
        case 2:
            records.blnDeleteRecord(type, recordId());
            break;
        default:
            break;
    }
}

}  // namespace qv

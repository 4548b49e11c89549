// Copying a whole bill and pasting it into the window, for a new bill that repeats another.
// The bill number, its date and the line ids stay the window's; so do the template and the
// layout of the fields, since the lines are laid out by the window's template.
#include <memory>
#include <string>

#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "shell/OnExit.h"
#include "window/BillClipboard.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

bool Copied(int intField) {
    return intField != field::kBillNo && intField != field::kDate;
}

// The captions of the loaded elements of a label array, by index.
template <std::size_t N>
std::vector<std::string> Captions(const std::array<qv::ui::Label*, N>& labels) {
    std::vector<std::string> captions(N);
    for (std::size_t i = 0; i < N; ++i)
        if (labels[i]) captions[i] = labels[i]->Caption();
    return captions;
}

template <std::size_t N>
void SetCaptions(const std::array<qv::ui::Label*, N>& labels,
                 const std::vector<std::string>& captions) {
    for (std::size_t i = 0; i < N && i < captions.size(); ++i)
        if (labels[i]) labels[i]->SetCaption(captions[i]);
}

}  // namespace

void CAskPrice::SaveBillToCollection() {
    if (!frm_) return;
    // What is being typed is part of the bill.
    CommitAndPark();
    billClipboard_.reset();
    BillControls& ui = Ui();
    auto bill = std::make_unique<BillClipboard>();

    bill->strPartnerTag = ui.Head(head::kPartnerCaption).Tag();
    bill->strPartner = ui.Head(head::kPartner).Caption();
    bill->strTypeTag = ui.Head(head::kTypeCaption).Tag();
    bill->strType = ui.Head(head::kType).Caption();
    bill->strTemplateTag = ui.Head(head::kTemplateCaption).Tag();
    bill->strTemplate = ui.Head(head::kTemplate).Caption();
    for (int i = 0; i < kFieldCount; ++i) {
        if (!Copied(i)) continue;
        const auto& label = ui.Field(i);
        bill->fields[static_cast<std::size_t>(i)] =
            BillClipboard::Field{label.Tag(), label.Caption(), Fields[static_cast<std::size_t>(i)]};
    }
    bill->totals = Captions(ui.Totals());
    bill->notes = Captions(ui.Notes());
    bill->strMemo = ui.Memo(memo::kNote).Caption();
    bill->intToPrint = ui.Check(check::kToPrint).Value();
    bill->intVoid = ui.Check(check::kVoid).Value();

    auto& grid = ui.Grid();
    bill->lines.reserve(static_cast<std::size_t>(grid.Rows()));
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        std::vector<std::string> cells(static_cast<std::size_t>(grid.Cols()));
        for (int c = gridcol::kItem; c < grid.Cols(); ++c)
            cells[static_cast<std::size_t>(c)] = strGrdCell(r, c, true);
        bill->lines.push_back(std::move(cells));
    }
    billClipboard_ = std::move(bill);
}

void CAskPrice::LoadBillFromCollection() {
    if (!frm_ || !billClipboard_) return;
    // The open editor goes first, so that it does not put its own value back over the pasted.
    CommitAndPark();
    const BillClipboard& bill = *billClipboard_;
    BillControls& ui = Ui();

    ui.Head(head::kPartnerCaption).SetTag(bill.strPartnerTag);
    ui.Head(head::kPartner).SetCaption(bill.strPartner);
    ui.Head(head::kTypeCaption).SetTag(bill.strTypeTag);
    ui.Head(head::kType).SetCaption(bill.strType);
    for (int i = 0; i < kFieldCount; ++i) {
        const auto& copied = bill.fields[static_cast<std::size_t>(i)];
        if (!copied) continue;
        auto& label = ui.Field(i);
        label.SetTag(copied->strTag);
        label.SetCaption(copied->strCaption);
        // What the field holds; where it stands (visible, line, position, size) is the
        // window's template's.
        FieldInfo& f = Fields[static_cast<std::size_t>(i)];
        f.lngReferType = copied->info.lngReferType;
        f.lngKind = copied->info.lngKind;
        f.lngID = copied->info.lngID;
        f.strCaption = copied->info.strCaption;
        f.strText = copied->info.strText;
    }
    SetCaptions(ui.Totals(), bill.totals);
    SetCaptions(ui.Notes(), bill.notes);
    ui.Memo(memo::kNote).SetCaption(bill.strMemo);
    {
        const auto quiet = shell::Restore(blnChangeEvent, false);
        ui.Check(check::kToPrint).SetValue(0);
        ui.Check(check::kVoid).SetValue(0);
    }

    auto& grid = ui.Grid();
    {
        const auto unbound = shell::Restore(blnCtrlBinding, false);
        grid.SetRedraw(false);
        shell::OnExit redrawOn([&grid] { grid.SetRedraw(true); });
        grid.SetRows(grid.FixedRows() + static_cast<int>(bill.lines.size()));
        for (std::size_t i = 0; i < bill.lines.size(); ++i) {
            const int r = grid.FixedRows() + static_cast<int>(i);
            const auto& cells = bill.lines[i];
            const int cols = std::min(grid.Cols(), static_cast<int>(cells.size()));
            for (int c = gridcol::kItem; c < cols; ++c)
                WriteGrd(cells[static_cast<std::size_t>(c)], r, c, true);
            ClearSourceColumns(r);
        }
    }
    setAllItemproperty();
    blnIsChanged = true;
}

}  // namespace qv

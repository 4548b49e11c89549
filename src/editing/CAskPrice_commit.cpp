// Committing the placed editor: the checks a value must pass before anything is written, the
// write by region (head boxes and header fields in CAskPrice_commitHead.cpp, grid cells in
// CAskPrice_commitGrid.cpp), and whether the bill changed.
#include <string>

#include "platform/text/DateText.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReferenceList.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

using qv::ui::ReferenceList;

// The icon bits of a message box's flags.
constexpr int kIconMask = 0xF0;
constexpr int kIconStop = 16;
constexpr int kIconQuestion = 32;
constexpr int kIconExclamation = 48;

// The position list keeps the position's id in this list column.
constexpr int kPositionIdColumn = 5;

}  // namespace

int CAskPrice::ShowMsgOther(long hwnd, const std::string& lpText, int wType,
                            const std::string& lpCaption) {
    const auto refresh = shell::Restore(blnRefresh, true);
    const int icon = wType & kIconMask;
    if ((icon == kIconStop || icon == kIconQuestion || icon == kIconExclamation) &&
        ctx_.clsBaseClass)
        shell::IgnoreFailure([&] { ctx_.clsBaseClass->WaitWindow().Unload(); });
    // A window still on its way to the screen answers No.
    if (!frm_ || !frm_->Visible() || !ctx_.clsBaseClass) return answer::kNo;
    const int pressed = ctx_.clsBaseClass->BaseTools().HostMsgBox(
        hwnd == frm_->hWnd() ? frm_ : nullptr, lpText, wType, lpCaption);
    // A key released to close the box is not acted on by the window.
    blnKeyPending_ = false;
    ReSetFocus();
    return pressed;
}

long CAskPrice::ChosenID() const {
    auto* list = dynamic_cast<ReferenceList*>(ctrInput_);
    if (!list) return 0;
    if (bytRegion == region::kGrid && lngOldCol == gridcol::kPosition && list->ReferRow() > 0) {
        const std::string id = text::Trim(list->TextMatrix(list->ReferRow(), kPositionIdColumn));
        if (!id.empty()) return text::TextToLng(id);
    }
    return list->ID();
}

bool CAskPrice::RefusedReference() {
    auto* list = dynamic_cast<ReferenceList*>(ctrInput_);
    if (!list) return false;
    shell::IgnoreFailure([&] { list->PopRefer(false); });
    // A maintenance entry is something to do, never a value: the place keeps its own.
    if (list->IsFixedRow(list->ReferRow())) {
        list->SeekId(lngOldID);
        return true;
    }
    // A record found by its code or name shows as the list shows it.
    if (list->ID() != 0 && list->IsDataRow(list->ReferRow())) list->SetReferRow(list->ReferRow());
    const std::string typed = text::Trim(list->Text());
    if (typed.empty() || ChosenID() != 0) return false;

    const int pressed = ShowMsgOther(frm_->hWnd(), "“" + typed + "”不存在或不可用，是否新增？",
                                     msgflag::kYesNoQuestion, "修改单据");
    if (pressed == answer::kYes && ctx_.clsRecordClass) {
        BillControls& ui = Ui();
        long newId = 0;
        ctx_.clsRecordClass->blnAddRecord(CurrentReferType(), typed, ui.PartnerId(),
                                          ui.ReceiptType(), newId);
    }
    return true;
}

bool CAskPrice::DateAccepted() {
    auto* date = dynamic_cast<qv::ui::DateEdit*>(ctrInput_);
    if (!date) return true;
    const std::string typed = text::Trim(date->Text());
    if (typed.empty()) return true;
    const std::string written = text::TextToDate(typed);
    if (written.empty()) {
        ShowMsgOther(frm_->hWnd(), "日期格式非法，请重新输入！", msgflag::kExclamation, "修改单据");
        return false;
    }
    date->SetText(written);
    return true;
}

bool CAskPrice::SaveInput2Form(bool /*blnMoveCtr*/) {
    if (bytIndex == 0) return false;
    if (!frm_ || !frm_->Visible() || !ctrInput_ || ctrInput_->IsParked()) return true;
    // The number field's and the line's own checks first; a refusal writes nothing.
    if (!DataValid_LostFocus()) return true;
    if (RefusedReference()) return true;
    // A flexible code that matches no record has been reported by the control.
    if (auto* flexible = dynamic_cast<qv::ui::FlexibleInput*>(ctrInput_);
        flexible && !flexible->Resolve())
        return true;
    if (!DateAccepted()) return true;

    switch (bytRegion) {
        case region::kHead:
            CommitHead();
            break;
        case region::kField:
            CommitField();
            break;
        case region::kGrid:
            CommitGrid();
            break;
        case region::kFooter:
            CommitMemo();
            return true;
        default:
            return true;
    }
    MarkChangedPlace();
    return true;
}

void CAskPrice::CommitMemo() {
    auto& note = Ui().Memo(memo::kNote);
    note.SetCaption(TextOfCtrInput());
    if (note.Caption() != strOldText) blnIsChanged = true;
}

void CAskPrice::MarkChangedPlace() {
    BillControls& ui = Ui();
    long id = lngOldID;
    std::string text = strOldText;
    switch (bytRegion) {
        case region::kHead:
            if (bytIndex < 1 || bytIndex >= head::kCount) return;
            id = text::TextToLng(ui.Head(bytIndex - 1).Tag());
            text = ui.Head(bytIndex).Caption();
            break;
        case region::kField: {
            if (bytIndex < 0 || bytIndex >= kFieldCount) return;
            id = getFieldID(bytIndex);
            const std::string& caption = ui.Field(bytIndex).Caption();
            text = caption == " " ? std::string() : caption;
            break;
        }
        case region::kGrid: {
            const auto& grid = ui.Grid();
            if (lngOldRow < grid.FixedRows() || lngOldRow >= grid.Rows() || lngOldCol < 0 ||
                lngOldCol >= grid.Cols())
                return;
            const int row = static_cast<int>(lngOldRow);
            const ColumnInfo& column = Columns[static_cast<std::size_t>(lngOldCol)];
            if (column.bytIDCol > 0 && column.bytIDCol < grid.Cols())
                id = text::TextToLng(grid.TextMatrix(row, column.bytIDCol));
            text = grid.TextMatrix(row, static_cast<int>(lngOldCol));
            break;
        }
        default:
            return;
    }
    if (id != lngOldID || text != strOldText) blnIsChanged = true;
}

}  // namespace qv

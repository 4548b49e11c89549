// The bill window's events that lead to editing: mouse presses on the fields, the head boxes,
// the panel, the grid and the note; the check boxes; what the floating editors report. The
// window only forwards them to its controller.
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextBox.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace {

using qv::ui::kLeftButton;
using qv::ui::kRightButton;

// The press lies on the drop button drawn at a box's right end.
bool OnDropButton(const qv::ui::Control& box, long dropWidth, int x, int y) {
    return x >= box.Width() - dropWidth && x <= box.Width() && y >= 0 && y <= box.Height();
}

}  // namespace

void FrmAskPrice::ActivateOnMouse() {
    shell::IgnoreFailure([&] {
        if (ctx_.mainForm && ctx_.mainForm->ActiveForm() != &form_)
            ctx_.mainForm->SetActiveForm(&form_);
    });
}

void FrmAskPrice::WireEditorEvents() {
    using namespace qv::ui;
    CAskPrice* c = controller_.get();
    BillControls& ui = Ui();

    c->OnReadProposal = [this] {
        return CAskPrice::NumberProposal{strNewReceiptNO, NewReceiptDate, blnNumberProposed};
    };
    c->OnWriteProposal = [this](const CAskPrice::NumberProposal& p) {
        strNewReceiptNO = p.strNumber;
        NewReceiptDate = p.strDate;
        blnNumberProposed = p.blnOwn;
    };

    // A right release over the fields, the head and the panel puts the editor away and shows
    // the bill pop-up menu.
    const auto rightRelease = [this, c](int button, int, int, int) {
        if (button != kRightButton) return;
        c->Form_MouseUp(button);
        ShowEditMenu();
    };

    // Header and footer fields: their value labels, and their captions while editing.
    form_.Array<Label>(ctl::kField).Bind([this, c, rightRelease](Label& l) {
        const int i = l.Index();
        l.OnMouseDown = [this, c, i](int button, int, int x, int y) {
            ActivateOnMouse();
            if (button == kRightButton || c->mblnEdit()) c->Field_MouseUp(i, button, x, y);
        };
        l.OnMouseUp = rightRelease;
    });
    form_.Array<Label>(ctl::kFieldCaption).Bind([this, c, rightRelease](Label& l) {
        const int i = l.Index();
        l.OnMouseDown = [this, c, i](int button, int, int x, int y) {
            ActivateOnMouse();
            if (c->mblnEdit()) c->Field_MouseUp(i, button, x, y);
        };
        l.OnMouseUp = rightRelease;
    });

    // Head boxes: partner and template.
    form_.Array<Label>(ctl::kHead).Bind([this, c, rightRelease](Label& l) {
        const int i = l.Index();
        l.OnMouseDown = [this, c, i, &l](int button, int, int x, int y) {
            ActivateOnMouse();
            if (button == kRightButton) {
                UpdateMainEditMenu();
                return;
            }
            if (button != kLeftButton || !c->mblnEdit() || i % 2 == 0) return;
            c->Head_Click(i, OnDropButton(l, c->DropButtonWidth(), x, y));
            UpdateMainEditMenu();
        };
        l.OnMouseUp = rightRelease;
    });

    // The window and its panel.
    form_.OnMouseDown = [this, c](int button, int, int, int) {
        ActivateOnMouse();
        if (button == kRightButton || c->mblnEdit()) c->Form_MouseUp(button);
    };
    form_.OnMouseUp = rightRelease;
    Label& back = ui.Back();
    back.OnMouseDown = [this, c](int button, int, int, int) {
        ActivateOnMouse();
        const bool printedLocked = c->blnIsPrinted() && !c->blnModifyPrintedBill();
        if (printedLocked) return;
        if (button == kRightButton || c->mblnEdit()) c->LblBack_MouseUp(button);
    };
    back.OnMouseUp = rightRelease;

    // The grid: a press becomes the current cell and places its editor there. The grid's own
    // moves of its current cell (by code, or under the press) enter nothing by themselves.
    FlexGrid& grid = ui.Grid();
    grid.OnMouseDown = [this, c](int button, int shift, int x, int y) {
        ActivateOnMouse();
        if (button == kLeftButton && !c->mblnEdit()) {
            c->bytRegion = region::kGridNoEditor;
            return;
        }
        c->GrdCol_Mouseup(button, shift, x, y);
    };
    // A right release over the grid shows the line pop-up menu (the press took the editor's
    // value and put the editor away).
    grid.OnMouseUp = [this](int button, int, int, int) {
        if (button == kRightButton) ShowLineMenu();
    };

    // The note.
    form_.Array<Label>(ctl::kMemo).Bind([c](Label& l) {
        const int i = l.Index();
        l.OnClick = [c, i] {
            if (c->mblnEdit()) c->Memo_Click(i, false);
        };
    });

    // The check boxes.
    form_.Array<CheckBox>(ctl::kCheck).Bind([this](CheckBox& b) {
        const int i = b.Index();
        b.OnClick = [this, i] { chkPrint_Click(i); };
    });

    // What the editors report.
    form_.Array<ReferenceList>(ctl::kLookup).Bind([c](ReferenceList& r) {
        const int i = r.Index();
        r.OnChoose = [c, i] { c->refInput_Choose(i); };
    });
    FlexibleInput& flexible = ui.FlexibleEditor();
    flexible.OnFlexEvent = [c](int event) { c->FlexEvent(event); };
    flexible.OnNoMatch = [c](const std::string& prompt) { c->FlexNoMatch(prompt); };
    ui.SpinEditor().OnChange = [c] { c->SpinInput_Change(); };
}

}  // namespace qv

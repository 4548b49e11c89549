// The decoration the controller draws over what the window and the grid paint themselves:
// panel shadow, title line, the double frame of the grid box, the totals strip and its
// separators, the note frame, mnemonic lines, the grid's ruled lines with the current line
// marked, drop buttons and the void stamp. Everything goes through the host's drawing
// services by window handle; what is marked clipped is cut to the area being repainted.
#include <algorithm>
#include <cmath>

#include "layout/TotalsSeparators.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Color.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using qv::ui::CheckBox;
using qv::ui::Control;
using qv::ui::FlexGrid;
using qv::ui::Label;
using shell::HostRect;

using window::picture::kVoidStamp;
constexpr long kShadow = qv::ui::Rgb(128, 128, 128);
constexpr long kCurrentLine = qv::ui::Rgb(0, 0, 255);
constexpr long kMnemonicLine = qv::ui::Rgb(0, 0, 0);
constexpr long kErased = qv::ui::Rgb(255, 255, 255);
constexpr int kMaxRuledLines = 40;

using shell::Step;

long Right(const Control& c) {
    return c.Left() + c.Width();
}
long Bottom(const Control& c) {
    return c.Top() + c.Height();
}
// Ten times a font's point size, in whole twips: the width of one letter of it.
long Letter(const Control& c) {
    return std::lround(c.FontSize() * 10);
}

bool BillIsVoid(const BillControls& ui) {
    return ui.Check(check::kVoid).Value() == 1;
}

}  // namespace

long CAskPrice::LookColor(int intIndex, bool blnErase) const {
    if (blnErase) return kErased;
    return billLook_[static_cast<std::size_t>(intIndex)];
}

void CAskPrice::DrawTotalBox(bool blnErase) {
    if (!frm_ || !ctx_.clsBaseClass) return;
    qv::ui::Form& f = *frm_;
    BillControls& ui = Ui();
    shell::clsBaseTools& tools = ctx_.clsBaseClass->BaseTools();
    const long hwnd = f.hWnd();
    const HostRect* clip = &windowUpdate_;
    const long framed = LookColor(5, blnErase);

    // Shadow right of and under the panel.
    Step([&] {
        const auto& back = ui.Back();
        const long shadow = blnErase ? kErased : kShadow;
        tools.DrawRect(hwnd,
                       HostRect{Right(back), back.Top() + 3 * py_, Right(back) + 2 * px_,
                                Bottom(back) + 3 * py_},
                       shadow, true);
        tools.DrawRect(
            hwnd,
            HostRect{back.Left() + 3 * px_, Bottom(back), Right(back), Bottom(back) + 3 * py_},
            shadow, true);
    });

    // The line under the title.
    Step([&] {
        const auto& title = ui.Title();
        const long y = Bottom(title) + 2 * py_;
        tools.DrawLine(hwnd, title.Left(), y, Right(title), y, LookColor(0, blnErase), 1, clip);
    });

    // The grid box: two frames around the grid and the totals strip.
    Step([&] {
        const auto& grid = ui.Grid();
        const long bottom = ui.Memo(memo::kNoteCaption).Top() - 6 * py_;
        const HostRect inner{grid.Left() - px_, grid.Top() - py_, Right(grid), bottom};
        const HostRect outer{inner.left - 2 * px_, inner.top - 2 * py_, inner.right + 2 * px_,
                             inner.bottom + 2 * py_};
        tools.DrawRect(hwnd, inner, framed, false);
        tools.DrawRect(hwnd, outer, framed, false);
    });

    // The totals strip: its upper and lower edge, and the line between the note caption and
    // the note box.
    Step([&] {
        const auto& grid = ui.Grid();
        const long upper = Bottom(grid);
        const long lower = upper + grid.RowHeight(0);
        tools.DrawLine(hwnd, grid.Left(), upper, Right(grid), upper, framed, 1, clip);
        tools.DrawLine(hwnd, grid.Left(), lower, Right(grid), lower, framed, 1, clip);
        const long x = Right(ui.Note(note::kCaption)) + 2 * px_;
        tools.DrawLine(hwnd, x, lower, x, ui.Memo(memo::kNoteCaption).Top() - 5 * py_, framed, 1,
                       clip);
    });

    // The frame of the note text.
    Step([&] {
        const Label& note = ui.Memo(memo::kNote);
        tools.DrawRect(
            hwnd,
            HostRect{note.Left() - px_, note.Top() - py_,
                     ui.Memo(memo::kMakerCaption).Left() - 2 * px_, Bottom(note) + 2 * py_},
            framed, false);
    });

    // Mnemonic lines under the letter before the closing bracket of "单位(C)" and "模板(D)".
    for (int i : {head::kPartnerCaption, head::kTemplateCaption}) {
        Step([&] {
            const auto& head = ui.Head(i);
            if (!head.Visible()) return;
            const long y = Bottom(head);
            tools.DrawLine(hwnd, Right(head) - 2 * Letter(head), y, Right(head) - Letter(head), y,
                           blnErase ? kErased : kMnemonicLine, 1, clip);
        });
    }

    // And under that of the note caption "备注(M)".
    Step([&] {
        const auto& caption = ui.Memo(memo::kNoteCaption);
        const long y = Bottom(caption) - 60 + 4 * py_;
        tools.DrawLine(hwnd, Right(caption) - 2 * Letter(caption) - px_, y,
                       Right(caption) - Letter(caption) - px_, y, LookColor(9, blnErase));
    });

    // Separators of the totals strip, one per shown column (pixels, cut to the update).
    Step([&] {
        const auto& grid = ui.Grid();
        std::vector<layout::ShownColumn> columns;
        for (int c = grid.LeftCol(); c < grid.Cols(); ++c)
            columns.push_back(layout::ShownColumn{grid.ColPos(c), grid.ColWidth(c)});
        const long top = (grid.Top() + grid.Height()) / py_;
        const long bottom = (grid.Top() + grid.Height() + grid.RowHeight(0)) / py_;
        const long color = LookColor(3, blnErase);
        for (long x : layout::TotalsSeparatorXs(columns, grid.Left(), grid.Width(), px_)) {
            long y1 = top;
            long y2 = bottom;
            if (!layout::ClipVerticalLine(x, y1, y2, windowUpdate_)) continue;
            tools.DrawLine(hwnd, x * px_, y1 * py_, x * px_, y2 * py_, color, 1, clip);
        }
    });
}

void CAskPrice::DrawGridLines() {
    if (!frm_ || !ctx_.clsBaseClass) return;
    BillControls& ui = Ui();
    shell::clsBaseTools& tools = ctx_.clsBaseClass->BaseTools();
    blnRefresh = false;
    Step([&] {
        const auto& grid = ui.Grid();
        const long hwnd = grid.hWnd();
        const long rowHeight = grid.RowHeight(0);
        const long width = grid.Width();
        const long height = grid.Height();
        const long ruled = LookColor(3, false);

        // A ruled line under every row's place, as if every row had the caption row's
        // height; the two around the current line in blue.
        const int current = grid.Row();
        const int firstMarked = current - grid.TopRow() + 1;
        for (int i = 1; i <= kMaxRuledLines && rowHeight * i <= height; ++i) {
            const bool marked = current != 0 && (i == firstMarked || i == firstMarked + 1);
            const long y = rowHeight * i - py_;
            Step([&] { tools.DrawLine(hwnd, 0, y, width, y, marked ? kCurrentLine : ruled); });
        }

        // A line at the right edge of every shown column that ends inside the grid.
        for (int c = 1; c < grid.Cols() && c < kColumnCount; ++c) {
            Step([&] {
                if (grid.ColWidth(c) <= 0) return;
                const long edge = grid.ColPos(c) + grid.ColWidth(c);
                if (edge >= width - px_) return;
                tools.DrawLine(hwnd, edge - 15, 0, edge - 15, height, ruled, 1, &gridUpdate_);
            });
        }

        // The void stamp right of the title's place.
        if (BillIsVoid(ui)) {
            const long x = Right(ui.Title());
            tools.LoadResPicture(kVoidStamp);
            tools.DrawPicture(hwnd, kVoidStamp, x, rowHeight);
            tools.ReleasePicture(kVoidStamp);
        }
    });
    blnRefresh = true;
}

void CAskPrice::DrawReadOnlyCol() {
    if (!frm_ || !ctx_.clsBaseClass) return;
    const auto quiet = shell::Restore(blnRefresh, false);
    BillControls& ui = Ui();
    Step([&] {
        const auto& grid = ui.Grid();
        if (!BillIsVoid(ui) || !grid.RowIsVisible(grid.Rows() - 1)) return;
        shell::clsBaseTools& tools = ctx_.clsBaseClass->BaseTools();
        tools.LoadResPicture(kVoidStamp);
        tools.DrawPicture(grid.hWnd(), kVoidStamp, Right(ui.Title()), grid.RowHeight(0));
        tools.ReleasePicture(kVoidStamp);
    });
}

void CAskPrice::DrawDropButtons() {
    if (!frm_ || !ctx_.clsBaseClass) return;
    qv::ui::Form& f = *frm_;
    BillControls& ui = Ui();
    shell::clsBaseTools& tools = ctx_.clsBaseClass->BaseTools();
    const long hwnd = f.hWnd();
    const HostRect* clip = &windowUpdate_;
    for (int i = 1; i < kFieldCount && i < static_cast<int>(Fields.size()); ++i) {
        Step([&] {
            const long fieldKind = Fields[static_cast<std::size_t>(i)].lngKind;
            if (fieldKind != kind::kDate && fieldKind != kind::kReference) return;
            const Label& value = ui.Field(i);
            if (!value.Visible()) return;
            tools.DrawDropButton(hwnd,
                                 HostRect{Right(value) - DropButtonWidth(), value.Top(),
                                          Right(value), Bottom(value)},
                                 clip);
        });
    }
    for (int i : {head::kPartner, head::kType, head::kTemplate}) {
        Step([&] {
            const auto& box = ui.Head(i);
            if (!box.Visible()) return;
            const long right = Right(box) - 2 * px_;
            tools.DrawDropButton(hwnd,
                                 HostRect{right - DropButtonWidth(), box.Top() + py_, right,
                                          box.Top() + py_ + box.Height() - 2 * py_},
                                 clip);
        });
    }
}

}  // namespace qv

// Laying the bill window out: head line, field lines, grid, totals, footer and buttons. The
// window has no layout manager; everything is placed from its inner size, the catalogue and
// the template. Every step ignores its own failure (a control that is missing) and the next
// one runs.
#include <algorithm>
#include <cmath>

#include "layout/ColumnFit.h"
#include "layout/FieldLineLayout.h"
#include "layout/GridScrollBars.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/Utf8Text.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using qv::ui::CheckBox;
using qv::ui::CommandButton;
using qv::ui::Control;
using qv::ui::FlexGrid;
using qv::ui::Label;

using window::kButtonColumnWidth;
constexpr int kCaptionToValue = 195;  // a field's value label sits this far below its caption
// One field line's height. Together with 3 * py_ it is the step between lines in both ArrangeBill
// and PlaceFieldLines, so the grid starts right under the last line.
constexpr int kFieldLineHeight = 465;

using shell::Step;

int Right(const Control& c) {
    return c.Left() + c.Width();
}
int Bottom(const Control& c) {
    return c.Top() + c.Height();
}
// Integer results are whole twips, halves rounded away from zero.
int Round(double v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

// Resizing does nothing until the field pairs are loaded, or while the window is minimized.
void CAskPrice::Form_Resize() {
    using qv::ui::WindowState;
    if (!frm_) return;
    qv::ui::Form& f = *frm_;
    BillControls& ui = Ui();
    if (!ui.FieldPairsLoaded()) return;
    if (f.GetWindowState() == WindowState::Minimized) return;

    // A window wholly beside the screen comes back near its left edge.
    if (f.GetWindowState() != WindowState::Maximized &&
        (f.Left() + f.Width() < 0 || f.Left() > qv::ui::Screen().screenWidth))
        Step([&] { f.SetLeft(300); });

    // blnRefresh stays false while the layout runs, and Restore puts the old value back when quiet
    // goes out of scope.
    const auto quiet = shell::Restore(blnRefresh, false);
    ArrangeBill();
    Step([&] { PlaceTotals(); });

    // Head line: partner at the panel's left, template at its right, receipt type centred in
    // the room between them.
    Step([&] {
        const auto head = [&](int i) -> Label& { return ui.Head(i); };
        const Label& back = ui.Back();
        head(head::kPartnerCaption).SetLeft(back.Left());
        head(head::kPartner).SetLeft(Right(head(head::kPartnerCaption)) + 50);
        head(head::kTemplate).SetLeft(Right(back) - head(head::kTemplate).Width());
        head(head::kTemplateCaption)
            .SetLeft(head(head::kTemplate).Left() - head(head::kTemplateCaption).Width() - 50);
        // The space left between partner and template after both receipt-type controls and three
        // 50-twip gaps. Example: template caption left 9000, partner right 3000, type caption 600,
        // type 1500 → room 3750, so the type caption's left is 3000 + 50 + 1875 = 4925. A negative
        // room counts as 0.
        const int room = head(head::kTemplateCaption).Left() - Right(head(head::kPartner)) -
                         head(head::kTypeCaption).Width() - head(head::kType).Width() - 150;
        head(head::kTypeCaption)
            .SetLeft(Right(head(head::kPartner)) + 50 + Round(std::max(room, 0) / 2.0));
        head(head::kType).SetLeft(Right(head(head::kTypeCaption)) + 50);
    });

    // An open editor follows the place it edits.
    Control* editor = ctrInput_;
    // A parked editor is left where it is; only an open one follows its place.
    const bool editorOpen = editor && !editor->IsParked();
    const bool editorInGrid = editorOpen && bytRegion == region::kGrid;
    if (editorOpen) {
        Step([&] {
            switch (bytRegion) {
                case region::kHead: {
                    const Label& l = ui.Head(bytIndex);
                    editor->Move(l.Left(), l.Top(), l.Width(), editor->Height());
                    break;
                }
                case region::kField: {
                    const Label& l = ui.Field(bytIndex);
                    // A field editor sits one pixel inside its label on each side. A label
                    // narrower than two pixels leaves the editor unmoved.
                    if (l.Width() >= 2 * px_)
                        editor->Move(l.Left() + px_, l.Top() + py_, l.Width() - 2 * px_,
                                     editor->Height());
                    break;
                }
                case region::kFooter: {
                    const Label& l = ui.Memo(bytIndex);
                    editor->Move(l.Left(), l.Top(), l.Width(), editor->Height());
                    break;
                }
                case region::kGrid:
                    // The grid editor goes back over the remembered cell lngOldRow/lngOldCol.
                    PlaceGridEditor(lngOldRow, lngOldCol, false);
                    break;
                default:
                    break;
            }
        });
    }

    // Keep the edited cell in sight: scroll right until its column ends inside the grid.
    if (editorInGrid) {
        Step([&] {
            auto& grid = ui.Grid();
            // Bounded by the column count. The loop also stops once the current column's right
            // edge fits, or when LeftCol cannot or does not advance.
            for (int guard = grid.Cols(); guard > 0; --guard) {
                const int col = grid.Col();
                if (grid.ColPos(col) + grid.ColWidth(col) <= grid.Width()) break;
                const int before = grid.LeftCol();
                if (before >= grid.Cols() - 1) break;
                grid.SetLeftCol(before + 1);
                if (grid.LeftCol() == before) break;
            }
        });
    }
}

// Order matters: the panel first, since everything is placed from Back; the field lines next,
// since their count sets the grid top. The footer row comes before the line note, which is placed
// from the note caption, and the line note before the grid, whose height is limited by it. Buttons
// come before check boxes and the footer alignment, which take the Next button's width and left.
void CAskPrice::ArrangeBill() {
    using qv::ui::WindowState;
    if (!frm_) return;
    qv::ui::Form& f = *frm_;
    if (f.GetWindowState() == WindowState::Minimized) return;
    BillControls& ui = Ui();

    Step([&] { KeepMinimumSize(); });
    Step([&] {
        ui.Title().SetVisible(true);
        ui.Title().ZOrder(0);
    });
    Step([&] { PlacePanel(); });
    Step([&] { ui.Title().Move(ui.Back().Left() + 12 * px_, ui.Back().Top() + 3 * py_); });

    // If PlaceFieldLines fails, two lines are assumed.
    int lines = 2;
    Step([&] { lines = PlaceFieldLines(); });
    for (int i = 0; i < kFieldCount && i < static_cast<int>(Fields.size()); ++i)
        Step([&] { PlaceFieldPair(i); });

    // The grid starts under the field lines; the footer row lies at the panel's bottom.
    int gridTop = 0;
    int footerTop = 0;
    Step([&] {
        const auto& back = ui.Back();
        // Example: back top 600, py_ 15, two lines → 600 + 120 + (465 + 45) × 2 = 1740.
        gridTop = back.Top() + 8 * py_ + (kFieldLineHeight + 3 * py_) * lines;
        footerTop = Bottom(back) - ui.Memo(memo::kNoteCaption).Height() - 10 * py_;
    });
    Step([&] { PlaceFooterRow(footerTop); });
    Step([&] { PlaceLineNote(); });
    Step([&] { ui.Total(gridcol::kItem).SetCaption("合计"); });
    PlaceGrid(gridTop);
    Step([&] { PlaceButtons(); });
    Step([&] { PlaceCheckBoxes(); });
    Step([&] { AlignFooterRow(); });

    // Repaint; the decoration follows with the next paint once blnRefresh is back on (the
    // controls moved above all lie on the window's face).
    Step([&] {
        f.Refresh();
        f.Invalidate();
    });
    Step([&] {
        const auto& back = ui.Back();
        auto& picture = ui.NoQuery();
        // The no-query picture is centred across the panel and placed a third of the way down it.
        picture.Move(back.Left() + Round((back.Width() - picture.Width()) / 2.0),
                     back.Top() + Round((back.Height() - picture.Height()) / 3.0));
    });
}

void CAskPrice::KeepMinimumSize() {
    qv::ui::Form& f = *frm_;
    // The window only grows to the minimum size and keeps its position.
    if (f.Height() < window::kMinHeight || f.Width() < window::kMinWidth)
        f.Move(f.Left(), f.Top(), std::max(f.Width(), window::kMinWidth),
               std::max(f.Height(), window::kMinHeight));
}

void CAskPrice::PlacePanel() {
    auto& back = Ui().Back();
    // The panel keeps its top. Its width leaves the button column plus 16 pixels, and its bottom
    // lies 8 pixels above the window's inner bottom.
    back.Move(3 * px_, back.Top(), frm_->ScaleWidth() - kButtonColumnWidth - 16 * px_,
              frm_->ScaleHeight() - back.Top() - 8 * py_);
    back.SetVisible(true);
}

void CAskPrice::PlaceFieldPair(int intIndex) {
    BillControls& ui = Ui();
    // Relies on FieldPlace having been filled by PlaceFieldLines. The caption takes the value
    // label's visibility, which comes from the field's blnVisible.
    const FieldPlaceInfo& place = FieldPlace[static_cast<std::size_t>(intIndex)];
    Label& caption = ui.FieldCaption(intIndex);
    Label& value = ui.Field(intIndex);
    caption.Move(place.lngLeft, place.lngTop, place.lngWidth, caption.Height());
    value.Move(place.lngLeft, place.lngTop + kCaptionToValue, place.lngWidth, value.Height());
    value.SetVisible(Fields[static_cast<std::size_t>(intIndex)].blnVisible);
    caption.SetVisible(value.Visible());
}

void CAskPrice::PlaceFooterRow(int intTop) {
    qv::ui::Form& f = *frm_;
    BillControls& ui = Ui();
    const auto& back = ui.Back();
    const auto memo = [&](int i) -> Label& { return ui.Memo(i); };
    Label& maker = memo(memo::kMaker);
    const int letters = static_cast<int>(qv::ui::CharCount(maker.Caption()));
    // Wide characters take the room they need; a Latin name reads as the letters count.
    const int width =
        std::max(f.TextWidth("A") * std::max(letters, 6), f.TextWidth(maker.Caption())) + 4 * px_;
    maker.Move(Right(back) - 6 * px_ - width, intTop - py_, width, maker.Height());
    Label& makerCaption = memo(memo::kMakerCaption);
    makerCaption.Move(maker.Left() - 3 * px_ - makerCaption.Width(), intTop);
    Label& noteCaption = memo(memo::kNoteCaption);
    noteCaption.Move(back.Left() + 6 * px_, intTop);
    const int noteLeft = Right(noteCaption) + 3 * px_;
    Label& note = memo(memo::kNote);
    // The note fills the space up to 6 pixels before the maker caption, clamped to zero when the
    // row is too narrow.
    note.Move(noteLeft, intTop, std::max<int>(0, makerCaption.Left() - 6 * px_ - noteLeft),
              note.Height());
}

void CAskPrice::PlaceLineNote() {
    BillControls& ui = Ui();
    const auto& back = ui.Back();
    Label& caption = ui.Note(note::kCaption);
    Label& text = ui.Note(note::kText);
    caption.Move(back.Left() + 9 * px_,
                 ui.Memo(memo::kNoteCaption).Top() - caption.Height() - 6 * py_);
    // The line-note text starts 5 pixels right of its caption and ends 13 pixels inside the
    // panel's right edge.
    text.Move(Right(caption) + 5 * px_, caption.Top(),
              std::max<int>(0, Right(back) - Right(caption) - 18 * px_), text.Height());
    caption.SetVisible(true);
    text.SetVisible(true);
}

void CAskPrice::PlaceGrid(int intTop) {
    BillControls& ui = Ui();
    FlexGrid* grid = nullptr;
    Step([&] {
        grid = &ui.Grid();
        grid->SetRedraw(false);
    });
    // Without a grid nothing else is placed. Each later step runs on its own, so redraw is turned
    // back on even if fitting or the totals fail.
    if (!grid) return;
    Step([&] {
        const auto& back = ui.Back();
        // The grid's bottom leaves room for one row-height totals strip above the line-note
        // caption; its height is clamped to zero.
        const int limit = ui.Note(note::kCaption).Top() - 6 * py_ - grid->RowHeight(0);
        grid->Move(back.Left() + 8 * px_, intTop, std::max<int>(0, back.Width() - 16 * px_),
                   std::max<int>(0, limit - intTop + 3 * py_));
    });
    Step([&] { FitColumns(); });
    Step([&] { PlaceTotals(); });
    Step([&] { grid->SetVisible(true); });
    Step([&] { grid->SetRedraw(true); });
}

void CAskPrice::PlaceButtons() {
    BillControls& ui = Ui();
    const int right = frm_->ScaleWidth() - 5 * px_;
    // Every button is right-aligned 5 pixels from the window's inner right edge.
    for (CommandButton* b : ui.Buttons()) b->SetLeft(right - b->Width());
    const auto under = [&](int below, int button) {
        ui.Button(button).SetTop(Bottom(ui.Button(below)) + 2 * py_);
    };
    // Only these three are stacked, each 2 pixels under the one before; the other buttons keep
    // their tops.
    under(button::kExecution, button::kSelectSources);
    under(button::kSelectSources, button::kPrint);
    under(button::kPrint, button::kApproval);
    // The buttons are all shown only when Next is hidden.
    if (!ui.Button(button::kNext).Visible())
        for (CommandButton* b : ui.Buttons()) b->SetVisible(true);
}

void CAskPrice::PlaceCheckBoxes() {
    BillControls& ui = Ui();
    const int width = ui.Button(button::kNext).Width();
    for (CheckBox* c : ui.Checks()) {
        // The check boxes share the buttons' right edge, using the Next button's width.
        c->SetLeft(frm_->ScaleWidth() - 5 * px_ - width);
        c->SetVisible(true);
    }
}

void CAskPrice::AlignFooterRow() {
    BillControls& ui = Ui();
    const auto memo = [&](int i) -> Label& { return ui.Memo(i); };
    Label& noteCaption = memo(memo::kNoteCaption);
    // These shifts add to the tops PlaceFooterRow set, so this must run once after each
    // PlaceFooterRow.
    noteCaption.SetTop(noteCaption.Top() + 3 * py_);
    memo(memo::kNote).SetTop(memo(memo::kNote).Top() + 2 * py_);
    memo(memo::kMakerCaption).SetTop(noteCaption.Top());
    memo(memo::kMaker).SetTop(noteCaption.Top());
    Label& status = memo(memo::kStatus);
    status.Move(ui.Button(button::kNext).Left(), noteCaption.Top());
    auto& confirm = ui.ConfirmInfo();
    // The confirm label is right-aligned inside the status label, half a pixel higher and one
    // pixel shorter.
    confirm.Move(Right(status) - confirm.Width() - px_, Round(status.Top() - py_ / 2.0),
                 confirm.Width(), std::max<int>(0, status.Height() - static_cast<int>(py_)));
}

int CAskPrice::PlaceFieldLines() {
    std::vector<layout::FieldSlot> slots(kFieldCount);
    const double fontSize = frm_->FontSize();
    for (int i = 0; i < kFieldCount; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Indexes past Fields' end are laid out as a default FieldInfo.
        const FieldInfo& field = i < static_cast<int>(Fields.size()) ? Fields[k] : FieldInfo{};
        // The narrowest width, in whole pixels.
        const long twips =
            static_cast<long>(std::floor(field.bytFieldMinSize * fontSize * 10 / px_)) * px_;
        FieldPlace[k] = FieldPlaceInfo{0, 0, static_cast<std::int32_t>(twips)};
        slots[k] = layout::FieldSlot{field.blnVisible, field.bytLine, twips};
    }
    layout::FieldLineFrame frame;
    frame.firstTop = Ui().Back().Top() + 4 * py_;
    frame.lineStep = kFieldLineHeight + 3 * py_;
    // The right edge leaves the button column and its margins.
    frame.rightEdge = frm_->ScaleWidth() - (kButtonColumnWidth + 5 * px_) - 10 * px_;
    frame.gap = 2 * px_;
    std::vector<layout::FieldSpot> spots(kFieldCount);
    // LayFieldLines fills each spot's top and left and returns the number of lines used, which
    // ArrangeBill uses for the grid top.
    const int lines = layout::LayFieldLines(slots, frame, spots);
    for (std::size_t k = 0; k < spots.size(); ++k) {
        FieldPlace[k].lngTop = static_cast<std::int32_t>(spots[k].top);
        FieldPlace[k].lngLeft = static_cast<std::int32_t>(spots[k].left);
    }
    return lines;
}

void CAskPrice::FitColumns() {
    auto& grid = Ui().Grid();
    const int cols = std::min(grid.Cols(), kColumnCount);
    std::vector<long> widths(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) widths[static_cast<std::size_t>(c)] = grid.ColWidth(c);
    // When FitColumnWidths returns false, the grid's widths are left untouched.
    if (!layout::FitColumnWidths(widths, grid.Width(), grdBorderWidth())) return;
    for (int c = 0; c < cols; ++c)
        grid.SetColWidth(c, static_cast<int>(widths[static_cast<std::size_t>(c)]));
}

void CAskPrice::PlaceTotals() {
    if (!frm_) return;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();
    const auto totals = [&](int c) -> Label& { return ui.Total(c); };
    // Each total label is five twips shorter than the caption row, and never negative.
    const int height = std::max<int>(0, grid.RowHeight(0) - 5);
    // The totals strip lies directly above the line-note caption.
    const int top = ui.Note(note::kCaption).Top() - height - 2 * py_;
    Step([&] { totals(0).SetCaption(""); });
    for (int c = 1; c < kColumnCount; ++c) {
        Step([&] {
            Label& label = totals(c);
            const std::size_t k = static_cast<std::size_t>(c);
            const bool shown = c < grid.Cols() && k < Columns.size() && Columns[k].blnVisible &&
                               grid.ColWidth(c) >= 1;
            // A column scrolled off to the left would put its total beside the grid.
            const bool scrolledOff = c >= grid.FixedCols() && c < grid.LeftCol();
            // A hidden or scrolled-off total takes the previous label's place and is hidden, so
            // the next label that copies a place still finds one; label 1 copies label 0.
            if (!shown || scrolledOff) {
                const Label& previous = totals(c - 1);
                label.Move(previous.Left(), previous.Top(), previous.Width(), previous.Height());
                label.SetVisible(false);
                return;
            }
            const int pos = grid.ColPos(c);
            const int width = grid.ColWidth(c);
            // Totals are inset 20 twips on each side of their column. Example: pos 3000, width
            // 800, grid 3500, px_ 15 → it runs past the grid, so 3500 − 3000 − 15 − 40 = 445;
            // inside the grid, 800 → 760. A width under 41 gives 0.
            const int labelWidth =
                pos + width > grid.Width()
                    ? std::max<int>(0, grid.Width() - pos - static_cast<int>(px_) - 40)
                    : (width < 41 ? 0 : width - 40);
            label.Move(grid.Left() + pos + 20, top, labelWidth, height);
            // The item total is centred; number columns align right and the rest align left.
            if (c == gridcol::kItem)
                label.SetAlignment(qv::ui::alignment::kCenter);
            else
                label.SetAlignment(Columns[k].lngKind == kind::kNumber ? qv::ui::alignment::kRight
                                                                       : qv::ui::alignment::kLeft);
            label.SetVisible(true);
        });
    }
    Step([&] { totals(gridcol::kItem).SetCaption("合计"); });
    // The filler covers the rest of the strip up to the grid's right edge; label 46 holds the
    // place of the last column placed.
    Step([&] {
        Label& filler = totals(kColumnCount);
        const int left = totals(kColumnCount - 1).Left();
        const int width = grid.Left() + grid.Width() - left - 2 * px_;
        filler.Move(left, top, std::max<int>(0, width), height);
        // A filler with no room (width below 1) is hidden.
        filler.SetVisible(width >= 1);
    });
    // The total under the fourth custom item ends in front of the others.
    Step([&] { totals(gridcol::kCustom0 + 3).ZOrder(0); });
}

void CAskPrice::MoveMemo() {
    if (!frm_) return;
    qv::ui::Form& f = *frm_;
    Step([&] {
        BillControls& ui = Ui();
        const auto& back = ui.Back();
        Label& maker = ui.Memo(memo::kMaker);
        Label& makerCaption = ui.Memo(memo::kMakerCaption);
        Label& noteCaption = ui.Memo(memo::kNoteCaption);
        Label& note = ui.Memo(memo::kNote);
        // As wide as the name itself.
        const int width = f.TextWidth(maker.Caption()) + 4 * px_;
        maker.Move(Right(back) - 6 * px_ - width, noteCaption.Top(), width, maker.Height());
        makerCaption.Move(maker.Left() - 3 * px_ - makerCaption.Width(), noteCaption.Top());
        noteCaption.SetLeft(back.Left() + 5 * px_);
        const int noteLeft = Right(noteCaption) + 3 * px_;
        note.Move(noteLeft, note.Top(), std::max<int>(0, makerCaption.Left() - 3 * px_ - noteLeft),
                  note.Height());
        maker.ZOrder(0);
        // The changed strip is invalidated so it repaints; without clsBaseClass nothing is
        // invalidated.
        if (ctx_.clsBaseClass) {
            const shell::HostRect strip{note.Left(), note.Top() - 2 * py_, maker.Left(),
                                        Bottom(note) + 3 * py_};
            ctx_.clsBaseClass->BaseTools().InvalidateRect(f.hWnd(), strip);
        }
    });
}

void CAskPrice::AdjustMemoPosition() {
    // MoveMemo runs with blnRefresh off, which is restored when quiet goes out of scope.
    const auto quiet = shell::Restore(blnRefresh, false);
    MoveMemo();
}

void CAskPrice::ScrollBarExist(bool& blnHscroll, bool& blnVscroll) {
    const auto& grid = Ui().Grid();
    layout::GridScrollFacts facts;
    facts.sumOfColWidth = lngSumOfColWidth();
    facts.width = grid.Width();
    facts.height = grid.Height();
    facts.rows = grid.Rows();
    // The last-row facts are set only when rows exist, and the first-data-row fact only when there
    // are at least two rows; otherwise GridScrollFacts keeps its defaults.
    if (grid.Rows() > 0) {
        const int last = grid.Rows() - 1;
        facts.lastRowBottom = grid.RowPos(last) + grid.RowHeight(last);
        facts.lastRowVisible = grid.RowIsVisible(last);
    }
    if (grid.Rows() > 1) facts.firstDataRowVisible = grid.RowIsVisible(1);
    facts.hScrollBarHeight = ScrollBarHeight();
    facts.vScrollBarWidth = ScrollBarWidth();
    facts.px = px_;
    facts.py = py_;
    facts.scrollBars = grid.ScrollBars();
    const layout::GridScrollBars bars = layout::ScrollBarsOf(facts);
    blnHscroll = bars.horizontal;
    blnVscroll = bars.vertical;
}

bool CAskPrice::blnRowIsVisible(long RowNo) {
    auto& grid = Ui().Grid();
    // The grid is first raised to at least two rows. A row outside the grid counts as not visible.
    if (grid.Rows() <= 1) grid.SetRows(2);
    if (RowNo < 0 || RowNo >= grid.Rows()) return false;
    const int row = static_cast<int>(RowNo);
    if (!grid.RowIsVisible(row)) return false;
    bool horizontal = false;
    bool vertical = false;
    ScrollBarExist(horizontal, vertical);
    // A visible row counts only if it ends above a horizontal scroll bar, when one is present.
    return grid.RowPos(row) + grid.RowHeight(row) <=
           grid.Height() - (horizontal ? ScrollBarHeight() : 0);
}

long CAskPrice::lngSumOfColWidth() {
    const auto& grid = Ui().Grid();
    long sum = 0;
    // The sum includes every column, hidden zero-width ones too.
    for (int c = 0; c < grid.Cols(); ++c) sum += grid.ColWidth(c);
    return sum;
}

void CAskPrice::setGrdAlign() {
    auto& grid = Ui().Grid();
    for (int c = 0; c < grid.Cols() && c < static_cast<int>(Columns.size()); ++c) {
        // Only number columns are set to right-centre; other columns keep their alignment.
        if (Columns[static_cast<std::size_t>(c)].lngKind == kind::kNumber)
            grid.SetColAlignment(c, qv::ui::flex::kAlignRightCenter);
    }
}

void CAskPrice::ShowNoRightPicture() {
    if (!frm_) return;
    Step([&] {
        auto& picture = Ui().NoRight();
        // The picture is set only when the main form exists and the resource loads. It is centred
        // and shown either way.
        if (ctx_.mainForm &&
            ctx_.mainForm->mclsDllInterface().loadPictureRes(window::picture::kNoAccess, 0))
            picture.SetPicture(static_cast<int>(window::picture::kNoAccess));
        const auto& back = Ui().Back();
        picture.Move(back.Left() + Round((back.Width() - picture.Width()) / 2.0),
                     back.Top() + Round((back.Height() - picture.Height()) / 2.0));
        picture.SetVisible(true);
    });
}

long CAskPrice::ScrollBarHeight() const {
    // The environment's bar size is used when there is one, otherwise the screen metrics.
    return ctx_.clsEniv ? ctx_.clsEniv->HScrollBarHeight() : qv::ui::Screen().hScrollBarHeight;
}

long CAskPrice::ScrollBarWidth() const {
    return ctx_.clsEniv ? ctx_.clsEniv->VScrollBarWidth() : qv::ui::Screen().vScrollBarWidth;
}

}  // namespace qv

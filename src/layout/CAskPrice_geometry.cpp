// Laying the bill window out: head line, field lines, grid, totals, footer and buttons. The
// window has no layout manager; everything is placed from its inner size, the catalogue and
// the template. Every step ignores its own failure (a control that is missing) and the next
// one runs.
#include <algorithm>
#include <cmath>

#include "layout/CAskPrice.h"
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

namespace qv {

namespace {

using qv::ui::CheckBox;
using qv::ui::CommandButton;
using qv::ui::Control;
using qv::ui::FlexGrid;
using qv::ui::Label;

constexpr int kMinWindowWidth = 8985;
constexpr int kMinWindowHeight = 5600;
constexpr int kButtonColumnWidth = 1215;
constexpr int kCaptionToValue = 195;  // a field's value label sits this far below its caption
constexpr int kFieldLineHeight = 465;
constexpr long kNoRightPicture = 11517;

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

void CAskPrice::Form_Resize() {
    using qv::ui::WindowState;
    if (!frm_) return;
    qv::ui::Form& f = *frm_;
    if (f.Array<Label>("lblField").Count() < 2) return;
    if (f.GetWindowState() == WindowState::Minimized) return;

    // A window wholly beside the screen comes back near its left edge.
    if (f.GetWindowState() != WindowState::Maximized &&
        (f.Left() + f.Width() < 0 || f.Left() > qv::ui::Screen().screenWidth))
        Step([&] { f.SetLeft(300); });

    const auto quiet = shell::Restore(blnRefresh, false);
    ArrangeBill();
    Step([&] { PlaceTotals(); });

    // Head line: partner at the panel's left, template at its right, receipt type centred in
    // the room between them.
    Step([&] {
        auto head = f.Array<Label>("lblHead");
        const Label& back = f.Get<Label>("LblBack");
        head(0).SetLeft(back.Left());
        head(1).SetLeft(Right(head(0)) + 50);
        head(5).SetLeft(Right(back) - head(5).Width());
        head(4).SetLeft(head(5).Left() - head(4).Width() - 50);
        const int room = head(4).Left() - Right(head(1)) - head(2).Width() - head(3).Width() - 150;
        head(2).SetLeft(Right(head(1)) + 50 + Round(std::max(room, 0) / 2.0));
        head(3).SetLeft(Right(head(2)) + 50);
    });

    // An open editor follows the place it edits.
    Control* editor = ctrInput_;
    const bool editorOpen = editor && !editor->IsParked();
    const bool editorInGrid = editorOpen && bytRegion == 4;
    if (editorOpen) {
        Step([&] {
            switch (bytRegion) {
                case 1: {
                    const Label& l = f.Array<Label>("lblHead")(bytIndex);
                    editor->Move(l.Left(), l.Top(), l.Width(), editor->Height());
                    break;
                }
                case 2: {
                    const Label& l = f.Array<Label>("lblField")(bytIndex);
                    if (l.Width() >= 2 * px_)
                        editor->Move(l.Left() + px_, l.Top() + py_, l.Width() - 2 * px_,
                                     editor->Height());
                    break;
                }
                case 6: {
                    const Label& l = f.Array<Label>("lblMemo")(bytIndex);
                    editor->Move(l.Left(), l.Top(), l.Width(), editor->Height());
                    break;
                }
                case 4:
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
            auto& grid = f.Get<FlexGrid>("grdCol");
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

void CAskPrice::ArrangeBill() {
    using qv::ui::WindowState;
    if (!frm_) return;
    qv::ui::Form& f = *frm_;
    if (f.GetWindowState() == WindowState::Minimized) return;

    // 1. The window never gets smaller than the bill needs.
    Step([&] {
        if (f.Height() < kMinWindowHeight || f.Width() < kMinWindowWidth)
            f.Move(f.Left(), f.Top(), std::max(f.Width(), kMinWindowWidth),
                   std::max(f.Height(), kMinWindowHeight));
    });

    // 2. Title in front.
    Step([&] {
        auto& title = f.Get<Label>("lblCaption");
        title.SetVisible(true);
        title.ZOrder(0);
    });

    // 3. Panel: the window's inner area left of the button column.
    Step([&] {
        auto& back = f.Get<Label>("LblBack");
        back.Move(3 * px_, back.Top(), f.ScaleWidth() - kButtonColumnWidth - 16 * px_,
                  f.ScaleHeight() - back.Top() - 8 * py_);
        back.SetVisible(true);
    });

    // 4. Title at the panel's top left.
    Step([&] {
        const auto& back = f.Get<Label>("LblBack");
        f.Get<Label>("lblCaption").Move(back.Left() + 12 * px_, back.Top() + 3 * py_);
    });

    // 5. Field lines.
    int lines = 2;
    Step([&] { lines = PlaceFieldLines(); });
    auto captions = f.Array<Label>("lblFieldCaption");
    auto values = f.Array<Label>("lblField");
    for (int i = 0; i < kFieldCount && i < static_cast<int>(Fields.size()); ++i) {
        Step([&] {
            const FieldPlaceInfo& place = FieldPlace[static_cast<std::size_t>(i)];
            Label& caption = captions(i);
            Label& value = values(i);
            caption.Move(place.lngLeft, place.lngTop, place.lngWidth, caption.Height());
            value.Move(place.lngLeft, place.lngTop + kCaptionToValue, place.lngWidth,
                       value.Height());
            value.SetVisible(Fields[static_cast<std::size_t>(i)].blnVisible);
            caption.SetVisible(value.Visible());
        });
    }

    // 6.-7. Where the grid starts and where the footer row lies.
    int gridTop = 0;
    int footerTop = 0;
    Step([&] {
        const auto& back = f.Get<Label>("LblBack");
        gridTop = back.Top() + 8 * py_ + (kFieldLineHeight + 3 * py_) * lines;
        footerTop = Bottom(back) - f.Array<Label>("lblMemo")(0).Height() - 10 * py_;
    });

    // 8. Footer row: maker's name at the right, at least six letters wide, its caption left of
    // it, the note caption at the left and the note text between them.
    Step([&] {
        const auto& back = f.Get<Label>("LblBack");
        auto memo = f.Array<Label>("lblMemo");
        Label& maker = memo(3);
        const int letters = static_cast<int>(qv::ui::CharCount(maker.Caption()));
        // Wide characters take the room they need; a Latin name reads as the letters count.
        const int width =
            std::max(f.TextWidth("A") * std::max(letters, 6), f.TextWidth(maker.Caption())) +
            4 * px_;
        maker.Move(Right(back) - 6 * px_ - width, footerTop - py_, width, maker.Height());
        memo(2).Move(maker.Left() - 3 * px_ - memo(2).Width(), footerTop);
        memo(0).Move(back.Left() + 6 * px_, footerTop);
        const int noteLeft = Right(memo(0)) + 3 * px_;
        memo(1).Move(noteLeft, footerTop, std::max<int>(0, memo(2).Left() - 6 * px_ - noteLeft),
                     memo(1).Height());
    });

    // 9. Note caption and box above the footer row.
    Step([&] {
        const auto& back = f.Get<Label>("LblBack");
        auto note = f.Array<Label>("lblNote");
        Label& caption = note(0);
        caption.Move(back.Left() + 9 * px_,
                     f.Array<Label>("lblMemo")(0).Top() - caption.Height() - 6 * py_);
        note(1).Move(Right(caption) + 5 * px_, caption.Top(),
                     std::max<int>(0, Right(back) - Right(caption) - 18 * px_), note(1).Height());
        caption.SetVisible(true);
        note(1).SetVisible(true);
    });

    // 10.
    Step([&] { f.Array<Label>("lblTotal")(1).SetCaption("合计"); });

    // 11. Grid between the field lines and the note, with one row's height left under it for
    // the totals; drawn once, after its columns are fitted.
    FlexGrid* grid = nullptr;
    Step([&] {
        grid = &f.Get<FlexGrid>("grdCol");
        grid->SetRedraw(false);
    });
    if (grid) {
        Step([&] {
            const auto& back = f.Get<Label>("LblBack");
            const int limit = f.Array<Label>("lblNote")(0).Top() - 6 * py_ - grid->RowHeight(0);
            grid->Move(back.Left() + 8 * px_, gridTop, std::max<int>(0, back.Width() - 16 * px_),
                       std::max<int>(0, limit - gridTop + 3 * py_));
        });
        Step([&] { FitColumns(); });
        Step([&] { PlaceTotals(); });
        Step([&] { grid->SetVisible(true); });
        Step([&] { grid->SetRedraw(true); });
    }

    // 12. Command buttons in a column at the right; 8, 6 and 7 stacked under 5.
    Step([&] {
        auto buttons = f.Array<CommandButton>("cmdButton");
        for (CommandButton* b : buttons.Elements())
            b->SetLeft(f.ScaleWidth() - b->Width() - 5 * px_);
        buttons(8).SetTop(Bottom(buttons(5)) + 2 * py_);
        buttons(6).SetTop(Bottom(buttons(8)) + 2 * py_);
        buttons(7).SetTop(Bottom(buttons(6)) + 2 * py_);
        if (!buttons(0).Visible())
            for (CommandButton* b : buttons.Elements()) b->SetVisible(true);
    });

    // 13. Check boxes in the same column.
    Step([&] {
        const int width = f.Array<CommandButton>("cmdButton")(0).Width();
        for (CheckBox* c : f.Array<CheckBox>("chkPrint").Elements()) {
            c->SetLeft(f.ScaleWidth() - 5 * px_ - width);
            c->SetVisible(true);
        }
    });

    // 14. Footer fine-tuning: captions line up with the bordered note text; the approval
    // state sits under the buttons with its "..." button at its right end.
    Step([&] {
        auto memo = f.Array<Label>("lblMemo");
        memo(0).SetTop(memo(0).Top() + 3 * py_);
        memo(1).SetTop(memo(1).Top() + 2 * py_);
        memo(2).SetTop(memo(0).Top());
        memo(3).SetTop(memo(0).Top());
        memo(4).Move(f.Array<CommandButton>("cmdButton")(0).Left(), memo(0).Top());
        auto& confirm = f.Get<CommandButton>("cmdConfirmInfo");
        confirm.Move(Right(memo(4)) - confirm.Width() - px_, Round(memo(4).Top() - py_ / 2.0),
                     confirm.Width(), std::max<int>(0, memo(4).Height() - static_cast<int>(py_)));
    });

    // 15. Repaint; the decoration follows with the next paint once blnRefresh is back on (the
    // controls moved above all lie on the window's face).
    Step([&] {
        f.Refresh();
        f.Invalidate();
    });
    Step([&] {
        const auto& back = f.Get<Label>("LblBack");
        auto& picture = f.Get<qv::ui::PictureBox>("PicHasNotQuery");
        picture.Move(back.Left() + Round((back.Width() - picture.Width()) / 2.0),
                     back.Top() + Round((back.Height() - picture.Height()) / 3.0));
    });
}

int CAskPrice::PlaceFieldLines() {
    std::vector<layout::FieldSlot> slots(kFieldCount);
    const double fontSize = frm_->FontSize();
    for (int i = 0; i < kFieldCount; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const FieldInfo& field = i < static_cast<int>(Fields.size()) ? Fields[k] : FieldInfo{};
        // The narrowest width, in whole pixels.
        const long twips =
            static_cast<long>(std::floor(field.bytFieldMinSize * fontSize * 10 / px_)) * px_;
        FieldPlace[k] = FieldPlaceInfo{0, 0, static_cast<std::int32_t>(twips)};
        slots[k] = layout::FieldSlot{field.blnVisible, field.bytLine, twips};
    }
    layout::FieldLineFrame frame;
    frame.firstTop = frm_->Get<Label>("LblBack").Top() + 4 * py_;
    frame.lineStep = kFieldLineHeight + 3 * py_;
    frame.rightEdge = frm_->ScaleWidth() - (kButtonColumnWidth + 5 * px_) - 10 * px_;
    frame.gap = 2 * px_;
    std::vector<layout::FieldSpot> spots(kFieldCount);
    const int lines = layout::LayFieldLines(slots, frame, spots);
    for (std::size_t k = 0; k < spots.size(); ++k) {
        FieldPlace[k].lngTop = static_cast<std::int32_t>(spots[k].top);
        FieldPlace[k].lngLeft = static_cast<std::int32_t>(spots[k].left);
    }
    return lines;
}

void CAskPrice::FitColumns() {
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    const int cols = std::min(grid.Cols(), kColumnCount);
    std::vector<long> widths(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) widths[static_cast<std::size_t>(c)] = grid.ColWidth(c);
    if (!layout::FitColumnWidths(widths, grid.Width(), grdBorderWidth())) return;
    for (int c = 0; c < cols; ++c)
        grid.SetColWidth(c, static_cast<int>(widths[static_cast<std::size_t>(c)]));
}

void CAskPrice::PlaceTotals() {
    if (!frm_) return;
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    auto totals = frm_->Array<Label>("lblTotal");
    const int height = std::max<int>(0, grid.RowHeight(0) - 5);
    const int top = frm_->Array<Label>("lblNote")(0).Top() - height - 2 * py_;
    Step([&] { totals(0).SetCaption(""); });
    for (int c = 1; c < kColumnCount; ++c) {
        Step([&] {
            Label& label = totals(c);
            const std::size_t k = static_cast<std::size_t>(c);
            const bool shown = c < grid.Cols() && k < Columns.size() && Columns[k].blnVisible &&
                               grid.ColWidth(c) >= 1;
            // A column scrolled off to the left would put its total beside the grid.
            const bool scrolledOff = c >= grid.FixedCols() && c < grid.LeftCol();
            if (!shown || scrolledOff) {
                const Label& previous = totals(c - 1);
                label.Move(previous.Left(), previous.Top(), previous.Width(), previous.Height());
                label.SetVisible(false);
                return;
            }
            const int pos = grid.ColPos(c);
            const int width = grid.ColWidth(c);
            const int labelWidth =
                pos + width > grid.Width()
                    ? std::max<int>(0, grid.Width() - pos - static_cast<int>(px_) - 40)
                    : (width < 41 ? 0 : width - 40);
            label.Move(grid.Left() + pos + 20, top, labelWidth, height);
            if (c == 1)
                label.SetAlignment(qv::ui::alignment::kCenter);
            else
                label.SetAlignment(Columns[k].lngKind == kind::kNumber ? qv::ui::alignment::kRight
                                                                       : qv::ui::alignment::kLeft);
            label.SetVisible(true);
        });
    }
    Step([&] { totals(1).SetCaption("合计"); });
    // The filler covers the rest of the strip up to the grid's right edge; label 46 holds the
    // place of the last column placed.
    Step([&] {
        Label& filler = totals(kColumnCount);
        const int left = totals(kColumnCount - 1).Left();
        const int width = grid.Left() + grid.Width() - left - 2 * px_;
        filler.Move(left, top, std::max<int>(0, width), height);
        filler.SetVisible(width >= 1);
    });
    Step([&] { totals(5).ZOrder(0); });
}

void CAskPrice::MoveMemo() {
    if (!frm_) return;
    qv::ui::Form& f = *frm_;
    Step([&] {
        const auto& back = f.Get<Label>("LblBack");
        auto memo = f.Array<Label>("lblMemo");
        Label& maker = memo(3);
        // As wide as the name itself.
        const int width = f.TextWidth(maker.Caption()) + 4 * px_;
        maker.Move(Right(back) - 6 * px_ - width, memo(0).Top(), width, maker.Height());
        memo(2).Move(maker.Left() - 3 * px_ - memo(2).Width(), memo(0).Top());
        memo(0).SetLeft(back.Left() + 5 * px_);
        const int noteLeft = Right(memo(0)) + 3 * px_;
        memo(1).Move(noteLeft, memo(1).Top(), std::max<int>(0, memo(2).Left() - 3 * px_ - noteLeft),
                     memo(1).Height());
        maker.ZOrder(0);
        if (ctx_.clsBaseClass) {
            const shell::HostRect strip{memo(1).Left(), memo(1).Top() - 2 * py_, maker.Left(),
                                        Bottom(memo(1)) + 3 * py_};
            ctx_.clsBaseClass->BaseTools().InvalidateRect(f.hWnd(), strip);
        }
    });
}

void CAskPrice::AdjustMemoPosition() {
    const auto quiet = shell::Restore(blnRefresh, false);
    MoveMemo();
}

void CAskPrice::ScrollBarExist(bool& blnHscroll, bool& blnVscroll) {
    const auto& grid = frm_->Get<FlexGrid>("grdCol");
    layout::GridScrollFacts facts;
    facts.sumOfColWidth = lngSumOfColWidth();
    facts.width = grid.Width();
    facts.height = grid.Height();
    facts.rows = grid.Rows();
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
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    if (grid.Rows() <= 1) grid.SetRows(2);
    if (RowNo < 0 || RowNo >= grid.Rows()) return false;
    const int row = static_cast<int>(RowNo);
    if (!grid.RowIsVisible(row)) return false;
    bool horizontal = false;
    bool vertical = false;
    ScrollBarExist(horizontal, vertical);
    return grid.RowPos(row) + grid.RowHeight(row) <=
           grid.Height() - (horizontal ? ScrollBarHeight() : 0);
}

long CAskPrice::lngSumOfColWidth() {
    const auto& grid = frm_->Get<FlexGrid>("grdCol");
    long sum = 0;
    for (int c = 0; c < grid.Cols(); ++c) sum += grid.ColWidth(c);
    return sum;
}

void CAskPrice::setGrdAlign() {
    auto& grid = frm_->Get<FlexGrid>("grdCol");
    for (int c = 0; c < grid.Cols() && c < static_cast<int>(Columns.size()); ++c) {
        if (Columns[static_cast<std::size_t>(c)].lngKind == kind::kNumber)
            grid.SetColAlignment(c, qv::ui::flex::kAlignRightCenter);
    }
}

void CAskPrice::ShowNoRightPicture() {
    if (!frm_) return;
    Step([&] {
        auto& picture = frm_->Get<qv::ui::PictureBox>("picNoRight");
        if (ctx_.mainForm && ctx_.mainForm->mclsDllInterface().loadPictureRes(kNoRightPicture, 0))
            picture.SetPicture(static_cast<int>(kNoRightPicture));
        const auto& back = frm_->Get<Label>("LblBack");
        picture.Move(back.Left() + Round((back.Width() - picture.Width()) / 2.0),
                     back.Top() + Round((back.Height() - picture.Height()) / 2.0));
        picture.SetVisible(true);
    });
}

long CAskPrice::ScrollBarHeight() const {
    return ctx_.clsEniv ? ctx_.clsEniv->HScrollBarHeight() : qv::ui::Screen().hScrollBarHeight;
}

long CAskPrice::ScrollBarWidth() const {
    return ctx_.clsEniv ? ctx_.clsEniv->VScrollBarWidth() : qv::ui::Screen().vScrollBarWidth;
}

}  // namespace qv

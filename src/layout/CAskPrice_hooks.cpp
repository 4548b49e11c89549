// The controller's interception of the window's and the grid's messages and of the keyboard.
// Each hook passes the message on to the window's own handling unless a handler of the
// layout or the keyboard navigation takes it.
#include <cmath>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Message.h"
#include "platform/ui/ReferenceList.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using qv::ui::FlexGrid;
using qv::ui::MessageId;

constexpr int kNarrowestColumn = 490;
constexpr int kBorderGrip = 50;  // how near a column border a press starts a resize

using shell::Step;

// An update rectangle in twips as whole pixels covering it.
shell::HostRect ToPixels(const qv::ui::Rect& r, long px, long py) {
    auto down = [](long v, long unit) { return static_cast<long>(std::floor(double(v) / unit)); };
    auto up = [](long v, long unit) { return static_cast<long>(std::ceil(double(v) / unit)); };
    return shell::HostRect{down(r.left, px), down(r.top, py), up(r.right, px), up(r.bottom, py)};
}

}  // namespace

bool CAskPrice::HookedGridMessage(qv::ui::Message& m) {
    if (!frm_) return false;
    switch (m.id) {
        case MessageId::LButtonDown: {
            // A press near a column border in the caption row starts a column resize.
            Step([&] {
                const auto& grid = Ui().Grid();
                const int x = m.x * static_cast<int>(px_);
                const int y = m.y * static_cast<int>(py_);
                if (grid.RowAt(y) != 0) return;
                const int col = grid.ColAt(x);
                if (col < 0) return;
                const int left = grid.ColPos(col);
                const int right = left + grid.ColWidth(col);
                if (std::abs(x - left) <= kBorderGrip || std::abs(x - right) <= kBorderGrip)
                    blnColResizing_ = true;
            });
            return false;
        }
        case MessageId::LButtonUp: {
            m.CallDefault();
            // Whatever the user dragged: column 0 and hidden columns closed, shown ones at
            // least 490 wide. The catalogue keeps its widths.
            Step([&] {
                auto& grid = Ui().Grid();
                if (grid.ColWidth(0) > 0) grid.SetColWidth(0, 0);
                for (int c = 1; c < grid.Cols() && c < static_cast<int>(Columns.size()); ++c) {
                    if (!Columns[static_cast<std::size_t>(c)].blnVisible) {
                        if (grid.ColWidth(c) != 0) grid.SetColWidth(c, 0);
                    } else if (grid.ColWidth(c) < kNarrowestColumn) {
                        grid.SetColWidth(c, kNarrowestColumn);
                    }
                }
            });
            if (!blnColResizing_) return false;
            blnColResizing_ = false;
            const auto quiet = shell::Restore(blnRefresh, false);
            if (bytRegion == region::kGrid || bytRegion == region::kGridSpare) {
                Step([&] {
                    auto& grid = Ui().Grid();
                    const auto unbound = shell::Restore(blnCtrlBinding, false);
                    shell::IgnoreFailure([&] {
                        grid.SetCurrentCell(static_cast<int>(lngOldRow),
                                            static_cast<int>(lngOldCol));
                    });
                });
                Step([&] {
                    const auto& grid = Ui().Grid();
                    PlaceGridEditor(grid.Row(), grid.Col(), false);
                });
                Step([&] {
                    if (ctrInput_ && ctrInput_->Enabled() && ctrInput_->Visible())
                        ctrInput_->SetFocus();
                });
            }
            Step([&] { PlaceTotals(); });
            // The totals strip and the frames under the grid are drawn again.
            Step([&] {
                if (!ctx_.clsBaseClass) return;
                const auto& grid = Ui().Grid();
                const auto& back = Ui().Back();
                const shell::HostRect strip{grid.Left(), grid.Top() + grid.Height() + py_,
                                            back.Left() + back.Width() - 9 * px_,
                                            Ui().Note(note::kText).Top() - 2 * py_};
                ctx_.clsBaseClass->BaseTools().InvalidateRect(frm_->hWnd(), strip);
            });
            return false;
        }
        case MessageId::Paint: {
            if (!blnRefresh || blnGridPainting_) return false;
            const auto painting = shell::Restore(blnGridPainting_, true);
            gridUpdate_ = ToPixels(m.update, px_, py_);
            m.CallDefault();
            Step([&] {
                if (!Ui().Grid().Visible()) return;
                DrawReadOnlyCol();
                DrawGridLines();
            });
            return false;
        }
        default:
            return false;
    }
}

bool CAskPrice::HookedWindowMessage(qv::ui::Message& m) {
    if (!frm_) return false;
    switch (m.id) {
        case MessageId::PositionChanging: {
            // Moving or sizing the window closes a dropped-down lookup list first.
            auto* list = dynamic_cast<qv::ui::ReferenceList*>(ctrInput_);
            if (list && list->ListShown()) {
                list->PopRefer(false);
                return true;
            }
            return false;
        }
        case MessageId::GetMinMaxInfo: {
            if (m.minMax) {
                m.minMax->minTrackWidth =
                    static_cast<int>(std::lround(double(window::kMinWidth) / px_));
                m.minMax->minTrackHeight =
                    static_cast<int>(std::lround(double(window::kMinHeight) / py_));
                m.minMax->maxTrackWidth = window::kMaxTrackWidth;
                m.minMax->maxTrackHeight = window::kMaxTrackHeight;
            }
            m.result = 0;
            return true;
        }
        case MessageId::Paint: {
            if (!blnRefresh) return false;
            windowUpdate_ = ToPixels(m.update, px_, py_);
            m.CallDefault();
            Step([&] {
                if (!Ui().Grid().Visible()) return;
                DrawTotalBox(false);
                DrawDropButtons();
            });
            return false;
        }
        default:
            return false;
    }
}

}  // namespace qv

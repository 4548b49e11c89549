// Loading rows from the result set page by page (never beyond 15000 rows), and formatting the
// visible rows' numbers from the column layout.
#include <algorithm>

#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "sourcing/Grid.h"

namespace qv {

namespace {

using qv::ui::FlexGrid;

constexpr long kFormattedRow = 1;  // row data word: the row has been formatted

}  // namespace

bool Grid::LastRowVisible() const {
    return grid_ && LastVisibleRow() >= grid_->Rows() - 1;
}

void Grid::rdoLoadData(bool blnOnePage) {
    if (!grid_ || !rdo_ || loading_ || loadedRows_ >= kMaxRows) return;
    // Every step is guarded: the flag is always cleared below.
    loading_ = true;
    FlexGrid& g = *grid_;
    db::ResultSet& rs = *rdo_;
    shell::Step([&] { g.SetRedraw(false); });
    shell::Step([&] {
        const int cols = static_cast<int>(rs.ColumnCount());
        if (loadedRows_ == 0) {
            if (g.FixedCols() > cols) g.SetFixedCols(cols);
            g.SetCols(cols);
            if (g.FixedRows() > 1) g.SetFixedRows(1);
            g.SetRows(1);
            for (int c = 0; c < cols; ++c) g.SetTextMatrix(0, c, rs.ColumnName(c));
        }
        if (rs.Eof()) return;
        const long room = kMaxRows - loadedRows_;
        const long page = std::min(room, blnOnePage ? PageSize() : kMaxRows);
        const long available = static_cast<long>(rs.RowCount() - rs.CurrentRow());
        const long take = std::min(page, available);
        const int first = g.Rows();
        g.SetRows(first + static_cast<int>(take));
        for (long i = 0; i < take; ++i, rs.MoveNext()) {
            const int row = first + static_cast<int>(i);
            for (int c = 0; c < cols; ++c) g.SetTextMatrix(row, c, db::ToText(rs.At(c), ""));
        }
        loadedRows_ += take;
    });
    shell::Step([&] { g.SetRedraw(true); });
    loading_ = false;
    qv::ui::Fire(OnDataChanged);
}

void Grid::RefreshGridData() {
    if (!grid_) return;
    if (rdo_ && !rdo_->Eof() && loadedRows_ < kMaxRows && LastRowVisible()) rdoLoadData(true);
    if (!formatData_ || !LayoutLoaded()) return;
    const long last = LastVisibleRow();
    for (long r = grid_->TopRow(); r <= last && r < grid_->Rows(); ++r) {
        const int row = static_cast<int>(r);
        if (grid_->RowData(row) & kFormattedRow) continue;
        grid_->SetRowData(row, grid_->RowData(row) | kFormattedRow);
        qv::ui::Fire(OnBeforeRefresh, r);
        shell::Step([&] { FormatRow(r); });
        qv::ui::Fire(OnAfterRefresh, r);
    }
}

// The decimals a field's numbers show: 2 stands for the account set's amount decimals and 4
// for its price decimals; by display kind (a single cell), 2 is a price and 5 an amount.
int Grid::FieldDecimals(int field, bool byDisplayKind) const {
    shell::clsAccountBase* account = ctx_.clsAccountBase;
    if (byDisplayKind && account) {
        const int kind = listSet_->bytDisplayKind(field);
        if (kind == 2) return account->bytPriceDec();
        if (kind == 5) return account->bytAmountDec();
    }
    const int d = listSet_->bytDecimals(field);
    if (account && d == 2) return account->bytAmountDec();
    if (account && d == 4) return account->bytPriceDec();
    return d;
}

namespace {

// A number cell of the layout: empty for 0, grouped with the field's decimals otherwise.
void FormatNumberCell(FlexGrid& g, int row, int col, int decimals) {
    const std::string& text = g.TextMatrix(row, col);
    const double value = text::TextToDbl(text);
    if (value == 0) {
        g.SetTextMatrix(row, col, "");
    } else if (decimals > 0) {
        g.SetTextMatrix(row, col, text::FormatNumber(value, text::strDecFormat(decimals)));
    }
}

}  // namespace

void Grid::FormatRow(long row) {
    for (int i = 1; i <= listSet_->intFieldCount(); ++i) {
        const long col = colOfs_ + i - 1;
        if (!ValidCol(col)) break;
        if (!sourcing::IsNumberType(listSet_->strFieldType(i))) continue;
        FormatNumberCell(*grid_, static_cast<int>(row), static_cast<int>(col),
                         FieldDecimals(i, false));
    }
}

void Grid::FormatCell(long lngRow, long lngCol1, long lngCol2) {
    if (!grid_ || !LayoutLoaded() || lngRow < 0 || lngRow >= grid_->Rows()) return;
    if (lngCol2 == 0) lngCol2 = lngCol1;
    for (long col = lngCol1; col <= lngCol2; ++col) {
        const int field = static_cast<int>(col - colOfs_ + 1);
        if (!ValidCol(col) || field < 1 || field > listSet_->intFieldCount()) continue;
        if (!sourcing::IsNumberType(listSet_->strFieldType(field))) continue;
        shell::Step([&] {
            FormatNumberCell(*grid_, static_cast<int>(lngRow), static_cast<int>(col),
                             FieldDecimals(field, true));
        });
    }
}

}  // namespace qv

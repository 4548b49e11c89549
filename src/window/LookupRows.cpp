/*
 * Turns a lookup query's result into list rows and a header. Column 0 gives each row's id, every
 * later column becomes a trimmed cell, and a chosen run of those cells is joined into the text the
 * row shows.
 */
#include "window/LookupRows.h"

#include <utility>

#include "platform/db/Value.h"
#include "platform/text/TextConvert.h"

namespace qv::editing {

std::vector<qv::ui::ReferenceRow> LookupRows(const db::ResultSet& rs, std::size_t textCells,
                                             std::size_t firstText) {
    constexpr std::size_t kFirstCell = 1;
    std::vector<qv::ui::ReferenceRow> rows;
    rows.reserve(rs.RowCount());
    for (std::size_t r = 0; r < rs.RowCount(); ++r) {
        qv::ui::ReferenceRow row;
        // The first column must hold the id; columns after it map to cells 0, 1, 2, and so on.
        row.id = static_cast<long>(db::ToInt64(rs.ValueAt(r, 0)));
        for (std::size_t c = kFirstCell; c < rs.ColumnCount(); ++c) {
            std::string cell = text::Trim(db::ToText(rs.ValueAt(r, c), ""));
            // Example: with textCells 2 and firstText 0, result columns 1 and 2 form the text;
            // cells "A1" and "Bolt" give "A1 Bolt", and a blank column 2 gives just "A1".
            if (c >= kFirstCell + firstText && c < kFirstCell + firstText + textCells &&
                !cell.empty())
                row.text += (row.text.empty() ? "" : " ") + cell;
            // Every cell is kept, blank or not, so cell positions still line up with the column
            // names.
            row.cells.push_back(std::move(cell));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> LookupColumnNames(const db::ResultSet& rs) {
    std::vector<std::string> names;
    for (std::size_t c = 0; c < rs.ColumnCount(); ++c) names.push_back(rs.ColumnName(c));
    return names;
}

}  // namespace qv::editing

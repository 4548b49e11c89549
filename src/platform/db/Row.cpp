/*
 * Out-of-line checks for Row: a column's name by position, and the error raised when a cell is
 * asked for outside a row or range.
 */
#include "platform/db/Row.h"

#include "platform/db/DbError.h"

namespace qv::db {

const std::string& Row::ColumnName(std::size_t col) const {
    if (col >= ColumnCount())
        throw UsageError("column position " + std::to_string(col) + " out of range");
    return columns_->names[col];
}

void Row::RefuseCell(std::size_t col) const {
    // No current row is reported before a bad position, since Cell calls this for either fault.
    if (!onRow_) throw DbError(0, kErrOther, "no current row");
    throw UsageError("column position " + std::to_string(col) + " out of range");
}

}  // namespace qv::db

#pragma once
// The rows a lookup editor offers, made from the host's list query: the record id first, then
// the cells the list shows.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/db/ResultSet.h"
#include "platform/ui/ReferenceList.h"

namespace qv::editing {

// One list row per result row: the id from the first column, every later column as a cell
// (trimmed), and as the text a chosen row shows the non-blank cells among `textCells` cells
// from cell `firstText` (0: the first after the id), joined by one blank ("code name", or
// "code name style").
std::vector<qv::ui::ReferenceRow> LookupRows(const db::ResultSet& rs, std::size_t textCells,
                                             std::size_t firstText = 0);

// The result's column names, as the list's header.
std::vector<std::string> LookupColumnNames(const db::ResultSet& rs);

}  // namespace qv::editing

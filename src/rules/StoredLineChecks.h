#pragma once
// The checks of a bill's stored lines, run inside the save's transaction after the lines were
// written: values out of range, master records that are gone, not leaves or not assigned, and
// items the partner may not trade. One query per kind for the whole bill.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/db/Connection.h"

namespace qv::rules {

struct StoredLineFailure {
    std::string strText;  // without the closing "不能存盘！"
    long lngRow = 0;      // the stored line number (the grid row)
    long lngCol = 0;      // the grid column to put the cursor on
};

// The first failure of bill lngAskPriceID in the order of the checks (the lowest row within a
// check), or nothing when every line passes.
std::optional<StoredLineFailure> CheckStoredLines(db::Connection& conn, std::int64_t lngAskPriceID);

}  // namespace qv::rules

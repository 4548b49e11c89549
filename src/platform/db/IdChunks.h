#pragma once
// Lists of record ids bound to "IN (…)": one statement per chunk, every id a parameter, each
// chunk well below what either engine binds in one statement.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace qv::db {

inline constexpr std::size_t kIdChunk = 500;

// Runs `run` for the distinct positive ids, in their first order, kIdChunk at most per call,
// with "$1, $2, …" written for that chunk (placeholders start after `firstMark` - 1 values the
// caller binds first).
void ForEachIdChunk(const std::vector<long>& ids,
                    const std::function<void(const std::string& marks, const Params& ids)>& run,
                    std::size_t firstMark = 1);

}  // namespace qv::db

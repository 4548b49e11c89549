/*
 * Splits an id list into chunks of at most kIdChunk distinct positive ids and hands each chunk,
 * with its numbered placeholder text, to the callback.
 */
#include "platform/db/IdChunks.h"

#include <unordered_set>

namespace qv::db {

void ForEachIdChunk(const std::vector<long>& ids,
                    const std::function<void(const std::string& marks, const Params& ids)>& run,
                    std::size_t firstMark) {
    std::unordered_set<long> seen;
    Params params;
    std::string marks;
    const auto flush = [&] {
        if (params.empty()) return;
        run(marks, params);
        params.clear();
        marks.clear();
    };
    for (const long id : ids) {
        // The set of seen ids spans all chunks, so a repeat is dropped even after its first copy
        // was flushed.
        if (id <= 0 || !seen.insert(id).second) continue;
        if (!params.empty()) marks += ", ";
        params.push_back(Id(id));
        // Numbering restarts per chunk: with firstMark 3, each chunk writes "$3, $4, …".
        marks += "$" + std::to_string(firstMark + params.size() - 1);
        if (params.size() == kIdChunk) flush();
    }
    flush();
}

}  // namespace qv::db

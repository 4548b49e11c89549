/*
 * Loads each given item's use and fixed flags for the six custom items from the Item table, one
 * query per bounded chunk of ids, and keeps them by item id so the line checks can look each item
 * up.
 */
#include "rules/ItemCustomFlags.h"

#include <string>

#include "platform/db/IdChunks.h"

namespace qv::rules {

ItemCustomFlags ItemCustomFlags::Read(db::Connection& conn, const std::vector<long>& itemIds) {
    ItemCustomFlags result;
    db::ForEachIdChunk(itemIds, [&](const std::string& marks, const db::Params& params) {
        conn.QueryEach(
            "SELECT lngItemID, blnUseCustom0, blnFixedCustom0, blnUseCustom1, blnFixedCustom1,"
            " blnUseCustom2, blnFixedCustom2, blnUseCustom3, blnFixedCustom3, blnUseCustom4,"
            " blnFixedCustom4, blnUseCustom5, blnFixedCustom5 FROM Item WHERE lngItemID IN (" +
                marks + ")",
            params, [&](const db::Row& row) {
                Flags f;
                for (std::size_t k = 0; k < f.size(); ++k) {
                    // Columns come in pairs after the id, so custom k reads use from 1 + 2k and
                    // fixed from 2 + 2k; for k = 2 that is columns 5 and 6.
                    f[k].blnUse = row.GetLong(1 + 2 * k) != 0;
                    f[k].blnFix = row.GetLong(2 + 2 * k) != 0;
                }
                result.flags_[static_cast<long>(row.GetLong(0))] = f;
            });
    });
    return result;
}

const ItemCustomFlags::Flags* ItemCustomFlags::Of(long itemId) const {
    const auto it = flags_.find(itemId);
    return it == flags_.end() ? nullptr : &it->second;
}

}  // namespace qv::rules

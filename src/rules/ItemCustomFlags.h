#pragma once
// Which custom items each item of a bill uses and fixes, read for all the bill's items at
// once (the line checks ask it per line).
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Connection.h"

namespace qv::rules {

class ItemCustomFlags {
  public:
    struct Flag {
        bool blnUse = false;
        bool blnFix = false;
    };
    using Flags = std::array<Flag, 6>;

    // The flags of the given items (0 and repeats are skipped), a bounded list per statement.
    static ItemCustomFlags Read(db::Connection& conn, const std::vector<long>& itemIds);
    // nullptr for an item that was not read or does not exist.
    const Flags* Of(long itemId) const;

  private:
    std::unordered_map<long, Flags> flags_;
};

}  // namespace qv::rules

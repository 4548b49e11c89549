/*
 * Implements the pending-notice list and the name-based event dispatch of the main-control object.
 * NoticeCollection keeps codes in a vector in posting order and matches them by their decimal
 * text, so Remove and Contains scan every stored code. RaiseEvent maps a script's event name to
 * one of the std::function members; only the two menu events receive the index. EventNames lists
 * the same sixteen names that RaiseEvent accepts.
 */
#include "shell/MainControl.h"

#include <algorithm>

namespace qv::shell {

namespace {

// The key is exactly std::to_string's text, e.g. 1024 → "1024" and -5 → "-5"; a key such as
// "01024" or " 1024" matches no code.
std::string KeyOf(long lngCode) {
    return std::to_string(lngCode);
}

}  // namespace

void NoticeCollection::Add(long lngCode) {
    // The check goes through the key, so posting 7 twice leaves a single 7 in its first place.
    if (!Contains(KeyOf(lngCode))) codes_.push_back(lngCode);
}

bool NoticeCollection::Remove(const std::string& strKey) {
    // Add keeps the codes unique, so erasing the first match removes the code completely.
    auto it =
        std::find_if(codes_.begin(), codes_.end(), [&](long c) { return KeyOf(c) == strKey; });
    if (it == codes_.end()) return false;
    codes_.erase(it);
    return true;
}

bool NoticeCollection::Contains(const std::string& strKey) const {
    return std::any_of(codes_.begin(), codes_.end(), [&](long c) { return KeyOf(c) == strKey; });
}

const std::vector<std::string>& clsMainControl::EventNames() {
    // A function-local static built on the first call and returned by reference afterwards.
    static const std::vector<std::string> names = {
        "EditNew",          "EditDel",      "EditFilter",       "EditSearch",
        "EditShowList",     "EditShowAll",  "EditInActive",     "EditInsLine",
        "EditDelLine",      "ListEditMenu", "ListActivityMenu", "FilePrint",
        "FilePrintReceipt", "ReceiptList",  "ReceiptPosition",  "ChildActive"};
    return names;
}

bool clsMainControl::RaiseEvent(const std::string& strName, int intIndex) {
    // An empty handler counts as nobody listening, so the event reports false.
    auto fire = [](const std::function<void()>& f) {
        if (!f) return false;
        f();
        return true;
    };
    if (strName == "ListEditMenu") {
        if (!ListEditMenu) return false;
        ListEditMenu(intIndex);
        return true;
    }
    if (strName == "ListActivityMenu") {
        if (!ListActivityMenu) return false;
        ListActivityMenu(intIndex);
        return true;
    }
    // The table holds pointers to this object's members, so a handler set after construction is
    // still found; its names must stay in step with EventNames.
    const std::pair<const char*, std::function<void()>*> plain[] = {
        {"EditNew", &EditNew},
        {"EditDel", &EditDel},
        {"EditFilter", &EditFilter},
        {"EditSearch", &EditSearch},
        {"EditShowList", &EditShowList},
        {"EditShowAll", &EditShowAll},
        {"EditInActive", &EditInActive},
        {"EditInsLine", &EditInsLine},
        {"EditDelLine", &EditDelLine},
        {"FilePrint", &FilePrint},
        {"FilePrintReceipt", &FilePrintReceipt},
        {"ReceiptList", &ReceiptList},
        {"ReceiptPosition", &ReceiptPosition},
        {"ChildActive", &ChildActive},
    };
    for (const auto& [name, event] : plain) {
        if (strName == name) return fire(*event);
    }
    return false;
}

}  // namespace qv::shell

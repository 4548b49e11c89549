/*
 * Keeps picture numbers with their names, seeded by the constructor, and a load count per number:
 * Load of a registered number adds one and returns the number itself as handle, Release takes one
 * away but never below zero.
 */
#include "host/PictureRegistry.h"

namespace qv::host {

PictureRegistry::PictureRegistry() {
    // The button faces, the void stamp, the bill drawing resource and the no-right picture.
    names_ = {{1001, "save"},  {1002, "close"},      {1003, "previous"},     {1004, "next"},
              {1012, "print"}, {1024, "void-stamp"}, {2001, "bill-drawing"}, {11517, "no-right"}};
}

std::string PictureRegistry::Name(long lngNumber) const {
    auto it = names_.find(lngNumber);
    return it == names_.end() ? std::string() : it->second;
}

long PictureRegistry::Load(long lngNumber) {
    // Unknown numbers get handle 0 and no count entry.
    if (!Known(lngNumber)) return 0;
    ++loaded_[lngNumber];
    return lngNumber;
}

void PictureRegistry::Release(long lngNumber) {
    auto it = loaded_.find(lngNumber);
    if (it != loaded_.end() && it->second > 0) --it->second;
}

int PictureRegistry::LoadedCount(long lngNumber) const {
    auto it = loaded_.find(lngNumber);
    return it == loaded_.end() ? 0 : it->second;
}

}  // namespace qv::host

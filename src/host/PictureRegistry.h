#pragma once
// The host's pictures and drawing resources by number. The window model draws pictures by
// number, so a number and a name are all a picture needs to be here.
#include <map>
#include <string>

namespace qv::host {

class PictureRegistry {
  public:
    PictureRegistry();

    void Register(long lngNumber, std::string strName) { names_[lngNumber] = std::move(strName); }
    bool Known(long lngNumber) const { return names_.count(lngNumber) > 0; }
    std::string Name(long lngNumber) const;
    // The picture's handle (its number), 0 when unknown; counts the loads not yet released.
    long Load(long lngNumber);
    void Release(long lngNumber);
    int LoadedCount(long lngNumber) const;

  private:
    std::map<long, std::string> names_;
    std::map<long, int> loaded_;
};

}  // namespace qv::host

#pragma once
// Per-operator settings in the account set (table OperatorSetting), standing in for the
// registry: an application name, a section and a key hold one text.
#include <string>

#include "platform/db/Connection.h"

namespace qv::host {

class SettingsStore {
  public:
    explicit SettingsStore(db::Connection& conn) : conn_(conn) {}

    // The stored text (trimmed), or the default when nothing is stored.
    std::string Get(const std::string& strAppName, const std::string& strSection,
                    const std::string& strKey, const std::string& strDefault = "");
    void Save(const std::string& strAppName, const std::string& strSection,
              const std::string& strKey, const std::string& strValue);

  private:
    db::Connection& conn_;
};

}  // namespace qv::host

/*
 * Reads and writes per-operator settings rows keyed by application name, section and key. Get
 * returns the trimmed stored text or the caller's default. Save updates the row in place or
 * inserts it, inside one transaction.
 */
#include "host/SettingsStore.h"

#include "platform/text/TextConvert.h"

namespace qv::host {

std::string SettingsStore::Get(const std::string& strAppName, const std::string& strSection,
                               const std::string& strKey, const std::string& strDefault) {
    auto rs = conn_.Query(
        "SELECT strValue FROM OperatorSetting WHERE strRegistryName = $1 AND strSection = $2"
        " AND strKey = $3",
        {strAppName, strSection, strKey});
    // Only the first row's text is read and trimmed; when no row matches, the default is returned
    // as given, untrimmed.
    return rs.Empty() ? strDefault : text::Trim(rs.GetText(0));
}

void SettingsStore::Save(const std::string& strAppName, const std::string& strSection,
                         const std::string& strKey, const std::string& strValue) {
    db::Transaction tx(conn_);
    // The value passes through text::NonEmpty, as prefixes do, before being stored.
    const db::Params p{strAppName, strSection, strKey, text::NonEmpty(strValue)};
    // Zero updated rows means the setting does not exist yet, so it is inserted within the same
    // transaction.
    if (conn_.Execute("UPDATE OperatorSetting SET strValue = $4 WHERE strRegistryName = $1"
                      " AND strSection = $2 AND strKey = $3",
                      p) == 0) {
        conn_.Execute(
            "INSERT INTO OperatorSetting (strRegistryName, strSection, strKey, strValue)"
            " VALUES ($1, $2, $3, $4)",
            p);
    }
    tx.Commit();
}

}  // namespace qv::host

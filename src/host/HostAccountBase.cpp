/*
 * Answers account-set options from AccountOption and hands out ids and statement execution over
 * the session's connection. Every typed option reader goes through Option, so trimming and
 * defaults apply alike. While an option batch is active, reads come from one name-to-value map;
 * otherwise each read queries its name.
 */
#include "host/HostAccountBase.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "host/TableIds.h"
#include "platform/db/DbError.h"
#include "platform/text/TextConvert.h"

namespace qv::host {

std::string HostAccountBase::Option(const std::string& strName, const std::string& strDefault) {
    std::string stored;
    // Get is given a loader that reads every option in one query; the lookups then search that
    // map.
    if (options_.Active()) {
        const auto& all = options_.Get([&] {
            std::map<std::string, std::string> byName;
            s_.conn.QueryEach(
                "SELECT strName, strValue FROM AccountOption", {},
                [&](const db::Row& row) { byName.emplace(row.GetText(0), row.GetText(1)); });
            return byName;
        });
        const auto it = all.find(strName);
        if (it == all.end()) return strDefault;
        stored = it->second;
    } else {
        auto rs = s_.conn.Query("SELECT strValue FROM AccountOption WHERE strName = $1", {strName});
        if (rs.Empty()) return strDefault;
        stored = rs.GetText(0);
    }
    // A stored value that is blank or only spaces also falls back to the default.
    const std::string v = text::Trim(stored);
    return v.empty() ? strDefault : v;
}

long HostAccountBase::OptionLong(const std::string& strName, long lngDefault) {
    const std::string v = Option(strName);
    // Option returns "" for unset or blank names, and only then is the default used.
    return v.empty() ? lngDefault : text::TextToLng(v);
}

bool HostAccountBase::OptionFlag(const std::string& strName) {
    std::string v = Option(strName);
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
    // Lowercasing makes "True" and "TRUE" count. Otherwise any text whose number is non-zero, such
    // as "1" or "2.5", sets the flag.
    return v == "true" || text::TextToDbl(v) != 0.0;
}

shell::AccountOptionSet HostAccountBase::AccountOptions() {
    return {OptionFlag("blnAutoReceiptNo"), OptionFlag("blnCheckReceiptNoOrder")};
}

long HostAccountBase::lngNewID(const std::string& strTableName) {
    return NewTableID(s_.conn, strTableName);
}

std::vector<long> HostAccountBase::NewIDs(const std::string& strTableName, long lngCount) {
    std::vector<long> ids;
    if (lngCount <= 0) return ids;
    ids.resize(static_cast<std::size_t>(lngCount));
    // The block's first id seeds iota, which fills consecutive values: start 40 and count 3 give
    // 40, 41 and 42.
    std::iota(ids.begin(), ids.end(), NewTableIDs(s_.conn, strTableName, lngCount));
    return ids;
}

bool HostAccountBase::ExecuteSQL(const std::string& strSQL, const db::Params& params) {
    // Inside the caller's transaction a failed statement is undone alone (a savepoint), so
    // the caller decides what becomes of the rest.
    db::Transaction step(s_.conn);
    try {
        s_.conn.Execute(strSQL, params);
        step.Commit();
        lastError_.clear();
        return true;
    } catch (const db::DbError& e) {
        // Only this statement's step is undone. The database's text is kept for strLastError, and
        // a success clears it.
        step.Rollback();
        lastError_ = e.Text();
        return false;
    }
}

// When unset, prices, amounts and discount rates default to two decimals.
int HostAccountBase::bytPriceDec() {
    return static_cast<int>(OptionLong("bytPriceDec", 2));
}

int HostAccountBase::bytAmountDec() {
    return static_cast<int>(OptionLong("bytAmountDec", 2));
}

int HostAccountBase::bytDiscountRateDec() {
    return static_cast<int>(OptionLong("bytDiscountRateDec", 2));
}

long HostAccountBase::lngBaseCurrencyID() {
    return OptionLong("lngBaseCurrencyID", 0);
}

std::string HostAccountBase::strRegistryName() {
    return Option("strRegistryName", "QvAskPrice");
}

std::string HostAccountBase::strAccountSetName() {
    return Option("strAccountSetName");
}

}  // namespace qv::host

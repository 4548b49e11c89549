/*
 * Signs an operator in by loading the operator and their organization in one join, trimming codes
 * and names, and fixing the session date. Throws when the operator is not in the account or a
 * given date is not valid.
 */
#include "platform/host/HostSession.h"

#include <stdexcept>

#include "platform/host/DateText.h"
#include "platform/host/TextConvert.h"

namespace qv::host {

HostSession SignIn(db::Connection& conn, long lngOperatorID, const std::string& strDate) {
    // Operator 0 means the account's administrator, whose id is read from the lngAdminOperatorID
    // option.
    if (lngOperatorID == 0) {
        lngOperatorID = TextToLng(conn.QueryText(
            "SELECT strValue FROM AccountOption WHERE strName = $1", {"lngAdminOperatorID"}));
    }
    auto rs = conn.Query(
        "SELECT o.lngOperatorID, o.strOperatorCode, o.strOperatorName, g.lngOrganizationID,"
        " g.strOrganizationCode, g.strOrganizationName, g.blnIsEntry"
        " FROM Operator o JOIN Organization g ON g.lngOrganizationID = o.lngOrganizationID"
        " WHERE o.lngOperatorID = $1",
        {static_cast<std::int64_t>(lngOperatorID)});
    if (rs.Empty()) {
        throw std::runtime_error("账套中没有编号为 " + std::to_string(lngOperatorID) + " 的操作员");
    }
    // An empty date passes this check and goes to TextToDate as it is.
    if (!strDate.empty() && !IsDate(strDate)) {
        throw std::runtime_error("登录日期 " + strDate + " 不是有效的日期");
    }
    HostSession s{conn, {}, {}, TextToDate(strDate)};
    s.op.lngOperatorID = rs.GetLong("lngOperatorID");
    s.op.strOperatorCode = Trim(rs.GetText("strOperatorCode"));
    s.op.strOperatorName = Trim(rs.GetText("strOperatorName"));
    s.org.lngOrganizationID = rs.GetLong("lngOrganizationID");
    s.org.strOrganizationCode = Trim(rs.GetText("strOrganizationCode"));
    s.org.strOrganizationName = Trim(rs.GetText("strOrganizationName"));
    // Any nonzero blnIsEntry counts as true.
    s.org.blnIsEntry = rs.GetLong("blnIsEntry") != 0;
    return s;
}

}  // namespace qv::host

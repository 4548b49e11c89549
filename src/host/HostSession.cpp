/*
 * Signs an operator into an account set and builds the session. Operator 0 is first replaced by
 * the administrator id stored as text in AccountOption. The operator and their organization are
 * then read with one join, and their codes and names are trimmed. A missing operator or an invalid
 * non-empty date throws std::runtime_error before any session is built.
 */
#include "host/HostSession.h"

#include <stdexcept>

#include "platform/text/DateText.h"
#include "platform/text/TextConvert.h"

namespace qv::host {

HostSession SignIn(db::Connection& conn, long lngOperatorID, const std::string& strDate) {
    if (lngOperatorID == 0) {
        lngOperatorID = text::TextToLng(conn.QueryText(
            "SELECT strValue FROM AccountOption WHERE strName = $1", {"lngAdminOperatorID"}));
    }
    auto rs = conn.Query(
        "SELECT o.lngOperatorID, o.strOperatorCode, o.strOperatorName, g.lngOrganizationID,"
        " g.strOrganizationCode, g.strOrganizationName, g.blnIsEntry"
        " FROM Operator o JOIN Organization g ON g.lngOrganizationID = o.lngOrganizationID"
        " WHERE o.lngOperatorID = $1",
        {static_cast<std::int64_t>(lngOperatorID)});
    // This check also covers an administrator option that is missing or converts to an id with no
    // operator.
    if (rs.Empty()) {
        throw std::runtime_error("账套中没有编号为 " + std::to_string(lngOperatorID) + " 的操作员");
    }
    // An empty date passes unchecked and means the account set's date is today.
    if (!strDate.empty() && !text::IsDate(strDate)) {
        throw std::runtime_error("登录日期 " + strDate + " 不是有效的日期");
    }
    HostSession s{conn, {}, {}, text::TextToDate(strDate)};
    s.op.lngOperatorID = rs.GetLong("lngOperatorID");
    s.op.strOperatorCode = text::Trim(rs.GetText("strOperatorCode"));
    s.op.strOperatorName = text::Trim(rs.GetText("strOperatorName"));
    s.org.lngOrganizationID = rs.GetLong("lngOrganizationID");
    s.org.strOrganizationCode = text::Trim(rs.GetText("strOrganizationCode"));
    s.org.strOrganizationName = text::Trim(rs.GetText("strOrganizationName"));
    // blnIsEntry is read as a number, and any nonzero value counts as true.
    s.org.blnIsEntry = rs.GetLong("blnIsEntry") != 0;
    return s;
}

}  // namespace qv::host

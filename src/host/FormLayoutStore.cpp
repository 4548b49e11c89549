/*
 * Reads and writes the FormLayout row keyed by operator, form name and layout kind. A write
 * updates that row and inserts it only when the update changed nothing, inside one transaction.
 */
#include "host/FormLayoutStore.h"

#include "platform/db/DbError.h"

namespace qv::host {

namespace {

// Widens to the 64-bit integer that db::Value holds.
db::Value I(long v) {
    return db::Value{static_cast<std::int64_t>(v)};
}

}  // namespace

std::string ReadFormLayout(db::Connection& conn, long lngOperatorID, const std::string& strName,
                           int intKind) {
    return conn.QueryText(
        "SELECT strLayout FROM FormLayout WHERE lngOperatorID = $1 AND strFormName = $2"
        " AND intLayoutKind = $3",
        {I(lngOperatorID), strName, I(intKind)});
}

bool WriteFormLayout(db::Connection& conn, long lngOperatorID, const std::string& strName,
                     int intKind, const std::string& strLayout) {
    const db::Params p{I(lngOperatorID), strName, I(intKind), strLayout};
    try {
        db::Transaction tx(conn);
        // Zero rows changed means no row exists yet for this key. The INSERT then reuses the same
        // four parameters, with $4 as the layout.
        if (conn.Execute("UPDATE FormLayout SET strLayout = $4 WHERE lngOperatorID = $1"
                         " AND strFormName = $2 AND intLayoutKind = $3",
                         p) == 0) {
            conn.Execute(
                "INSERT INTO FormLayout (lngOperatorID, strFormName, intLayoutKind, strLayout)"
                " VALUES ($1, $2, $3, $4)",
                p);
        }
        tx.Commit();
        return true;
    } catch (const db::DbError&) {
        // An error from the update, the insert or the commit leaves the transaction uncommitted
        // and returns false.
        return false;
    }
}

}  // namespace qv::host

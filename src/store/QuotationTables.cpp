/*
 * Converts texts and flags between the window and the quotation tables, and reads one bill's
 * header joined to its organization, with the flexible accounting name looked up by code.
 */
#include "store/QuotationTables.h"

#include "platform/text/TextConvert.h"

namespace qv::store {

std::string DbText(std::string_view text) {
    return text.empty() ? std::string(" ") : std::string(text);
}

std::string DbText(std::string_view text, std::size_t chars) {
    // Trimming before cutting keeps leading blanks from using up the limit: "  abc" cut to 2 gives
    // "ab", and a text of only blanks is written as a single blank.
    return DbText(text::Utf8Left(text::Trim(text), chars));
}

std::string ReadText(const db::ResultSet& rs, std::string_view column) {
    // Trimming makes the single blank that DbText writes for an empty text read back as empty.
    return text::Trim(rs.GetText(column, ""));
}

bool ReadFlag(const db::ResultSet& rs, std::string_view column) {
    return rs.GetLong(column, 0) != 0;
}

// A bill with no matching Organization row returns no rows because of the inner join; with no
// flexible entry, the name reads as empty.
db::ResultSet ReadBillHeader(db::Connection& conn, std::int64_t lngAskPriceID) {
    // The flexible name: the organization's own entry for the code before a shared one.
    return conn.Query(
        "SELECT AskPrice.*, "
        "Organization.strOrganizationCode || ' ' || Organization.strOrganizationName "
        "AS Strorganizationname, Organization.lngOrganizationID, "
        "COALESCE((SELECT f.strFlexibleName FROM FlexibleAccount f "
        "WHERE f.strFlexibleID = TRIM(AskPrice.strFlexibleID) "
        "AND f.lngOrganizationID IN (0, AskPrice.lngOrganizationID) "
        "ORDER BY f.lngOrganizationID DESC LIMIT 1), '') AS strFlexibleName "
        "FROM AskPrice INNER JOIN Organization "
        "ON AskPrice.lngOrganizationID = Organization.lngOrganizationID "
        "WHERE AskPrice.lngAskPriceID = $1",
        {db::Value{lngAskPriceID}});
}

}  // namespace qv::store

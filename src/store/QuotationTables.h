#pragma once
// The two quotation tables as the store writes and reads them: the rules for texts, flags
// and lengths, and the header query with the organization and the flexible accounting name.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/Connection.h"

namespace qv::store {

// Longest texts the tables take, in characters.
inline constexpr std::size_t kPrefixChars = 6;
inline constexpr std::size_t kNoteChars = 80;
inline constexpr std::size_t kReserveChars = 30;

// A text as written: never empty (an empty text is a single blank).
std::string DbText(std::string_view text);
// A text as written, trimmed and cut to at most `chars` characters (never bytes).
std::string DbText(std::string_view text, std::size_t chars);
// A text as read: trimmed; NULL reads as empty.
std::string ReadText(const db::ResultSet& rs, std::string_view column);
// Flags are written 0 or 1; any value other than 0 reads as set.
inline std::int64_t DbFlag(bool set) {
    return set ? 1 : 0;
}
bool ReadFlag(const db::ResultSet& rs, std::string_view column);

// Quantities are stored per base unit of the item, prices per base unit too; the window
// shows both per the line's unit, whose factor says how many base units it holds.
inline double QuantityToBase(double quantity, double factor) {
    return quantity * factor;
}
inline double QuantityFromBase(double quantity, double factor) {
    return factor == 0 ? quantity : quantity / factor;
}
inline double PriceToBase(double price, double factor) {
    return factor == 0 ? price : price / factor;
}
inline double PriceFromBase(double price, double factor) {
    return price * factor;
}

// The header of one stored bill: every AskPrice column, the organization as "code name"
// (Strorganizationname) and the flexible accounting code's display name (strFlexibleName).
db::ResultSet ReadBillHeader(db::Connection& conn, std::int64_t lngAskPriceID);

}  // namespace qv::store

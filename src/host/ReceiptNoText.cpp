/*
 * Splits a bill number into the text before its trailing digits and those digits, and builds a
 * bill number back from a prefix and a number.
 */
#include "host/ReceiptNoText.h"

#include <cctype>

#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"

namespace qv::host {

namespace {

// Walks back from the end while the characters are digits: "XJ0012" gives 2, "XJ" gives 2 (its
// size), "0012" gives 0.
std::size_t DigitsStart(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
    return start;
}

}  // namespace

std::string ReceiptNoPrefix(std::string_view receiptNo) {
    // Trimming first keeps a trailing blank from hiding the digits, so "XJ0012 " still splits into
    // "XJ" and "0012".
    const std::string text = text::RTrim(receiptNo);
    return text.substr(0, DigitsStart(text));
}

std::string ReceiptNoNumber(std::string_view receiptNo) {
    const std::string text = text::RTrim(receiptNo);
    return text.substr(DigitsStart(text));
}

std::string NormalizePrefix(std::string_view prefix) {
    return text::NonEmpty(text::Utf8Left(prefix, kMaxPrefixChars));
}

std::string MakeReceiptNo(std::string_view prefix, long number) {
    // The number goes through the double-based formatter; the "0000" pattern gives 12 as "0012".
    return std::string(prefix) + text::FormatNumber(static_cast<double>(number), "0000");
}

}  // namespace qv::host

/*
 * Formats the numbers of a stored bill as text. Each function works only on the values it is
 * given, using the shared trim, rounding and number-format helpers, and keeps no state between
 * calls.
 */
#include "window/StoredBillText.h"

#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"

namespace qv {

namespace {

// A number text padded by a pattern; an empty text gives an empty text.
std::string Padded(std::string_view text, std::string_view pattern) {
    const std::string t = text::Trim(text);
    // A blank part gives nothing rather than a padded zero, so a source with no header reads only
    // the separator.
    if (t.empty()) return "";
    return text::FormatNumber(text::TextToDbl(t), pattern);
}

}  // namespace

std::string BillNumberText(std::string_view strReceiptNo, std::int64_t lngReceiptNo) {
    return text::LTrim(strReceiptNo) +
           text::FormatNumber(static_cast<double>(lngReceiptNo), "0000");
}

std::string SourceBillNumber(std::string_view strYear, std::string_view strPeriod,
                             std::string_view strReceiptNo, std::string_view strNumber) {
    const std::string number = text::Trim(strYear) + Padded(strPeriod, "00") + "-" +
                               text::Trim(strReceiptNo) + Padded(strNumber, "0000");
    // When every part is blank only "-" remains, and that case reads as an empty text.
    return number == "-" ? "" : number;
}

std::string SelectedSourceNumber(std::int64_t intYear, std::int64_t bytPeriod,
                                 std::string_view strReceiptNo, std::int64_t lngReceiptNo) {
    // With a blank prefix the joined text is " 0001", and the outer trim drops that space to give
    // "202612-0001".
    return text::FormatNumber(static_cast<double>(intYear), "0000") +
           text::FormatNumber(static_cast<double>(bytPeriod), "00") + "-" +
           text::Trim(text::Trim(strReceiptNo) + " " +
                      text::FormatNumber(static_cast<double>(lngReceiptNo), "0000"));
}

std::string FreeNumberText(double value) {
    // The plain pattern keeps one integer digit, so a magnitude below 1 reads "0.25".
    return text::PlainNumber(value, 10);
}

std::string LineQuantityText(double dblStored, double dblUnitFactor, int bytUnitDigit,
                             int bytLineDigit) {
    const double stored = text::RoundHalfAway(dblStored, 10);
    // A zero factor is treated as 1 so the division is defined, and a negative digit count is
    // treated as 0.
    const double factor = dblUnitFactor == 0.0 ? 1.0 : dblUnitFactor;
    const int digits = bytUnitDigit < 0 ? 0 : bytUnitDigit;
    // Example: stored 2.5 with factor 0.5 and 0 unit digits gives 5; with factor 3 and 2 digits it
    // gives 0.83.
    double shown = text::RoundHalfAway(stored / factor, digits);
    // A number never carries more than ten decimals between the steps.
    if (digits > 10) shown = text::RoundHalfAway(shown, 10);
    return text::FormatNumber(shown, text::DecimalsPattern(bytLineDigit, false));
}

}  // namespace qv

#include "store/StoredBillText.h"

#include <cmath>

#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"

namespace qv::store {

namespace {

// A number text padded by a pattern; an empty text gives an empty text.
std::string Padded(std::string_view text, std::string_view pattern) {
    const std::string t = text::Trim(text);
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
    return number == "-" ? "" : number;
}

std::string FreeNumberText(double value) {
    const double magnitude = std::fabs(value);
    const std::string digits = text::PlainNumber(magnitude, 10);
    const auto point = digits.find('.');
    if (magnitude > 0 && magnitude < 1 && point != std::string::npos) {
        // "0" before the magnitude's decimals, the sign in front of both.
        return (value < 0 ? "-0" : "0") + digits.substr(point);
    }
    return text::PlainNumber(value, 10);
}

}  // namespace qv::store

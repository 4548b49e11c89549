#include "store/StoredBillText.h"

#include <cmath>

#include "platform/host/NumberFormat.h"
#include "platform/host/TextConvert.h"

namespace qv::store {

namespace {

// A number text padded by a pattern; an empty text gives an empty text.
std::string Padded(std::string_view text, std::string_view pattern) {
    const std::string t = host::Trim(text);
    if (t.empty()) return "";
    return host::FormatNumber(host::TextToDbl(t), pattern);
}

}  // namespace

std::string BillNumberText(std::string_view strReceiptNo, std::int64_t lngReceiptNo) {
    return host::LTrim(strReceiptNo) +
           host::FormatNumber(static_cast<double>(lngReceiptNo), "0000");
}

std::string SourceBillNumber(std::string_view strYear, std::string_view strPeriod,
                             std::string_view strReceiptNo, std::string_view strNumber) {
    const std::string number = host::Trim(strYear) + Padded(strPeriod, "00") + "-" +
                               host::Trim(strReceiptNo) + Padded(strNumber, "0000");
    return number == "-" ? "" : number;
}

std::string FreeNumberText(double value) {
    const double magnitude = std::fabs(value);
    const std::string digits = host::PlainNumber(magnitude, 10);
    const auto point = digits.find('.');
    if (magnitude > 0 && magnitude < 1 && point != std::string::npos) {
        // "0" before the magnitude's decimals, the sign in front of both.
        return (value < 0 ? "-0" : "0") + digits.substr(point);
    }
    return host::PlainNumber(value, 10);
}

}  // namespace qv::store

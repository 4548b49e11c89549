/*
 * Reads and writes "yyyy-mm-dd" dates through std::chrono. ParseDate accepts a four-digit year,
 * then a one- or two-digit month and day behind the same separator, with nothing left over, and
 * only real calendar days. TextToDate, IsDate and AddDays are built on it and turn a failing text
 * into "" or false. DateText writes a year_month_day back, the common range by hand and any other
 * value through snprintf.
 */
#include "platform/text/DateText.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "platform/text/TextConvert.h"

namespace qv::text {

namespace {

// Reads 1 to maxDigits digits at pos; -1 when there are none or too many.
int ReadNumber(std::string_view s, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits) {
    const std::size_t start = pos;
    int value = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        // Digits beyond the most a part may have only count: a long run must not overflow.
        if (pos - start < maxDigits) value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    const std::size_t n = pos - start;
    // Read with 4 to 4 digits, "2024" gives 2024, while "24", "20245" or no digit at all gives -1.
    return (n >= minDigits && n <= maxDigits) ? value : -1;
}

}  // namespace

std::optional<std::chrono::year_month_day> ParseDate(std::string_view text) {
    const std::string s = Trim(text);
    std::size_t pos = 0;
    const int y = ReadNumber(s, pos, 4, 4);
    // Rejects a missing or zero year, and a text that ends right after it.
    if (y < 1 || pos >= s.size()) return std::nullopt;
    const char sep = s[pos];
    if (sep != '-' && sep != '/' && sep != '.') return std::nullopt;
    ++pos;
    const int m = ReadNumber(s, pos, 1, 2);
    // The month's separator must match the first one, so "2024-1/5" is refused.
    if (m < 0 || pos >= s.size() || s[pos] != sep) return std::nullopt;
    ++pos;
    const int d = ReadNumber(s, pos, 1, 2);
    // Anything after the day, such as a time, refuses the text.
    if (d < 0 || pos != s.size()) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{y},
                                          std::chrono::month{static_cast<unsigned>(m)},
                                          std::chrono::day{static_cast<unsigned>(d)}};
    // Catches what the digits alone allow, such as month 13 or 2023-02-29.
    if (!ymd.ok()) return std::nullopt;
    return ymd;
}

std::string DateText(const std::chrono::year_month_day& date) {
    const int y = static_cast<int>(date.year());
    const auto m = static_cast<unsigned>(date.month());
    const auto d = static_cast<unsigned>(date.day());
    // These limits keep each field within its digit slots; other values go to snprintf below.
    if (y >= 0 && y <= 9999 && m <= 99 && d <= 99) {
        // The common case written digit by digit: dates are made by the thousand when the
        // accounting periods are read.
        std::string text(10, '-');
        text[0] = static_cast<char>('0' + y / 1000);
        text[1] = static_cast<char>('0' + y / 100 % 10);
        text[2] = static_cast<char>('0' + y / 10 % 10);
        text[3] = static_cast<char>('0' + y % 10);
        text[5] = static_cast<char>('0' + m / 10);
        text[6] = static_cast<char>('0' + m % 10);
        text[8] = static_cast<char>('0' + d / 10);
        text[9] = static_cast<char>('0' + d % 10);
        return text;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buf;
}

std::string TextToDate(std::string_view text) {
    const auto date = ParseDate(text);
    return date ? DateText(*date) : std::string();
}

bool IsDate(std::string_view text) {
    return ParseDate(text).has_value();
}

std::string AddDays(std::string_view date, int days) {
    const auto ymd = ParseDate(date);
    if (!ymd) return {};
    // Goes through sys_days so month and year roll over: "2024-02-28" plus 2 days gives
    // "2024-03-01".
    return DateText(
        std::chrono::year_month_day{std::chrono::sys_days{*ymd} + std::chrono::days{days}});
}

std::string TodayText() {
    // The workstation's local calendar day, as an operator reads it off the wall.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return DateText(
        std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                    std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                    std::chrono::day{static_cast<unsigned>(local.tm_mday)}});
}

}  // namespace qv::text

#pragma once
// Dates as the system writes them: "yyyy-mm-dd" texts, parsed and computed with <chrono>.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qv::text {

// A text is a date when it reads as a four-digit year, a month and a day (one or two digits
// each) separated by "-", "/" or "." (the same one twice) and names a real calendar day.
std::optional<std::chrono::year_month_day> ParseDate(std::string_view text);
// The date written back as "yyyy-mm-dd"; "" when the text is not a date.
std::string TextToDate(std::string_view text);
bool IsDate(std::string_view text);

std::string DateText(const std::chrono::year_month_day& date);
// The date n days later (earlier when negative); "" when the text is not a date.
std::string AddDays(std::string_view date, int days);
// The machine's date today, as "yyyy-mm-dd".
std::string TodayText();

}  // namespace qv::text

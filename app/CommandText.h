#pragma once
// What an operator types on the command line or in a script, read strictly: a number is
// written whole and fits where it goes, or the input is malformed (never narrowed or cut).
#include <optional>
#include <string>
#include <string_view>

namespace askprice {

// An optional sign and ASCII digits only, within [min, max]; nullopt otherwise.
std::optional<long> WholeNumber(std::string_view text, long min, long max);

// A number for the operator's message: "name: text 不是 min 到 max 之间的整数" when it
// is not one. Throws CommandError (malformed).
long NumberOrMalformed(std::string_view text, long min, long max, const std::string& name);

// The largest window edge in twips: the widest a screen shows at 15 twips a pixel.
inline constexpr long kMaxWindowTwips = 15L * 32767;

struct WindowSize {
    int width = 0;
    int height = 0;
};
// "WxH" (also "W×H"), each a whole number of twips from 1 to kMaxWindowTwips.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

// Text the operator wrote, fit to quote in a message: valid UTF-8, control characters as
// \xHH.
std::string Shown(std::string_view text);

}  // namespace askprice

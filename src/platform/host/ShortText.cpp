/*
 * Keeps what follows the first blank of the trimmed text, trimmed again: "AB Widget" gives
 * "Widget". Without such a part, it returns the trimmed text.
 */
#include "platform/host/ShortText.h"

#include "platform/host/TextConvert.h"

namespace qv::host {

std::string ShortText(std::string_view text) {
    const std::string t = Trim(text);
    const auto blank = t.find(' ');
    if (blank == std::string::npos) return t;
    const std::string name = Trim(std::string_view(t).substr(blank + 1));
    return name.empty() ? t : name;
}

}  // namespace qv::host

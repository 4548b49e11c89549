/*
 * Shortens a header text to what follows its first blank, so "01 Steel" shows as "Steel".
 */
#include "host/ShortText.h"

#include "platform/text/TextConvert.h"

namespace qv::host {

std::string ShortText(std::string_view text) {
    const std::string t = text::Trim(text);
    const auto blank = t.find(' ');
    // A text with no blank, such as "Steel", is returned trimmed.
    if (blank == std::string::npos) return t;
    const std::string name = text::Trim(std::string_view(t).substr(blank + 1));
    return name.empty() ? t : name;
}

}  // namespace qv::host

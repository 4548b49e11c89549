#pragma once
// How the host shortens a header text for a compact display: a "code name" text shows its
// name only; any other text shows as it is, trimmed.
#include <string>
#include <string_view>

namespace qv::host {

std::string ShortText(std::string_view text);

}  // namespace qv::host

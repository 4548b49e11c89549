#pragma once
// How the bill window is looked at: its JSON (the window model's view plus the
// controller's state) and its SVG.
#include <nlohmann/json.hpp>
#include <string>

namespace qv {

class FrmAskPrice;

// The controller's state as the "state" key of the window's JSON.
nlohmann::json BillStateJson(const FrmAskPrice& window);
nlohmann::json BillWindowJson(const FrmAskPrice& window);
// False when the file cannot be written.
bool WriteBillWindowSvg(const FrmAskPrice& window, const std::string& path);

}  // namespace qv

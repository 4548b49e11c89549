#pragma once
// The JSON of a form, the contract tools and tests read:
// {"form": {...}, "controls": [...], "grid": {...} | null, "editor": {...} | null,
//  "messages": [...]} plus any extra top-level keys the caller adds (the component's "state").
// Every text in it is valid UTF-8: bytes that are not (text stored in another encoding) show as
// U+FFFD, so the JSON can always be written; the controls keep their own bytes.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/MessageBox.h"

namespace qv::ui {

class Control;
class FlexGrid;
class Form;

struct FormJsonOptions {
    // The grid under "grid"; empty: the form's first grid.
    std::string gridName;
    // The open editor under "editor". Without one, a floating editor that is shown and not
    // parked is taken (the focused one first); none: null.
    const Control* editor = nullptr;
    bool detectEditor = true;
    // The boxes under "messages"; null: every box the message-box service recorded.
    const std::vector<MessageBoxRecord>* messages = nullptr;
    // Extra top-level keys, merged last (they may add keys, never replace the form's own).
    nlohmann::json extra = nlohmann::json::object();
};

nlohmann::json FormToJson(const Form& form, const FormJsonOptions& options = {});
nlohmann::json ControlToJson(const Control& c);
nlohmann::json GridToJson(const FlexGrid& grid);
nlohmann::json MessageToJson(const MessageBoxRecord& r);
// Replaces, in every text of the value, the bytes that are not UTF-8 with U+FFFD.
void ReplaceInvalidUtf8(nlohmann::json& value);
// The floating editor a view shows as open, or null.
const Control* OpenEditor(const Form& form);

}  // namespace qv::ui

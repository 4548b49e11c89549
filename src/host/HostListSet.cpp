/*
 * Loads, saves and edits one list's column layout for one operator. Layouts are stored as JSON
 * through ReadFormLayout and WriteFormLayout under kListLayoutKind, and checked against the host's
 * list definitions. A stored layout is used only while its field names still match the definition;
 * otherwise the definition is used. Save writes only after a successful Load, and fields are
 * addressed from 1.
 */
#include "host/HostListSet.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/FormLayoutStore.h"

namespace qv::host {

namespace {

// Writes the frozen column count and, for each field in order, its name, type, width, sortable
// flag, sort order, decimals and display kind.
std::string ToJson(const ListDefinition& layout) {
    nlohmann::json fields = nlohmann::json::array();
    for (const ListField& f : layout.fields) {
        fields.push_back({{"name", f.strName},
                          {"type", f.strType},
                          {"width", f.intWidth},
                          {"sortable", f.blnSortable},
                          {"sort", f.bytSortOrder},
                          {"decimals", f.bytDecimals},
                          {"display", f.bytDisplayKind}});
    }
    return nlohmann::json{{"frozen", layout.intFrozenCols}, {"fields", fields}}.dump();
}

// A stored layout; false when the text is not one.
bool FromJson(const std::string& text, ListDefinition& layout) {
    // Parses without exceptions, so invalid text gives a discarded value and false rather than a
    // throw.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("fields") || !j["fields"].is_array())
        return false;
    ListDefinition out;
    try {
        // A key missing from the text takes its default, 960 for the width. A key holding the
        // wrong JSON type makes value() throw, which gives false.
        out.intFrozenCols = j.value("frozen", 0);
        for (const auto& f : j["fields"]) {
            ListField field;
            field.strName = f.value("name", "");
            field.strType = f.value("type", "");
            field.intWidth = f.value("width", 960);
            field.blnSortable = f.value("sortable", false);
            field.bytSortOrder = f.value("sort", 0);
            field.bytDecimals = f.value("decimals", 0);
            field.bytDisplayKind = f.value("display", 0);
            out.fields.push_back(std::move(field));
        }
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    // The caller's layout changes only after every field has been read.
    layout = std::move(out);
    return true;
}

// The stored layout still describes the defined list: the same field names.
bool SameFields(const ListDefinition& a, const ListDefinition& b) {
    // Field names are compared as sorted lists, so order, widths and other settings may differ:
    // [B, A] matches [A, B], but [A, B, C] does not.
    if (a.fields.size() != b.fields.size()) return false;
    std::vector<std::string> x, y;
    for (const auto& f : a.fields) x.push_back(f.strName);
    for (const auto& f : b.fields) y.push_back(f.strName);
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

}  // namespace

bool HostListSet::Load(const std::string& strListName) {
    // The state is reset first, so a failed load leaves loaded_ false and Save refuses to write.
    name_ = strListName;
    loaded_ = false;
    layout_ = {};
    const auto defined = definitions_.find(strListName);
    ListDefinition stored;
    const bool haveStored =
        FromJson(ReadFormLayout(conn_, operatorId_, strListName, kListLayoutKind), stored);
    // A stored layout wins when it matches the definition, or when the list has no definition. If
    // a definition has gained or lost a field, the definition is used and the stored text stays as
    // it was until the next Save.
    if (haveStored && (defined == definitions_.end() || SameFields(stored, defined->second))) {
        layout_ = std::move(stored);
    } else if (defined != definitions_.end()) {
        layout_ = defined->second;
    } else {
        return false;
    }
    loaded_ = true;
    return true;
}

bool HostListSet::Save() {
    // False without a successful Load; otherwise the result of the write.
    return loaded_ && WriteFormLayout(conn_, operatorId_, name_, kListLayoutKind, ToJson(layout_));
}

void HostListSet::SwapFields(int i, int j) {
    // Both fields are looked up before swapping, so a bad index throws with nothing moved.
    std::swap(At(i), At(j));
}

ListField& HostListSet::At(int i) {
    // Indices run from 1 to intFieldCount(); 1 gives fields[0], while 0 or count + 1 throws,
    // naming the list and the index.
    if (i < 1 || i > intFieldCount())
        throw std::out_of_range("list " + name_ + " has no field " + std::to_string(i));
    return layout_.fields[static_cast<std::size_t>(i - 1)];
}

const ListField& HostListSet::At(int i) const {
    // Shares the bounds check of the non-const At.
    return const_cast<HostListSet*>(this)->At(i);
}

}  // namespace qv::host

#pragma once
// The reference host's list layouts. A list's definition (its fields and their settings) is
// registered with the host; an operator's own layout of it (order, widths, sort) is kept as
// JSON text in FormLayout under the list's name and layout kind 9, and wins over the
// definition when it names the same fields.
#include <map>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "shell/ListSet.h"

namespace qv::host {

struct ListField {
    std::string strName;
    std::string strType;  // "INTEGER", "LONG", "DOUBLE", "SINGLE", "BOOLEAN" or any text
    int intWidth = 960;
    bool blnSortable = false;
    int bytSortOrder = 0;  // 0 none, 1 ascending, 2 descending
    int bytDecimals = 0;
    int bytDisplayKind = 0;
};

struct ListDefinition {
    std::vector<ListField> fields;
    int intFrozenCols = 0;
};

// The lists the host defines, by name.
using ListDefinitions = std::map<std::string, ListDefinition>;

inline constexpr int kListLayoutKind = 9;

class HostListSet : public shell::clsListSet {
  public:
    HostListSet(db::Connection& conn, long lngOperatorID, const ListDefinitions& definitions)
        : conn_(conn), operatorId_(lngOperatorID), definitions_(definitions) {}

    bool Load(const std::string& strListName) override;
    bool blnLoaded() const override { return loaded_; }
    bool Save() override;

    int intFieldCount() const override { return static_cast<int>(layout_.fields.size()); }
    std::string strFieldName(int i) const override { return At(i).strName; }
    std::string strFieldType(int i) const override { return At(i).strType; }
    int intWidth(int i) const override { return At(i).intWidth; }
    void SetWidth(int i, int w) override { At(i).intWidth = w; }
    bool blnSortable(int i) const override { return At(i).blnSortable; }
    int bytSortOrder(int i) const override { return At(i).bytSortOrder; }
    void SetSortOrder(int i, int order) override { At(i).bytSortOrder = order; }
    int bytDecimals(int i) const override { return At(i).bytDecimals; }
    int bytDisplayKind(int i) const override { return At(i).bytDisplayKind; }
    int intFrozenCols() const override { return layout_.intFrozenCols; }
    void SwapFields(int i, int j) override;

  private:
    // Field i (from 1); std::out_of_range for a field the list does not have.
    ListField& At(int i);
    const ListField& At(int i) const;

    db::Connection& conn_;
    long operatorId_;
    const ListDefinitions& definitions_;
    std::string name_;
    ListDefinition layout_;
    bool loaded_ = false;
};

}  // namespace qv::host

#pragma once
// The column layout of a host list (`ListSet`): the list's fields in display order, numbered
// from 1, with their type name, width, sortable flag, sort order, decimals and display kind,
// and how many of them stay frozen at the left. The host keeps the layout per operator; a list
// controller reads it, writes widths and sort order back, swaps fields when columns are moved
// and asks it to save. Nothing here is loaded until Load found the list.
#include <string>

namespace qv::shell {

class clsListSet {
  public:
    virtual ~clsListSet() = default;

    // Reads the operator's layout of a list (else the list's own definition); false when the
    // host knows neither.
    virtual bool Load(const std::string& strListName) = 0;
    virtual bool blnLoaded() const = 0;
    // Writes the layout back for the operator; false when it could not be stored.
    virtual bool Save() = 0;

    virtual int intFieldCount() const = 0;
    // Fields 1 .. intFieldCount(). Type names: "INTEGER", "LONG", "DOUBLE", "SINGLE",
    // "BOOLEAN" or any other text (a text field).
    virtual std::string strFieldName(int intField) const = 0;
    virtual std::string strFieldType(int intField) const = 0;
    virtual int intWidth(int intField) const = 0;
    virtual void SetWidth(int intField, int intWidth) = 0;
    virtual bool blnSortable(int intField) const = 0;
    // 0 none, 1 ascending, 2 descending.
    virtual int bytSortOrder(int intField) const = 0;
    virtual void SetSortOrder(int intField, int bytOrder) = 0;
    // Decimals of a number field: 2 stands for the account set's amount decimals and 4 for
    // its price decimals; display kind 2 is a price and 5 an amount.
    virtual int bytDecimals(int intField) const = 0;
    virtual int bytDisplayKind(int intField) const = 0;
    virtual int intFrozenCols() const = 0;
    // Exchanges two fields' places (everything of a field travels with it).
    virtual void SwapFields(int intField1, int intField2) = 0;
};

}  // namespace qv::shell

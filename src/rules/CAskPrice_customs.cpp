// The custom items (0 to 5) an item uses and the values it fixes, and writing the fixed
// values into a line.
#include <string>

#include "platform/db/Connection.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

// The item's default value of each custom item with its code and name, and whether the item
// uses and fixes it.
std::string ItemCustomsSql() {
    std::string select = "SELECT ";
    std::string from = "FROM Item";
    for (int k = 0; k < gridcol::kCustomCount; ++k) {
        const std::string n = std::to_string(k);
        const std::string table = "Custom" + n;
        select += "Item.lngCustomID" + n + " AS ID" + n + ", " + table +
                  ".strCustomCode || ' ' || " + table + ".strCustomName AS 编码名称" + n +
                  ", Item.blnUseCustom" + n + ", Item.blnFixedCustom" + n +
                  (k + 1 < gridcol::kCustomCount ? ",\n" : "\n");
        from +=
            "\nLEFT JOIN " + table + " ON Item.lngCustomID" + n + " = " + table + ".lngCustomID";
    }
    return select + from + "\nWHERE Item.lngItemID = $1";
}

}  // namespace

void CAskPrice::ReadItemCustoms(long lngItemID) {
    // An item without a row uses no custom item: nothing of the previous item stays.
    itemCustoms_.fill(ItemCustom{});
    if (!ctx_.clsAccountBase) return;
    static const std::string sql = ItemCustomsSql();
    const db::ResultSet rs =
        ctx_.clsAccountBase->AccountConnection().Query(sql, {db::Id(lngItemID)});
    if (rs.Empty()) return;
    for (int k = 0; k < gridcol::kCustomCount; ++k) {
        const std::string n = std::to_string(k);
        ItemCustom& custom = itemCustoms_[static_cast<std::size_t>(k)];
        custom.lngID = static_cast<long>(rs.GetLong("ID" + n));
        custom.strName = text::Trim(rs.GetText("编码名称" + n, ""));
        custom.blnUse = rs.GetLong("blnUseCustom" + n) != 0;
        custom.blnFix = rs.GetLong("blnFixedCustom" + n) != 0;
    }
}

void CAskPrice::WriteFixedCustoms(long lngRow, long lngItemID) {
    ReadItemCustoms(lngItemID);
    if (!frm_) return;
    auto& grid = Ui().Grid();
    if (lngRow < grid.FixedRows() || lngRow >= grid.Rows()) return;
    const int row = static_cast<int>(lngRow);
    for (int k = 0; k < gridcol::kCustomCount; ++k) {
        const ItemCustom& custom = itemCustoms_[static_cast<std::size_t>(k)];
        if (!custom.blnFix) continue;
        grid.SetTextMatrix(row, gridcol::kCustomId0 + k, std::to_string(custom.lngID));
        grid.SetTextMatrix(row, gridcol::kCustom0 + k, custom.strName);
    }
}

}  // namespace qv

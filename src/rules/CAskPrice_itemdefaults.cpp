// Defaults that follow from a line's item, unit and partner: the storage position's name, the
// packing text, the partner's own item code, and the line's tax with its price without tax.
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/db/Connection.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

// An item's packing unit and factor. found stays false when the item has no row, so the cache also
// remembers a missing item.
struct PackOfItem {
    bool found = false;
    std::string strPackUnit;
    double dblPackFactor = 0;
};

// A unit's factor; found stays false when the unit has no row.
struct UnitOfItem {
    bool found = false;
    double dblFactor = 0;
};

// The partner's own code and name for an item; found stays false when there is no supply row.
struct ClientItem {
    bool found = false;
    std::string strCode;
    std::string strName;
};

}  // namespace

// What the per-line look-ups found so far; the answers cannot change while one bill loads.
struct CAskPrice::LineLookups {
    // Keyed by item ID, so an item that appears on several lines is read once.
    std::unordered_map<long, PackOfItem> packs;
    std::unordered_map<long, UnitOfItem> units;
    // Keyed by (customer, item), the order in which WriteClientItemInfo builds its key.
    std::map<std::pair<long, long>, ClientItem> clientItems;
};

// Between this call and EndLineLookups, WritePackSpec and WriteClientItemInfo reuse earlier
// answers. Outside that span every call queries again.
void CAskPrice::BeginLineLookups() {
    lineLookups_ = std::make_shared<LineLookups>();
}

void CAskPrice::EndLineLookups() {
    lineLookups_.reset();
}

// Returns the code and name joined by a space. It returns an empty string for ID 0, for no account
// set, or when there is no such position.
std::string CAskPrice::GetPosition(long lngPositionID) {
    if (lngPositionID == 0 || !ctx_.clsAccountBase) return "";
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT strPositionCode || ' ' || strPositionName AS strPositionName FROM Position "
        "WHERE lngPositionID = $1",
        {db::Id(lngPositionID)});
    if (rs.Empty()) return "";
    return rs.GetText("strPositionName", "");
}

// Writes the row's packing text: the unit's factor divided by the item's pack factor, with four
// decimals, followed by the pack unit. For example, a unit factor of 12 and a pack factor of 24
// give "0.5000" followed by the pack unit.
void CAskPrice::WritePackSpec(long nlngItemID, long nlngUnitID, long nlngRowIndex) {
    if (!frm_) return;
    auto& grid = Ui().Grid();
    const int row = static_cast<int>(nlngRowIndex);
    if (nlngItemID == 0 || !ctx_.clsAccountBase) {
        grid.SetTextMatrix(row, gridcol::kPacking, "");
        return;
    }
    auto& conn = ctx_.clsAccountBase->AccountConnection();

    const auto readPack = [&] {
        PackOfItem pack;
        const db::ResultSet rs =
            conn.Query("SELECT strPackUnit, dblPackFactor FROM Item WHERE lngItemID = $1",
                       {db::Id(nlngItemID)});
        if (!rs.Empty()) {
            pack.found = true;
            pack.strPackUnit = text::Trim(rs.GetText("strPackUnit", ""));
            pack.dblPackFactor = rs.GetDouble("dblPackFactor", 0);
        }
        return pack;
    };
    const auto readUnit = [&] {
        UnitOfItem unit;
        const db::ResultSet rs = conn.Query(
            "SELECT dblFactor, bytDigit FROM ItemUnit WHERE lngUnitID = $1", {db::Id(nlngUnitID)});
        if (!rs.Empty()) {
            unit.found = true;
            unit.dblFactor = rs.GetDouble("dblFactor", 0);
        }
        return unit;
    };

    PackOfItem pack;
    if (lineLookups_) {
        auto it = lineLookups_->packs.find(nlngItemID);
        if (it == lineLookups_->packs.end())
            it = lineLookups_->packs.emplace(nlngItemID, readPack()).first;
        pack = it->second;
    } else {
        pack = readPack();
    }
    UnitOfItem unit;
    // The unit is read only when the item's pack row exists; otherwise unit.found stays false and
    // the text is cleared.
    if (pack.found) {
        if (lineLookups_) {
            auto it = lineLookups_->units.find(nlngUnitID);
            if (it == lineLookups_->units.end())
                it = lineLookups_->units.emplace(nlngUnitID, readUnit()).first;
            unit = it->second;
        } else {
            unit = readUnit();
        }
    }
    // A pack factor of 0 gives no packing text rather than a division by zero.
    if (!pack.found || !unit.found || pack.dblPackFactor == 0) {
        grid.SetTextMatrix(row, gridcol::kPacking, "");
        return;
    }
    grid.SetTextMatrix(
        row, gridcol::kPacking,
        text::FormatNumber(unit.dblFactor / pack.dblPackFactor, "0.0000") + pack.strPackUnit);
}

// Fills the row's partner name and code columns. Both are cleared when the item or customer is 0,
// when there is no account set, or when there is no supply row.
void CAskPrice::WriteClientItemInfo(long nlngItemID, long nlngCustomerID, long nlngRowIndex) {
    if (!frm_) return;
    auto& grid = Ui().Grid();
    const int row = static_cast<int>(nlngRowIndex);
    ClientItem client;
    if (nlngItemID != 0 && nlngCustomerID != 0 && ctx_.clsAccountBase) {
        const auto read = [&] {
            ClientItem c;
            const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
                "SELECT strSupplyItemCode, strSupplyItemName FROM ItemSupplyDetail\n"
                "WHERE lngCustomerID = $1 AND lngItemID = $2",
                {db::Id(nlngCustomerID), db::Id(nlngItemID)});
            if (!rs.Empty()) {
                c.found = true;
                c.strCode = text::Trim(rs.GetText("strSupplyItemCode", ""));
                c.strName = text::Trim(rs.GetText("strSupplyItemName", ""));
            }
            return c;
        };
        if (lineLookups_) {
            const auto key = std::make_pair(nlngCustomerID, nlngItemID);
            auto it = lineLookups_->clientItems.find(key);
            if (it == lineLookups_->clientItems.end())
                it = lineLookups_->clientItems.emplace(key, read()).first;
            client = it->second;
        } else {
            client = read();
        }
    }
    grid.SetTextMatrix(row, gridcol::kClientName, client.found ? client.strName : "");
    grid.SetTextMatrix(row, gridcol::kClientCode, client.found ? client.strCode : "");
}

// Fills the row's tax name and ID, then derives the price without tax from the price with tax. The
// customer and quantity arguments are not used.
void CAskPrice::WriteClientOtherInfo(long nlngItemID, long /*nlngCustomerID*/,
                                     double /*ndblMaxQuantity*/, long nlngRowNo) {
    if (!frm_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    auto& grid = Ui().Grid();
    if (nlngRowNo < grid.FixedRows() || nlngRowNo >= grid.Rows()) return;
    const int row = static_cast<int>(nlngRowNo);
    // Clears the tax name, sets the tax ID to 0 and blanks the price without tax.
    const auto noTax = [&] {
        grid.SetTextMatrix(row, gridcol::kTax, "");
        grid.SetTextMatrix(row, gridcol::kTaxId, "0");
        WriteGrd("", nlngRowNo, gridcol::kPrice, true);
    };
    if (nlngItemID == 0) return noTax();

    // The row's own tax wins over the item's default.
    long tax = text::TextToLng(grid.TextMatrix(row, gridcol::kTaxId));
    // A tax ID of 0 or less in the row means none is chosen. The code takes the tax from the row's
    // kept record when that record is for the same item; otherwise it asks the business service.
    if (tax <= 0) {
        const auto index = static_cast<std::size_t>(nlngRowNo);
        if (index < itemInfos_.size() && itemInfos_[index]->lngItemID == nlngItemID) {
            tax = itemInfos_[index]->lngTaxID;
        } else {
            shell::ItemInfo info;
            if (ctx_.clsBusinessPub->GetItemInfo(nlngItemID, info, 0, "", 0)) tax = info.lngTaxID;
        }
    }
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT strTaxName FROM Tax WHERE lngTaxID = $1", {db::Id(tax)});
    // The columns are also cleared when the tax ID is still 0 or less, or when the Tax table has
    // no such row.
    if (tax <= 0 || rs.Empty()) return noTax();
    grid.SetTextMatrix(row, gridcol::kTax, text::Trim(rs.GetText("strTaxName", "")));
    grid.SetTextMatrix(row, gridcol::kTaxId, std::to_string(tax));
    // The price without tax follows from the price with tax, as when that price is entered.
    ChangeAmountAbout(nlngRowNo, gridcol::kPriceTax, 1);
}

}  // namespace qv

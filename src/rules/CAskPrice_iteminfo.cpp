// The item information kept per grid row, as the host's business service gives it for the
// row's item, and what the bill and the host read from it.
#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/FrmAskPrice.h"

namespace qv {

namespace {

// The record of a row without an item, shared by every such row.
const std::shared_ptr<const shell::ItemInfo>& NoItemInfo() {
    // One shared empty record, so padding or inserting rows without an item makes no new record.
    static const auto none = std::make_shared<const shell::ItemInfo>();
    return none;
}

}  // namespace

// Replaces one row's record with what the business service fills in, padding the list with empty
// records up to that row. The row takes the new record even when the item is not found; the return
// value tells whether it was found.
bool CAskPrice::setItemproperty(long lngRow, long lngItemID) {
    if (lngRow < 0 || !ctx_.clsBusinessPub) return false;
    const auto row = static_cast<std::size_t>(lngRow);
    if (itemInfos_.size() <= row) itemInfos_.resize(row + 1, NoItemInfo());
    auto info = std::make_shared<shell::ItemInfo>();
    const bool found = ctx_.clsBusinessPub->GetItemInfo(lngItemID, *info, 0, "", 0);
    itemInfos_[row] = std::move(info);
    return found;
}

// Copies every row's record, including the empty ones of fixed rows and of rows without an item.
std::vector<shell::ItemInfo> CAskPrice::ItemInfoList() const {
    std::vector<shell::ItemInfo> list;
    list.reserve(itemInfos_.size());
    for (const auto& info : itemInfos_) list.push_back(*info);
    return list;
}

// Rebuilds the records of all non-fixed rows from the IDs in the grid's item ID column.
void CAskPrice::setAllItemproperty() {
    if (!frm_) return;
    const auto& grid = Ui().Grid();
    std::vector<long> items;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        items.push_back(text::TextToLng(grid.TextMatrix(r, gridcol::kItemId)));
    setItempropertyOfRows(grid.FixedRows(), items);
}

void CAskPrice::setItempropertyOfRows(int intFirstRow, const std::vector<long>& lngItemIDs) {
    const auto first = static_cast<std::size_t>(std::max(0, intFirstRow));
    // Rows before intFirstRow get the empty record, and the list becomes exactly as long as the
    // rows given. For example, a first row of 1 with 3 item IDs gives a size of 4.
    itemInfos_.assign(first + lngItemIDs.size(), NoItemInfo());
    if (!ctx_.clsBusinessPub) return;
    // The records of all the rows' items are asked together; rows of one item share its
    // record, and a row whose item has none keeps the empty record.
    std::map<long, shell::ItemInfo> records = ctx_.clsBusinessPub->GetItemInfos(lngItemIDs);
    std::unordered_map<long, std::shared_ptr<const shell::ItemInfo>> shared;
    shared.reserve(records.size());
    for (auto& [item, info] : records)
        shared.emplace(item, std::make_shared<const shell::ItemInfo>(std::move(info)));
    // An ID repeated on several rows finds the same shared record here.
    for (std::size_t i = 0; i < lngItemIDs.size(); ++i)
        if (const auto it = shared.find(lngItemIDs[i]); it != shared.end())
            itemInfos_[first + i] = it->second;
}

// Keeps the records aligned with the grid rows when a row is inserted; an lngRow equal to the size
// appends.
void CAskPrice::InsertItemInfo(long lngRow) {
    if (lngRow < 0 || static_cast<std::size_t>(lngRow) > itemInfos_.size()) return;
    itemInfos_.insert(itemInfos_.begin() + lngRow, NoItemInfo());
}

// Drops a removed row's record so that later records shift up with the grid rows.
void CAskPrice::RemoveItemInfo(long lngRow) {
    if (lngRow < 0 || static_cast<std::size_t>(lngRow) >= itemInfos_.size()) return;
    itemInfos_.erase(itemInfos_.begin() + lngRow);
}

// Returns the row's record only while its item ID matches the grid's item ID cell. A record left
// over after the cell's item changed therefore reads as none.
const shell::ItemInfo* CAskPrice::RowItemInfo(long lngRow) const {
    if (lngRow < 0 || static_cast<std::size_t>(lngRow) >= itemInfos_.size() || !frm_)
        return nullptr;
    const auto& grid = Ui().Grid();
    if (lngRow >= grid.Rows()) return nullptr;
    const shell::ItemInfo& info = *itemInfos_[static_cast<std::size_t>(lngRow)];
    const long item = text::TextToLng(grid.TextMatrix(static_cast<int>(lngRow), gridcol::kItemId));
    return info.lngItemID == item ? &info : nullptr;
}

namespace {

// A field of the row's item record; `none` when the row has no record.
template <class T>
T FromRecord(const CAskPrice& c, long lngRow, T shell::ItemInfo::*field, T none) {
    const shell::ItemInfo* info = c.RowItemInfo(lngRow);
    return info ? info->*field : none;
}

}  // namespace

long CAskPrice::GetMinUnitID(long lngRow) const {
    return FromRecord(*this, lngRow, &shell::ItemInfo::lngMinUnitID, 0L);
}

long CAskPrice::GetStockUnitID(long lngRow) const {
    return FromRecord(*this, lngRow, &shell::ItemInfo::lngStockUnitID, 0L);
}

double CAskPrice::GetPlanPrice(short iRow) const {
    return FromRecord(*this, iRow, &shell::ItemInfo::dblPlanPrice, 0.0);
}

double CAskPrice::GetSalePrice(short iRow) const {
    return FromRecord(*this, iRow, &shell::ItemInfo::dblSalePrice, 0.0);
}

double CAskPrice::GetPurchasePrice(short iRow) const {
    return FromRecord(*this, iRow, &shell::ItemInfo::dblPurchasePrice, 0.0);
}

double CAskPrice::GetRetainPrice(short iRow) const {
    return FromRecord(*this, iRow, &shell::ItemInfo::dblRetailPrice, 0.0);
}

// A row without a matching record gives "1".
std::string CAskPrice::strCostMethod(short iRow) const {
    return FromRecord(*this, iRow, &shell::ItemInfo::strCostMethod, std::string("1"));
}

// Returns the rate as a fraction, so a host percentage of 13 gives 0.13. It returns 0 when the row
// has no matching record.
double CAskPrice::GetTaxRate(short iRow, bool blnPurchaseOrSale) {
    const shell::ItemInfo* info = RowItemInfo(iRow);
    if (!info || !ctx_.clsBusinessPub) return 0;
    return ctx_.clsBusinessPub->dblTaxRatePercent(info->lngTaxID, blnPurchaseOrSale) / 100.0;
}

// Reads only grid row 1, not the current row. It returns false outside the grid region and true
// otherwise. The IDs are left unchanged when there is no row 1 or its item ID is 0, and they are
// set to 0 when the item cell is blank.
bool CAskPrice::GetCurrentItemInfo(long& lngItemID, long& lngUnitID) {
    if (!frm_ || bytRegion != region::kGrid) return false;
    const auto& grid = Ui().Grid();
    constexpr int kFirstLine = 1;
    if (grid.Rows() <= kFirstLine) return true;
    const long item = text::TextToLng(grid.TextMatrix(kFirstLine, gridcol::kItemId));
    if (item == 0) return true;
    const bool named = !text::Trim(grid.TextMatrix(kFirstLine, gridcol::kItem)).empty();
    lngItemID = named ? item : 0;
    lngUnitID = named ? text::TextToLng(grid.TextMatrix(kFirstLine, gridcol::kUnitId)) : 0;
    return true;
}

// False when no controller is attached; otherwise the controller's answer.
bool FrmAskPrice::GetCurrentItemInfo(long& lngItemID, long& lngUnitID) {
    return controller_ && controller_->GetCurrentItemInfo(lngItemID, lngUnitID);
}

}  // namespace qv

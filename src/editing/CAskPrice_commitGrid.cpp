// Committing into a grid cell: the text into the cell, the chosen record's id into the row's
// id column, and what follows in the row from a new item, unit, tax, price or quantity. Only
// the committed row is touched.
#include <string>

#include "platform/db/Connection.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/ReferenceList.h"
#include "shell/BillConstants.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

void CAskPrice::CommitGrid() {
    auto& grid = Ui().Grid();
    // The line went away under the editor.
    if (lngOldRow >= grid.Rows()) {
        lngOldCol = gridcol::kItem;
        return;
    }
    if (TextOfCtrInput() == strGrdCell(lngOldRow, lngOldCol, true)) return;
    if (grid.Row() >= grid.Rows() || grid.Col() >= grid.Cols()) return;
    Button2Grid(lngOldRow, lngOldCol);
}

bool CAskPrice::Button2Grid(long lngRowno, long lngColNo) {
    if (!frm_ || !ctrInput_ || ctrInput_->IsParked() || !blnCtrlBinding) return true;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();
    if (lngRowno < grid.FixedRows() || lngRowno >= grid.Rows() || lngColNo < 1 ||
        lngColNo >= static_cast<long>(Columns.size()))
        return true;
    const int row = static_cast<int>(lngRowno);
    const int col = static_cast<int>(lngColNo);
    const ColumnInfo& column = Columns[static_cast<std::size_t>(col)];
    const std::string text = TextOfCtrInput();

    if (col == gridcol::kNumber1 || col == gridcol::kNumber2) {
        WriteGrd(text, row, col, true);
        return true;
    }
    grid.SetTextMatrix(row, col, text);

    if (column.lngKind == kind::kReference && col != gridcol::kItem) {
        const long id = ChosenID();
        if (col == gridcol::kUnit) TakeUnit(row, id);
        if (column.bytIDCol == 0 || column.bytIDCol >= grid.Cols())
            ShowMsgOther(frm_->hWnd(), "指定存放ID列越界", msgflag::kInformation, "");
        else
            grid.SetTextMatrix(row, column.bytIDCol, std::to_string(id));
    }
    if (col == gridcol::kItem) {
        TakeItem(row, ChosenID(), text);
    } else if (col == gridcol::kTax) {
        // The tax shows by its name alone, as a stored line shows it, not as the list's row.
        std::string code, name;
        if (ctx_.clsBusinessPub &&
            ctx_.clsBusinessPub->GetCodeName(lookup::kTax, ChosenID(), code, name))
            grid.SetTextMatrix(row, col, name);
        ChangeAmountAbout(row, gridcol::kTax, 1);
    } else if (column.lngKind == kind::kNumber) {
        TakeNumber(row, col, text);
    } else {
        TotalsAfterCell(row, col);
    }
    return true;
}

void CAskPrice::TakeUnit(long lngRow, long lngNewUnitID) {
    if (!ctx_.clsBusinessPub) return;
    auto& pub = *ctx_.clsBusinessPub;
    const auto& grid = Ui().Grid();
    const int row = static_cast<int>(lngRow);
    const long oldUnit = text::TextToLng(grid.TextMatrix(row, gridcol::kUnitId));
    const double oldFactor = pub.dblUnitFactor(oldUnit);
    const double newFactor = pub.dblUnitFactor(lngNewUnitID);
    const int oldDigits = pub.bytUnitDigit(oldUnit);
    const int newDigits = pub.bytUnitDigit(lngNewUnitID);
    // The quantity range through the base unit into the new one.
    for (const int col : {gridcol::kQuantityHigh, gridcol::kQuantityLow}) {
        const std::string quantity = strGrdCell(lngRow, col, true);
        if (quantity.empty()) continue;
        const std::string base = pub.ConvertQuantity(quantity, oldFactor, oldDigits, true);
        const std::string inNew = pub.ConvertQuantity(base, newFactor, newDigits, false);
        WriteGrd(pub.FormatQuantity(frm_->hWnd(), inNew, static_cast<long>(newFactor), newDigits),
                 lngRow, col, true);
    }
    // The prices follow while the row still names the old unit.
    ChangePricesToUnit(lngRow, oldUnit, lngNewUnitID);
    WritePackSpec(text::TextToLng(grid.TextMatrix(row, gridcol::kItemId)), lngNewUnitID, lngRow);
}

void CAskPrice::TakeItem(long lngRow, long lngItemID, const std::string& strText) {
    if (!ctx_.clsBusinessPub || !ctx_.clsAccountBase) return;
    BillControls& ui = Ui();
    auto& grid = ui.Grid();
    auto& pub = *ctx_.clsBusinessPub;
    const int row = static_cast<int>(lngRow);
    // The same item again changes nothing.
    if (lngItemID == text::TextToLng(grid.TextMatrix(row, gridcol::kItemId))) return;

    setItemproperty(lngRow, lngItemID);
    grid.SetTextMatrix(row, gridcol::kItemId, std::to_string(lngItemID));
    const shell::ItemInfo* found = RowItemInfo(lngRow);
    const shell::ItemInfo info = found ? *found : shell::ItemInfo{};

    // The item's default custom values the operator may use and the item accepts, then the
    // values it fixes.
    for (int k = 0; k < gridcol::kCustomCount; ++k) {
        const long id = info.lngCustomID[static_cast<std::size_t>(k)];
        const bool usable =
            (!ctx_.clsRight || ctx_.clsRight->blnHasDataRight(lookup::kCustoms[k], id)) &&
            pub.blnCustomAssigned(lngItemID, k, id);
        grid.SetTextMatrix(row, gridcol::kCustom0 + k,
                           usable ? info.strCustomName[static_cast<std::size_t>(k)] : " ");
        grid.SetTextMatrix(row, gridcol::kCustomId0 + k, usable ? std::to_string(id) : " ");
    }
    WriteFixedCustoms(lngRow, lngItemID);

    // Unit and storage position.
    const long unit = info.lngDefaultUnitID;
    std::string code, name;
    grid.SetTextMatrix(row, gridcol::kUnitId, std::to_string(unit));
    grid.SetTextMatrix(row, gridcol::kUnit,
                       pub.GetCodeName(lookup::kUnit, unit, code, name) ? name : "");
    grid.SetTextMatrix(row, gridcol::kPositionId, std::to_string(info.lngPositionID));
    grid.SetTextMatrix(row, gridcol::kPosition, GetPosition(info.lngPositionID));

    // The item's price per the line's unit, and what follows from item, unit and partner.
    WriteGrd(PriceText(pub.dblUnitFactor(unit) * info.dblDefaultPrice), lngRow, gridcol::kPriceTax,
             true);
    const long partner = ui.PartnerId();
    WritePackSpec(lngItemID, unit, lngRow);
    WriteClientItemInfo(lngItemID, partner, lngRow);
    WriteClientOtherInfo(lngItemID, partner, CellNumber(lngRow, gridcol::kQuantityHigh), lngRow);

    // The partner's discount rate.
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT lngTermID,lngEmployeeID,dblDiscountRate FROM Customer WHERE lngCustomerID = $1",
        {db::Id(partner)});
    WriteGrd(rs.Empty() ? std::string()
                        : text::FormatNumber(
                              rs.GetDouble("dblDiscountRate", 0),
                              text::strDecFormat(ctx_.clsAccountBase->bytDiscountRateDec())),
             lngRow, gridcol::kDiscount, true);

    WriteGrd("", lngRow, gridcol::kQuantityHigh, true);
    WriteGrd(strText, lngRow, gridcol::kItem, true);
}

void CAskPrice::TakeNumber(long lngRow, long lngCol, const std::string& strText) {
    auto& grid = Ui().Grid();
    const int row = static_cast<int>(lngRow);
    const int col = static_cast<int>(lngCol);
    if (lngCol == gridcol::kQuantityHigh && text::TextToDbl(strText) < 0) {
        ShowMsg(grid.TextMatrix(0, col) + "不能小于零！", msgflag::kExclamation, "输入错误");
        grid.SetTextMatrix(row, col, strOldText);
        return;
    }
    WriteGrd(strText, lngRow, lngCol, true);
    if (lngCol == gridcol::kPriceTax || lngCol == gridcol::kPrice) {
        ChangeAmountAbout(lngRow, lngCol, 1);
    } else if ((lngCol == gridcol::kQuantityLow || lngCol == gridcol::kQuantityHigh) &&
               text::TextToDbl(strText) != 0 && ctx_.clsBusinessPub) {
        auto& pub = *ctx_.clsBusinessPub;
        const long unit = text::TextToLng(grid.TextMatrix(row, gridcol::kUnitId));
        WriteGrd(
            pub.FormatQuantity(frm_->hWnd(), strGrdCell(lngRow, lngCol, true),
                               static_cast<long>(pub.dblUnitFactor(unit)), pub.bytUnitDigit(unit)),
            lngRow, lngCol, true);
    }
    TotalsAfterCell(lngRow, lngCol);
}

void CAskPrice::TotalsAfterCell(long /*lngRow*/, long /*lngCol*/) {
    // Only this cell changed; the totals are counted over the grid until they can take the
    // change of one cell alone.
    WriteTotal();
}

}  // namespace qv

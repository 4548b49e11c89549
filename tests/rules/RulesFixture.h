#pragma once
// A bill window signed in on the demo account set, and lines written into its grid as the
// editors leave them: item id, unit id, tax id and prices in their cells.
#include <string>

#include "platform/ui/FlexGrid.h"
#include "shell/OnExit.h"
#include "tests/shell/ComponentFixture.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv::testing {

// Demo items and taxes the rules are tried with.
namespace demo {
inline constexpr long kPen = 1;        // normal item; units 支 (1) and 盒 of 12 (2); tax 13 %
inline constexpr long kRice = 9;       // agricultural product: tax computed the other way
inline constexpr long kRiceKilo = 18;  // its base unit
inline constexpr long kTaxFree = 1;    // 0 %
inline constexpr long kTax13 = 2;
inline constexpr long kTax9 = 3;
inline constexpr long kTax17 = 5;
}  // namespace demo

struct RulesSession {
    // A new bill, or the stored bill `bill`; price decimals as the account set has them (4 in
    // the demo) unless given.
    explicit RulesSession(long bill = 0, int priceDecimals = -1) {
        if (priceDecimals >= 0)
            account.Conn().Execute(
                "UPDATE AccountOption SET strValue = $1 WHERE strName = 'bytPriceDec'",
                {std::to_string(priceDecimals)});
        s = account.SignIn(1, "2026-12-10");
        if (bill > 0)
            s.component->ShowOldBill(bill);
        else
            s.component->ShowNewBill(119, true);
    }

    CAskPrice& c() { return s.Controller(); }
    BillControls& ui() { return c().Ui(); }
    qv::ui::FlexGrid& grid() { return ui().Grid(); }
    std::string cell(int row, int col) { return grid().TextMatrix(row, col); }

    // Makes the grid hold `rows` lines and puts an item with its unit and tax on one of them,
    // its record filled as choosing the item does.
    void SetLine(int row, long item, long unit, long tax) {
        if (grid().Rows() <= row) grid().SetRows(row + 1);
        grid().SetTextMatrix(row, gridcol::kItem, item ? "item " + std::to_string(item) : "");
        grid().SetTextMatrix(row, gridcol::kItemId, std::to_string(item));
        grid().SetTextMatrix(row, gridcol::kUnitId, std::to_string(unit));
        grid().SetTextMatrix(row, gridcol::kTaxId, std::to_string(tax));
        c().setItemproperty(row, item);
    }
    // The operator commits a price: the text goes into the cell, then both prices follow.
    void Commit(int row, int col, const std::string& text) {
        c().WriteGrd(text, row, col, true);
        c().ChangeAmountAbout(row, col, 1);
    }
    // Moves the grid's current cell as code does: no cell is entered, no editor placed.
    void MoveCell(int row, int col) {
        const auto unbound = shell::Restore(c().blnCtrlBinding, false);
        grid().SetCurrentCell(row, col);
    }
    void SetPrices(int row, const std::string& priceTax, const std::string& price) {
        c().WriteGrd(priceTax, row, gridcol::kPriceTax, true);
        c().WriteGrd(price, row, gridcol::kPrice, true);
    }

    DemoAccountSet account;
    DemoAccountSet::Session s;
};

}  // namespace qv::testing

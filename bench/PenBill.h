#pragma once
// A new bill of n lines of black pens, as the editors leave it, in the window of a component
// the host has attached; the save benchmarks on both engines time saving it.
#include <string>

#include "commands/BillControls.h"
#include "layout/CAskPrice.h"
#include "platform/ui/FlexGrid.h"
#include "shell/InterFace.h"

namespace qv::bench {

inline void FillPenBill(qv::InterFace& component, int n) {
    component.ShowNewBill(119, true);
    qv::CAskPrice& c = *component.GetfrmAskPrice().clsAskPrice();
    qv::BillControls& ui = c.Ui();
    ui.SetPartnerId(1);
    auto& grid = ui.Grid();
    grid.SetRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        grid.SetTextMatrix(r, qv::gridcol::kItem, "0101001 中性笔");
        grid.SetTextMatrix(r, qv::gridcol::kItemId, "1");
        grid.SetTextMatrix(r, qv::gridcol::kUnit, "支");
        grid.SetTextMatrix(r, qv::gridcol::kUnitId, "1");
        grid.SetTextMatrix(r, qv::gridcol::kTaxId, "2");
        grid.SetTextMatrix(r, qv::gridcol::kCustomId0, "1");
        c.WriteGrd(std::to_string(r % 90 + 10), r, qv::gridcol::kQuantityHigh, true);
        c.WriteGrd("1.13", r, qv::gridcol::kPriceTax, true);
        c.WriteGrd("1.0000", r, qv::gridcol::kPrice, true);
        c.WriteGrd("100", r, qv::gridcol::kDiscount, true);
    }
    c.blnIsChanged = true;
}

}  // namespace qv::bench

#pragma once
// A bill window on the demo account set with a bill filled as the editors leave it, and a
// picture of everything a save may touch, to tell a save that left nothing behind.
#include <memory>
#include <string>

#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "tests/shell/ComponentFixture.h"
#include "tests/store/FailingConnection.h"
#include "window/BillControls.h"
#include "window/FrmAskPrice.h"

namespace qv::testing {

// The tables a save writes, as one text: bills, lines, the number book, approval records, ids.
inline std::string StoreSnapshot(db::Connection& conn) {
    std::string out;
    for (const char* sql :
         {"SELECT * FROM AskPrice ORDER BY lngAskPriceID",
          "SELECT * FROM AskPriceDetail ORDER BY lngAskPriceDetailID",
          "SELECT * FROM ReceiptNumber ORDER BY lngReceiptTypeID, intYear, bytPeriod, strPrefix, "
          "lngNumber, lngOrganizationID",
          "SELECT * FROM FlowRecord ORDER BY lngFlowRecordID",
          "SELECT * FROM TableID ORDER BY strTableName"}) {
        const db::ResultSet rs = conn.Query(sql);
        for (std::size_t r = 0; r < rs.RowCount(); ++r) {
            for (std::size_t c = 0; c < rs.ColumnCount(); ++c)
                out += db::ToText(db::ViewOf(rs.ValueAt(r, c)), "null") + "|";
            out += "\n";
        }
        out += "--\n";
    }
    return out;
}

// The window's input: header captions, head and tags, the grid's cells (line ids excepted).
inline std::string WindowInput(BillControls& ui) {
    std::string out;
    for (int i = 0; i < kFieldCount; ++i) out += ui.Field(i).Caption() + "|";
    out += std::to_string(ui.PartnerId()) + "|" + ui.Memo(memo::kNote).Caption() + "\n";
    auto& grid = ui.Grid();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        for (int c = 1; c < grid.Cols(); ++c) out += grid.TextMatrix(r, c) + "|";
        out += "\n";
    }
    return out;
}

struct SaveSession {
    // A new bill (bill 0) or stored bill `bill`; with blnFailing the host's statements go
    // through `failing`.
    explicit SaveSession(long bill = 0, long operatorId = 1, bool blnFailing = false) {
        if (blnFailing) failing = std::make_unique<FailingConnection>(account.Conn());
        s = account.SignIn(operatorId, "2026-12-10", failing.get());
        if (bill > 0)
            s.component->ShowOldBill(bill);
        else
            s.component->ShowNewBill(119, true);
        qv::ui::MessageBoxService::Instance().Reset();
    }

    // The window closes without a prompt; no box of this session is left for the next test.
    ~SaveSession() {
        if (s.component && s.Window().clsAskPrice()) c().blnIsChanged = false;
        s.component.reset();
        s.host.reset();
        qv::ui::MessageBoxService::Instance().Reset();
    }
    SaveSession(const SaveSession&) = delete;
    SaveSession& operator=(const SaveSession&) = delete;

    FrmAskPrice& w() { return s.Window(); }
    CAskPrice& c() { return s.Controller(); }
    BillControls& ui() { return c().Ui(); }
    qv::ui::FlexGrid& grid() { return ui().Grid(); }
    db::Connection& conn() { return account.Conn(); }

    // A line as the editors leave it: item, unit and tax ids, quantities and prices.
    void SetLine(int row, long item, long unit, long tax, const std::string& high,
                 const std::string& priceTax, const std::string& price) {
        if (grid().Rows() <= row) grid().SetRows(row + 1);
        grid().SetTextMatrix(row, gridcol::kItem, "item " + std::to_string(item));
        grid().SetTextMatrix(row, gridcol::kItemId, std::to_string(item));
        grid().SetTextMatrix(row, gridcol::kUnit, "unit " + std::to_string(unit));
        grid().SetTextMatrix(row, gridcol::kUnitId, std::to_string(unit));
        grid().SetTextMatrix(row, gridcol::kTaxId, std::to_string(tax));
        c().WriteGrd(high, row, gridcol::kQuantityHigh, true);
        c().WriteGrd(priceTax, row, gridcol::kPriceTax, true);
        c().WriteGrd(price, row, gridcol::kPrice, true);
        c().WriteGrd("100", row, gridcol::kDiscount, true);
        c().blnIsChanged = true;
    }
    // Partner 1 (who trades every item) and one line of black pens.
    void FillNewBill() {
        // The values are set behind the partner box the new bill opened with: it is put away
        // first, as the operator's next click would, so that it does not commit its own.
        c().InputCtrInvisible();
        ui().SetPartnerId(1);
        ui().Head(head::kPartner).SetCaption("S001 北京华联办公用品有限公司");
        SetLine(1, 1, 1, 2, "10", "1.13", "1");
        grid().SetTextMatrix(1, gridcol::kCustom0, "01 黑色");  // pens need their colour
        grid().SetTextMatrix(1, gridcol::kCustomId0, "1");
    }

    std::vector<qv::ui::MessageBoxRecord> Boxes() {
        return qv::ui::MessageBoxService::Instance().Records();
    }
    std::string LastBox() {
        const auto& boxes = qv::ui::MessageBoxService::Instance().Records();
        return boxes.empty() ? "" : boxes.back().text;
    }

    DemoAccountSet account;
    std::unique_ptr<FailingConnection> failing;
    DemoAccountSet::Session s;
};

}  // namespace qv::testing

#pragma once
// A new bill of n lines of black pens, as the editors leave it, in the window of a component
// the host has attached; the save benchmarks on both engines time saving it.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "platform/ui/FlexGrid.h"
#include "schema/AccountSet.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/FrmAskPrice.h"
#include "window/InterFace.h"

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

// The demo account set made on conn, the host signed in and the component attached to it: what
// the save benchmarks on both engines start from. The bill is left unchanged when the window
// goes, so that closing asks nothing.
template <class Conn>
struct PenBillWindow {
    std::unique_ptr<Conn> conn;
    std::unique_ptr<qv::host::ReferenceHost> host;
    std::unique_ptr<qv::InterFace> component;

    explicit PenBillWindow(std::unique_ptr<Conn> connection) : conn(std::move(connection)) {
        qv::schema::CreateAccountSet(*conn, true);
        host = qv::host::ReferenceHost::Open(*conn, 1, "2026-12-10");
        component = std::make_unique<qv::InterFace>();
        qv::host::AttachComponent(*host, *component);
    }
    ~PenBillWindow() {
        if (auto* c = Window().clsAskPrice()) c->blnIsChanged = false;
        component.reset();
        host.reset();
        conn.reset();
    }
    PenBillWindow(const PenBillWindow&) = delete;
    PenBillWindow& operator=(const PenBillWindow&) = delete;

    qv::FrmAskPrice& Window() { return component->GetfrmAskPrice(); }
    qv::CAskPrice& C() { return *Window().clsAskPrice(); }
    // A new bill of n lines of black pens, as the editors leave it.
    void FillNewBill(int n) { FillPenBill(*component, n); }
    // Such a bill saved and shown again as stored; its id.
    long StoredBill(int n) {
        FillNewBill(n);
        if (!Window().SaveBill()) throw std::runtime_error("the bill was not saved");
        const long id = C().lngNowID;
        component->ShowOldBill(id);
        return id;
    }
};

}  // namespace qv::bench

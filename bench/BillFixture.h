#pragma once
// A new bill in a shown window of the demo account set with n lines written into its grid, for
// the benchmarks that time one step on a large bill against the same step on a small one.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/PairTimer.h"
#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "schema/AccountSet.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/InterFace.h"

namespace qv::bench {

namespace gridcol = qv::gridcol;

constexpr long kDollars = 2;

// A new bill in dollars with n lines, each with an item, one of its units, 13 % tax and a
// consistent pair of prices, and the item records filled as loading a bill does.
struct BillFixture {
    std::unique_ptr<qv::db::Connection> conn = qv::db::Open(":memory:");
    std::unique_ptr<qv::host::ReferenceHost> host;
    qv::InterFace component;
    qv::CAskPrice* c = nullptr;
    int lines = 0;

    explicit BillFixture(int n) : lines(n) {
        qv::schema::CreateAccountSet(*conn, true);
        host = qv::host::ReferenceHost::Open(*conn, 1, "2026-12-10");
        qv::host::AttachComponent(*host, component);
        component.ShowNewBill(119, true);
        c = component.GetfrmAskPrice().clsAskPrice();
        if (!c) throw std::runtime_error("the bill window did not open");

        struct Unit {
            long unit, item;
        };
        std::vector<Unit> units;
        for (auto rs = conn->Query("SELECT lngUnitID, lngItemID FROM ItemUnit ORDER BY lngUnitID");
             !rs.Eof(); rs.MoveNext())
            units.push_back({static_cast<long>(rs.GetLong(0)), static_cast<long>(rs.GetLong(1))});

        qv::BillControls& ui = c->Ui();
        c->setFieldID(qv::field::kCurrency, kDollars);
        ui.Field(qv::field::kRate).SetCaption("7.0000");
        qv::ui::FlexGrid& grid = ui.Grid();
        grid.SetRows(n + 1);
        for (int r = 1; r <= n; ++r) {
            const Unit& u = units[static_cast<std::size_t>(r) % units.size()];
            grid.SetTextMatrix(r, gridcol::kItem, "item " + std::to_string(u.item));
            grid.SetTextMatrix(r, gridcol::kItemId, std::to_string(u.item));
            grid.SetTextMatrix(r, gridcol::kUnitId, std::to_string(u.unit));
            grid.SetTextMatrix(r, gridcol::kTaxId, "2");
            const double price = r % 50 + 1;
            c->WriteGrd(c->PriceText(price * 1.13), r, gridcol::kPriceTax, true);
            c->WriteGrd(c->PriceText(price), r, gridcol::kPrice, true);
        }
        c->setAllItemproperty();
        qv::ui::DoEvents();
    }
    ~BillFixture() { qv::ui::MessageQueue::Discard(); }

    // The operator commits a price with tax on the middle line.
    void CommitPrice(const std::string& text) {
        const long row = lines / 2 + 1;
        c->WriteGrd(text, row, gridcol::kPriceTax, true);
        c->ChangeAmountAbout(row, gridcol::kPriceTax, 1);
        qv::ui::DoEvents();
    }
    // The rate goes from one value to the other.
    void ChangeRate(const char* from, double oldRate) {
        c->Ui().Field(qv::field::kRate).SetCaption(from);
        c->ChangePricesToRate(oldRate);
        qv::ui::DoEvents();
    }
};

// Runs `step` on a large and a small bill per iteration, with a flag that flips each time.
template <class Step>
void TimePair(benchmark::State& state, int largeLines, int smallLines, const char* unit,
              double scale, Step step) {
    BillFixture large(largeLines);
    BillFixture small(smallLines);
    PairTimer timer;
    bool flip = false;
    for (auto _ : state) {
        timer.Time([&] { step(large, flip); }, [&] { step(small, flip); });
        flip = !flip;
    }
    timer.Report(state, unit, scale);
    if (!qv::ui::MessageBoxService::Instance().Records().empty())
        state.SkipWithError("a message box was shown");
}

}  // namespace qv::bench

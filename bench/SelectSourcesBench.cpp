// Taking source lines over onto a new bill (button 8's work after the host's window answered)
// beside the bare queries for the same lines: the ratio is selection/bare (see PairTimer.h).
// The bare side runs the same statements over the same ids and reads every column as text.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/PairTimer.h"
#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "platform/db/Connection.h"
#include "platform/db/IdChunks.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "schema/AccountSet.h"
#include "sourcing/SourceLineQueries.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/InterFace.h"

namespace {

// A new bill shown in the demo account set, and n open lines of requisition 3 to take over.
struct Fixture {
    std::unique_ptr<qv::db::Connection> conn = qv::db::Open(":memory:");
    std::unique_ptr<qv::host::ReferenceHost> host;
    qv::InterFace component;
    qv::CAskPrice* c = nullptr;
    std::vector<long> ids;

    explicit Fixture(int n) {
        qv::schema::CreateAccountSet(*conn, true);
        conn->Begin();
        for (int i = 0; i < n; ++i) {
            const long id = 1000 + i;
            const long item = 1 + i % 13;
            conn->Execute(
                "INSERT INTO AskPurchaseDetail (lngAskPurchaseDetailID, lngAskPurchaseID, lngRowID,"
                " lngItemID, lngUnitID, lngCustomID0, lngPositionID, lngJobID, lngTaxID,"
                " dblQuantity, dblOrderQuantity, dblCurrPrice, dblCurrTaxPrice, strReserve1,"
                " lngSaleOrderDetailID) VALUES ($1, 3, $2, $3, $4, $5, 4, 2, 2, $6, $7, $8, $9,"
                " $10, $11)",
                {qv::db::Id(id), qv::db::Value(std::int64_t{i % 30000}), qv::db::Id(item),
                 qv::db::Id(item * 2), qv::db::Id(item == 1 ? 1 : 0), qv::db::Value(100.0 + i),
                 qv::db::Value(i % 7 * 1.0), qv::db::Value(1.25 + i % 50),
                 qv::db::Value(1.4125 + i % 50),
                 qv::db::Value(std::string("第") + std::to_string(i) + "行"),
                 qv::db::Id(i % 10 == 0 ? 1 : 0)});
            ids.push_back(id);
        }
        conn->Commit();
        host = qv::host::ReferenceHost::Open(*conn, 1, "2026-12-10");
        qv::host::AttachComponent(*host, component);
        component.ShowNewBill(119, true);
        c = component.GetfrmAskPrice().clsAskPrice();
        if (!c) throw std::runtime_error("the bill window did not open");
        c->Ui().SetPartnerId(2);
    }
    ~Fixture() { qv::ui::MessageQueue::Discard(); }

    void Select() {
        host->Business().SourceWindow().QueueAnswer({120, ids});
        c->AskPriceSelectReceipt();
        if (c->Ui().Grid().Rows() != static_cast<int>(ids.size()) + 1)
            throw std::runtime_error("the lines were not taken over");
    }

    // The same statements over the same ids, every column read as text.
    std::size_t Bare() {
        std::size_t bytes = 0;
        qv::db::ForEachIdChunk(ids, [&](const std::string& marks, const qv::db::Params& params) {
            conn->QueryEach(qv::sourcing::SourceLinesSql(120, marks), params,
                            [&](const qv::db::Row& row) {
                                for (std::size_t i = 0; i < row.ColumnCount(); ++i)
                                    bytes += row.GetText(i).size();
                            });
        });
        return bytes;
    }
};

void BM_SelectSourceLines(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    f.Select();
    qv::bench::PairTimer timer;
    for (auto _ : state)
        timer.Time([&] { f.Select(); }, [&] { benchmark::DoNotOptimize(f.Bare()); });
    if (!qv::ui::MessageBoxService::Instance().Records().empty())
        state.SkipWithError("a message box was shown");
    timer.Report(state, "select_ms", "bare_ms", 1e3);
}
BENCHMARK(BM_SelectSourceLines)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

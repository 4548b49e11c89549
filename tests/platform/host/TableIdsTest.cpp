// New ids never repeat: per table, inside the caller's transaction, and across workstations
// sharing one account-set file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

#include "DemoHost.h"
#include "platform/host/TableIds.h"

namespace qv::host {
namespace {

namespace fs = std::filesystem;

TEST(TableIds, ContinueFromTheCountersAndNeverRepeat) {
    testing::DemoHost demo;
    shell::clsAccountBase& account = demo.host->AccountBase();
    EXPECT_EQ(account.lngNewID("AskPrice"), 9);  // the demo's counter stands at 8
    EXPECT_EQ(account.lngNewID("AskPrice"), 10);
    EXPECT_EQ(account.lngNewID("AskPriceDetail"), 18);

    // Without a counter a table starts after its highest id, or at 1.
    demo.conn->Execute("DELETE FROM TableID WHERE strTableName = 'Tax'");
    EXPECT_EQ(account.lngNewID("Tax"), 6);
    EXPECT_EQ(account.lngNewID("NoSuchTable"), 1);
    EXPECT_EQ(account.lngNewID("NoSuchTable"), 2);

    // Inside a transaction the id is counted with it; a rollback takes both back, so the
    // id is free again and no row carries it.
    {
        db::Transaction tx(*demo.conn);
        EXPECT_EQ(account.lngNewID("AskPrice"), 11);
        tx.Rollback();
    }
    EXPECT_EQ(account.lngNewID("AskPrice"), 11);
}

TEST(TableIds, TwoWorkstationsOnOneFileNeverGetTheSameId) {
    const std::string target = qv::testing::FreshTarget(
        fs::temp_directory_path() / ("qv_host_table_ids_" + std::to_string(::getpid()) + ".sqlite"),
        true);
    constexpr int kPerStation = 150;
    std::vector<long> ids[2];
    auto station = [&](int n) {
        auto conn = db::Open(target);
        for (int i = 0; i < kPerStation; ++i) ids[n].push_back(NewTableID(*conn, "AskPriceDetail"));
    };
    std::thread a(station, 0);
    std::thread b(station, 1);
    a.join();
    b.join();

    std::set<long> all(ids[0].begin(), ids[0].end());
    all.insert(ids[1].begin(), ids[1].end());
    EXPECT_EQ(all.size(), 2u * kPerStation);
    EXPECT_EQ(*all.begin(), 18);
    EXPECT_EQ(*all.rbegin(), 17 + 2 * kPerStation);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(target + suffix);
}

}  // namespace
}  // namespace qv::host

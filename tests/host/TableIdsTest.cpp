// New ids never repeat: per table, inside the caller's transaction, and across workstations
// sharing one account-set file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

#include "DemoHost.h"
#include "host/TableIds.h"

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

TEST(TableIds, ABlockOfIdsIsReservedAtOnceAndRolledBackWithItsTransaction) {
    testing::DemoHost demo;
    shell::clsAccountBase& account = demo.host->AccountBase();
    const std::vector<long> none = account.NewIDs("AskPriceDetail", 0);
    EXPECT_TRUE(none.empty());
    {
        // Inside the caller's transaction: a rollback frees the whole block.
        db::Transaction tx(*demo.conn);
        EXPECT_EQ(account.NewIDs("AskPriceDetail", 3), (std::vector<long>{18, 19, 20}));
        tx.Rollback();
    }
    EXPECT_EQ(account.NewIDs("AskPriceDetail", 3), (std::vector<long>{18, 19, 20}));
    EXPECT_EQ(account.lngNewID("AskPriceDetail"), 21);  // single ids count on after the block
    EXPECT_EQ(account.NewIDs("AskPriceDetail", 2), (std::vector<long>{22, 23}));

    // Without a counter the block starts after the table's highest id.
    demo.conn->Execute("DELETE FROM TableID WHERE strTableName = 'Tax'");
    EXPECT_EQ(account.NewIDs("Tax", 2), (std::vector<long>{6, 7}));
    EXPECT_EQ(account.lngNewID("Tax"), 8);
}

TEST(TableIds, TwoWorkstationsOnOneFileNeverGetTheSameId) {
    const std::string target = qv::testing::FreshTarget(
        fs::temp_directory_path() / ("qv_host_table_ids_" + std::to_string(::getpid()) + ".sqlite"),
        true);
    constexpr int kPerStation = 152;  // a multiple of 4
    std::vector<long> ids[2];
    auto station = [&](int n) {
        auto conn = db::Open(target);
        // Single ids and blocks of three, taken in turn.
        for (int i = 0; i < kPerStation; i += 4) {
            ids[n].push_back(NewTableID(*conn, "AskPriceDetail"));
            const long first = NewTableIDs(*conn, "AskPriceDetail", 3);
            for (long id = first; id < first + 3; ++id) ids[n].push_back(id);
        }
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

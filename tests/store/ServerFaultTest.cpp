// A save on the server engine whose connection is dropped in the middle: nothing of the bill is
// stored, the operator is told, and the window keeps what was typed.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Connection.h"
#include "tests/store/SaveFixture.h"
#include "tests/support/TestAccountSet.h"

namespace qv {
namespace {

using qv::testing::SaveSession;
using qv::testing::StoreSnapshot;
using qv::testing::WindowInput;

TEST(SaveOnServer, AConnectionDroppedInTheMiddleOfASaveLeavesTheBillUnsaved) {
    if (!qv::testing::TestsOnServer())
        GTEST_SKIP() << "the embedded engine has no server connection to drop";
    // How many statements the save runs when nothing fails.
    int statements = 0;
    {
        SaveSession t(0, 1, true);
        t.FillNewBill();
        t.failing->FailAt(0);
        ASSERT_TRUE(t.w().SaveBill()) << t.LastBox();
        statements = t.failing->Count();
    }
    ASSERT_GT(statements, 4);

    SaveSession t(0, 1, true);
    t.FillNewBill();
    db::Connection& conn = t.conn();
    const std::string database = conn.QueryText("SELECT current_database()");
    const std::string store = StoreSnapshot(conn);
    const std::string input = WindowInput(t.ui());
    t.failing->CutAt(statements / 2, [&conn] {
        try {
            conn.Query("SELECT pg_terminate_backend(pg_backend_pid())");
        } catch (const std::exception&) {
            // The server ends this very connection: the answer never comes.
        }
    });

    EXPECT_FALSE(t.w().SaveBill());
    const auto boxes = t.Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "单据保存失败！ ");
    EXPECT_EQ(boxes.back().title, "保存单据");
    EXPECT_EQ(WindowInput(t.ui()), input);
    EXPECT_EQ(t.c().lngNowID, 0);
    EXPECT_TRUE(t.c().blnIsChanged);
    EXPECT_EQ(StoreSnapshot(*db::Open(qv::testing::ServerDatabase(database))), store);
}

}  // namespace
}  // namespace qv

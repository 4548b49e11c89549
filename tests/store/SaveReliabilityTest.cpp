// A save is all or nothing: a failure at any statement of the write leaves the tables, the
// number book and the approval records as they were and the window with the operator's input;
// two workstations saving the same number at once end with two bills or a clear refusal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "schema/AccountSet.h"
#include "tests/store/SaveFixture.h"
#include "tests/support/TestAccountSet.h"
#include "window/InterFace.h"

namespace qv {
namespace {

using qv::testing::SaveSession;
using qv::testing::StoreSnapshot;
using qv::testing::WindowInput;

// A new bill, and stored bill 8 (status 3: its flow is cleared) with one line changed, one
// removed and a new number.
void FillNew(SaveSession& t) {
    t.FillNewBill();
    t.SetLine(2, 2, 3, 2, "5", "23", "20.35");
    t.grid().SetTextMatrix(2, gridcol::kCustomId0 + 2, "1");  // copy paper needs its brand
}
void ChangeStored(SaveSession& t) {
    t.c().WriteGrd("150", 2, gridcol::kQuantityHigh, true);
    t.grid().RemoveItem(1);
    t.c().RemoveItemInfo(1);
    t.ui().Field(field::kBillNo).SetCaption("XJ0009");
    t.c().blnIsChanged = true;
}

TEST(SaveReliability, AFailureAtAnyStatementOfTheWriteLeavesNothingBehind) {
    struct Case {
        const char* name;
        long bill;
        void (*change)(SaveSession&);
    };
    const Case cases[] = {{"new bill", 0, FillNew}, {"stored bill", 8, ChangeStored}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // How many statements the write runs when nothing fails.
        int statements = 0;
        {
            SaveSession t(k.bill, 1, true);
            k.change(t);
            t.failing->FailAt(0);
            ASSERT_TRUE(t.w().SaveBill()) << t.LastBox();
            statements = t.failing->Count();
        }
        ASSERT_GT(statements, 5);
        for (int n = 1; n <= statements; ++n) {
            SCOPED_TRACE("failing statement " + std::to_string(n));
            SaveSession t(k.bill, 1, true);
            k.change(t);
            const std::string store = StoreSnapshot(t.conn());
            const std::string input = WindowInput(t.ui());
            const long shownId = t.c().lngNowID;
            t.failing->FailAt(n);
            if (t.w().SaveBill()) {
                // Only the note of the template's prefix may fail alone: the host reports it
                // and the bill is stored all the same.
                EXPECT_NE(t.failing->FailedSql().find("UPDATE Template"), std::string::npos)
                    << t.failing->FailedSql();
                continue;
            }
            EXPECT_EQ(StoreSnapshot(t.conn()), store);
            EXPECT_EQ(WindowInput(t.ui()), input);
            EXPECT_EQ(t.c().lngNowID, shownId);
            EXPECT_TRUE(t.c().blnIsChanged);
            EXPECT_EQ(t.LastBox(), "单据保存失败！ ");
            EXPECT_TRUE(t.s.host->System().Notices().empty() ||
                        t.s.host->System().Notices().back().lngCode != 265);
        }
    }
}

// Two workstations on one account set file, each with a new bill numbered XJ0003, both past
// the duplicate check before either writes: the account set is held by a third connection
// until both wait for it.
struct Outcome {
    bool saved = false;
    std::string number;
    std::string message;
};

Outcome RaceOnce(const std::string& path, int ready, int go) {
    auto conn = db::Open(path);
    auto host = host::ReferenceHost::Open(*conn, 1, "2026-12-10");
    host->SetMessageBox(
        [](qv::ui::Form* form, const std::string& text, int flags, const std::string& title) {
            return qv::ui::HostMsgBox(form, text, flags, title);
        });
    InterFace component;
    host::AttachComponent(*host, component);
    component.ShowNewBill(119, true);
    FrmAskPrice& w = component.GetfrmAskPrice();
    CAskPrice& c = *w.clsAskPrice();
    BillControls& ui = c.Ui();
    ui.SetPartnerId(1);
    ui.Field(field::kBillNo).SetCaption("XJ0003");
    auto& grid = ui.Grid();
    grid.SetTextMatrix(1, gridcol::kItemId, "1");
    grid.SetTextMatrix(1, gridcol::kUnitId, "1");
    grid.SetTextMatrix(1, gridcol::kTaxId, "2");
    grid.SetTextMatrix(1, gridcol::kCustomId0, "1");
    c.WriteGrd("10", 1, gridcol::kQuantityHigh, true);
    c.WriteGrd("1.13", 1, gridcol::kPriceTax, true);
    c.WriteGrd("100", 1, gridcol::kDiscount, true);
    c.blnIsChanged = true;
    char byte = 1;
    if (write(ready, &byte, 1) != 1 || read(go, &byte, 1) != 1) return {};
    Outcome o;
    o.saved = w.SaveBill();
    o.number = ui.Field(field::kBillNo).Caption();
    const auto& boxes = qv::ui::MessageBoxService::Instance().Records();
    if (!boxes.empty()) o.message = boxes.back().text;
    return o;
}

TEST(SaveReliability, TwoWorkstationsSavingTheSameNumberAtOnce) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic numbering" : "numbers typed");
        const std::string file = ::testing::TempDir() + "race-" + std::to_string(getpid()) +
                                 (automatic ? "-auto" : "-typed") + ".sqlite";
        const std::string path = qv::testing::FreshTarget(file, true);
        {
            auto conn = db::Open(path);
            conn->Execute(
                "UPDATE AccountOption SET strValue = $1 WHERE strName = 'blnAutoReceiptNo'",
                {std::string(automatic ? "1" : "0")});
        }
        int ready[2], go[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < 2; ++i) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                const Outcome o = RaceOnce(path, ready[1], go[0]);
                std::ofstream(file + "." + std::to_string(getpid())) << o.saved << "\n"
                                                                     << o.number << "\n"
                                                                     << o.message << "\n";
                _exit(0);
            }
            children.push_back(pid);
        }
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        {
            // Both have their bill; the account set is held while both check and then wait.
            auto holder = db::Open(path);
            holder->Begin();
            // The embedded engine's write lock is taken by the transaction; the server's
            // writers are held by a lock on the bill table (readers still pass).
            if (qv::testing::TestsOnServer())
                holder->Execute("LOCK TABLE AskPrice IN EXCLUSIVE MODE");
            ASSERT_EQ(write(go[1], "gg", 2), 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            holder->Rollback();
        }
        std::vector<Outcome> outcomes;
        for (const pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            std::ifstream in(file + "." + std::to_string(pid));
            Outcome o;
            std::string saved;
            std::getline(in, saved);
            std::getline(in, o.number);
            std::getline(in, o.message);
            o.saved = saved == "1";
            outcomes.push_back(o);
            std::filesystem::remove(file + "." + std::to_string(pid));
        }
        auto conn = db::Open(path);
        const long stored = static_cast<long>(conn->QueryLong(
            "SELECT COUNT(*) FROM AskPrice WHERE intYear = 2026 AND bytPeriod = 12 AND"
            " lngOrganizationID = 2"));
        if (automatic) {
            EXPECT_TRUE(outcomes[0].saved && outcomes[1].saved)
                << outcomes[0].message << " / " << outcomes[1].message;
            EXPECT_NE(outcomes[0].number, outcomes[1].number);
            EXPECT_EQ(stored, 4);
        } else {
            EXPECT_NE(outcomes[0].saved, outcomes[1].saved);
            const Outcome& refused = outcomes[0].saved ? outcomes[1] : outcomes[0];
            EXPECT_EQ(refused.message, "单据号重复，不能存盘！");
            EXPECT_EQ(stored, 3);
            EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID NOT"
                                      " IN (SELECT lngAskPriceID FROM AskPrice)"),
                      0);
        }
        conn.reset();
        std::filesystem::remove(file);
        std::filesystem::remove(file + "-wal");
        std::filesystem::remove(file + "-shm");
    }
}

}  // namespace
}  // namespace qv

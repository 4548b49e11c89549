// Many workstations saving at once on one account set (a shared file, or a database on the
// server): every bill stored whole under a number of its own, nothing lost without a word, no
// workstation stuck. Each workstation is a process of its own with its own connection.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/AttachComponent.h"
#include "host/ReferenceHost.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/TestAccountSet.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"
#include "window/FrmAskPrice.h"
#include "window/InterFace.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr int kStations = 8;
// A workstation that has not finished by then is stuck: the alarm ends it and the test fails.
constexpr unsigned kStuckAfterSeconds = 600;

// What one save of a workstation ended with, one line in its report file.
struct Outcome {
    bool saved = false;
    std::string number;
    std::string message;  // the last message box, "" when none
};

// Two lines (pens and copy paper) on the new bill the window shows; `number` is typed into the
// number field when not empty.
void FillBill(FrmAskPrice& w, const std::string& number) {
    CAskPrice& c = *w.clsAskPrice();
    BillControls& ui = c.Ui();
    // The partner box the bill opened with is put away first, as the operator's next click
    // would, so that the save button does not commit its empty text over the partner.
    c.InputCtrInvisible();
    ui.SetPartnerId(1);
    if (!number.empty()) ui.Field(field::kBillNo).SetCaption(number);
    auto& grid = ui.Grid();
    if (grid.Rows() < 3) grid.SetRows(3);
    // Pens need their colour (custom item 0), copy paper its brand (custom item 2).
    const struct {
        const char *item, *unit, *tax;
        int customCol;
    } lines[] = {{"1", "1", "2", gridcol::kCustomId0}, {"2", "3", "2", gridcol::kCustomId0 + 2}};
    for (int r = 1; r <= 2; ++r) {
        grid.SetTextMatrix(r, gridcol::kItemId, lines[r - 1].item);
        grid.SetTextMatrix(r, gridcol::kUnitId, lines[r - 1].unit);
        grid.SetTextMatrix(r, gridcol::kTaxId, lines[r - 1].tax);
        grid.SetTextMatrix(r, lines[r - 1].customCol, "1");
        c.WriteGrd("10", r, gridcol::kQuantityHigh, true);
        c.WriteGrd("1.13", r, gridcol::kPriceTax, true);
        c.WriteGrd("100", r, gridcol::kDiscount, true);
    }
    c.blnIsChanged = true;
}

std::unique_ptr<host::ReferenceHost> OpenHost(db::Connection& conn) {
    auto host = host::ReferenceHost::Open(conn, 1, "2026-12-10");
    host->SetMessageBox(
        [](qv::ui::Form* form, const std::string& text, int flags, const std::string& title) {
            return qv::ui::HostMsgBox(form, text, flags, title);
        });
    qv::ui::MessageBoxService::Instance().Reset();
    return host;
}

std::string LastMessage() {
    const auto& boxes = qv::ui::MessageBoxService::Instance().Records();
    return boxes.empty() ? "" : boxes.back().text;
}

// A new bill saved from a fresh window.
Outcome SaveNewBill(db::Connection& conn, const std::string& number) {
    auto host = OpenHost(conn);
    InterFace component;
    host::AttachComponent(*host, component);
    component.ShowNewBill(119, true);
    FrmAskPrice& w = component.GetfrmAskPrice();
    FillBill(w, number);
    Outcome o;
    o.saved = w.SaveBill();
    o.number = w.clsAskPrice()->Ui().Field(field::kBillNo).Caption();
    o.message = LastMessage();
    w.clsAskPrice()->blnIsChanged = false;  // the window closes without a prompt
    return o;
}

// The bills of a workstation that saves with the save button: the window closes with each
// save and opens again for the next bill.
std::vector<Outcome> SaveAndCloseBills(db::Connection& conn, int bills) {
    auto host = OpenHost(conn);
    InterFace component;
    host::AttachComponent(*host, component);
    std::vector<Outcome> outcomes;
    for (int b = 0; b < bills; ++b) {
        qv::ui::MessageBoxService::Instance().Reset();
        component.ShowNewBill(119, true);
        FrmAskPrice& w = component.GetfrmAskPrice();
        FillBill(w, "");
        Outcome o;
        o.number = w.clsAskPrice()->Ui().Field(field::kBillNo).Caption();
        w.SaveAndClose();
        o.saved = !w.Loaded();
        if (!o.saved) {
            o.number = w.clsAskPrice()->Ui().Field(field::kBillNo).Caption();
            w.clsAskPrice()->blnIsChanged = false;
            w.Form().Unload();
        }
        o.message = LastMessage();
        outcomes.push_back(o);
    }
    return outcomes;
}

class ConcurrentSave : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("qv_concurrent_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        target_ = qv::testing::FreshTarget(dir_ / "shared.sqlite", true);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Numbering(bool automatic) {
        db::Open(target_)->Execute(
            "UPDATE AccountOption SET strValue = $1 WHERE strName = 'blnAutoReceiptNo'",
            {std::string(automatic ? "1" : "0")});
    }

    // Starts every workstation at once; each saves `bills` new bills and reports every
    // outcome. Returns the outcomes of all; a workstation that crashed or was stuck fails.
    // With blnSaveAndClose each workstation keeps one component and saves with the save
    // button; otherwise each bill comes from a fresh window, saved with `number` typed.
    std::vector<Outcome> RunStations(int bills, const std::string& number,
                                     bool blnSaveAndClose = false) {
        int go[2];
        EXPECT_EQ(pipe(go), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < kStations; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                ::close(go[1]);
                alarm(kStuckAfterSeconds);
                char byte = 0;
                if (read(go[0], &byte, 1) != 0) _exit(3);  // waits until the pipe is closed
                std::ofstream report(dir_ / ("station." + std::to_string(::getpid())));
                try {
                    auto conn = db::Open(target_, db::OpenMode::Existing);
                    std::vector<Outcome> done;
                    if (blnSaveAndClose)
                        done = SaveAndCloseBills(*conn, bills);
                    else
                        for (int b = 0; b < bills; ++b) done.push_back(SaveNewBill(*conn, number));
                    for (const Outcome& o : done)
                        report << o.saved << "\t" << o.number << "\t" << o.message << "\n";
                } catch (const std::exception& e) {
                    report << "error\t\t" << e.what() << "\n";
                    report.close();
                    _exit(2);
                }
                report.close();
                _exit(0);
            }
            children.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]);  // all start now
        std::vector<Outcome> outcomes;
        for (const pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "workstation " << pid
                << (WIFSIGNALED(status) ? " ended by signal " + std::to_string(WTERMSIG(status))
                                        : " exited with " + std::to_string(WEXITSTATUS(status)));
            std::ifstream in(dir_ / ("station." + std::to_string(pid)));
            for (std::string line; std::getline(in, line);) {
                Outcome o;
                const auto a = line.find('\t');
                const auto b = line.find('\t', a + 1);
                o.saved = line.substr(0, a) == "1";
                o.number = line.substr(a + 1, b - a - 1);
                o.message = line.substr(b + 1);
                outcomes.push_back(o);
            }
        }
        return outcomes;
    }

    fs::path dir_;
    std::string target_;
};

TEST_F(ConcurrentSave, EightWorkstationsSavingNewBillsUnderAutomaticNumbering) {
    constexpr int kBills = 200;
    Numbering(true);
    auto conn = db::Open(target_);
    const std::int64_t billsBefore = conn->QueryLong("SELECT COUNT(*) FROM AskPrice");
    const std::int64_t linesBefore = conn->QueryLong("SELECT COUNT(*) FROM AskPriceDetail");

    const std::vector<Outcome> outcomes = RunStations(kBills, "");
    ASSERT_EQ(outcomes.size(), static_cast<std::size_t>(kStations * kBills));
    std::set<std::string> numbers;
    for (const Outcome& o : outcomes) {
        EXPECT_TRUE(o.saved) << o.number << ": " << o.message;
        numbers.insert(o.number);
    }
    EXPECT_EQ(numbers.size(), outcomes.size()) << "two saves reported the same number";

    const std::int64_t stored = conn->QueryLong("SELECT COUNT(*) FROM AskPrice") - billsBefore;
    EXPECT_EQ(stored, kStations * kBills);
    EXPECT_EQ(
        conn->QueryLong("SELECT COUNT(*) FROM (SELECT DISTINCT intYear, bytPeriod, strReceiptNo,"
                        " lngReceiptNo, lngOrganizationID FROM AskPrice) AS n") -
            billsBefore,
        kStations * kBills);
    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM AskPriceDetail") - linesBefore,
              2 * kStations * kBills);
    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM AskPrice a WHERE 2 <> (SELECT COUNT(*)"
                              " FROM AskPriceDetail d WHERE d.lngAskPriceID = a.lngAskPriceID)"
                              " AND a.lngAskPriceID > $1",
                              {conn->QueryLong("SELECT MAX(lngAskPriceID) FROM AskPrice") -
                               kStations * kBills}),
              0);
}

TEST_F(ConcurrentSave, EightWorkstationsSavingAndClosingKeepEveryNumberTheySaved) {
    // Each workstation saves with the save button, so every next bill comes in a window opened
    // anew: no saved number is offered again, none is refused as taken, and the number book
    // ends with every stored number used and no proposal left.
    constexpr int kBills = 25;
    Numbering(true);
    auto conn = db::Open(target_);
    const std::int64_t billsBefore = conn->QueryLong("SELECT COUNT(*) FROM AskPrice");

    const std::vector<Outcome> outcomes = RunStations(kBills, "", true);
    ASSERT_EQ(outcomes.size(), static_cast<std::size_t>(kStations * kBills));
    for (const Outcome& o : outcomes) EXPECT_TRUE(o.saved) << o.number << ": " << o.message;

    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM AskPrice") - billsBefore, kStations * kBills);
    EXPECT_EQ(
        conn->QueryLong("SELECT COUNT(*) FROM (SELECT DISTINCT intYear, bytPeriod, strReceiptNo,"
                        " lngReceiptNo, lngOrganizationID FROM AskPrice) AS n") -
            billsBefore,
        kStations * kBills);
    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM AskPrice a WHERE NOT EXISTS (SELECT 1 FROM"
                              " ReceiptNumber b WHERE b.lngReceiptTypeID = 119 AND b.intYear ="
                              " a.intYear AND b.bytPeriod = a.bytPeriod AND b.strPrefix ="
                              " a.strReceiptNo AND b.lngNumber = a.lngReceiptNo AND"
                              " b.lngOrganizationID = a.lngOrganizationID AND b.bytState = 2)"),
              0);
    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM ReceiptNumber WHERE bytState = 1"), 0);
}

TEST_F(ConcurrentSave, EightWorkstationsTypingTheSameNumber) {
    constexpr const char* kNumber = "XJ0100";
    Numbering(false);
    auto conn = db::Open(target_);
    const std::int64_t billsBefore = conn->QueryLong("SELECT COUNT(*) FROM AskPrice");

    const std::vector<Outcome> outcomes = RunStations(1, kNumber);
    ASSERT_EQ(outcomes.size(), static_cast<std::size_t>(kStations));
    int saved = 0, withTheNumber = 0;
    for (const Outcome& o : outcomes) {
        if (o.saved) {
            ++saved;
            withTheNumber += o.number == kNumber;
        } else {
            EXPECT_EQ(o.message, "单据号重复，不能存盘！") << o.number;
        }
    }
    EXPECT_EQ(withTheNumber, 1);
    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM AskPrice WHERE strReceiptNo = 'XJ' AND"
                              " lngReceiptNo = 100"),
              1);
    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM AskPrice") - billsBefore, saved);
    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM AskPriceDetail WHERE lngAskPriceID NOT IN"
                              " (SELECT lngAskPriceID FROM AskPrice)"),
              0);
    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM AskPrice a WHERE NOT EXISTS (SELECT 1 FROM"
                              " AskPriceDetail d WHERE d.lngAskPriceID = a.lngAskPriceID)"),
              0);
}

}  // namespace
}  // namespace qv

#pragma once
// The bill window on the demo account set for the commands: rights changed before the operator
// signs in, prints written to a folder of the test's own, and short ways to the menus, the
// buttons, the boxes and the host's log. Demo bills: 1 October, approved and printed; 2
// approved; 3 submitted, to be printed; 4 void; 5 made and printed by operator 4; 6 and 8
// December, unapproved. Operator 1 holds every right, 2 may only query, 4 enters bills without
// the rights on printed bills (1323 to 1325) and the number form (1560).
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "shell/BillConstants.h"
#include "tests/shell/ComponentFixture.h"
#include "window/FrmAskPrice.h"

namespace qv::testing {

struct CommandSession {
    // sql runs on the account set before operatorId signs in ("" nothing).
    explicit CommandSession(long operatorId = 1, const std::string& sql = "") {
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("qv_commands_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(dir);
        if (!sql.empty()) account.Conn().ExecuteScript(sql);
        s = account.SignIn(operatorId, "2026-12-10");
        s.host->Dialogs().SetPrintDirectory(dir.string());
    }
    ~CommandSession() {
        if (s.component && s.Window().clsAskPrice()) c().blnIsChanged = false;
        s.component.reset();
        s.host.reset();
        qv::ui::MessageBoxService::Instance().Reset();
        std::filesystem::remove_all(dir);
    }
    CommandSession(const CommandSession&) = delete;
    CommandSession& operator=(const CommandSession&) = delete;

    // Shows bill `bill` (0: a new bill) and forgets the boxes that took.
    void Open(long bill) {
        if (bill > 0)
            s.component->ShowOldBill(bill);
        else
            s.component->ShowNewBill(119, true);
        qv::ui::MessageBoxService::Instance().Reset();
    }

    FrmAskPrice& w() { return s.Window(); }
    CAskPrice& c() { return s.Controller(); }
    BillControls& ui() { return c().Ui(); }
    host::ReferenceHost& host() { return *s.host; }
    db::Connection& conn() { return account.Conn(); }

    shell::HostMenuItem Item(int index) { return w().EditMenuItems()[index]; }
    qv::ui::CheckBox& Box(int index) { return ui().Check(index); }
    // A click on cmdButton(index) as the operator makes it.
    void Press(int index) { qv::ui::Click(ui().Button(index)); }
    bool Logged(const std::string& entry) { return host().CallLog().Contains(entry); }
    std::int64_t Stored(long bill, const char* column) {
        return conn().QueryLong(
            std::string("SELECT ") + column + " FROM AskPrice WHERE lngAskPriceID = $1",
            {db::Id(bill)});
    }
    bool Printed(long bill) {
        return std::filesystem::exists(dir / ("bill-" + std::to_string(bill) + ".pdf"));
    }
    const std::vector<qv::ui::MessageBoxRecord>& Boxes() {
        return qv::ui::MessageBoxService::Instance().Records();
    }

    DemoAccountSet account;
    DemoAccountSet::Session s;
    std::filesystem::path dir;
};

// A parameterised case's test name: its `name` with every character but letters and digits
// turned into '_'.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

// SQL that takes a right from an operator.
inline std::string Without(long operatorId, long rightId) {
    return "DELETE FROM OperatorRight WHERE lngOperatorID = " + std::to_string(operatorId) +
           " AND lngRightID = " + std::to_string(rightId) + ";";
}

}  // namespace qv::testing

#pragma once
// A new bill on the demo account set with the operator's moves on it: entering a place puts
// the floating editor there, typing or choosing fills the editor, leaving commits it.
#include <string>

#include "platform/ui/MessageBox.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/TextEditBase.h"
#include "tests/rules/RulesFixture.h"

namespace qv::testing {

struct EditSession : RulesSession {
    using RulesSession::RulesSession;

    // The grid's cell (moved as code moves it), then entered.
    void Enter(int row, int col) {
        MoveCell(row, col);
        c().grdCol_EnterCell();
    }
    // The editor placed over a place; nullptr when none is (a parked one waits off-screen).
    qv::ui::Control* editor() {
        qv::ui::Control* e = c().CurrentEditor();
        return e && !e->IsParked() ? e : nullptr;
    }
    // The editor's text as the operator types it over.
    void Type(const std::string& text) {
        auto* box = dynamic_cast<qv::ui::TextEditBase*>(editor());
        ASSERT_NE(box, nullptr) << "no text editor placed";
        box->SetText(text);
    }
    // A record picked in the placed lookup list.
    void Choose(long id) {
        auto* list = dynamic_cast<qv::ui::ReferenceList*>(editor());
        ASSERT_NE(list, nullptr) << "no lookup editor placed";
        ASSERT_TRUE(list->ChooseId(id)) << "no record " << id << " in the list";
    }
    void Commit() { c().SaveInput2Form(true); }
    // Forgets the message boxes shown so far.
    static void ForgetBoxes() { qv::ui::MessageBoxService::Instance().Reset(); }
    static const auto& Boxes() { return qv::ui::MessageBoxService::Instance().Records(); }
};

}  // namespace qv::testing

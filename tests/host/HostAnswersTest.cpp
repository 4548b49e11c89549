// What the reference host keeps of its answers while one operation runs (shell::HostAnswers):
// the operator's rights, the receipt types' rights and modules, the accounting calendar and
// its modules, the account set's options, records' codes and names and units' factors are
// read once inside the scope; the next operation sees a change made
// meanwhile, and a question asked outside any scope always sees the account set as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DemoHost.h"
#include "shell/HostAnswers.h"
#include "shell/HostContext.h"

namespace qv::host {
namespace {

// One question put to the host, the statement that changes its answer, and the answers expected
// before and after that statement. Both tests build a fresh DemoHost for every case, so a case's
// change never reaches the next case.
struct Case {
    const char* name;
    // Every kind of answer is returned as text (a flag, an id, a date, a name list) so that one
    // EXPECT_EQ against before and after serves all cases.
    std::function<std::string(ReferenceHost&)> ask;
    const char* change;  // a statement that changes the answer
    std::string before;
    std::string after;
    // Rights are asked for the signed-in operator, so the case whose INSERT gives a right to
    // operator 4 must sign in as 4 for the new row to change the answer.
    long op = 1;  // the operator signed in (4 lacks right 1323)
};

// Gives "year/period" of the calendar period holding the date, or "none" when GetPeriodOfDate
// finds no period. For example, 2026-12-31 gives "2026/12" until period 12 ends on 2026-12-30,
// after which no period holds that day.
std::string PeriodOf(ReferenceHost& h, const std::string& date) {
    shell::AccountPeriodInfo p;
    if (!h.AccountBase().PeriodCalendar().GetPeriodOfDate(date, p)) return "none";
    return std::to_string(p.intYear) + "/" + std::to_string(p.bytPeriod);
}

// Code and name joined by one space, or "none" when the lookup fails. Type 3 with id 3 reads "E003
// 刘洋" in the demo set.
std::string CodeNameOf(ReferenceHost& h, long type, long id) {
    std::string code, name;
    if (!h.BusinessPub().GetCodeName(type, id, code, name)) return "none";
    return code + " " + name;
}

// Each before is the demo account set's own value. The last two cases share one option: updating
// it gives 3, deleting its row gives 2, so the host supplies 2 when the option is absent.
const Case kCases[] = {
    {.name = "a right taken away",
     .ask = [](ReferenceHost& h) { return std::to_string(h.Right().blnHasRight(1325)); },
     .change = "DELETE FROM OperatorRight WHERE lngOperatorID = 1 AND lngRightID = 1325",
     .before = "1",
     .after = "0"},
    {.name = "a right granted",
     .ask = [](ReferenceHost& h) { return std::to_string(h.Right().blnHasRight(1323)); },
     .change = "INSERT INTO OperatorRight (lngOperatorID, lngRightID) VALUES (4, 1323)",
     .before = "0",
     .after = "1",
     .op = 4},
    {.name = "the receipt type's right",
     .ask = [](ReferenceHost& h) { return std::to_string(h.Right().lngReceiptRight(119)); },
     .change = "UPDATE ReceiptType SET lngRightID = 1317 WHERE lngReceiptTypeID = 119",
     .before = "1316",
     .after = "1317"},
    {.name = "a period closed",
     .ask = [](ReferenceHost& h) { return h.AccountBase().PeriodCalendar().strFirstOpenDate(); },
     .change = "UPDATE AccountPeriod SET lngCloseID1 = 1 WHERE bytPeriod = 10",
     .before = "2026-10-01",
     .after = "2026-11-01"},
    {.name = "a period's end moved",
     .ask = [](ReferenceHost& h) { return PeriodOf(h, "2026-12-31"); },
     .change = "UPDATE AccountPeriod SET strEndDate = '2026-12-30' WHERE bytPeriod = 12",
     .before = "2026/12",
     .after = "none"},
    {.name = "a module stopped",
     .ask = [](ReferenceHost& h) { return h.AccountBase().PeriodCalendar().strFirstOpenDate(); },
     .change = "UPDATE MODULE SET bytStatus = 0 WHERE lngModuleID = 1",
     .before = "2026-10-01",
     .after = "2026-11-01"},
    {.name = "the receipt type's module",
     .ask =
         [](ReferenceHost& h) { return std::to_string(h.BusinessPub().lngModuleOfReceipt(119)); },
     .change = "UPDATE ReceiptType SET lngModuleID = 2 WHERE lngReceiptTypeID = 119",
     .before = "3",
     .after = "2"},
    {.name = "a record's name",
     .ask = [](ReferenceHost& h) { return CodeNameOf(h, 3, 3); },
     .change = "UPDATE Employee SET strEmployeeName = '刘洋洋' WHERE lngEmployeeID = 3",
     .before = "E003 刘洋",
     .after = "E003 刘洋洋"},
    {.name = "a partner's name",
     .ask = [](ReferenceHost& h) { return h.BusinessPub().strPartnerName(1); },
     .change = "UPDATE Customer SET strCustomerCode = 'S009' WHERE lngCustomerID = 1",
     .before = "S001 北京华联办公用品有限公司",
     .after = "S009 北京华联办公用品有限公司"},
    {.name = "a header's names",
     .ask =
         [](ReferenceHost& h) {
             // Three refs are asked but each expected string holds two entries, so the unknown ref
             // (3, 99) is left out of the result rather than given an empty code and name.
             std::string out;
             for (const auto& [ref, record] :
                  h.BusinessPub().GetCodeNamesOfKinds({{3, 3}, {6, 4}, {3, 99}}))
                 out += record.strCode + " " + record.strName + ";";
             return out;
         },
     .change = "UPDATE Term SET strTermName = '预付' WHERE lngTermID = 4",
     .before = "E003 刘洋;04 预付货款;",
     .after = "E003 刘洋;04 预付;"},
    {.name = "a unit's factor and digits",
     .ask =
         [](ReferenceHost& h) {
             auto& pub = h.BusinessPub();
             // std::to_string prints a double with six decimals, hence "12.000000" beside the
             // digit count.
             return std::to_string(pub.dblUnitFactor(2)) + "/" +
                    std::to_string(pub.bytUnitDigit(2));
         },
     .change = "UPDATE ItemUnit SET dblFactor = 10, bytDigit = 2 WHERE lngUnitID = 2",
     .before = "12.000000/0",
     .after = "10.000000/2"},
    {.name = "an option changed",
     .ask = [](ReferenceHost& h) { return std::to_string(h.AccountBase().bytPriceDec()); },
     .change = "UPDATE AccountOption SET strValue = '3' WHERE strName = 'bytPriceDec'",
     .before = "4",
     .after = "3"},
    {.name = "an option removed",
     .ask = [](ReferenceHost& h) { return std::to_string(h.AccountBase().bytPriceDec()); },
     .change = "DELETE FROM AccountOption WHERE strName = 'bytPriceDec'",
     .before = "4",
     .after = "2"},
};

// The context holds only pointers to the host's three services, so the ReferenceHost must outlive
// every HostAnswers built from it.
shell::HostContext ContextOf(ReferenceHost& h) {
    shell::HostContext ctx;
    ctx.clsAccountBase = &h.AccountBase();
    ctx.clsRight = &h.Right();
    ctx.clsBusinessPub = &h.BusinessPub();
    return ctx;
}

// With no HostAnswers alive, the question asked right after the change already returns the new
// value, for every case.
TEST(HostAnswers, OutsideAnOperationEveryQuestionSeesTheAccountSet) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        testing::DemoHost demo(c.op);
        EXPECT_EQ(c.ask(*demo.host), c.before);
        demo.conn->ExecuteScript(c.change);
        EXPECT_EQ(c.ask(*demo.host), c.after);
    }
}

TEST(HostAnswers, AnOperationKeepsWhatItReadAndTheNextSeesTheChange) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        testing::DemoHost demo(c.op);
        const shell::HostContext ctx = ContextOf(*demo.host);
        {
            // The first read inside this scope is the one kept. The change runs after that read,
            // so any later answer of before proves the host did not ask the account set again.
            const shell::HostAnswers operation(ctx);
            EXPECT_EQ(c.ask(*demo.host), c.before);
            demo.conn->ExecuteScript(c.change);
            {
                // A scope inside the operation ends without dropping the operation's answers.
                const shell::HostAnswers inner(ctx);
                // A nested HostAnswers shares the outer operation's answers instead of reading
                // afresh after the change.
                EXPECT_EQ(c.ask(*demo.host), c.before);
            }
            // Closing the inner scope must not clear what the outer one holds, so before is still
            // expected.
            EXPECT_EQ(c.ask(*demo.host), c.before);
        }
        // Once the operation has ended, the next question goes back to the account set.
        EXPECT_EQ(c.ask(*demo.host), c.after);
        // A scope opened after the change reads the new value the first time it is asked.
        const shell::HostAnswers next(ctx);
        EXPECT_EQ(c.ask(*demo.host), c.after);
    }
}

}  // namespace
}  // namespace qv::host

// The host's maintenance dialogs, closed as queued: what they write into the master tables.
#include <gtest/gtest.h>

#include <string>

#include "tests/host/DemoHost.h"

namespace qv::host {
namespace {

using testing::DemoHost;

// Each case names a record kind (2, 24, 21, 28), an id to edit or 0 to add, and the answer the
// dialog is closed with. A check query is run with $1 bound to the saved id. It must count 1 when
// the record was saved and 0 when it was not.
TEST(RecordDialog, SavedRecordsAreWrittenToTheirTableCancelledOnesAreNot) {
    const struct {
        const char* name;
        long type;
        long id;  // 0: a new record
        RecordAnswer answer;
        bool saved;
        // For refused cases the query counts 0 only when the saved id is 0 and no row was written.
        // "Cancelled" subtracts the seven departments the demo starts with.
        const char* check;  // counts the record as it should stand afterwards
    } cases[] = {
        {"NewDepartment",
         2,
         0,
         {true, "0901", "设备科"},
         true,
         "SELECT COUNT(*) FROM Department WHERE strDepartmentCode = '0901'"
         " AND strDepartmentName = '设备科' AND lngDepartmentID = $1"},
        {"RenamedDepartment",
         2,
         3,
         {true, "0201", "采购一科"},
         true,
         "SELECT COUNT(*) FROM Department WHERE lngDepartmentID = $1"
         " AND strDepartmentName = '采购一科'"},
        {"AddressOfThePartner",
         24,
         0,
         {true, "09", "新仓库"},
         true,
         "SELECT COUNT(*) FROM CustomerAddress WHERE lngCustomerAddressID = $1"
         " AND lngCustomerID = 2 AND strCustomerAddressName = '新仓库'"},
        {"TemplateOfTheReceiptType",
         21,
         0,
         {true, "T9", "简易模板"},
         true,
         "SELECT COUNT(*) FROM Template WHERE lngTemplateID = $1 AND lngReceiptTypeID = 119"},
        {"Cancelled", 2, 0, {}, false, "SELECT COUNT(*) - 7 FROM Department WHERE $1 = 0"},
        {"CodeAlreadyUsed",
         2,
         0,
         {true, "0201", "重复"},
         false,
         "SELECT COUNT(*) FROM Department WHERE strDepartmentName = '重复' OR $1 <> 0"},
        {"UnitsAreNotListRecords",
         28,
         0,
         {true, "x", "无此单位"},
         false,
         "SELECT COUNT(*) FROM ItemUnit WHERE strUnitName = '无此单位' OR $1 <> 0"},
    };
    // Each case gets a fresh account set, so a save in one case cannot satisfy another case's
    // check.
    for (const auto& k : cases) {
        DemoHost d;
        auto& records = d.host->Records();
        std::vector<RecordDialogShown> shown;
        // The hook records each dialog as it opens. Exactly one is expected per case, even when
        // the save is refused.
        records.OnDialogShown = [&](const RecordDialogShown& s) { shown.push_back(s); };
        records.QueueAnswer(k.answer);
        long saved = 0;
        // The 2 and 119 passed here are the partner and receipt type that the address and template
        // checks look for.
        const bool ok = k.id ? records.blnEditRecord(k.type, k.id)
                             : records.blnAddRecord(k.type, "typed", 2, 119, saved);
        EXPECT_EQ(ok, k.saved) << k.name;
        ASSERT_EQ(shown.size(), 1u) << k.name;
        // Editing has no id out-parameter, so the saved id is read from the shown dialog instead.
        if (k.id) saved = shown[0].lngSavedID;
        EXPECT_EQ(saved != 0, k.saved) << k.name;
        EXPECT_EQ(d.conn->QueryLong(k.check, {db::Id(saved)}), k.saved ? 1 : 0) << k.name;
    }
}

}  // namespace
}  // namespace qv::host

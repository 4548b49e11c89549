// The checks of the window before a bill is written: the header, the operator's rights on the
// chosen master records, and every line. The first failure is shown and ends the check.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "rules/ItemCustomFlags.h"
#include "shell/BillConstants.h"
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

// Kinds of the host's leaf and data-right checks.
namespace kindof {
constexpr long kDepartment = 2;
constexpr long kEmployee = 3;
constexpr long kStatistic = 4;
constexpr long kItem = 8;
constexpr long kProject = 17;
}  // namespace kindof

constexpr const char* kInputError = "输入错误";
constexpr const char* kRightError = "权限错误";

// Prefix of every line refusal in LineValid; each refusal text supplies the rest of the row
// phrase, so row 3 reads 第3 followed by that text.
std::string RowText(long row) {
    return "第" + std::to_string(row);
}

}  // namespace

// The settings of rule 21 for the bill's items, read once per check.
struct CAskPrice::ValidationCache {
    rules::ItemCustomFlags customs;
};

// Shows strText as an input error, then clicks the given field so the operator lands on it; a
// field of -1 shows the message only.
void CAskPrice::InputError(const std::string& strText, int intField) {
    // A plain system box: shown even while the window is hidden.
    qv::ui::HostMsgBox(frm_, strText, msgflag::kOkExclamation, kInputError);
    if (intField >= 0) Field_Click(intField, false);
}

// Makes (lngRow, lngCol) the current cell and runs the enter-cell handler as if the operator had
// moved there; fixed rows and positions outside the grid are ignored, so callers may pass
// unchecked values.
void CAskPrice::PlaceCursorOnCell(long lngRow, long lngCol) {
    if (!frm_) return;
    auto& grid = Ui().Grid();
    if (lngRow < grid.FixedRows() || lngRow >= grid.Rows() || lngCol < 0 || lngCol >= grid.Cols())
        return;
    grid.SetRow(static_cast<int>(lngRow));
    grid.SetCol(static_cast<int>(lngCol));
    grdCol_EnterCell();
}

// Runs the header, master-record and line checks in that order and stops at the first failure, so
// one message is shown; the guard also keeps frm_ and the business service non-null for the checks
// below, which dereference them.
bool CAskPrice::DataValid() {
    if (!frm_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return false;
    if (!HeaderValid() || !MasterRecordsValid()) return false;
    return LinesValid();
}

bool CAskPrice::HeaderValid() {
    BillControls& ui = Ui();
    // An approved bill may not be voided, and this is refused before any other header check.
    if (ui.Check(check::kVoid).Value() != 0 && ui.Status() == status::kApproved) {
        InputError("已经审批单据不能作废，不能存盘!", -1);
        return false;
    }
    // The partner is chosen through a head control, not a field, so the message goes straight to
    // the host box and the click goes to the partner head.
    if (ui.PartnerId() == 0) {
        qv::ui::HostMsgBox(frm_, "往来单位为空不能存盘!", msgflag::kOkExclamation, kInputError);
        Head_Click(head::kPartner, false);
        return false;
    }
    // A caption of only spaces counts as empty.
    const auto empty = [&](int i) { return text::Trim(ui.Field(i).Caption()).empty(); };
    if (empty(field::kBillNo)) {
        InputError("单据号为空不能存盘!", field::kBillNo);
        return false;
    }
    if (empty(field::kDate)) {
        InputError("制单日期为空不能存盘!", field::kDate);
        return false;
    }
    if (getFieldID(field::kCurrency) == 0) {
        InputError("币种为空不能存盘!", field::kCurrency);
        return false;
    }
    // The negated form also refuses a NaN, which fails every comparison, as well as a rate of 0 or
    // below.
    if (!(text::TextToDbl(ui.Field(field::kRate).Caption()) > 0)) {
        InputError("汇率必须大于0,不能存盘!", field::kRate);
        return false;
    }
    // Outside the start period the date must be an accounting date of the account's period
    // calendar.
    if (!IsStartPeriod &&
        !ctx_.clsAccountBase->PeriodCalendar().blnIsAccountDate(ui.Field(field::kDate).Caption())) {
        InputError("制单日期非法!", field::kDate);
        return false;
    }
    return true;
}

bool CAskPrice::MasterRecordsValid() {
    BillControls& ui = Ui();
    auto& pub = *ctx_.clsBusinessPub;
    // Read once: a refusal's message is shown either way, but the cursor moves to the field only
    // while the window is visible.
    const bool visible = frm_->Visible();
    const auto refuse = [&](const std::string& text, const char* title, int field) {
        ShowMsg(text, msgflag::kOkExclamation, title);
        if (field >= 0 && visible) Field_Click(field, false);
        return false;
    };
    const struct {
        int field;
        long kind;
        const char* text;
    } leaves[] = {{field::kDepartment, kindof::kDepartment, "科室不能为非末级，请重新输入！"},
                  {field::kProject, kindof::kProject, "项目不能为非末级，请重新输入！"},
                  {field::kStatistic, kindof::kStatistic, "统计不能为非末级，请重新输入！"}};
    // Only a filled field must be a leaf; an empty department, project or statistic passes.
    for (const auto& leaf : leaves) {
        if (text::Trim(ui.Field(leaf.field).Caption()).empty()) continue;
        if (!pub.blnIsDetailRecord(leaf.kind, getFieldID(leaf.field)))
            return refuse(leaf.text, kInputError, leaf.field);
    }
    const long department = getFieldID(field::kDepartment);
    const long employee = getFieldID(field::kEmployee);
    const long statistic = getFieldID(field::kStatistic);
    const long project = getFieldID(field::kProject);
    // A refusal from the host's head check returns false without a message or field click from
    // this method.
    if (!pub.blnCheckBillHead(frm_, kAskPriceReceiptType, department, employee, statistic, project,
                              0, 0))
        return false;
    std::string message;
    // The flexible code is checked for the current operator and this receipt type; the host's
    // message is shown and the cursor goes to the flexible field.
    if (!pub.blnCheckFlexible(ui.FlexibleCode(),
                              ctx_.clsAccountBase->CurrentOperator().lngOperatorID,
                              kAskPriceReceiptType, message))
        return refuse(message, kInputError, field::kFlexible);
    shell::clsRight* rights = ctx_.clsAccountBase->GetclsRight();
    // Without a rights object the data-right checks are skipped and the masters pass.
    if (!rights) return true;
    const struct {
        long kind;
        long id;
        const char* text;
    } data[] = {{kindof::kEmployee, employee, "职员权限错误!"},
                {kindof::kStatistic, statistic, "统计权限错误!"},
                {kindof::kDepartment, department, "科室权限错误!"},
                {kindof::kProject, project, "统计项目错误!"}};
    // Checked in the listed order, employee first; the first missing right is reported without
    // moving to a field.
    for (const auto& d : data)
        if (!rights->blnHasDataRight(d.kind, d.id)) return refuse(d.text, kRightError, -1);
    return true;
}

bool CAskPrice::LinesValid() {
    auto& grid = Ui().Grid();
    // What the lines need from the store is read once for the whole bill.
    std::vector<long> items;
    // One id per data row, zeros and repeats included, which ItemCustomFlags::Read skips.
    items.reserve(static_cast<std::size_t>(grid.Rows()));
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        items.push_back(text::TextToLng(grid.TextMatrix(r, gridcol::kItemId)));
    ValidationCache cache{
        rules::ItemCustomFlags::Read(ctx_.clsAccountBase->AccountConnection(), items)};
    auto& pub = *ctx_.clsBusinessPub;
    // Both services are told the line checks begin; EndChecks ends both on every exit, an early
    // false or an exception included.
    pub.BeginBillLineChecks(items);
    shell::clsRight* rights = ctx_.clsAccountBase->GetclsRight();
    if (rights) rights->BeginDataRightChecks();
    struct EndChecks {
        shell::clsBusinessPub& pub;
        shell::clsRight* rights;
        ~EndChecks() {
            pub.EndBillLineChecks();
            if (rights) rights->EndDataRightChecks();
        }
    } end{pub, rights};
    // LineValid finds the custom flags through validation_; Forget clears it on exit so the
    // pointer never outlives the local cache.
    validation_ = &cache;
    struct Forget {
        ValidationCache*& p;
        ~Forget() { p = nullptr; }
    } forget{validation_};
    // Rows are checked top to bottom and the first failing row ends the check, so only its message
    // appears.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (!LineValid(r)) return false;
    return true;
}

bool CAskPrice::LineValid(long lngRow) {
    auto& grid = Ui().Grid();
    auto& pub = *ctx_.clsBusinessPub;
    const int r = static_cast<int>(lngRow);
    const auto id = [&](int col) { return text::TextToLng(grid.TextMatrix(r, col)); };
    const long item = id(gridcol::kItemId);
    // Only a custom column the grid shows (width above 0) passes its id to the host; a hidden one
    // is sent as 0.
    std::array<long, gridcol::kCustomCount> customs{};
    for (int k = 0; k < gridcol::kCustomCount; ++k)
        if (grid.ColWidth(gridcol::kCustom0 + k) > 0)
            customs[static_cast<std::size_t>(k)] = id(gridcol::kCustomId0 + k);
    std::string message;
    // The host's line check runs first; its message is shown over the window's handle.
    if (!pub.blnCheckBillLine(item, 0, getFieldID(field::kDepartment), getFieldID(field::kEmployee),
                              customs, message, lngRow, 0, 0, 0)) {
        ShowMsgOther(frm_->hWnd(), message, msgflag::kOkExclamation, kInputError);
        return false;
    }
    if (shell::clsRight* rights = ctx_.clsAccountBase->GetclsRight()) {
        if (!rights->blnHasDataRight(kindof::kItem, item)) {
            ShowMsg("物资权限错误!", msgflag::kOkExclamation, kRightError);
            return false;
        }
        // Every custom value is checked against its kind from lookup::kCustoms, hidden columns
        // included.
        for (int k = 0; k < gridcol::kCustomCount; ++k) {
            if (rights->blnHasDataRight(lookup::kCustoms[k], id(gridcol::kCustomId0 + k))) continue;
            // For k from 0 to 4 the index is built into the text; k = 5 takes a fixed text.
            ShowMsg(
                k < 5 ? "自定义项目" + std::to_string(k) + "权限错误!" : "自定义项目5权限错误！",
                msgflag::kOkExclamation, kRightError);
            return false;
        }
    }
    // Every later refusal gets the row prefix and puts the cursor on the offending cell.
    const auto refuse = [&](const std::string& text, int flags, const char* title, long col) {
        ShowMsg(RowText(lngRow) + text, flags, title);
        PlaceCursorOnCell(lngRow, col);
        return false;
    };
    // A line with no item is refused only after the host and right checks have run on it.
    if (item == 0)
        return refuse("行物资不能为空，请输入！", msgflag::kOkExclamation, kInputError,
                      gridcol::kItem);
    // Null for an item not in the cache or when LineValid runs outside LinesValid; the custom
    // check is then skipped.
    const auto* flags = validation_ ? validation_->customs.Of(item) : nullptr;
    for (int k = 0; flags && k < gridcol::kCustomCount; ++k) {
        const auto& f = (*flags)[static_cast<std::size_t>(k)];
        // A value is required only when the item uses the custom item, does not fix it and the
        // line holds 0, e.g. use true, fix false, id 0 refuses; header row 0 names the column.
        if (!f.blnUse || f.blnFix || id(gridcol::kCustomId0 + k) != 0) continue;
        return refuse("行物资的" + grid.TextMatrix(0, gridcol::kCustom0 + k) + "为空，不能存盘！",
                      msgflag::kExclamation, "提示信息", gridcol::kCustom0 + k);
    }
    if (id(gridcol::kUnitId) == 0)
        return refuse("行计量单位不能为空，请输入！", msgflag::kOkExclamation, kInputError,
                      gridcol::kUnit);
    if (text::Trim(grid.TextMatrix(r, gridcol::kQuantityHigh)).empty())
        return refuse("行数量不能为空，请输入！", msgflag::kOkExclamation, kInputError,
                      gridcol::kQuantityHigh);
    // The price without tax must be above 0 only while the price-with-tax column is hidden (width
    // 0).
    if (grid.ColWidth(gridcol::kPriceTax) == 0 && !(CellNumber(lngRow, gridcol::kPrice) > 0))
        return refuse("行不含税单价必须大于0，请输入！", msgflag::kOkExclamation, kInputError,
                      gridcol::kPrice);
    return true;
}

}  // namespace qv

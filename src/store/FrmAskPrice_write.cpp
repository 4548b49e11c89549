// Writing the bill in one transaction: a new bill inserted, a stored bill updated in place,
// the number book kept in step, and the stored lines checked before the commit.
#include <algorithm>
#include <cctype>

#include "platform/db/DbError.h"
#include "platform/db/IdChunks.h"
#include "platform/text/DateText.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "store/QuotationTables.h"
#include "store/RowValues.h"
#include "window/FrmAskPrice.h"
#include "window/StoredBillText.h"

namespace qv {

namespace {

constexpr const char* kSaveTitle = "保存单据";
constexpr const char* kFailTitle = "存盘失败";

// A stored bill or line vanished while the save ran (another workstation deleted it).
struct BillGone : std::runtime_error {
    BillGone() : std::runtime_error("bill gone") {}
};
// A step of the write answered false: nothing of the save may stay.
struct WriteStepFailed : std::runtime_error {
    explicit WriteStepFailed(const std::string& step) : std::runtime_error(step) {}
};

// A case-blind substring test. The text is upper-cased byte by byte and `what` must already be
// upper case. For example, "Error: nounique key" contains "NOUNIQUE".
bool Contains(const std::string& text, const char* what) {
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return upper.find(what) != std::string::npos;
}

}  // namespace

// Looks up a unit's factor and digits once per write. The cache is emptied by WriteOnce's exit
// guard, so the next save reads them again.
FrmAskPrice::WriteUnit FrmAskPrice::UnitOf(long lngUnitID) {
    const auto it = writeUnits_.find(lngUnitID);
    if (it != writeUnits_.end()) return it->second;
    auto& pub = *ctx_.clsBusinessPub;
    const WriteUnit unit{pub.dblUnitFactor(lngUnitID), pub.bytUnitDigit(lngUnitID)};
    writeUnits_.emplace(lngUnitID, unit);
    return unit;
}

// A snapshot of one grid row: its row id, its stamp, the text and colour of each shown cell, and
// the numbers behind them. It is used both to remember a line and to compare against it.
FrmAskPrice::ShownLine FrmAskPrice::LineAsShown(long lngRow, long lngRowID,
                                                const std::array<double, 7>& numbers) {
    const auto& grid = Ui().Grid();
    const int row = static_cast<int>(lngRow);
    ShownLine line;
    line.lngRowID = lngRowID;
    line.stamp = grid.RowStamp(row);
    line.numbers = numbers;
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        const int col = ShownCellColumn(i);
        line.cells[i] = {grid.TextMatrix(row, col), grid.CellForeColorAt(row, col)};
    }
    return line;
}

// Entries are moved into spare nodes rather than freed, so ShownLineOf can reuse their storage.
void FrmAskPrice::ForgetShownLines() {
    while (!shownLines_.empty())
        spareShownLines_.push_back(shownLines_.extract(shownLines_.begin()));
    shownThisLoad_ = 0;
}

// Starts a load. Each ShownLineOf call in the load marks its entry with shownLoad_, and
// EndShownLines then drops every entry that was not marked. Skipping 0 on wrap keeps a fresh entry
// from looking already taken.
void FrmAskPrice::BeginShownLines() {
    if (++shownLoad_ == 0) ++shownLoad_;  // 0 marks an entry no showing took
    shownThisLoad_ = 0;
}

void FrmAskPrice::EndShownLines() {
    // When the number of entries taken this load equals the map's size, every entry was taken and
    // none needs dropping.
    if (shownLines_.size() == shownThisLoad_) return;
    for (auto it = shownLines_.begin(); it != shownLines_.end();) {
        if (it->second.load == shownLoad_)
            ++it;
        else
            spareShownLines_.push_back(shownLines_.extract(it++));
    }
}

// Returns the entry for a line id, reset and marked with the current load. A spare node is reused
// before a new one is made.
FrmAskPrice::ShownLine& FrmAskPrice::ShownLineOf(long lngLineID) {
    auto it = shownLines_.find(lngLineID);
    if (it == shownLines_.end()) {
        if (spareShownLines_.empty()) {
            it = shownLines_.try_emplace(lngLineID).first;
        } else {
            auto entry = std::move(spareShownLines_.back());
            spareShownLines_.pop_back();
            // The key of an extracted node may be changed before it is inserted again.
            entry.key() = lngLineID;
            it = shownLines_.insert(std::move(entry)).position;
        }
    }
    ShownLine& line = it->second;
    // Each entry is counted once per load, however many times it is asked for. EndShownLines
    // relies on this count.
    if (line.load != shownLoad_) ++shownThisLoad_;
    line.lngRowID = 0;
    line.stamp = 0;
    line.load = shownLoad_;
    for (ShownCell& cell : line.cells) {
        cell.text.clear();
        cell.fore = 0;
    }
    line.numbers = {};
    return line;
}

// ---- the columns ------------------------------------------------------------------------

void FrmAskPrice::WriteHeaderColumns(store::RowValues& row) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    auto& account = *ctx_.clsAccountBase;
    auto& pub = *ctx_.clsBusinessPub;
    const auto caption = [&](int i) { return ui.Field(i).Caption(); };
    const long organization = account.CurrentOrganization().lngOrganizationID;

    row.Set("lngCustomerID", std::int64_t{ui.PartnerId()});
    int year = 0, period = 0;
    // Year and period stay 0 for the start period, and also when the date falls in no period of
    // the calendar.
    if (!c.IsStartPeriod) {
        shell::AccountPeriodInfo p;
        if (account.PeriodCalendar().GetPeriodOfDate(caption(field::kDate), p)) {
            year = p.intYear;
            period = p.bytPeriod;
        }
    }
    row.Set("intYear", year);
    row.Set("bytPeriod", period);
    // The number is left-trimmed and split into a prefix, cut to 6 characters, and a number part.
    // These are the same parts the number book uses.
    const std::string number = text::LTrim(caption(field::kBillNo));
    const std::string prefix = store::DbText(text::Utf8Left(pub.strReceiptPrefix(number), 6));
    row.Set("strReceiptNo", prefix);
    row.Set("lngReceiptNo", std::int64_t{text::TextToLng(pub.strReceiptNumber(number))});
    const long templateId = ui.TemplateId();
    row.Set("lngTemplateID", std::int64_t{templateId});
    pub.SaveTemplatePrefix(kAskPriceReceiptType, templateId, prefix, 0, 1);
    const auto id = [&](int i) { return std::int64_t{c.getFieldID(i)}; };
    row.Set("lngEmployeeID", id(field::kEmployee));
    row.Set("lngDepartmentID", id(field::kDepartment));
    row.Set("lngClassID1", id(field::kStatistic));
    row.Set("lngClassID2", id(field::kProject));
    row.Set("strFlexibleID", store::DbText(pub.strFlexibleCode(ui.FlexibleCode(), organization,
                                                               kAskPriceReceiptType)));
    row.Set("strDate", store::DbText(text::TextToDate(caption(field::kDate))));
    row.Set("lngCustomerAddressID", id(field::kAddress));
    row.Set("dblRate", text::TextToDbl(caption(field::kRate)));
    row.Set("lngCurrencyID", id(field::kCurrency));
    row.Set("strDueDate", store::DbText(text::TextToDate(caption(field::kDueDate))));
    row.Set("strReceiptDate", store::DbText(text::TextToDate(caption(field::kInvoiceDate))));
    row.Set("lngTermID", id(field::kTerm));
    row.Set("strContractNo", store::DbText(caption(field::kContractNo)));
    row.Set("strPrepare2", store::DbText(text::Trim(caption(field::kCustom2))));
    row.Set("strPrepare1", store::DbText(text::Trim(caption(field::kCustom1))));
    // A stored maker is kept. Only a bill without one is written with the current operator.
    const long maker = ui.MakerId();
    row.Set("lngOperatorID",
            std::int64_t{maker > 0 ? maker : account.CurrentOperator().lngOperatorID});
    row.Set("blnIsPrinted", store::DbFlag(c.blnIsPrinted()));
    row.Set("blnIsVoid", store::DbFlag(ui.Check(check::kVoid).Value() != 0));
    row.Set("blnIsPrint", store::DbFlag(ui.Check(check::kToPrint).Value() != 0));
    row.Set("blnIsClose", store::DbFlag(ui.Check(check::kClosed).Value() != 0));
    row.Set("lngOrganizationID", std::int64_t{organization});
    const int status = ui.Status();
    // A submitted bill, or an ended one while the window is shown, is written with status 0 and a
    // blank remark, which takes it out of the approval flow. Any other status is written as shown.
    if (status == status::kSubmitted || (status == status::kEnded && form_.Visible())) {
        row.Set("bytStatus", 0);
        row.Set("strErrorMsg", std::string(" "));
    } else {
        // blnClear empties the remark before it is written.
        if (blnClear) mstrConfirmInfo.assign(1, ' ');
        row.Set("bytStatus", status);
        row.Set("strErrorMsg", store::DbText(mstrConfirmInfo));
    }
    row.Set("strNote", store::DbText(ui.Memo(memo::kNote).Caption(), store::kNoteChars));
    ui.Memo(memo::kStatus).SetForeColor(qv::ui::Rgb(255, 0, 0));
}

void FrmAskPrice::WriteLineColumns(store::RowValues& row, long r) {
    CAskPrice& c = *controller_;
    auto& grid = Ui().Grid();
    auto& pub = *ctx_.clsBusinessPub;
    const int rr = static_cast<int>(r);
    const auto raw = [&](int col) -> const std::string& { return grid.TextMatrix(rr, col); };
    const auto cell = [&](int col) { return c.strGrdCell(r, col, true); };
    const auto number = [&](int col) { return c.CellNumber(r, col); };
    const auto id = [&](int col) { return std::int64_t{text::TextToLng(raw(col))}; };

    const long unitId = text::TextToLng(raw(gridcol::kUnitId));
    const WriteUnit unit = UnitOf(unitId);
    // A factor of 0 counts as 1 for prices, so no division by zero happens. With factor 12, a
    // price of 12 is stored as 1.
    const double factor = unit.dblFactor == 0 ? 1 : unit.dblFactor;
    std::array<double, 7> values{
        text::TextToDbl(
            pub.ConvertQuantity(cell(gridcol::kQuantityLow), unit.dblFactor, unit.bytDigit, true)),
        text::TextToDbl(
            pub.ConvertQuantity(cell(gridcol::kQuantityHigh), unit.dblFactor, unit.bytDigit, true)),
        number(gridcol::kPriceTax) / factor,
        number(gridcol::kPrice) / factor,
        number(gridcol::kDiscount),
        number(gridcol::kNumber1),
        number(gridcol::kNumber2)};

    // A stored line keeps the stored number behind every text the operator left as shown (in
    // the same unit): the shown text is rounded, the stored number is not.
    const db::Value* lineId = row.Find("lngAskPriceDetailID");
    // The line's stored id, or 0 for a line not given one. WriteLineColumns must be called after
    // the caller has set lngAskPriceDetailID.
    const long detailId = lineId ? static_cast<long>(db::ToInt64(db::ViewOf(*lineId))) : 0;
    if (const auto shown = shownLines_.find(detailId); shown != shownLines_.end()) {
        const ShownLine now = LineAsShown(r, r, values);
        const ShownLine& was = shown->second;
        // The last shown cell decides whether the unit has changed.
        const bool sameUnit = now.cells.back() == was.cells.back();
        for (std::size_t i = 0; i < kShownNumberColumns.size(); ++i) {
            // Columns up to the price depend on the unit, so they keep their stored number only if
            // the unit is unchanged. Later columns keep it whenever their text is unchanged. For
            // example, an unchanged "1.33" keeps a stored 1.3333.
            const bool perUnit = kShownNumberColumns[i] <= gridcol::kPrice;
            if (now.cells[i] == was.cells[i] && (sameUnit || !perUnit)) values[i] = was.numbers[i];
        }
    }

    row.Set("lngRowID", std::int64_t{r});
    row.Set("lngItemID", id(gridcol::kItemId));
    row.Set("lngUnitID", std::int64_t{unitId});
    row.Set("dblQuantityLow", values[0]);
    row.Set("dblQuantityHigh", values[1]);
    row.Set("dblPriceTax", values[2]);
    row.Set("dblPrice", values[3]);
    row.Set("dblDiscountRate", values[4]);
    const std::int64_t tax = id(gridcol::kTaxId);
    // A line without a tax id is written with tax id 1.
    row.Set("lngTaxID", tax == 0 ? std::int64_t{1} : tax);
    row.Set("strPromiseDate", store::DbText(cell(gridcol::kPromiseDate)));
    row.Set("lngJobID", id(gridcol::kJobId));
    static constexpr const char* kCustomColumns[] = {"lngCustomID0", "lngCustomID1",
                                                     "lngCustomID2", "lngCustomID3",
                                                     "lngCustomID4", "lngCustomID5"};
    for (int k = 0; k < gridcol::kCustomCount; ++k)
        row.Set(kCustomColumns[k], id(gridcol::kCustomId0 + k));
    row.Set("lngPositionID", id(gridcol::kPositionId));
    // The sign flag is set when the cell shows any text.
    row.Set("blnClientSign", store::DbFlag(!cell(gridcol::kClientSign).empty()));
    row.Set("strReserve1", store::DbText(cell(gridcol::kReserve1), store::kReserveChars));
    row.Set("strReserve2", store::DbText(cell(gridcol::kReserve2), store::kReserveChars));
    row.Set("dblReserve1", values[5]);
    row.Set("lngReserve1", values[6]);
    row.Set("dateReserve", store::DbText(cell(gridcol::kDateReserve)));
    row.Set("strPlanNo", store::DbText(raw(gridcol::kPlanNo)));
    row.Set("strPurchasePlanNo", store::DbText(raw(gridcol::kPlanBillNo)));
    row.Set("strAskPurchaseNo", store::DbText(raw(gridcol::kRequisitionNo)));
    row.Set("strSaleOrderNo", store::DbText(raw(gridcol::kSaleOrderNo)));
    row.Set("lngSaleOrderDetailID", id(gridcol::kSaleOrderLine));
    row.Set("lngAskPurchaseDetailID", id(gridcol::kRequisitionLine));
    row.Set("lngPurchasePlanDetailID", id(gridcol::kPlanLine));
    // The grid now carries the line's id, so a later save sees the line as stored. WriteOnce puts
    // back the old ids if the write does not commit.
    grid.SetTextMatrix(rr, gridcol::kLineId, std::to_string(detailId));

    // What the line holds once the write commits.
    writtenLines_[detailId] = LineAsShown(r, r, values);
}

// ---- the writes -----------------------------------------------------------------------

bool FrmAskPrice::WriteAllowed() {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    const short closed =
        c.PeriodClosed(ui.Field(field::kDate).Caption(),
                       ctx_.clsBusinessPub->lngModuleOfReceipt(kAskPriceReceiptType));
    // The same PeriodClosed codes as in SaveChecks, here prefixed with the bill date field.
    const char* text = closed == -1  ? "制单日期不能在已结账期间内！"
                       : closed == 1 ? "制单日期不能小于账套启用日期！"
                       : closed == 2 ? "制单日期不能大于账套结束日期！"
                                     : nullptr;
    if (text) {
        ShowSaveMessage(text, kSaveTitle);
        // On refusal the date field is reset to the calendar's current date.
        ui.Field(field::kDate).SetCaption(ctx_.clsAccountBase->PeriodCalendar().strCurrentDate());
        return false;
    }
    return c.DataValid();
}

bool FrmAskPrice::InsertBill() {
    if (!WriteAllowed()) return false;
    return WriteBill(0);
}

bool FrmAskPrice::UpdateBill(long lngID) {
    if (!WriteAllowed()) return false;
    return WriteBill(lngID);
}

bool FrmAskPrice::WriteBill(long lngID) {
    CAskPrice& c = *controller_;
    auto& options = *ctx_.clsAccountBase;
    // There are at most two attempts: only the first may retry, and only after a duplicate number.
    for (int attempt = 0;; ++attempt) {
        try {
            const Written result = WriteOnce(lngID);
            // Refused returns false without a message, because the check that refused has already
            // shown one.
            return result == Written::Done;
        } catch (const db::DbError& e) {
            // A database error whose text holds NOUNIQUE means the bill number was taken. Any
            // other database error is reported and ends the save.
            if (!Contains(e.Text(), "NOUNIQUE")) {
                ReportWriteFailure(e, lngID == 0);
                return false;
            }
            // The number was taken by another workstation: once more with the next number
            // where numbers are given automatically.
            if (attempt == 0 && options.AccountOptions().blnAutoReceiptNo && form_.Visible() &&
                c.GetNextNO())
                continue;
            ShowSaveMessage("单据号重复，不能存盘！", kFailTitle);
            return false;
        } catch (const BillGone&) {
            ShowSaveMessage("该张单据已不存在，请刷新数据后再操作！", kSaveTitle);
            return false;
        } catch (const std::runtime_error& e) {
            ReportWriteFailure(e, lngID == 0);
            return false;
        }
    }
}

FrmAskPrice::Written FrmAskPrice::WriteOnce(long lngID) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    auto& account = *ctx_.clsAccountBase;
    db::Connection& conn = account.AccountConnection();
    auto& grid = ui.Grid();
    const bool newBill = lngID == 0;

    // A failed attempt leaves the window as it was: the line ids of column 0 come back.
    std::vector<std::string> lineIds;
    lineIds.reserve(static_cast<std::size_t>(grid.Rows()));
    for (int r = 0; r < grid.Rows(); ++r) lineIds.push_back(grid.TextMatrix(r, gridcol::kLineId));
    bool committed = false;
    // Runs on every way out: the per-write caches are emptied, and unless the commit was reached
    // the grid's line ids are put back.
    shell::OnExit restore([&] {
        writtenLines_.clear();
        removedLines_.clear();
        writeUnits_.clear();
        form_.SetMousePointer(0);
        if (committed) return;
        for (int r = 0; r < grid.Rows() && r < static_cast<int>(lineIds.size()); ++r)
            grid.SetTextMatrix(r, gridcol::kLineId, lineIds[static_cast<std::size_t>(r)]);
    });
    form_.SetMousePointer(11);

    // Every write below runs inside this transaction, which rolls back on any early return or
    // throw before Commit.
    db::Transaction tx(conn);
    // The stored status is checked inside the transaction, so the status it compares stays the
    // status that is updated.
    if (!newBill && !StoredStateAllowsSave(lngID)) return Written::Refused;
    if (!newBill && clearFlowOnSave_ && ctx_.MYgclsFlowModule &&
        !ctx_.MYgclsFlowModule->blnClearFlow(lngID, kAskPriceReceiptType, 0))
        throw WriteStepFailed("blnClearFlow");

    store::RowValues head;
    std::string oldNumber, oldDate;
    bool storedPrinted = false;
    long billId = lngID;
    if (newBill) {
        billId = account.lngNewID("AskPrice");
        head.Set("lngAskPriceID", std::int64_t{billId});
        WriteHeaderColumns(head);
        store::InsertRow(conn, "AskPrice", head);
    } else {
        const db::ResultSet stored = conn.Query(
            "SELECT strReceiptNo, lngReceiptNo, strDate, blnIsPrinted FROM AskPrice WHERE "
            "lngAskPriceID = $1",
            {db::Id(lngID)});
        // The bill was deleted since it was shown, and WriteBill reports it.
        if (stored.Empty()) throw BillGone();
        // The stored number is no longer the one the window started from: it is given back.
        auto& pub = *ctx_.clsBusinessPub;
        const std::string storedPrefix = text::Trim(stored.GetText("strReceiptNo"));
        const long storedNo = static_cast<long>(stored.GetLong("lngReceiptNo"));
        const std::string storedDate = stored.GetText("strDate");
        shell::AccountPeriodInfo a, b;
        auto& calendar = account.PeriodCalendar();
        // samePeriod is false when either date falls in no period.
        const bool samePeriod = calendar.GetPeriodOfDate(storedDate, a) &&
                                calendar.GetPeriodOfDate(NewReceiptDate, b) &&
                                a.intYear == b.intYear && a.bytPeriod == b.bytPeriod;
        // The stored number differs from the one the window started from (strNewReceiptNO and
        // NewReceiptDate) in prefix, number or period. That stored number is given back after the
        // header is written, unless another bill carries it.
        if (storedPrefix != text::Trim(text::Utf8Left(pub.strReceiptPrefix(strNewReceiptNO), 6)) ||
            storedNo != text::TextToLng(pub.strReceiptNumber(strNewReceiptNO)) || !samePeriod) {
            oldNumber = BillNumberText(storedPrefix, storedNo);
            oldDate = storedDate;
        }
        WriteHeaderColumns(head);
        // A print recorded since the bill was shown stays recorded.
        storedPrinted = stored.GetLong("blnIsPrinted", 0) != 0;
        if (storedPrinted) head.Set("blnIsPrinted", std::int64_t{1});
        // An update that touches no row means the bill vanished.
        if (store::UpdateRow(conn, "AskPrice", head, "lngAskPriceID", lngID) == 0) throw BillGone();
        if (!oldNumber.empty() && !ReleaseIfFree(oldNumber, oldDate, lngID))
            throw WriteStepFailed("ReleaseReceiptNO");
    }

    // A new bill inserts all its lines. A stored bill updates, inserts and deletes against what is
    // stored.
    if (newBill)
        InsertLines(billId);
    else
        UpdateLines(billId);

    // blnDataValid checks the lines as they stand inside the uncommitted transaction.
    if (!StoredLinesValid(billId)) return Written::Refused;  // the scope rolls back

    // The number book is kept with the prefix and number just written, not with what the grid
    // shows now.
    const std::string prefix = db::ToText(db::ViewOf(*head.Find("strReceiptNo")));
    const long number = static_cast<long>(db::ToInt64(db::ViewOf(*head.Find("lngReceiptNo"))));
    // Gives back numbers the bill moved away from and marks the written one as used. A false
    // answer rolls everything back.
    if (!KeepNumberBook(prefix, number, billId)) throw WriteStepFailed("UseReceiptNO");
    tx.Commit();
    committed = true;

    // The bill as stored now. Its number is used: no proposal of this window is left to give
    // back, whatever the window shows next.
    c.lngNowID = billId;
    blnNumberProposed = false;
    // Removed lines are forgotten and written lines replace their snapshots. The next save can
    // then skip lines left untouched and keep their unrounded numbers.
    for (const long id : removedLines_) shownLines_.erase(id);
    for (auto& [id, line] : writtenLines_) shownLines_[id] = std::move(line);
    // The replaced proposals were given back in KeepNumberBook.
    replacedProposals_.clear();
    if (head.Find("bytStatus") && db::ToInt64(db::ViewOf(*head.Find("bytStatus"))) != ui.Status())
        ShowConfirmState(static_cast<int>(db::ToInt64(db::ViewOf(*head.Find("bytStatus")))));
    if (storedPrinted && !c.blnIsPrinted()) c.SetblnIsPrinted(true);
    // The next save's StoredStateAllowsSave compares against the status just written.
    bytStoredStatus = static_cast<int>(db::ToInt64(db::ViewOf(*head.Find("bytStatus"))));
    blnStoredVoid = ui.Check(check::kVoid).Value() != 0;
    ApplyVoidBoxRule();
    shell::IgnoreFailure([&] {
        ctx_.clsBusinessPub->SaveTemplatePrefix(
            kAskPriceReceiptType, ui.TemplateId(),
            text::Utf8Left(ctx_.clsBusinessPub->strReceiptPrefix(
                               text::LTrim(ui.Field(field::kBillNo).Caption())),
                           6),
            0, 1);
    });
    c.blnIsChanged = false;
    if (ctx_.clsSys)
        shell::IgnoreFailure([&] { ctx_.clsSys->SendNotice(form_.hWnd(), kNoticeBillWritten); });
    return Written::Done;
}

void FrmAskPrice::InsertLines(long lngBillID) {
    auto& account = *ctx_.clsAccountBase;
    db::Connection& conn = account.AccountConnection();
    auto& grid = Ui().Grid();
    std::vector<int> rows;
    // Only rows with a nonzero item id become lines.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (text::TextToLng(grid.TextMatrix(r, gridcol::kItemId)) != 0) rows.push_back(r);
    // The lines' ids are reserved together, inside the save's transaction.
    const std::vector<long> ids = account.NewIDs("AskPriceDetail", static_cast<long>(rows.size()));
    store::RowInserter insert(conn, "AskPriceDetail");
    // A few lines are made from the grid, then inserted: making and inserting each keep their
    // code warm over the block instead of taking turns on every line.
    constexpr std::size_t kLinesAtOnce = 32;
    // For example, 70 lines are made and inserted in blocks of 32, 32 and 6. With no lines the
    // block is empty and nothing runs.
    std::vector<store::RowValues> block(std::min(kLinesAtOnce, rows.size()));
    for (std::size_t first = 0; first < rows.size(); first += kLinesAtOnce) {
        const std::size_t n = std::min(kLinesAtOnce, rows.size() - first);
        for (std::size_t k = 0; k < n; ++k) {
            store::RowValues& line = block[k];
            line.Clear();
            line.Set("lngAskPriceDetailID", std::int64_t{ids.at(first + k)});
            line.Set("lngAskPriceID", std::int64_t{lngBillID});
            WriteLineColumns(line, rows[first + k]);
        }
        for (std::size_t k = 0; k < n; ++k) insert.Insert(block[k]);
    }
}

void FrmAskPrice::UpdateLines(long lngBillID) {
    auto& account = *ctx_.clsAccountBase;
    db::Connection& conn = account.AccountConnection();
    auto& grid = Ui().Grid();
    // The stored ids in ascending order, each marked once a grid row keeps it.
    std::vector<long> stored;
    conn.QueryEach(
        "SELECT lngAskPriceDetailID FROM AskPriceDetail WHERE lngAskPriceID = $1"
        " ORDER BY lngAskPriceDetailID",
        {db::Id(lngBillID)},
        [&](const db::Row& row) { stored.push_back(static_cast<long>(row.GetLong(0))); });
    std::vector<char> kept(stored.size(), 0);
    const auto storedAt = [&](long id) -> char* {
        const auto it = std::lower_bound(stored.begin(), stored.end(), id);
        return it != stored.end() && *it == id
                   ? &kept[static_cast<std::size_t>(it - stored.begin())]
                   : nullptr;
    };
    if (grid.Rows() <= grid.FixedRows()) return;

    // Ids for the lines added since the bill was shown, reserved together.
    long added = 0;
    // Only rows with an item but no line id need a new id.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (text::TextToLng(grid.TextMatrix(r, gridcol::kItemId)) != 0 &&
            text::TextToLng(grid.TextMatrix(r, gridcol::kLineId)) == 0)
            ++added;
    const std::vector<long> newIds = account.NewIDs("AskPriceDetail", added);
    std::size_t nextNew = 0;

    store::RowInserter insert(conn, "AskPriceDetail");
    store::RowValues line;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (text::TextToLng(grid.TextMatrix(r, gridcol::kItemId)) == 0) continue;
        const long lineId = text::TextToLng(grid.TextMatrix(r, gridcol::kLineId));
        line.Clear();
        // A line id found among the stored lines marks that line as kept, so it is not deleted
        // below.
        if (char* keep = lineId != 0 ? storedAt(lineId) : nullptr) {
            *keep = 1;
            // A line the operator left alone in its place is not written at all (what was
            // shown of it stays as it is).
            const auto shown = shownLines_.find(lineId);
            // A line at the same row with the same stamp as when it was shown is skipped.
            if (shown != shownLines_.end() && shown->second.lngRowID == r &&
                shown->second.stamp == grid.RowStamp(r))
                continue;
            line.Set("lngAskPriceDetailID", std::int64_t{lineId});
            line.Set("lngAskPriceID", std::int64_t{lngBillID});
            WriteLineColumns(line, r);
            // An update that touches no row means the line vanished.
            if (store::UpdateRow(conn, "AskPriceDetail", line, "lngAskPriceDetailID", lineId) == 0)
                throw BillGone();
            continue;
        }
        // A nonzero id not found among the stored lines is inserted under that id. A zero id takes
        // the next reserved id.
        const long newId = lineId != 0 ? lineId : newIds.at(nextNew++);
        line.Set("lngAskPriceDetailID", std::int64_t{newId});
        line.Set("lngAskPriceID", std::int64_t{lngBillID});
        WriteLineColumns(line, r);
        insert.Insert(line);
    }

    // Stored lines that no grid row carries any more.
    std::vector<long>& gone = removedLines_;
    for (std::size_t i = 0; i < stored.size(); ++i)
        if (!kept[i]) gone.push_back(stored[i]);
    // The ids are deleted in chunks, each with its own list of placeholders.
    db::ForEachIdChunk(gone, [&](const std::string& marks, const db::Params& ids) {
        conn.Execute("DELETE FROM AskPriceDetail WHERE lngAskPriceDetailID IN (" + marks + ")",
                     ids);
    });
}

bool FrmAskPrice::StoredLinesValid(long lngBillID) {
    CAskPrice& c = *controller_;
    std::string text;
    long row = 0, col = 0;
    bool head = false, bomDate = false, bomAllNo = false;
    if (c.blnDataValid(lngBillID, text, row, col, head, bomDate, bomAllNo)) return true;
    // The mouse pointer is restored before the message is shown.
    form_.SetMousePointer(0);
    ShowSaveMessage(text + "不能存盘！", kSaveTitle);
    // The cursor is put on the cell that blnDataValid named.
    c.PlaceCursorOnCell(row, col);
    return false;
}

bool FrmAskPrice::ReleaseIfFree(const std::string& strNumber, const std::string& strDate,
                                long lngOwnID) {
    auto& pub = *ctx_.clsBusinessPub;
    auto& account = *ctx_.clsAccountBase;
    const long number = text::TextToLng(pub.strReceiptNumber(strNumber));
    // A number part of 0 holds nothing, and the save goes on.
    if (number == 0) return true;
    shell::AccountPeriodInfo period;
    // A date that falls in no period gives nothing back, and the save goes on.
    if (!account.PeriodCalendar().GetPeriodOfDate(strDate, period)) return true;
    // A number another stored bill carries is that bill's, never given back.
    if (pub.blnReceiptNoExists(strDate, kAskPriceReceiptType, strNumber, lngOwnID, 0)) return true;
    return pub.ReleaseReceiptNO(period.intYear, period.bytPeriod, Ui().ReceiptType(),
                                text::Utf8Left(pub.strReceiptPrefix(strNumber), 6), number, 0,
                                account.CurrentOrganization().lngOrganizationID);
}

bool FrmAskPrice::KeepNumberBook(const std::string& strWrittenPrefix, long lngWrittenNo,
                                 long lngOwnID) {
    CAskPrice& c = *controller_;
    BillControls& ui = Ui();
    // The number moved when the bill number or date now shown differs from the one the window
    // started from. Only then is the starting number given back.
    const bool moved =
        text::Trim(ui.Field(field::kBillNo).Caption()) != text::Trim(strNewReceiptNO) ||
        ui.Field(field::kDate).Caption() != NewReceiptDate;
    if (moved && !ReleaseIfFree(strNewReceiptNO, NewReceiptDate, lngOwnID)) return false;
    // Each number the window proposed and then replaced is given back too, unless a stored bill
    // carries it.
    for (const auto& [number, date] : replacedProposals_)
        if (!ReleaseIfFree(number, date, lngOwnID)) return false;
    // The written number is marked as used in the controller's account year and period.
    return ctx_.clsBusinessPub->UseReceiptNO(
        c.intAccountYear, c.bytAccountPeriod, ui.ReceiptType(), strWrittenPrefix, lngWrittenNo,
        ctx_.clsAccountBase->CurrentOrganization().lngOrganizationID);
}

void FrmAskPrice::ReportWriteFailure(const std::exception& e, bool blnNewBill) {
    CAskPrice& c = *controller_;
    const auto* dbError = dynamic_cast<const db::DbError*>(&e);
    // A new bill that failed keeps no id.
    if (blnNewBill) c.lngNowID = 0;
    if (blnNewBill && dbError && dbError->Number() == db::kErrForeignKey) {
        const std::string text = dbError->Text();
        // The table named in the foreign-key error picks the word for the message. An unknown
        // table leaves the word empty.
        const char* kind = Contains(text, "ITEM")       ? "物资"
                           : Contains(text, "TEMPLATE") ? "模板"
                           : Contains(text, "OPERATOR") ? "操作员"
                                                        : "";
        ShowSaveMessage(std::string(kind) + "选择错误，不能存盘！", kFailTitle);
        return;
    }
    // Any other failure is first handed to ReportError, and a failure of that call is ignored.
    if (ctx_.clsBaseClass) shell::IgnoreFailure([&] { ctx_.clsBaseClass->ReportError(0, "", 0); });
    ShowSaveMessage("单据保存失败！ ", kSaveTitle);
}

}  // namespace qv

// The execution-status window: reading the live purchase-order lines of a quotation into its
// list, the header values, the totals, opening an order, and laying the window out.
#include "sourcing/frmPSOderInfo.h"

#include <algorithm>

#include "platform/db/DbError.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenMetrics.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "sourcing/PurchaseOrderLines.h"
#include "sourcing/frmPSOderInfoDesign.h"
#include "window/WindowConstants.h"

namespace qv {

namespace {

using qv::ui::CommandButton;
using qv::ui::FlexGrid;
using qv::ui::Label;
namespace col = sourcing::orderline;

// Shown when the order query succeeds but returns no rows, that is, when no live purchase order
// line comes from this quotation.
constexpr const char* kNotExecuted = "该张询价单还没有执行，不能查看其采购订购情况！";
constexpr const char* kTitle = "提示信息";
// Used by Form_Resize: with a frame 7300 wide and a caption 400 wide, the partner value gets 7300
// * 2 / 3 - 400 = 4466.
constexpr int kPartnerShare = 3;  // the partner value takes two thirds of the frame

// Errors while showing the window skip the step they happen in.
using shell::Step;

// A plain byte search on the UTF-8 text; it right-aligns number columns by a character in their
// heading.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// The handlers capture this, so the form must not outlive the object; the destructor unloads it
// first.
frmPSOderInfo::frmPSOderInfo(shell::HostContext& ctx) : ctx_(ctx), form_("frmPSOderInfo") {
    form_.SetDesign([](qv::ui::Form& f) { sourcing::DesignOrderStatusWindow(f); });
    form_.OnLoad = [this] { Form_Load(); };
    form_.OnResize = [this] { Form_Resize(); };
    // The help file name is set again on each activation.
    form_.OnActivate = [this] { strHelpFile = "QvAskPrice.chm"; };
    form_.OnUnload = [this](int&) { Form_Unload(); };
}

frmPSOderInfo::~frmPSOderInfo() {
    // The unload runs inside Step so a failure does not escape the destructor; grid_ is still
    // released even if Form_Unload never ran.
    Step([&] { form_.Unload(); });
    grid_.reset();
}

// ---- life ---------------------------------------------------------------------------------

void frmPSOderInfo::Form_Load() {
    const auto& screen = qv::ui::Screen();
    // Centres the form on the screen and clamps at 0, so a form larger than the screen keeps its
    // top-left corner on screen; a screen 15360 wide and a form 8880 wide give a left of 3240.
    form_.Move(std::max(0, (screen.screenWidth - form_.Width()) / 2),
               std::max(0, (screen.screenHeight - form_.Height()) / 2));
    if (ctx_.clsBaseClass) {
        auto& tools = ctx_.clsBaseClass->BaseTools();
        // Form_Unload releases these same three pictures; the two lists must stay equal.
        for (long picture : {sourcing::kCloseButtonPicture, sourcing::kOpenButtonPicture,
                             sourcing::kStatusWindowIcon})
            tools.LoadResPicture(picture);
    }
    // A new controller is made on each load and released on unload, so ListGrid is null between
    // loads.
    grid_ = std::make_unique<Grid>(ctx_);
    WireEvents();
    grid_->SetShowTotal(true);
    grid_->SetGrid(&form_.Get<FlexGrid>("grdList"));
    grid_->SetForm(&form_);
}

void frmPSOderInfo::WireEvents() {
    auto buttons = form_.Array<CommandButton>("Cmdbutton");
    buttons(0).OnClick = [this] { form_.Unload(); };
    buttons(1).OnClick = [this] { OpenPurchaseOrder(); };
    auto& grid = form_.Get<FlexGrid>("grdList");
    grid.OnDblClick = [this] {
        const FlexGrid& g = form_.Get<FlexGrid>("grdList");
        // A double click on a heading row (MouseRow above FixedRows) is ignored, so clicking a
        // column heading opens no order.
        if (g.MouseRow() >= g.FixedRows()) OpenPurchaseOrder();
    };
    grid.OnKeyDown = [this](int& keyCode, int) {
        if (keyCode != qv::ui::keys::kReturn) return;
        // Zeroing the key code consumes Enter, so it is not passed on after the order opens.
        keyCode = 0;
        OpenPurchaseOrder();
    };
}

void frmPSOderInfo::Form_Unload() {
    if (ctx_.clsBaseClass) {
        auto& tools = ctx_.clsBaseClass->BaseTools();
        for (long picture : {sourcing::kCloseButtonPicture, sourcing::kOpenButtonPicture,
                             sourcing::kStatusWindowIcon})
            tools.ReleasePicture(picture);
    }
    // grid_ also holds the result set through Setrdo, so the rows live until both it and rs_ are
    // released.
    grid_.reset();
    rs_.reset();
}

void frmPSOderInfo::Say(const std::string& strText, int intFlags, const std::string& strTitle) {
    if (!ctx_.clsBaseClass) return;
    // Before Show (a failing PSOrder) the window is not visible, so the box goes over the active
    // form; with neither, nothing is said.
    qv::ui::Form* over = form_.Visible() ? &form_ : qv::ui::Form::ActiveForm();
    if (!over) return;
    ctx_.clsBaseClass->BaseTools().HostMsgBox(over, strText, intFlags, strTitle);
}

// ---- filling the window -------------------------------------------------------------------

bool frmPSOderInfo::PSOrder(long lngActivityID1, bool bz, long) {
    // The bill window shows the hourglass while the list fills, however filling ends.
    qv::ui::Form* pointerOwner = bz ? billWindow_ : nullptr;
    // pointerOwner is null unless bz is set and a bill window was given. OnExit restores the
    // default pointer on every return and when an exception leaves.
    if (pointerOwner) pointerOwner->SetMousePointer(window::kPointerHourglass);
    shell::OnExit pointerBack([pointerOwner] {
        if (pointerOwner) pointerOwner->SetMousePointer(window::kPointerDefault);
    });
    // Without an account connection this returns false before loading, and no message is shown.
    if (!ctx_.clsAccountBase) return false;
    // Loading runs Form_Load, which creates grid_; the lines below need it.
    form_.Load();
    form_.SetCaption("询价单执行情况");

    std::string failure;
    try {
        // Only DbError is caught. rs_ is reset so that a failed query and an empty result both
        // reach the check below.
        rs_ = std::make_shared<db::ResultSet>(ctx_.clsAccountBase->AccountConnection().Query(
            sourcing::kPurchaseOrderLinesSql, {db::Id(lngActivityID1)}));
    } catch (const db::DbError& e) {
        failure = e.what();
        rs_.reset();
    }
    if (!rs_ || rs_->Empty()) {
        // The operator hears why: the engine's error, or that nothing was ordered yet.
        if (failure.empty())
            Say(kNotExecuted, msgflag::kOkExclamation, kTitle);
        else
            Say("读取采购订购情况失败：" + failure, msgflag::kOkStop, "错误信息");
        // The unload runs Form_Unload, which releases grid_ and rs_, so a later call starts clean.
        form_.Unload();
        return false;
    }

    Grid& g = *grid_;
    FlexGrid& list = form_.Get<FlexGrid>("grdList");
    // The grid is filled from rs_ column for column, so FormatRows and ShowTotals can read the
    // same col:: index from the grid and from the result set.
    g.Setrdo(rs_);
    g.rdoLoadData(false);
    // Each Step swallows only its own failure. If reading the header fails, the rows are still
    // formatted and the totals still shown.
    Step([&] {
        if (billWindow_) ShowHeader(sourcing::ReadQuotationHeader(*billWindow_));
    });
    Step([&] { FormatRows(); });
    Step([&] {
        // The order id column is hidden but still read by OpenPurchaseOrder. The six columns from
        // kFactor are hidden as well; the c < Cols test stops at the grid's last column.
        list.SetColWidth(col::kOrderId, 0);
        list.SetColWidth(4, col::kItemWidth);
        list.SetColWidth(col::kDiscount, col::kDiscountWidth);
        for (int c = col::kFactor; c <= col::kFactor + 5 && c < list.Cols(); ++c)
            list.SetColWidth(c, 0);
    });
    g.SetupStyle();
    // Stretching the selection to the last column makes ColSel non-zero, so OpenPurchaseOrder's
    // column check passes for any row the operator picks.
    Step([&] { list.SetColSel(list.Cols() - 1); });
    Step([&] {
        // Only visible columns whose heading contains 额, 价 or 量 are right-aligned; hidden columns
        // are skipped.
        for (int c = 0; c < list.Cols(); ++c) {
            const std::string& head = list.TextMatrix(0, c);
            if (list.ColWidth(c) > 0 &&
                (Contains(head, "额") || Contains(head, "价") || Contains(head, "量")))
                list.SetColAlignment(c, qv::ui::flex::kAlignRightCenter);
        }
    });
    Step([&] { ShowTotals(lngActivityID1); });
    form_.Show(true, billWindow_);
    // Enter and the search keys go to the list from the start.
    Step([&] { list.SetFocus(); });
    return true;
}

void frmPSOderInfo::ShowHeader(const sourcing::QuotationHeader& h) {
    auto values = form_.Array<Label>("lblField");
    shell::clsBusinessPub* pub = ctx_.clsBusinessPub;
    const auto shortText = [pub](const std::string& s) { return pub ? pub->strShortText(s) : s; };
    // The value indexes follow the design pairs: 2 is the payment terms and 3 the date. Only the
    // last four values are shortened, and only when a business helper exists.
    values(0).SetCaption(h.strPartner);
    values(1).SetCaption(h.strReceiptNo);
    values(3).SetCaption(h.strDate);
    values(2).SetCaption(shortText(h.strTerms));
    values(4).SetCaption(shortText(h.strCurrency));
    values(5).SetCaption(shortText(h.strDepartment));
    values(6).SetCaption(shortText(h.strEmployee));
}

// Each data row from its result row: the quantity in the order line's unit followed by the
// unit's name; price, discount, amount, tax rate and tax formatted, a zero shown empty.
void frmPSOderInfo::FormatRows() {
    FlexGrid& list = form_.Get<FlexGrid>("grdList");
    if (!ctx_.clsBaseClass || !ctx_.clsAccountBase) return;
    auto& tools = ctx_.clsBaseClass->BaseTools();
    const std::string priceFormat = tools.strDecFormat(ctx_.clsAccountBase->bytPriceDec());
    const std::string amountFormat = tools.strDecFormat(ctx_.clsAccountBase->bytAmountDec());
    const db::ResultSet& rs = *rs_;
    // Works over whichever count is smaller; with 5 data rows in the grid and 7 result rows, 5
    // rows are formatted.
    const long rows = std::min<long>(list.Rows() - list.FixedRows(), rs.RowCount());
    for (long i = 0; i < rows; ++i) {
        const int row = list.FixedRows() + static_cast<int>(i);
        // A missing or non-numeric value reads as 0, and write shows a 0 as an empty cell.
        const auto number = [&](int c) { return db::ToDouble(rs.ValueAt(i, c), 0.0); };
        const auto write = [&](int c, const std::string& pattern) {
            const double v = number(c);
            list.SetTextMatrix(row, c, v == 0 ? std::string() : text::FormatNumber(v, pattern));
        };
        if (ctx_.clsBusinessPub) {
            const std::string& factorText = list.TextMatrix(row, col::kFactor);
            // The factor comes from the hidden kFactor column, and an empty cell counts as 1. The
            // converted quantity is followed by the trimmed unit name.
            const double factor = tools.TextToDbl(factorText.empty() ? "1" : factorText);
            const int digits = static_cast<int>(db::ToInt64(rs.ValueAt(i, col::kUnitDec), 0));
            list.SetTextMatrix(row, col::kQuantity,
                               ctx_.clsBusinessPub->ConvertQuantity(
                                   list.TextMatrix(row, col::kQuantity), factor, digits, false) +
                                   text::Trim(list.TextMatrix(row, col::kUnitName)));
        }
        // Amount and tax use the row's own currency decimals. Price uses the account's price
        // decimals, and discount and tax rate use its amount decimals.
        const std::string currencyFormat =
            tools.strDecFormat(static_cast<int>(db::ToInt64(rs.ValueAt(i, col::kCurrencyDec), 0)));
        write(col::kPrice, priceFormat);
        write(col::kDiscount, amountFormat);
        write(col::kAmount, currencyFormat);
        write(col::kTaxRate, amountFormat);
        write(col::kTax, currencyFormat);
    }
}

// Finds a column by an exact match on its row-0 heading; the first match wins, and -1 means none.
long frmPSOderInfo::ColumnHeaded(const std::string& strTitle) {
    const FlexGrid& list = form_.Get<FlexGrid>("grdList");
    for (int c = 0; c < list.Cols(); ++c) {
        if (list.TextMatrix(0, c) == strTitle) return c;
    }
    return -1;
}

// The sums of the amounts and of the tax under their columns, with the currency's decimals.
// Orders in different currencies have no common sum: the totals stay empty then.
void frmPSOderInfo::ShowTotals(long lngActivityID1) {
    // rs_ is not null here because PSOrder returns early for a missing or empty result. Likewise
    // clsAccountBase, checked there, is used unchecked.
    if (rs_->Empty() || !ctx_.clsBaseClass) return;
    const long amountCol = ColumnHeaded("不含税金额");
    const long taxCol = ColumnHeaded("税额");
    // The number of distinct currencies among the quotation's orders; more than one leaves both
    // totals empty.
    const std::int64_t currencies = ctx_.clsAccountBase->AccountConnection().QueryLong(
        sourcing::kPurchaseOrderCurrenciesSql, {db::Id(lngActivityID1)});
    double amount = 0;
    double tax = 0;
    int decimals = 0;
    for (std::size_t r = 0; r < rs_->RowCount(); ++r) {
        amount += db::ToDouble(rs_->ValueAt(r, col::kAmount), 0.0);
        tax += db::ToDouble(rs_->ValueAt(r, col::kTax), 0.0);
        // The decimals come from the last row; with a single currency every row agrees. Amounts of
        // 100.5 and 200.25 sum to 300.75.
        decimals = static_cast<int>(db::ToInt64(rs_->ValueAt(r, col::kCurrencyDec), 0));
    }
    const std::string pattern = ctx_.clsBaseClass->BaseTools().strDecFormat(decimals);
    auto labels = form_.Array<Label>("hlb");
    for (const auto& [c, sum] : {std::pair{amountCol, amount}, std::pair{taxCol, tax}}) {
        // Skips a heading that was not found, and a column that has no totals label loaded.
        if (c < 0 || !labels.Exists(static_cast<int>(c))) continue;
        Label& total = labels(static_cast<int>(c));
        total.SetAlignment(qv::ui::alignment::kRight);
        total.SetCaption(currencies > 1 ? std::string() : text::FormatNumber(sum, pattern));
    }
}

// ---- opening an order ---------------------------------------------------------------------

void frmPSOderInfo::OpenPurchaseOrder() {
    // Guards against a click or Enter arriving after the window has been unloaded.
    if (!form_.Loaded()) return;
    const FlexGrid& list = form_.Get<FlexGrid>("grdList");
    // Returns when there are no data rows, when the current row is a heading row, or when the
    // selection ends at column 0.
    if (list.Rows() <= list.FixedRows() || list.ColSel() == 0 || list.Row() < list.FixedRows())
        return;
    // The id is read before Unload, because the grid and its text go away with the form.
    const long id = text::TextToLng(list.TextMatrix(list.Row(), col::kOrderId));
    form_.Unload();
    if (ctx_.mainForm) ctx_.mainForm->showbill1(id, 1);
}

// ---- layout -------------------------------------------------------------------------------

void frmPSOderInfo::Form_Resize() {
    // laying_ stops this handler from running again while it moves controls; a minimized window is
    // left as it is.
    if (laying_ || form_.GetWindowState() == qv::ui::WindowState::Minimized) return;
    // A window below the minimum is enlarged and nothing is laid out on this pass.
    if (form_.Width() < kMinWidth || form_.Height() < kMinHeight) {
        form_.Move(form_.Left(), form_.Top(), std::max(form_.Width(), kMinWidth),
                   std::max(form_.Height(), kMinHeight));
        return;
    }
    laying_ = true;
    Step([&] {
        auto buttons = form_.Array<CommandButton>("Cmdbutton");
        auto captions = form_.Array<Label>("Label1");
        auto values = form_.Array<Label>("lblField");
        Label& info = form_.Get<Label>("Label2");
        Label& orders = form_.Get<Label>("Label3");
        Label& frame = form_.Array<Label>("Shape1")(1);
        FlexGrid& list = form_.Get<FlexGrid>("grdList");
        std::vector<qv::ui::Control*> parts = {&info, &orders, &frame};
        for (CommandButton* b : buttons.Elements()) parts.push_back(b);
        for (Label* l : captions.Elements()) parts.push_back(l);
        for (Label* l : values.Elements()) parts.push_back(l);
        for (qv::ui::Control* c : parts) c->SetVisible(false);

        const int sw = form_.ScaleWidth();
        const int sh = form_.ScaleHeight();
        const int bw = buttons(0).Width();
        info.SetCaption("询价单信息");
        info.Move(50, 0, 1155, 210);
        // The frame leaves room for the button column: a scale width of 8760 with buttons 1215
        // wide gives 7245.
        frame.Move(50, info.Top() + info.Height(), std::max(0, sw - bw - 300), frame.Height());
        orders.SetCaption("订购情况");
        orders.Move(50, frame.Top() + frame.Height() + 60, 1035, 270);
        const int gridTop = orders.Top() + orders.Height();
        // The height keeps 320 free below the list for the totals row, clamped at 0.
        list.Move(50, gridTop, std::max(0, sw - bw - 225), std::max(0, sh - 320 - gridTop));
        buttons(0).Move(list.Left() + list.Width() + 75, frame.Top());
        buttons(1).Move(buttons(0).Left(), buttons(0).Top() + buttons(0).Height() + 100);

        // Inside the frame each value follows its caption; the partner takes two thirds.
        int nextLeft[3] = {frame.Left() + 100, frame.Left() + 100, frame.Left() + 100};
        for (int k = 0; k < sourcing::kHeaderPairs; ++k) {
            Label& c = captions(k);
            Label& v = values(k);
            const int r = sourcing::kHeaderPairLine[k];
            c.Move(nextLeft[r], c.Top());
            // Only the partner value is resized; the other values keep their design widths.
            const int width =
                k == 0 ? std::max(0, frame.Width() * 2 / kPartnerShare - c.Width()) : v.Width();
            v.Move(c.Left() + c.Width(), v.Top(), width, v.Height());
            nextLeft[r] = v.Left() + v.Width() + 150;
        }
        for (qv::ui::Control* c : parts) c->SetVisible(true);
    });
    // Step swallows failures, so laying_ is always cleared here and later resizes are not locked
    // out.
    laying_ = false;
    if (grid_) {
        // The totals row is placed again after the grid has moved.
        grid_->TotalRowAdjust();
        grid_->InvalidateTotalBox();
    }
    form_.InvalidateAll();
}

// ---- the bill window's command --------------------------------------------------------------

void ShowExecutionStatus(shell::HostContext& ctx, qv::ui::Form& billWindow, long lngNowID,
                         ExecutionWindowPtr& window) {
    // A ticked void box gives no message and opens nothing.
    if (sourcing::BillVoidTicked(billWindow)) return;
    if (lngNowID == 0) {
        if (ctx.clsBaseClass)
            ctx.clsBaseClass->BaseTools().HostMsgBox(
                &billWindow,
                "本张" + sourcing::BillCaption(billWindow) + "没有执行，不能查看执行情况！",
                msgflag::kOkExclamation, "执行情况");
        return;
    }
    // Replacing the pointer deletes any earlier window through ExecutionWindowDeleter, whose
    // destructor unloads that window's form.
    window.reset(new frmPSOderInfo(ctx));
    window->SetBillWindow(&billWindow);
    // The result is dropped. A window that found nothing stays held in `window` but unloaded.
    window->PSOrder(lngNowID, true, 0);
}

void ExecutionWindowDeleter::operator()(frmPSOderInfo* window) const {
    // Deleting here, where the class is complete, runs its destructor.
    delete window;
}

}  // namespace qv

#pragma once
// frmPSOderInfo: the execution-status window of a quotation. It lists every live purchase
// order line generated from the quotation's lines (quantity in the order's unit, price,
// discount, amount, tax and approval state) with a totals row, shows the quotation's header,
// and opens a purchase order in the host (button 1, a double click, or Enter in the list).
// It is shown modal over the bill window; ShowExecutionStatus is the bill window's way in.
#include <memory>
#include <string>

#include "platform/db/ResultSet.h"
#include "platform/ui/Form.h"
#include "shell/HostContext.h"
#include "sourcing/Grid.h"
#include "sourcing/QuotationHeader.h"
#include "window/ExecutionWindow.h"

namespace qv {

class frmPSOderInfo {
  public:
    // The window is never made smaller than this (twips).
    static constexpr int kMinWidth = 7400;
    static constexpr int kMinHeight = 4800;

    explicit frmPSOderInfo(shell::HostContext& ctx);
    ~frmPSOderInfo();
    frmPSOderInfo(const frmPSOderInfo&) = delete;
    frmPSOderInfo& operator=(const frmPSOderInfo&) = delete;

    qv::ui::Form& Form() { return form_; }
    // The list's controller while the window is loaded (nullptr otherwise).
    Grid* ListGrid() const { return grid_.get(); }
    // The bill window that asks: the header values come from it, and it owns the window.
    void SetBillWindow(qv::ui::Form* billWindow) { billWindow_ = billWindow; }

    // Fills and shows the window for quotation lngActivityID1. bz: the bill window is the
    // caller and shows the hourglass meanwhile. lngQueryType is not used. False when there
    // was nothing to show (the operator was told why).
    bool PSOrder(long lngActivityID1, bool bz, long lngQueryType);

    // Opens the purchase order of the current row in the host and closes the window; only
    // with data rows and a selection that does not end at column 0.
    void OpenPurchaseOrder();

    std::string strHelpFile;

  private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload();
    void WireEvents();
    // A message box over this window when it is shown, else over the active window.
    void Say(const std::string& strText, int intFlags, const std::string& strTitle);
    void ShowHeader(const sourcing::QuotationHeader& header);
    void FormatRows();
    void ShowTotals(long lngActivityID1);
    long ColumnHeaded(const std::string& strTitle);

    shell::HostContext& ctx_;
    qv::ui::Form form_;
    std::unique_ptr<Grid> grid_;
    std::shared_ptr<db::ResultSet> rs_;
    qv::ui::Form* billWindow_ = nullptr;
    bool laying_ = false;  // the resize handling is moving the controls
};

// The bill window's "执行情况" command (cmdButton(5)). Nothing while the bill's void box is
// ticked; a bill not stored yet (lngNowID 0) gets "本张" + the bill's title + "没有执行，不能
// 查看执行情况！"; for a stored bill the execution-status window opens modal over the bill
// window and stays in `window` while it is shown (a window left from before is replaced).
void ShowExecutionStatus(shell::HostContext& ctx, qv::ui::Form& billWindow, long lngNowID,
                         ExecutionWindowPtr& window);

}  // namespace qv

#pragma once
// FrmAskPrice: the bill window. It owns its controls (a window-model form), its one
// controller and the window-level state of the bill; its events go to the controller.
// Members are defined where their subsystem lives (shell/FrmAskPrice_life.cpp for load,
// activation, notifications and closing).
#include <memory>
#include <string>

#include "layout/CAskPrice.h"
#include "platform/ui/Form.h"
#include "shell/HostContext.h"
#include "shell/MainControl.h"

namespace qv {

class FrmAskPrice {
  public:
    explicit FrmAskPrice(shell::HostContext& ctx);
    ~FrmAskPrice();
    FrmAskPrice(const FrmAskPrice&) = delete;
    FrmAskPrice& operator=(const FrmAskPrice&) = delete;

    qv::ui::Form& Form() { return form_; }
    const qv::ui::Form& Form() const { return form_; }
    long hWnd() const { return form_.hWnd(); }
    bool Loaded() const { return form_.Loaded(); }
    // Loads the window when it is not loaded (the first member call that touches it).
    void EnsureLoaded();

    // The controller; nullptr before load and after closing.
    CAskPrice* clsAskPrice() const { return controller_.get(); }

    // ---- window state -----------------------------------------------------------------
    long lngReceiptTypeID = 119;
    bool blnQuick = false;
    std::string mstrConfirmInfo = " ";
    bool blnClear = false;
    std::string strNewReceiptNO;
    std::string NewReceiptDate;
    // strNewReceiptNO is a number this window proposed for a new bill (not a stored bill's).
    bool blnNumberProposed = false;
    // The year and period the number was proposed under; it is given back under the same
    // ones, even when the bill date lies in no period of the account set.
    int intProposedYear = 0;
    int bytProposedPeriod = 0;
    bool mblnNotCodeQueryRight = false;
    bool blnJustLoaded = false;
    bool blnCommandBusy = false;
    std::string strHelpFile;
    std::shared_ptr<shell::clsMainControl> mclsMainControl;

    // The window's own right flags, taken whenever a bill is shown: may edit = right 1316
    // and the organization's entry flag; may query = right 1317.
    bool blnMayEdit = false;
    bool blnMayQuery = false;
    void TakeRightFlags();
    // The current organization may enter bills (false without a host).
    bool OrganizationMayEnter() const;

    // ---- public members used from outside the window ----------------------------------
    void ShowANewBill(long lngReceiptTypeID, bool blnGetBillNo);
    // Writes the bill; true when it was stored.
    bool SaveBill();
    // Moving between bills.
    void ShowPreviousBill();
    void ShowNextBill();
    void LocateBill();
    void ReceiptList();
    // Empties the window of any bill.
    void ClearBillWindow();
    // Brings the host's bill and line menu entries up to date with the bill shown.
    void UpdateMainEditMenu();
    void ShowAOldBill(long lngActivityID);
    // The controller's lngNowID; 0 when it cannot be read.
    long getID() const;
    void ResponseMessage();
    // The host activated this child window.
    void ChildActive();

    // STORED-BILL-BLOCK: the window's side of showing stored bills.
    // Only the number, date, template, maker and status of a bill whose content the
    // operator may not see.
    void ShowBillHeaderOnly(long lngID);
    // Header and lines of a stored bill into the window.
    void LoadBill(long lngID);
    // Entries 1 to n of strTexts = the first row's columns 0 to n-1 as text ("" for null);
    // unchanged when the query gives no row.
    void ReadRowTexts(const std::string& strSQL, const db::Params& params, int n,
                      std::vector<std::string>& strTexts);

  private:
    void ShowStoredBill(long lngActivityID, bool blnResume);
    void LoadBillHeader(long lngID, bool& blnLoaded);
    void LoadBillLines(long lngID);
    struct SourceHeaders;
    SourceHeaders ReadSourceHeaders(long lngID);
    void WriteSourceNumbers(int intRow, const SourceHeaders& headers);
    int SayOnWindow(const std::string& strText, int intFlags, const std::string& strTitle);
    void CloseWaitWindow();

  public:
    // END-STORED-BILL-BLOCK

    // ---- window events ------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(int& cancel, int unloadMode);

    // The per-operator quick-entry switch under the account set's registry name.
    std::string QuickSection() const;
    void SaveQuick();

    // Asks to save a changed bill before the window moves away from it; false keeps it.
    bool AskSaveOnClose();
    // Gives back the number proposed for a new bill that is left unsaved.
    void ReleaseProposal();

    // Registers the window with the host (once per showing) and wires the host's events.
    void RegisterWithHost();
    // Puts the focus back on the current place of the cursor.
    void RestoreFocus();

    // ---- approval state (status tag of lblMemo(4)) --------------------------------------
    // Re-reads the stored bill's approval status and remark.
    void IdToOther(long lngid);
    // Shows the status in lblMemo(4) and sets the approval button's caption and state.
    void ShowConfirmState(int bytStatus);

  private:
    void WireEvents();

    shell::HostContext& ctx_;
    qv::ui::Form form_;
    bool resizeMuted_ = false;  // while the host prepares the look
    std::unique_ptr<CAskPrice> controller_;
};

}  // namespace qv

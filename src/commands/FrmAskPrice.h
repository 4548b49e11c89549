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
    bool mblnNotCodeQueryRight = false;
    bool blnJustLoaded = false;
    bool blnCommandBusy = false;
    std::string strHelpFile;
    std::shared_ptr<shell::clsMainControl> mclsMainControl;

    // ---- public members used from outside the window ----------------------------------
    void ShowANewBill(long lngReceiptTypeID, bool blnGetBillNo);
    void ShowAOldBill(long lngActivityID);
    // The controller's lngNowID; 0 when it cannot be read.
    long getID() const;
    void ResponseMessage();
    // The host activated this child window.
    void ChildActive();

    // ---- window events ------------------------------------------------------------------
    void Form_Load();
    void Form_Activate();
    void Form_QueryUnload(int& cancel, int unloadMode);

    // The per-operator quick-entry switch under the account set's registry name.
    std::string QuickSection() const;
    void SaveQuick();

    // Asks to save a changed bill before the window moves away from it; false keeps it.
    bool AskSaveOnClose();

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

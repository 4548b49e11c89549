/*
 * Wires the host's service objects into one shared context and routes every bill request to a
 * single bill window that is created on first use. Init fills the context; when a base class is
 * given, the account, system, environment, rights and main form entries are read from it rather
 * than passed in. Window builds the window from that context the first time any member needs it,
 * so the context should be filled before the first Show call. Deletion and voiding go through a
 * short-lived controller built on the same context.
 */
#include "window/InterFace.h"

namespace qv {

InterFace::InterFace() = default;
InterFace::~InterFace() = default;

void InterFace::Init(shell::clsBaseClass* MYgclsBaseClass, shell::clsBusinessPub* MYgclsBusinessPub,
                     shell::clsFilter* MYgclsFilter, shell::clsPublicForm* MYgclsPublicForm,
                     shell::clsFlowModule* MYgclsFlowModule, shell::clsFlow* MYgclsFlow,
                     shell::HostFrameForm* MYfrmMain1) {
    ctx_.clsBaseClass = MYgclsBaseClass;
    if (ctx_.clsBaseClass) {
        ctx_.clsAccountBase = ctx_.clsBaseClass->GetclsAccountBase();
        ctx_.clsSys = ctx_.clsBaseClass->GetclsSys();
        ctx_.clsEniv = ctx_.clsBaseClass->GetclsEniv();
    }
    // Rights are read from the account base, so this must follow the lines above; without a base
    // class the account base already in the context is used.
    if (ctx_.clsAccountBase) ctx_.clsRight = ctx_.clsAccountBase->GetclsRight();
    if (ctx_.clsBaseClass) ctx_.mainForm = ctx_.clsBaseClass->GetMainForm();
    ctx_.frameForm = MYfrmMain1;
    ctx_.clsBusinessPub = MYgclsBusinessPub;
    ctx_.clsFilter = MYgclsFilter;
    ctx_.clsPublicForm = MYgclsPublicForm;
    ctx_.MYgclsFlowModule = MYgclsFlowModule;
    ctx_.MYgclsFlow = MYgclsFlow;
    // Runs last, once the main form entry is known, and passes the context's record class entry to
    // it.
    if (ctx_.mainForm) ctx_.mainForm->InitRecordClass(ctx_.clsRecordClass);
}

FrmAskPrice& InterFace::Window() {
    // Built once and then reused: later calls return the same window until SetArrfrm replaces it.
    if (!window_) window_ = std::make_unique<FrmAskPrice>(ctx_);
    return *window_;
}

void InterFace::ShowNewBill(long lngReceiptTypeID, bool blnGetBillNo) {
    Window().ShowANewBill(lngReceiptTypeID, blnGetBillNo);
}

void InterFace::ShowOldBill(long lngActivityID) {
    FrmAskPrice& w = Window();
    // The window is loaded before the frame form is given its handle, and only then is the old
    // bill shown in it.
    w.EnsureLoaded();
    if (ctx_.frameForm) ctx_.frameForm->ChildActive(w.hWnd());
    w.ShowAOldBill(lngActivityID);
}

bool InterFace::DelOrVoid(long hwnd, long lngActivityID, bool blnByVoid) {
    // The controller knows the bill the window shows, so that deleting or voiding that very
    // bill is asked about; once it is done the window moves on from it.
    const long shown = window_ && window_->Loaded() ? window_->getID() : 0;
    bool done = false;
    {
        // The controller lives only inside this block, so it is gone before the window reacts
        // below.
        CAskPrice controller(ctx_);
        controller.lngNowID = shown;
        done = controller.Delete(lngActivityID, blnByVoid, hwnd);
    }
    // Example: with bill 57 on screen, deleting 57 moves the window on; deleting 12 leaves it
    // showing 57, and a refused delete changes nothing.
    if (done && shown != 0 && shown == lngActivityID) window_->MoveOnFromListChange(blnByVoid);
    return done;
}

}  // namespace qv

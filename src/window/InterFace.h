#pragma once
// InterFace: the entry object the host creates. It fills the host context and shows,
// deletes or voids bills through the one bill window.
#include <memory>

#include "shell/HostContext.h"
#include "window/FrmAskPrice.h"

namespace qv {

class InterFace {
  public:
    InterFace();
    ~InterFace();
    InterFace(const InterFace&) = delete;
    InterFace& operator=(const InterFace&) = delete;

    void Init(shell::clsBaseClass* MYgclsBaseClass, shell::clsBusinessPub* MYgclsBusinessPub,
              shell::clsFilter* MYgclsFilter, shell::clsPublicForm* MYgclsPublicForm,
              shell::clsFlowModule* MYgclsFlowModule, shell::clsFlow* MYgclsFlow,
              shell::HostFrameForm* MYfrmMain1);

    // Each replaces one entry of the host context.
    void SetclsBaseClass(shell::clsBaseClass* v) { ctx_.clsBaseClass = v; }
    void SetclsAccountBase(shell::clsAccountBase* v) { ctx_.clsAccountBase = v; }
    void SetclsSys(shell::clsSys* v) { ctx_.clsSys = v; }
    void SetclsEniv(shell::clsEniv* v) { ctx_.clsEniv = v; }
    void SetclsRight(shell::clsRight* v) { ctx_.clsRight = v; }
    void SetclsBusinessPub(shell::clsBusinessPub* v) { ctx_.clsBusinessPub = v; }
    void SetclsFilter(shell::clsFilter* v) { ctx_.clsFilter = v; }
    void SetclsPublicForm(shell::clsPublicForm* v) { ctx_.clsPublicForm = v; }
    void SetclsRecordClass(shell::clsRecordClass* v) { ctx_.clsRecordClass = v; }
    void SetMainForm(shell::HostMainForm* v) { ctx_.mainForm = v; }
    void SetMainForm1(shell::HostFrameForm* v) { ctx_.frameForm = v; }
    void SetVersionType(int v) { ctx_.intVersionType = v; }

    void ShowNewBill(long lngReceiptTypeID, bool blnGetBillNo);
    void ShowOldBill(long lngActivityID);
    // Deletes or voids a stored bill through a fresh controller, no window shown.
    bool DelOrVoid(long hwnd, long lngActivityID, bool blnByVoid);

    FrmAskPrice& GetfrmAskPrice() { return Window(); }
    std::unique_ptr<CAskPrice> GetclsAskPrice() { return std::make_unique<CAskPrice>(ctx_); }
    FrmAskPrice& GetArrfrm() { return Window(); }
    // Replaces the window every member uses; the component takes ownership.
    void SetArrfrm(std::unique_ptr<FrmAskPrice> window) { window_ = std::move(window); }

    qv::ui::Form* GetArrfrmMMOrder(long N) const { return Slot(ctx_.arrfrmMMOrder, N); }
    void SetArrfrmMMOrder(long N, qv::ui::Form* f) { ctx_.arrfrmMMOrder[N] = f; }
    qv::ui::Form* GetArrfrmMMMaterial(long N) const { return Slot(ctx_.arrfrmMMMaterial, N); }
    void SetArrfrmMMMaterial(long N, qv::ui::Form* f) { ctx_.arrfrmMMMaterial[N] = f; }
    qv::ui::Form* GetArrfrmMMComplete(long N) const { return Slot(ctx_.arrfrmMMComplete, N); }
    void SetArrfrmMMComplete(long N, qv::ui::Form* f) { ctx_.arrfrmMMComplete[N] = f; }

    shell::HostContext& Context() { return ctx_; }

  private:
    FrmAskPrice& Window();
    static qv::ui::Form* Slot(const std::map<long, qv::ui::Form*>& slots, long n) {
        const auto it = slots.find(n);
        return it == slots.end() ? nullptr : it->second;
    }

    shell::HostContext ctx_;
    std::unique_ptr<FrmAskPrice> window_;
};

}  // namespace qv

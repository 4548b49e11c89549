#pragma once
// The host's window for choosing source lines (purchase requisitions, kind 120, or purchase
// plans, kind 151) for a bill. It is answered by the operator's choice queued beforehand;
// with none queued it is cancelled, and so it is when every line ticked is one it does not
// offer. A line may be chosen when it is already on the bill, or
// when it is still open: of the bill's currency, in the operator's organization, its source
// bill neither void nor closed, not fully ordered or executed. A closed bill is refused.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/HostBaseTools.h"
#include "host/HostCallLog.h"
#include "host/HostSession.h"

namespace qv::host {

// How the operator closes the window: a kind (120 or 151) and the lines ticked, in order;
// kind 0 cancels.
struct SourceChoice {
    long lngKind = 0;
    std::vector<long> lngIDs;
};

// One showing of the window: what the bill passed and what the window answered.
struct SourceWindowShown {
    long lngKindIn = 0;
    long lngBillID = 0;
    long lngCurrencyID = 0;
    std::string strCurrency;
    std::vector<long> lngIDsIn;
    bool blnClosed = false;
    bool blnConfirmed = false;
    long lngKindOut = 0;
    std::vector<long> lngIDsOut;
    std::vector<long> lngNotOffered;  // chosen lines the window does not offer (left out)
};

class SourceSelectionWindow {
  public:
    SourceSelectionWindow(HostSession& session, HostBaseTools& tools, HostCallLog& log)
        : s_(session), tools_(tools), log_(log) {}

    // The bill's call: kind and ids in and out; true when the operator confirmed.
    bool Show(int& intKind, long lngBillID, long lngCurrencyID, const std::string& strCurrency,
              std::vector<long>& lngIDs, bool blnClosed);

    // The operator's choices for the next showings, in order.
    void QueueAnswer(SourceChoice choice) { answers_.push_back(std::move(choice)); }
    std::function<void(const SourceWindowShown&)> OnShown;

  private:
    // The chosen lines the window offers, in the order chosen, each once.
    std::vector<long> Offered(long lngKind, long lngCurrencyID, const std::vector<long>& chosen,
                              const std::vector<long>& onBill, std::vector<long>& notOffered);

    HostSession& s_;
    HostBaseTools& tools_;
    HostCallLog& log_;
    std::deque<SourceChoice> answers_;
};

}  // namespace qv::host

#pragma once
// Rights from OperatorRight and data rights from OperatorDataRight, for the signed-in operator.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "host/HostSession.h"
#include "host/OperationCache.h"
#include "shell/HostServices.h"

namespace qv::host {

class HostRight : public shell::clsRight {
  public:
    explicit HostRight(HostSession& session) : s_(session) {}

    bool blnHasRight(long lngRightID) override;
    // Restricted on a kind exactly when rows exist for the operator and kind; then only the
    // listed records may be used. Kinds 3 and 55 (employees) are one kind. Id 0 or less (no
    // record chosen) is always allowed.
    bool blnHasDataRight(long lngKind, long lngID) override;
    // Between these the operator's data rights are read once and answered from memory.
    void BeginDataRightChecks() override;
    void EndDataRightChecks() override { held_.reset(); }
    // Between these the operator's rights and the receipt types' rights are read once each,
    // as whole sets, and answered from memory.
    void BeginRightChecks() override;
    void EndRightChecks() override;
    long lngReceiptRight(long lngReceiptTypeID, long lngReserved1 = -1,
                         long lngReserved2 = 0) override;
    // On unless the host turned printing into previews for this operator.
    bool blnPrintFlag() override { return printFlag_; }
    void SetPrintFlag(bool blnPrintFlag) { printFlag_ = blnPrintFlag; }

  private:
    // The operator's data rights per kind (employees under 3).
    using HeldRights = std::unordered_map<long, std::unordered_set<std::int64_t>>;
    static long RightKind(long lngKind) { return lngKind == 55 ? 3 : lngKind; }

    HostSession& s_;
    bool printFlag_ = true;
    std::optional<HeldRights> held_;
    OperationCache<std::unordered_set<std::int64_t>> granted_;      // the operator's rights
    OperationCache<std::unordered_map<long, long>> receiptRights_;  // by receipt type
};

}  // namespace qv::host

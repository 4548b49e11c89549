#pragma once
// Rights from OperatorRight and data rights from OperatorDataRight, for the signed-in operator.
#include "platform/host/HostSession.h"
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
    long lngReceiptRight(long lngReceiptTypeID, long lngReserved1 = -1,
                         long lngReserved2 = 0) override;
    // On unless the host turned printing into previews for this operator.
    bool blnPrintFlag() override { return printFlag_; }
    void SetPrintFlag(bool blnPrintFlag) { printFlag_ = blnPrintFlag; }

  private:
    HostSession& s_;
    bool printFlag_ = true;
};

}  // namespace qv::host

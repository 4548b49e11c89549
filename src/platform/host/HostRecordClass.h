#pragma once
// Master records behind the reference editors: the lists they offer, taking a record out
// of use, and the host's add and edit dialogs (answered through a function, else logged).
#include <functional>

#include "platform/host/HostCallLog.h"
#include "platform/host/HostSession.h"
#include "shell/HostServices.h"

namespace qv::host {

// The host's add (id 0) or edit dialog for a record: type, id, starting text → changed, and
// for an add the new record's id.
using RecordDialog =
    std::function<bool(long referType, long id, const std::string& text, long& newId)>;

class HostRecordClass : public shell::clsRecordClass {
  public:
    HostRecordClass(HostSession& session, HostCallLog& log) : s_(session), log_(log) {}

    // Lists: id, code, name first. Items (8, 33 and kind -19): + style, base unit; only those
    // the partner may supply and the operator may use. Units (28): of lngItemID, + factor.
    // Custom values (20, 12 to 16): leaves, and for lngItemID those the item accepts.
    // Employees (3, 55): of lngFilterID's department when given. Templates (21): of the
    // receipt type lngFilterID. Delivery addresses (24): of lngCustomerID (or lngFilterID),
    // + address, id. Positions (10): leaves.
    shell::ReferQuery GetReferQuery(long lngReferType, const shell::ReferFilter& filter) override;
    bool blnAddRecord(long lngReferType, const std::string& strText, long lngCustomerID,
                      long lngReceiptTypeID, long& lngNewID) override;
    bool blnEditRecord(long lngReferType, long lngID) override;
    // Marks the record inactive (blnIsInActive 1): stored bills keep their reference.
    bool blnDeleteRecord(long lngReferType, long lngID) override;
    void RecordChanged(long lngReferType, long lngID) override;
    shell::ReferQuery GetFlexibleQuery(long lngOrganizationID, long lngOperatorID) override;

    void SetRecordDialog(RecordDialog dialog) { dialog_ = std::move(dialog); }

  private:
    HostSession& s_;
    HostCallLog& log_;
    RecordDialog dialog_;
};

}  // namespace qv::host

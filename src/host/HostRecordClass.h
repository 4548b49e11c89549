#pragma once
// Master records behind the reference editors: the lists they offer, taking a record out
// of use, and the host's add and edit dialogs (answered through a function, else logged).
#include <deque>
#include <functional>
#include <string>

#include "host/HostCallLog.h"
#include "host/HostSession.h"
#include "shell/HostServices.h"

namespace qv::host {

// The host's add (id 0) or edit dialog for a record: type, id, starting text → changed, and
// for an add the new record's id.
using RecordDialog =
    std::function<bool(long referType, long id, const std::string& text, long& newId)>;

// How the operator closes the next maintenance dialog: saved with a code and a name, or
// cancelled.
struct RecordAnswer {
    bool blnSave = false;
    std::string strCode;
    std::string strName;
};

// A maintenance dialog that was shown: its type, the record (0 for a new one), how it was
// closed and the record it saved (0 when none).
struct RecordDialogShown {
    long lngReferType = 0;
    long lngID = 0;
    RecordAnswer answer;
    long lngSavedID = 0;
};

class HostRecordClass : public shell::clsRecordClass {
  public:
    HostRecordClass(HostSession& session, HostCallLog& log) : s_(session), log_(log) {}

    // Lists: id, code, name first. Items (8, 33 and kind -19): + style, base unit; only those
    // the partner may supply and the operator may use. Units (28): of lngItemID, + factor.
    // Custom values (20, 12 to 16): leaves, and for lngItemID those the item accepts.
    // Employees (3, 55): of lngFilterID's department when given. Templates (21): of the
    // receipt type lngFilterID. Delivery addresses (24): of lngCustomerID (or lngFilterID),
    // + address, id. Positions (10): leaves: key, code, name, the stock of lngItemID there in
    // lngUnitID, id.
    shell::ReferQuery GetReferQuery(long lngReferType, const shell::ReferFilter& filter) override;
    bool blnAddRecord(long lngReferType, const std::string& strText, long lngCustomerID,
                      long lngReceiptTypeID, long& lngNewID) override;
    bool blnEditRecord(long lngReferType, long lngID) override;
    // Marks the record inactive (blnIsInActive 1): stored bills keep their reference.
    bool blnDeleteRecord(long lngReferType, long lngID) override;
    void RecordChanged(long lngReferType, long lngID) override;
    shell::ReferQuery GetFlexibleQuery(long lngOrganizationID, long lngOperatorID) override;

    // A dialog set here answers instead of the queued answers.
    void SetRecordDialog(RecordDialog dialog) { dialog_ = std::move(dialog); }
    // Answers for the next maintenance dialogs, in order; with none left a dialog is
    // cancelled.
    void QueueAnswer(RecordAnswer answer) { answers_.push_back(std::move(answer)); }
    std::function<void(const RecordDialogShown&)> OnDialogShown;

  private:
    // Shows the dialog of a new (id 0) or existing record and writes what it saved into the
    // type's master table; a new record belongs to the partner (addresses) or the receipt
    // type (templates) given.
    bool AnswerDialog(long lngReferType, long lngID, long lngCustomerID, long lngReceiptTypeID,
                      long& lngSavedID);
    bool WriteRecord(long lngReferType, long lngID, const RecordAnswer& answer, long lngCustomerID,
                     long lngReceiptTypeID, long& lngSavedID);

    HostSession& s_;
    HostCallLog& log_;
    RecordDialog dialog_;
    std::deque<RecordAnswer> answers_;
};

}  // namespace qv::host

#pragma once
// The book of bill numbers (table ReceiptNumber): which numbers of a receipt type, year,
// period, prefix and organization have been proposed (bytState 1) or used (2).
#include <string>

#include "platform/db/Connection.h"

namespace qv::host {

class ReceiptNumberBook {
  public:
    static constexpr int kProposed = 1;
    static constexpr int kUsed = 2;

    ReceiptNumberBook(db::Connection& conn, long lngOperatorID)
        : conn_(conn), operator_(lngOperatorID) {}

    // The number after the highest one proposed or used in the scope, recorded as proposed
    // to this operator. A number above lngMaxNumber is returned without being recorded.
    long Propose(int intYear, int bytPeriod, long lngReceiptTypeID, const std::string& strPrefix,
                 long lngOrganizationID, long lngMaxNumber);
    // Records a number as used (whether or not it was proposed). False when the book failed.
    bool Use(int intYear, int bytPeriod, long lngReceiptTypeID, const std::string& strPrefix,
             long lngNumber, long lngOrganizationID);
    // Forgets a number, proposed or used. False only when the book failed.
    bool Release(int intYear, int bytPeriod, long lngReceiptTypeID, const std::string& strPrefix,
                 long lngNumber, long lngOrganizationID);
    // The state of a number: 0 free, kProposed or kUsed.
    int State(int intYear, int bytPeriod, long lngReceiptTypeID, const std::string& strPrefix,
              long lngNumber, long lngOrganizationID);

  private:
    db::Connection& conn_;
    long operator_;
};

}  // namespace qv::host

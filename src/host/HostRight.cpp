/*
 * Answers the signed-in operator's questions about rights, data rights and receipt-type rights
 * against the account set. Outside a Begin/End pair each question runs its own query. Inside a
 * pair the answers come from whole sets read once into memory. BeginRightChecks and EndRightChecks
 * open and close both operation caches together, so a nested pair keeps the outer pair's sets.
 * Data rights use their own optional map, which BeginDataRightChecks fills at once and
 * EndDataRightChecks drops.
 */
#include "host/HostRight.h"

namespace qv::host {

void HostRight::BeginRightChecks() {
    granted_.Begin();
    receiptRights_.Begin();
}

void HostRight::EndRightChecks() {
    granted_.End();
    receiptRights_.End();
}

bool HostRight::blnHasRight(long lngRightID) {
    if (granted_.Active()) {
        // The lambda runs only on the first Get within the outermost pair, so one query covers
        // every right asked about during the operation.
        const auto& granted = granted_.Get([&] {
            std::unordered_set<std::int64_t> ids;
            s_.conn.QueryEach("SELECT lngRightID FROM OperatorRight WHERE lngOperatorID = $1",
                              {static_cast<std::int64_t>(s_.op.lngOperatorID)},
                              [&](const db::Row& row) { ids.insert(row.GetLong(0)); });
            return ids;
        });
        return granted.count(lngRightID) > 0;
    }
    // Outside a pair each question costs one COUNT query, and any matching row grants the right.
    return s_.conn.QueryLong(
               "SELECT COUNT(*) FROM OperatorRight WHERE lngOperatorID = $1 AND lngRightID = $2",
               {static_cast<std::int64_t>(s_.op.lngOperatorID),
                static_cast<std::int64_t>(lngRightID)}) > 0;
}

void HostRight::BeginDataRightChecks() {
    HeldRights held;
    s_.conn.QueryEach("SELECT intKind, lngRecordID FROM OperatorDataRight WHERE lngOperatorID = $1",
                      {static_cast<std::int64_t>(s_.op.lngOperatorID)}, [&](const db::Row& row) {
                          // RightKind files kind 55 under 3, so both employee kinds share one set,
                          // matching the IN (3, 55) query below.
                          held[RightKind(static_cast<long>(row.GetLong(0)))].insert(row.GetLong(1));
                      });
    // The map is built in a local and moved in last, so a query that throws leaves held_ as it
    // was.
    held_ = std::move(held);
}

bool HostRight::blnHasDataRight(long lngKind, long lngID) {
    // Id 0 or less means no record is chosen, and it is allowed before any lookup.
    if (lngID <= 0) return true;
    if (held_) {
        const auto it = held_->find(RightKind(lngKind));
        // A kind absent from the map has no rows and so is unrestricted. For example, with held
        // {3:{7}}, kind 55 with id 7 is true, id 8 is false, and kind 2 with any id is true.
        return it == held_->end() || it->second.count(lngID) > 0;
    }
    std::int64_t kindA = lngKind;
    std::int64_t kindB = lngKind;
    if (lngKind == 3 || lngKind == 55) {
        kindA = 3;
        kindB = 55;
    }
    auto rs = s_.conn.Query(
        "SELECT COUNT(*), SUM(CASE WHEN lngRecordID = $4 THEN 1 ELSE 0 END)"
        " FROM OperatorDataRight WHERE lngOperatorID = $1 AND intKind IN ($2, $3)",
        {static_cast<std::int64_t>(s_.op.lngOperatorID), kindA, kindB,
         static_cast<std::int64_t>(lngID)});
    // Column 0 counts the operator's rows for the kind, and column 1 counts those naming this
    // record. No rows means unrestricted; otherwise the record must be listed.
    return rs.GetLong(0) == 0 || rs.GetLong(1) > 0;
}

// The two trailing parameters are not used.
long HostRight::lngReceiptRight(long lngReceiptTypeID, long, long) {
    if (receiptRights_.Active()) {
        const auto& rights = receiptRights_.Get([&] {
            std::unordered_map<long, long> byType;
            s_.conn.QueryEach("SELECT lngReceiptTypeID, lngRightID FROM ReceiptType", {},
                              [&](const db::Row& row) {
                                  byType[static_cast<long>(row.GetLong(0))] =
                                      static_cast<long>(row.GetLong(1));
                              });
            return byType;
        });
        const auto it = rights.find(lngReceiptTypeID);
        // A receipt type without a ReceiptType row answers right 0.
        return it == rights.end() ? 0 : it->second;
    }
    return static_cast<long>(
        s_.conn.QueryLong("SELECT lngRightID FROM ReceiptType WHERE lngReceiptTypeID = $1",
                          {static_cast<std::int64_t>(lngReceiptTypeID)}));
}

}  // namespace qv::host

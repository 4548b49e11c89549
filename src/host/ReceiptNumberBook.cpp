/*
 * Keeps the ReceiptNumber rows that record bill numbers as proposed or used within one scope of
 * receipt type, year, period, prefix and organization. Every statement binds that scope as $1 to
 * $5 through Key, and With appends the per-call values from $6 on, so the order in Key must match
 * kScope and the column lists. Propose hands out one past the highest number in a transaction and
 * retries when another workstation's insert clashes. Use turns an existing row into a used one or
 * inserts it, Release deletes the row, and State reads its state.
 */
#include "host/ReceiptNumberBook.h"

#include "host/ReceiptNoText.h"
#include "platform/db/DbError.h"

namespace qv::host {

namespace {

// $1 type, $2 year, $3 period, $4 prefix, $5 organization: the same order Key builds.
constexpr const char* kScope =
    " WHERE lngReceiptTypeID = $1 AND intYear = $2 AND bytPeriod = $3 AND strPrefix = $4"
    " AND lngOrganizationID = $5";

// The prefix goes through NormalizePrefix, so callers passing an empty or over-long prefix reach
// the rows stored under its cut form.
db::Params Key(int year, int period, long type, const std::string& prefix, long org) {
    return {static_cast<std::int64_t>(type), static_cast<std::int64_t>(year),
            static_cast<std::int64_t>(period), NormalizePrefix(prefix),
            static_cast<std::int64_t>(org)};
}

// Takes the parameters by value, so the caller's key is left as it was and can be reused on the
// next attempt.
db::Params With(db::Params p, std::initializer_list<db::Value> more) {
    p.insert(p.end(), more.begin(), more.end());
    return p;
}

}  // namespace

long ReceiptNumberBook::Propose(int intYear, int bytPeriod, long lngReceiptTypeID,
                                const std::string& strPrefix, long lngOrganizationID,
                                long lngMaxNumber) {
    const db::Params key = Key(intYear, bytPeriod, lngReceiptTypeID, strPrefix, lngOrganizationID);
    for (int attempt = 0;; ++attempt) {
        db::Transaction tx(conn_);
        try {
            // One past the highest number proposed or used in the scope: with rows 3 and 7 this
            // gives 8.
            const long next =
                static_cast<long>(conn_.QueryLong(
                    std::string("SELECT MAX(lngNumber) FROM ReceiptNumber") + kScope, key)) +
                1;
            // Above the limit nothing is inserted, but the transaction still commits and the
            // number is returned, so the caller must compare it with lngMaxNumber.
            if (next <= lngMaxNumber) {
                conn_.Execute(
                    "INSERT INTO ReceiptNumber (lngReceiptTypeID, intYear, bytPeriod, strPrefix,"
                    " lngOrganizationID, lngNumber, bytState, lngOperatorID)"
                    " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
                    With(key, {static_cast<std::int64_t>(next), std::int64_t{kProposed},
                               static_cast<std::int64_t>(operator_)}));
            }
            tx.Commit();
            return next;
        } catch (const db::DbError& e) {
            // A unique-key clash loops back to read MAX again, giving 21 tries in all; any other
            // database error is rethrown at once.
            tx.Rollback();
            // Another workstation took the same number a moment ago: take the next one.
            if (e.Number() != db::kErrUnique || attempt >= 20) throw;
        }
    }
}

bool ReceiptNumberBook::Use(int intYear, int bytPeriod, long lngReceiptTypeID,
                            const std::string& strPrefix, long lngNumber, long lngOrganizationID) {
    // A number of zero or less means there is nothing to record and counts as success.
    if (lngNumber <= 0) return true;
    const db::Params key = Key(intYear, bytPeriod, lngReceiptTypeID, strPrefix, lngOrganizationID);
    db::Transaction tx(conn_);
    try {
        // Updating first turns a proposed row into a used one and moves it to this operator; $6 is
        // the number, $7 the state, $8 the operator.
        const auto changed = conn_.Execute(
            std::string("UPDATE ReceiptNumber SET bytState = $7, lngOperatorID = $8") + kScope +
                " AND lngNumber = $6",
            With(key, {static_cast<std::int64_t>(lngNumber), std::int64_t{kUsed},
                       static_cast<std::int64_t>(operator_)}));
        // No row held this number, so it is inserted as used directly.
        if (changed == 0) {
            conn_.Execute(
                "INSERT INTO ReceiptNumber (lngReceiptTypeID, intYear, bytPeriod, strPrefix,"
                " lngOrganizationID, lngNumber, bytState, lngOperatorID)"
                " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
                With(key, {static_cast<std::int64_t>(lngNumber), std::int64_t{kUsed},
                           static_cast<std::int64_t>(operator_)}));
        }
        tx.Commit();
        return true;
    } catch (const db::DbError&) {
        // A database error undoes both steps and is reported as false rather than thrown.
        tx.Rollback();
        return false;
    }
}

bool ReceiptNumberBook::Release(int intYear, int bytPeriod, long lngReceiptTypeID,
                                const std::string& strPrefix, long lngNumber,
                                long lngOrganizationID) {
    if (lngNumber <= 0) return true;
    db::Transaction tx(conn_);
    try {
        // Removes the row whether proposed or used; a number not in the book deletes nothing and
        // still returns true.
        conn_.Execute(std::string("DELETE FROM ReceiptNumber") + kScope + " AND lngNumber = $6",
                      With(Key(intYear, bytPeriod, lngReceiptTypeID, strPrefix, lngOrganizationID),
                           {static_cast<std::int64_t>(lngNumber)}));
        tx.Commit();
        return true;
    } catch (const db::DbError&) {
        tx.Rollback();
        return false;
    }
}

int ReceiptNumberBook::State(int intYear, int bytPeriod, long lngReceiptTypeID,
                             const std::string& strPrefix, long lngNumber, long lngOrganizationID) {
    return static_cast<int>(conn_.QueryLong(
        std::string("SELECT bytState FROM ReceiptNumber") + kScope + " AND lngNumber = $6",
        With(Key(intYear, bytPeriod, lngReceiptTypeID, strPrefix, lngOrganizationID),
             {static_cast<std::int64_t>(lngNumber)})));
}

}  // namespace qv::host

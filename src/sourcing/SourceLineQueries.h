#pragma once
// The statements that take source lines over onto a quotation: the lines of purchase
// requisitions (receipt type 120) or purchase plans (151) with everything a quotation line
// shows, and the discount rate of the bill's partner. Every value is bound.
#include <string>

namespace qv::sourcing {

inline constexpr long kRequisitionKind = 120;
inline constexpr long kPlanKind = 151;

// The source lines of a kind named by the marks ("$1, $2, …"): one row per line found, keyed
// by the column lngAskPurchaseID (120) or lngPurchasePlanID (151), in no particular order.
// Quantities are the open part in base units; prices are per base unit.
std::string SourceLinesSql(long lngKind, const std::string& marks);

// The partner's discount rate ($1: the partner), as asked for requisition lines and for plan
// lines.
inline constexpr const char* kRequisitionDiscountSql =
    "SELECT lngTermID, lngEmployeeID, dblDiscountRate FROM Customer WHERE lngCustomerID = $1";
inline constexpr const char* kPlanDiscountSql =
    "SELECT dblDisCountRate FROM Customer WHERE lngCustomerID = $1";

}  // namespace qv::sourcing

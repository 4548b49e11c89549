/*
 * Builds the SELECT that takes purchase requisition lines or purchase plan lines over onto a
 * quotation, choosing the detail and header tables by kind. Both branches share one block of
 * columns from CommonColumns and one block of joins from CommonJoins, so both kinds yield rows
 * with the same column names. Each branch fills the other kind's columns with constants (0 or '
 * '). The marks string goes straight into an IN list, so the caller writes one placeholder per
 * line id and binds the ids itself.
 */
#include "sourcing/SourceLineQueries.h"

namespace qv::sourcing {

namespace {

// What both kinds read alike of a source line D: item, custom items, unit, job, position and
// the line's own supplier, under the documented column names.
std::string CommonColumns(long lngKind) {
    // The kind is written into the text as a literal number, so every row carries its receipt
    // type; for example, lngKind 151 gives "151 AS lngReceiptTypeID".
    std::string sql = "       " + std::to_string(lngKind) +
                      " AS lngReceiptTypeID, Item.strItemCode || ' ' || Item.strItemName || ' ' || "
                      "Item.strItemStyle AS strItemName,\n"
                      "       Item.strItemStyle AS strItemStyle, Item.lngItemID AS Lngitemid,";
    // The six custom dimensions 0 to 5 give lngCustom0ID to lngCustom5ID; the count must match the
    // Custom0 to Custom5 joins in CommonJoins, or the SQL names a table that was never joined.
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k);
        sql += " Custom" + n + ".lngCustomID AS lngCustom" + n + "ID,";
    }
    sql +=
        "\n       ItemUnit.lngUnitID AS Lngunitid, job.lngJobID AS lngjobid,"
        " Position.lngPositionID AS Lngpositionid,\n"
        "       COALESCE(Position.strPositionCode || ' ' || Position.strPositionName, ' ')"
        " AS strPositionName,\n";
    // A custom record missing from a LEFT JOIN gives NULL, and NULL joined with || stays NULL, so
    // COALESCE turns it into one space and the name columns are never NULL.
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k);
        sql += "       COALESCE(Custom" + n + ".strCustomCode || ' ' || Custom" + n +
               ".strCustomName, ' ') AS strCustom" + n + "Name,\n";
    }
    // The discount rate comes from the line's own supplier through D.lngCustomerID. The fragment
    // ends with a comma and a newline so the caller's kind-specific columns can follow it
    // directly.
    sql +=
        "       COALESCE(ItemUnit.strUnitName, ' ') AS strUnitName, ItemUnit.dblFactor AS "
        "dblfactor,"
        " ItemUnit.bytDigit AS bytDigit,\n"
        "       COALESCE(job.strJobCode || ' ' || job.strJobName, ' ') AS strjobname,\n"
        "       Customer.dblDiscountRate AS Dbldiscountrate,\n";
    return sql;
}

// The joins from a source line D to its records; the line's header H is joined by the caller.
std::string CommonJoins() {
    // Item is an INNER JOIN, so a source line whose item record is missing drops out of the
    // result; the other records are LEFT JOINs and leave only NULL columns when absent.
    std::string sql =
        "INNER JOIN Item ON D.lngItemID = Item.lngItemID\n"
        "LEFT JOIN job ON D.lngJobID = job.lngJobID\n"
        "LEFT JOIN Position ON D.lngPositionID = Position.lngPositionID\n";
    for (int k = 0; k < 6; ++k) {
        const std::string n = std::to_string(k);
        sql +=
            "LEFT JOIN Custom" + n + " ON D.lngCustomID" + n + " = Custom" + n + ".lngCustomID\n";
    }
    // Tax is joined here but its columns are chosen by the caller, which is why both branches can
    // name Tax.lngTaxID.
    sql +=
        "LEFT JOIN Customer ON D.lngCustomerID = Customer.lngCustomerID\n"
        "LEFT JOIN ItemUnit ON D.lngUnitID = ItemUnit.lngUnitID\n"
        "LEFT JOIN Tax ON D.lngTaxID = Tax.lngTaxID\n";
    return sql;
}

}  // namespace

// Only kPlanKind takes the plan branch; every other value, 120 or not, reads requisition lines.
std::string SourceLinesSql(long lngKind, const std::string& marks) {
    if (lngKind == kPlanKind) {
        // Plan rows are keyed by the detail id in lngPurchasePlanID, and the requisition columns
        // are constants. The open quantity is planned less executed: 10 planned with 4 executed
        // gives 6. The tax rate comes from Tax.dblPurchaseTaxRate.
        return "SELECT 0 AS lngAskPurchaseID, ' ' AS strReceiptNO120, ' ' AS lngReceiptNO120,\n"
               "       D.lngPurchasePlanDetailID AS lngPurchasePlanID,"
               " H.strReceiptNO AS strReceiptNO151,\n"
               "       H.lngReceiptNO AS lngReceiptNO151, H.strPlanNo AS strPlanNo,"
               " H.strDate AS strDate,\n"
               "       D.lngSaleOrderDetailID AS lngSaleOrderDetailID, H.bytPeriod AS bytPeriod,"
               " H.intYear AS intYear,\n" +
               CommonColumns(lngKind) +
               "       D.dblCurrPriceTax AS 含税单价,\n"
               "       D.dblCurrPrice AS 单价,\n"
               "       D.strReserve1 AS strReserve1,\n"
               "       D.strReserve2 AS strReserve2,\n"
               "       D.dblReserve1 AS dblReserve1, D.lngReserve1 AS dblReserve2,\n"
               "       0 AS lngReserve, D.dblQuantity - D.dblExecQuantity AS dblQuantity,"
               " Tax.lngTaxID AS lngTaxID, Tax.strTaxName AS strTaxName,\n"
               "       D.dateReserve AS dateReserve,"
               " Tax.dblPurchaseTaxRate AS dblPurchaseTaxRate\n"
               "FROM PurchasePlanDetail D\n"
               "INNER JOIN PurchasePlan H ON H.lngPurchasePlanID = D.lngPurchasePlanID\n" +
               CommonJoins() + "WHERE D.lngPurchasePlanDetailID IN (" + marks + ")";
    }
    // Requisition rows are keyed by lngAskPurchaseID, and the plan columns and dblPurchaseTaxRate
    // are constants. The open quantity is requested less ordered. The WHERE filters only on ids,
    // so a fully ordered line (10 less 10) is still returned, with 0. The tax-inclusive price is
    // dblCurrTaxPrice here but dblCurrPriceTax on plan lines; both come out as 含税单价.
    return "SELECT D.lngAskPurchaseDetailID AS lngAskPurchaseID,"
           " H.strReceiptNO AS strReceiptNO120,\n"
           "       H.lngReceiptNO AS lngReceiptNO120, H.strDate AS strDate,\n"
           "       0 AS lngPurchasePlanID, ' ' AS strReceiptNO151, 0 AS lngReceiptNO151,"
           " ' ' AS strPlanNo,\n"
           "       D.lngSaleOrderDetailID AS lngSaleOrderDetailID, H.bytPeriod AS bytPeriod,"
           " H.intYear AS intYear,\n" +
           CommonColumns(lngKind) +
           "       D.dblCurrTaxPrice AS 含税单价,\n"
           "       D.dblCurrPrice AS 单价,\n"
           "       D.strReserve1 AS strReserve1,\n"
           "       D.strReserve2 AS strReserve2,\n"
           "       D.dblReserve1 AS dblReserve1, D.lngReserve1 AS dblReserve2,\n"
           "       0 AS lngReserve, D.dblQuantity - D.dblOrderQuantity AS dblQuantity,"
           " Tax.lngTaxID AS lngTaxID, Tax.strTaxName AS strTaxName,\n"
           "       D.dateReserve AS dateReserve, 0 AS dblPurchaseTaxRate\n"
           "FROM AskPurchaseDetail D\n"
           "INNER JOIN AskPurchase H ON H.lngAskPurchaseID = D.lngAskPurchaseID\n" +
           CommonJoins() + "WHERE D.lngAskPurchaseDetailID IN (" + marks + ")";
}

}  // namespace qv::sourcing

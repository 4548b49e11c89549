/*
 * Implements the shell's business-service interface for the reference host: receipt numbering,
 * receipt types and templates, record codes and names, units, currencies, taxes and prices, bill
 * checks, source-line selection and list layouts. It keeps references to the session, account
 * base, tools and call log, so those must outlive it. It owns a receipt number book and a
 * source-selection window built from the session, plus the host's list definitions. Two pairs of
 * calls bracket cached work: BeginRecordReads/EndRecordReads for an operation's record answers,
 * and BeginBillLineChecks/EndBillLineChecks for the items' state while a bill's lines are checked.
 * A zero organization ID in the private helper stands for the session's own organization.
 */
#pragma once
// Shared business rules of the reference host, on the account-set database.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/HostAccountBase.h"
#include "host/HostBaseTools.h"
#include "host/HostCallLog.h"
#include "host/HostListSet.h"
#include "host/HostSession.h"
#include "host/OperationCache.h"
#include "host/ReceiptNumberBook.h"
#include "host/SourceSelectionWindow.h"
#include "shell/HostServices.h"

namespace qv::host {

// Everything reaches the database through the session held here, and the screen-only requests go
// to the call log rather than a window.
class HostBusinessPub : public shell::clsBusinessPub {
  public:
    // The number book is bound to the session's connection and the operator signed in at
    // construction, and the source window shares the same session, tools and log.
    HostBusinessPub(HostSession& session, HostAccountBase& account, HostBaseTools& tools,
                    HostCallLog& log)
        : s_(session),
          account_(account),
          tools_(tools),
          log_(log),
          book_(session.conn, session.op.lngOperatorID),
          sourceWindow_(session, tools, log) {}

    // By default the organization is 0 and numbers run up to 9999.
    std::string GetReceiptNO(int intYear, int bytPeriod, long lngReceiptTypeID,
                             const std::string& strPrefix, const std::string& strReserved = "",
                             long lngOrganizationID = 0, long lngMaxNumber = 9999) override;
    // Takes the numbered receipt for the given year, period, type, prefix and organization; its
    // counterpart ReleaseReceiptNO gives a number back.
    bool UseReceiptNO(int intYear, int bytPeriod, long lngReceiptTypeID,
                      const std::string& strPrefix, long lngNumber,
                      long lngOrganizationID) override;
    bool ReleaseReceiptNO(int intYear, int bytPeriod, long lngReceiptTypeID,
                          const std::string& strPrefix, long lngNumber, long lngReserved,
                          long lngOrganizationID) override;
    std::string strReceiptPrefix(const std::string& strReceiptNo) override;
    std::string strReceiptNumber(const std::string& strReceiptNo) override;
    bool blnReceiptNoExists(const std::string& strDate, long lngReceiptTypeID,
                            const std::string& strReceiptNo, long lngBillID,
                            long lngReserved = 0) override;
    bool GetDefaultPrefix(long lngReceiptTypeID, long lngTemplateID, std::string& strPrefix,
                          int intMode = 1) override;
    bool SaveTemplatePrefix(long lngReceiptTypeID, long lngTemplateID, const std::string& strPrefix,
                            long lngReserved = 0, int intMode = 1) override;

    // The lookups from here down answer from the account-set database by receipt type, template or
    // text.
    long lngModuleOfReceipt(long lngReceiptTypeID) override;
    std::string strReceiptTypeName(long lngReceiptTypeID) override;
    std::vector<std::string> ReceiptTypeList(long lngReceiptTypeID) override;
    long lngReceiptTypeOfText(const std::string& strText) override;
    long lngDefaultTemplate(long lngReferType, long lngReceiptTypeID,
                            long lngReserved = 0) override;
    bool blnCheckTemplate(long lngReceiptTypeID, long& lngTemplateID,
                          std::string& strMessage) override;
    long lngNeighbourBill(long lngReceiptTypeID, const std::string& strDate,
                          const std::string& strReceiptNo, int intDirection, long lngMakerID,
                          long lngReserved1, long lngReserved2, long lngOrganizationID) override;
    bool blnMayViewBill(long lngReceiptTypeID, long lngBillID) override;
    std::string strConfirmText(int bytStatus) override;
    int intStockBillPosted(long lngActivityID) override;
    bool GetPrintFormat(long lngTemplateID, bool& blnFormA, long& lngPrintFormatID) override;

    shell::BillLook GetBillLook(qv::ui::Form* form, long lngTemplateID) override;
    void ApplyBillLook(qv::ui::Form* form, const shell::BillLook& look) override;
    bool SaveFormLayout(qv::ui::Form* form, int intKind, bool blnWithColumns = true) override;
    bool LoadFormLayout(qv::ui::Form* form, int intKind) override;

    bool GetCodeName(long lngReferType, long lngID, std::string& strCode,
                     std::string& strName) override;
    std::map<long, shell::CodeName> GetCodeNames(long lngReferType,
                                                 const std::vector<long>& lngIDs) override;
    std::map<std::pair<long, long>, shell::CodeName> GetCodeNamesOfKinds(
        const std::vector<std::pair<long, long>>& refs) override;
    // Between these receipt types' modules, records' codes and names and units' factors and
    // digits are each read once and answered from memory.
    void BeginRecordReads() override { records_.Begin(); }
    // Drops the answers kept since BeginRecordReads, so later reads go back to the database.
    void EndRecordReads() override { records_.End(); }
    long lngIDOfText(long lngReferType, const std::string& strText) override;
    // The refer type is its own code, so 7 gives 7.
    long lngReferCode(long lngReferType) override { return lngReferType; }
    std::string strPartnerName(long lngCustomerID, long lngReserved = 0) override;
    std::string strFlexibleCode(const std::string& strTag, long lngOrganizationID,
                                long lngReceiptTypeID) override;
    bool GetItemInfo(long lngItemID, shell::ItemInfo& info, long lngReserved1 = 0,
                     const std::string& strReserved = "", long lngReserved2 = 0) override;
    std::map<long, shell::ItemInfo> GetItemInfos(const std::vector<long>& lngItemIDs) override;
    bool blnCustomAssigned(long lngItemID, int intCustomNo, long lngCustomID) override;

    double dblUnitFactor(long lngUnitID) override;
    int bytUnitDigit(long lngUnitID) override;
    std::string ConvertQuantity(const std::string& strQuantity, double dblFactor, int bytDigit,
                                bool blnToBase) override;
    std::string FormatQuantity(long hWnd, const std::string& strValue, long lngFactor,
                               int bytDigit) override;
    bool GetCurrencyDec(long lngCurrencyID, int& bytCurrencyDec, int& bytRateDec) override;
    bool blnCurrencyIsIndirect(long lngCurrencyID) override;
    double dblTaxRatePercent(long lngTaxID, bool blnPurchaseOrSale) override;
    void CalcPriceAmount(int bytKind, bool blnTaxIncluded, long lngPriceWidth,
                         long lngPriceTaxWidth, int bytCurrencyDec, double dblRate,
                         double dblQuantity, double dblTaxRate, double dblDiscountRate,
                         double& dblPrice, double& dblPriceTax, shell::PriceAmounts& amounts,
                         double dblFactor = 1.0) override;

    bool blnIsDetailRecord(long lngKind, long lngID) override;
    bool blnCheckBillHead(qv::ui::Form* form, long lngReceiptTypeID, long lngDepartmentID,
                          long lngEmployeeID, long lngClassID1, long lngClassID2,
                          long lngReserved1 = 0, long lngReserved2 = 0) override;
    bool blnCheckFlexible(const std::string& strFlexibleID, long lngOperatorID,
                          long lngReceiptTypeID, std::string& strMessage) override;
    bool blnCheckBillLine(long lngItemID, long lngReserved, long lngDepartmentID,
                          long lngEmployeeID, const std::array<long, 6>& lngCustomIDs,
                          std::string& strMessage, long lngRow, long lngReserved1 = 0,
                          long lngReserved2 = 0, long lngReserved3 = 0) override;
    // Between these the items' state is read once for the listed items.
    void BeginBillLineChecks(const std::vector<long>& lngItemIDs) override;
    // Discards the item states read by BeginBillLineChecks, leaving itemInactive_ empty until the
    // next bill's checks begin.
    void EndBillLineChecks() override { itemInactive_.reset(); }

    bool blnSelectSourceLines(int& intKind, long lngBillID, long lngCurrencyID,
                              const std::string& strCurrency, std::vector<long>& lngIDs,
                              bool blnClosed) override;

    // Gives out the owned window by reference, so it is valid only while this object lives.
    SourceSelectionWindow& SourceWindow() { return sourceWindow_; }
    // Gives out the owned number book by reference, valid only while this object lives.
    ReceiptNumberBook& NumberBook() { return book_; }

    // LIST-GRID-BLOCK: list layouts and short header texts.
    std::unique_ptr<shell::clsListSet> NewListSet() override;
    // Hands the header text to ShortText unchanged.
    std::string strShortText(const std::string& strText) override;
    // The lists the host defines (a new layout finds its list here).
    ListDefinitions& Lists() { return lists_; }
    // END-LIST-GRID-BLOCK

  private:
    // Resolves the organization a caller passes to the one actually used.
    long Organization(long lngOrganizationID) const {
        // Zero means the session's organization, any other ID is kept: 0 gives
        // s_.org.lngOrganizationID, 42 gives 42.
        return lngOrganizationID ? lngOrganizationID : s_.org.lngOrganizationID;
    }
    // A record's code and name as GetCodeName gives it, from memory between the record reads.
    bool CodeNameOf(long lngReferType, long lngID, std::string& strCode, std::string& strName);
    // A unit's factor and digits, read together between the record reads.
    std::pair<double, int> UnitFacts(long lngUnitID);

    // What one operation keeps of its answers (BeginRecordReads to EndRecordReads).
    struct RecordAnswers {
        // The module that each receipt type belongs to, as lngModuleOfReceipt answers it.
        std::map<long, long> modules;  // by receipt type
        // Code and name per pair of IDs; the optional lets an entry exist without a code and name.
        std::map<std::pair<long, long>, std::optional<shell::CodeName>> codeNames;
        // A unit's factor and digit count are stored together, since UnitFacts reads them in one
        // go.
        std::map<long, std::pair<double, int>> units;  // factor and digits by unit
    };

    HostSession& s_;
    HostAccountBase& account_;
    HostBaseTools& tools_;
    HostCallLog& log_;
    // Bound to the connection and operator at construction; a later change of operator in the
    // session does not reach it.
    ReceiptNumberBook book_;
    SourceSelectionWindow sourceWindow_;
    // Filled only between BeginBillLineChecks and EndBillLineChecks, and empty outside them.
    std::optional<std::unordered_map<long, bool>>
        itemInactive_;  // while a bill's lines are checked
    ListDefinitions lists_;
    // Holds RecordAnswers only for the span of one Begin/End pair of record reads.
    OperationCache<RecordAnswers> records_;
};

}  // namespace qv::host

#pragma once
// The host application's service objects, as the component calls them. The host owns
// every object; the component keeps references. Everything runs on the user-interface
// thread. Names are those the component uses; texts are UTF-8, dates "yyyy-mm-dd".
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "shell/HostTypes.h"
#include "shell/MainControl.h"
// LIST-GRID-BLOCK: the column layout of host lists.
#include "shell/ListSet.h"
// END-LIST-GRID-BLOCK

namespace qv::ui {
class Form;
}

namespace qv::shell {

class clsAccountBase;
class clsRight;
class clsSys;
class clsEniv;
class clsRecordClass;
class HostMainForm;

// ---------------------------------------------------------------------------------------
// The accounting calendar of the open account set.
class clsPeriodCalendar {
  public:
    virtual ~clsPeriodCalendar() = default;

    // The account set's current date: the date the operator signed in with, or today.
    virtual std::string strCurrentDate() = 0;
    // Year and period of the current date (the nearest period when it lies outside).
    virtual int intCurrentYear() = 0;
    virtual int bytCurrentPeriod() = 0;
    // The period a date (any accepted date text) falls in; false outside the account set
    // or when the text is not a date.
    virtual bool GetPeriodOfDate(const std::string& strDate, AccountPeriodInfo& period) = 0;
    // The opening period: the account set's first accounting period.
    virtual bool GetOpeningPeriod(AccountPeriodInfo& period) = 0;
    virtual bool blnIsStartPeriod(const std::string& strDate) = 0;
    // The first day on which some module in use can still book; dates before it are closed
    // everywhere. After the last period when every period is closed.
    virtual std::string strFirstOpenDate() = 0;
    // The text is a date that lies inside the account set's periods.
    virtual bool blnIsAccountDate(const std::string& strDate) = 0;
    // Every AccountPeriod row as stored, every column (the modules' close marks among them),
    // in calendar order; and every MODULE row with its state and first period. The period
    // rules judge a date from these.
    virtual db::ResultSet PeriodRows() = 0;
    virtual db::ResultSet ModuleRows() = 0;
    // One operation runs between these (showing a stored bill), during which the calendar
    // cannot change: the host may read it once and answer from memory until the matching end.
    // Pairs nest; the outermost end drops what was read.
    virtual void BeginCalendarReads() {}
    virtual void EndCalendarReads() {}
};

// ---------------------------------------------------------------------------------------
// The host's wait window ("please wait"), shown during long work.
class clsWaitWindow {
  public:
    virtual ~clsWaitWindow() = default;
    virtual void PleaseWait(const std::string& strText = "") = 0;
    virtual void Unload() = 0;
    virtual bool Visible() const = 0;
    virtual std::string Text() const = 0;
};

// ---------------------------------------------------------------------------------------
// Component-wide routines the host implements.
class clsBaseTools {
  public:
    virtual ~clsBaseTools() = default;

    // Operator input to values: the leading number of the trimmed text without grouping
    // commas (0 for anything else); a date as "yyyy-mm-dd", or "" when the text is no date.
    virtual double TextToDbl(const std::string& strText) = 0;
    virtual long TextToLng(const std::string& strText) = 0;
    virtual std::string TextToDate(const std::string& strText) = 0;
    // The number pattern for a count of decimals: grouped for prices and amounts,
    // ungrouped (blnGrouping false) for quantities.
    virtual std::string strDecFormat(int intDecimals, bool blnGrouping = true) = 0;
    // The text without any occurrence of strChar.
    virtual std::string RemoveChar(const std::string& strText, const std::string& strChar) = 0;

    // A message box over a window: Windows flags; returns the button pressed (6 Yes, 7 No …).
    virtual int HostMsgBox(qv::ui::Form* window, const std::string& strText, int intFlags,
                           const std::string& strTitle) = 0;

    // Per-operator settings under an application name (the host keeps them where it likes).
    virtual std::string GetSetting(const std::string& strAppName, const std::string& strSection,
                                   const std::string& strKey,
                                   const std::string& strDefault = "") = 0;
    virtual void SaveSetting(const std::string& strAppName, const std::string& strSection,
                             const std::string& strKey, const std::string& strValue) = 0;

    // The window's look: prepared when it loads, released when it closes.
    virtual void PrepareFormLook(qv::ui::Form* form) = 0;
    virtual void ReleaseFormLook(qv::ui::Form* form) = 0;
    // Pictures and drawing resources by number: a handle (0 when unknown), and its release.
    virtual long LoadResPicture(long lngPictureID) = 0;
    virtual void ReleasePicture(long lngPictureID) = 0;

    // Drawing on a window (by handle), in twips relative to it; clip rectangles in pixels
    // (nullptr: the window's client area). False when nothing was drawn.
    virtual bool DrawLine(long hWnd, long x1, long y1, long x2, long y2, long lngColor,
                          int intPenWidth = 1, const HostRect* clipPixels = nullptr) = 0;
    virtual bool DrawRect(long hWnd, const HostRect& rect, long lngColor, bool blnFilled,
                          const HostRect* clipPixels = nullptr) = 0;
    virtual bool DrawDropButton(long hWnd, const HostRect& rect,
                                const HostRect* clipPixels = nullptr) = 0;
    virtual bool DrawPicture(long hWnd, long lngPictureID, long x, long y,
                             const HostRect* clipPixels = nullptr) = 0;
    // Asks the window to repaint a rectangle (twips).
    virtual void InvalidateRect(long hWnd, const HostRect& rect) = 0;
};

// ---------------------------------------------------------------------------------------
class clsBaseClass {
  public:
    virtual ~clsBaseClass() = default;

    virtual clsBaseTools& BaseTools() = 0;
    virtual clsWaitWindow& WaitWindow() = 0;
    // The other service objects (nullptr when the host has none).
    virtual clsAccountBase* GetclsAccountBase() = 0;
    virtual clsSys* GetclsSys() = 0;
    virtual clsEniv* GetclsEniv() = 0;
    virtual HostMainForm* GetMainForm() = 0;

    // The bill window refused to close (true) or closed (false).
    virtual void SetCancelUnload(bool blnCancel) = 0;
    // A save failed: the host logs it.
    virtual void ReportError(long lngErrNumber, const std::string& strDescription = "",
                             long lngReserved = 0) = 0;
};

// ---------------------------------------------------------------------------------------
// The open account set.
class clsAccountBase {
  public:
    virtual ~clsAccountBase() = default;

    virtual db::Connection& AccountConnection() = 0;
    virtual clsPeriodCalendar& PeriodCalendar() = 0;
    virtual clsRight* GetclsRight() = 0;
    virtual OperatorInfo CurrentOperator() = 0;
    virtual OrganizationInfo CurrentOrganization() = 0;
    virtual AccountOptionSet AccountOptions() = 0;

    // A new id for a table, never handed out before, also not to another workstation.
    virtual long lngNewID(const std::string& strTableName) = 0;
    // lngCount new ids for a table at once (the lines of a bill), ascending, under the same
    // rules as lngNewID: counted with the caller's transaction and taken back by its rollback.
    // A host may reserve them as one block; by default they are asked one at a time.
    virtual std::vector<long> NewIDs(const std::string& strTableName, long lngCount) {
        std::vector<long> ids;
        ids.reserve(static_cast<std::size_t>(lngCount > 0 ? lngCount : 0));
        for (long i = 0; i < lngCount; ++i) ids.push_back(lngNewID(strTableName));
        return ids;
    }
    // Runs one statement; true when it succeeded. strLastError() tells why it did not.
    virtual bool ExecuteSQL(const std::string& strSQL, const db::Params& params = {}) = 0;
    virtual std::string strLastError() = 0;

    // Decimal places of prices, amounts and discount rates.
    virtual int bytPriceDec() = 0;
    virtual int bytAmountDec() = 0;
    virtual int bytDiscountRateDec() = 0;
    virtual long lngBaseCurrencyID() = 0;
    // The application name per-operator settings are stored under.
    virtual std::string strRegistryName() = 0;
    virtual std::string strAccountSetName() = 0;
    // One operation runs between these, during which the account set's options cannot change:
    // the host may read them once and answer from memory. Pairs nest as the calendar's do.
    virtual void BeginOptionReads() {}
    virtual void EndOptionReads() {}
};

// A master record's code and name, as the host shows them (trimmed).
struct CodeName {
    std::string strCode;
    std::string strName;
};

// ---------------------------------------------------------------------------------------
// Shared business rules.
class clsBusinessPub {
  public:
    virtual ~clsBusinessPub() = default;

    // ---- numbering ----
    // Proposes the next number of a prefix in a year, period and organization (0: the
    // current one) above every number proposed or used there, and records it as proposed.
    // A proposal above lngMaxNumber is returned but not recorded: the caller refuses it.
    virtual std::string GetReceiptNO(int intYear, int bytPeriod, long lngReceiptTypeID,
                                     const std::string& strPrefix,
                                     const std::string& strReserved = "",
                                     long lngOrganizationID = 0, long lngMaxNumber = 9999) = 0;
    // Records a number as used by a stored bill.
    virtual bool UseReceiptNO(int intYear, int bytPeriod, long lngReceiptTypeID,
                              const std::string& strPrefix, long lngNumber,
                              long lngOrganizationID) = 0;
    // Frees a proposed number or one a bill no longer carries; true unless the book failed.
    virtual bool ReleaseReceiptNO(int intYear, int bytPeriod, long lngReceiptTypeID,
                                  const std::string& strPrefix, long lngNumber, long lngReserved,
                                  long lngOrganizationID) = 0;
    // A bill number's text prefix and its numeric tail ("" when it has none).
    virtual std::string strReceiptPrefix(const std::string& strReceiptNo) = 0;
    virtual std::string strReceiptNumber(const std::string& strReceiptNo) = 0;
    // Another bill of the type has this number in the date's period and the current
    // organization.
    virtual bool blnReceiptNoExists(const std::string& strDate, long lngReceiptTypeID,
                                    const std::string& strReceiptNo, long lngBillID,
                                    long lngReserved = 0) = 0;
    // The default prefix of new bills of the type (of the template when it has one).
    virtual bool GetDefaultPrefix(long lngReceiptTypeID, long lngTemplateID, std::string& strPrefix,
                                  int intMode = 1) = 0;
    // Notes the prefix used with a template.
    virtual bool SaveTemplatePrefix(long lngReceiptTypeID, long lngTemplateID,
                                    const std::string& strPrefix, long lngReserved = 0,
                                    int intMode = 1) = 0;

    // ---- receipt types, bills, templates ----
    virtual long lngModuleOfReceipt(long lngReceiptTypeID) = 0;
    virtual std::string strReceiptTypeName(long lngReceiptTypeID) = 0;
    virtual std::vector<std::string> ReceiptTypeList(long lngReceiptTypeID) = 0;
    virtual long lngReceiptTypeOfText(const std::string& strText) = 0;
    // Default template of a receipt type (lngReferType 21); 0 when it has none.
    virtual long lngDefaultTemplate(long lngReferType, long lngReceiptTypeID,
                                    long lngReserved = 0) = 0;
    // Replaces a template id that is not one of the receipt type's by its default.
    virtual bool blnCheckTemplate(long lngReceiptTypeID, long& lngTemplateID,
                                  std::string& strMessage) = 0;
    // The bill before (direction 0) or after (1) a date and number, of one maker (0: all)
    // in an organization; 0 when there is none.
    virtual long lngNeighbourBill(long lngReceiptTypeID, const std::string& strDate,
                                  const std::string& strReceiptNo, int intDirection,
                                  long lngMakerID, long lngReserved1, long lngReserved2,
                                  long lngOrganizationID) = 0;
    // The operator may see the content of the bill.
    virtual bool blnMayViewBill(long lngReceiptTypeID, long lngBillID) = 0;
    // The approval status shown for a status number.
    virtual std::string strConfirmText(int bytStatus) = 0;
    // A stock bill has been posted (above 0).
    virtual int intStockBillPosted(long lngActivityID) = 0;
    // Print layout of a template: the layout id and which of the two print calls to use.
    virtual bool GetPrintFormat(long lngTemplateID, bool& blnFormA, long& lngPrintFormatID) = 0;

    // ---- look and layout of the bill window ----
    virtual BillLook GetBillLook(qv::ui::Form* form, long lngTemplateID) = 0;
    virtual void ApplyBillLook(qv::ui::Form* form, const BillLook& look) = 0;
    virtual bool SaveFormLayout(qv::ui::Form* form, int intKind, bool blnWithColumns = true) = 0;
    // Restores the layout stored for the window; false when none is stored.
    virtual bool LoadFormLayout(qv::ui::Form* form, int intKind) = 0;

    // ---- master records ----
    // Code and name of a master record of a lookup type; false when there is none.
    virtual bool GetCodeName(long lngReferType, long lngID, std::string& strCode,
                             std::string& strName) = 0;
    // Codes and names of many master records of one lookup type (the ids of a bill's lines),
    // each as GetCodeName gives it; an id without a record is left out. A host may read them
    // in one query; by default each is asked alone.
    virtual std::map<long, CodeName> GetCodeNames(long lngReferType,
                                                  const std::vector<long>& lngIDs) {
        std::map<long, CodeName> found;
        for (const long id : lngIDs) {
            if (found.count(id)) continue;
            CodeName one;
            if (GetCodeName(lngReferType, id, one.strCode, one.strName))
                found.emplace(id, std::move(one));
        }
        return found;
    }
    // Codes and names of records of several lookup types at once (the references of a bill's
    // header), by (lookup type, id), each as GetCodeName gives it; a pair without a record is
    // left out. A host may read them in one query; by default each is asked alone.
    virtual std::map<std::pair<long, long>, CodeName> GetCodeNamesOfKinds(
        const std::vector<std::pair<long, long>>& refs) {
        std::map<std::pair<long, long>, CodeName> found;
        for (const auto& ref : refs) {
            CodeName one;
            if (!found.count(ref) && GetCodeName(ref.first, ref.second, one.strCode, one.strName))
                found.emplace(ref, std::move(one));
        }
        return found;
    }
    // One operation runs between these (showing a stored bill), during which master records,
    // receipt types and units cannot change: the host may answer a question it was asked before
    // from memory. Pairs nest as the calendar's do; the outermost end drops what was read.
    virtual void BeginRecordReads() {}
    virtual void EndRecordReads() {}
    // The id of the record of a lookup type whose code, name or "code name" is the text.
    virtual long lngIDOfText(long lngReferType, const std::string& strText) = 0;
    // The code stored in a reference editor's tag for a lookup type.
    virtual long lngReferCode(long lngReferType) = 0;
    virtual std::string strPartnerName(long lngCustomerID, long lngReserved = 0) = 0;
    // The flexible-accounting code stored with a bill for the code the editor holds.
    virtual std::string strFlexibleCode(const std::string& strTag, long lngOrganizationID,
                                        long lngReceiptTypeID) = 0;
    // Fills the item record; false when the item does not exist.
    virtual bool GetItemInfo(long lngItemID, ItemInfo& info, long lngReserved1 = 0,
                             const std::string& strReserved = "", long lngReserved2 = 0) = 0;
    // The records of many items at once (the items of a bill's lines), each as GetItemInfo
    // fills it; an item that does not exist is left out. A host may read them in a few
    // queries; by default each is asked alone.
    virtual std::map<long, ItemInfo> GetItemInfos(const std::vector<long>& lngItemIDs) {
        std::map<long, ItemInfo> found;
        for (const long id : lngItemIDs) {
            if (found.count(id)) continue;
            ItemInfo info;
            if (GetItemInfo(id, info)) found.emplace(id, std::move(info));
        }
        return found;
    }
    // The item may take this value of custom item k (0 to 5).
    virtual bool blnCustomAssigned(long lngItemID, int intCustomNo, long lngCustomID) = 0;

    // ---- units, currencies, taxes, prices ----
    virtual double dblUnitFactor(long lngUnitID) = 0;
    virtual int bytUnitDigit(long lngUnitID) = 0;
    // A quantity converted to the base unit (blnToBase) or from it, as plain text.
    virtual std::string ConvertQuantity(const std::string& strQuantity, double dblFactor,
                                        int bytDigit, bool blnToBase) = 0;
    // A quantity as shown in a unit with bytDigit decimals.
    virtual std::string FormatQuantity(long hWnd, const std::string& strValue, long lngFactor,
                                       int bytDigit) = 0;
    virtual bool GetCurrencyDec(long lngCurrencyID, int& bytCurrencyDec, int& bytRateDec) = 0;
    virtual bool blnCurrencyIsIndirect(long lngCurrencyID) = 0;
    // Rate in percent: the purchase rate when blnPurchaseOrSale is true, else the sale rate.
    virtual double dblTaxRatePercent(long lngTaxID, bool blnPurchaseOrSale) = 0;
    // Derives one price from the other. bytKind 5: the price with tax changed, 4: the price
    // without tax changed, 2 or 0: the tax changed (the shown price with tax is kept; the
    // price without tax when the price with tax is hidden, width 0). blnTaxIncluded: the item
    // computes tax the other way. Tax rate as a fraction, discount rate in percent, prices per
    // base unit; dblFactor is the line unit's factor to the base unit. Both prices come back
    // rounded to the account set's price decimals as the line shows them (per line unit); the
    // changed one keeps its value, the other is derived unless it already gives it back.
    virtual void CalcPriceAmount(int bytKind, bool blnTaxIncluded, long lngPriceWidth,
                                 long lngPriceTaxWidth, int bytCurrencyDec, double dblRate,
                                 double dblQuantity, double dblTaxRate, double dblDiscountRate,
                                 double& dblPrice, double& dblPriceTax, PriceAmounts& amounts,
                                 double dblFactor = 1.0) = 0;

    // ---- checks before saving ----
    // The master record of a lookup kind is a leaf of its tree (true for flat tables, id 0).
    virtual bool blnIsDetailRecord(long lngKind, long lngID) = 0;
    // Head records usable; the host tells the operator what is wrong.
    virtual bool blnCheckBillHead(qv::ui::Form* form, long lngReceiptTypeID, long lngDepartmentID,
                                  long lngEmployeeID, long lngClassID1, long lngClassID2,
                                  long lngReserved1 = 0, long lngReserved2 = 0) = 0;
    virtual bool blnCheckFlexible(const std::string& strFlexibleID, long lngOperatorID,
                                  long lngReceiptTypeID, std::string& strMessage) = 0;
    virtual bool blnCheckBillLine(long lngItemID, long lngReserved, long lngDepartmentID,
                                  long lngEmployeeID, const std::array<long, 6>& lngCustomIDs,
                                  std::string& strMessage, long lngRow, long lngReserved1 = 0,
                                  long lngReserved2 = 0, long lngReserved3 = 0) = 0;
    // The lines of one bill are checked next, for these items: the host may read what the
    // checks need once for the whole bill, until EndBillLineChecks.
    virtual void BeginBillLineChecks(const std::vector<long>& /*lngItemIDs*/) {}
    virtual void EndBillLineChecks() {}

    // ---- the host's source-selection window ----
    // intKind in: 120/151 or 0, out: the kind chosen; lngIDs in: lines on the bill, out:
    // lines to put on it. True when the operator confirmed.
    virtual bool blnSelectSourceLines(int& intKind, long lngBillID, long lngCurrencyID,
                                      const std::string& strCurrency, std::vector<long>& lngIDs,
                                      bool blnClosed) = 0;

    // LIST-GRID-BLOCK: list layouts and the execution-status window's texts.
    // A new, empty column layout for a list controller (nothing loaded).
    virtual std::unique_ptr<clsListSet> NewListSet() = 0;
    // A header text shortened for a compact display ("02 月结30天" → "月结30天").
    virtual std::string strShortText(const std::string& strText) = 0;
    // END-LIST-GRID-BLOCK
};

// ---------------------------------------------------------------------------------------
// The operator's rights.
class clsRight {
  public:
    virtual ~clsRight() = default;
    // The operator holds the numbered right.
    virtual bool blnHasRight(long lngRightID) = 0;
    // The operator may use a master record of a kind (2 department, 3 or 55 employee,
    // 4 statistics, 8 item, 17 project, 20 and 12 to 16 the custom items).
    virtual bool blnHasDataRight(long lngKind, long lngID) = 0;
    // Many data rights are asked next (a bill's lines): the host may read the operator's data
    // rights once, until EndDataRightChecks.
    virtual void BeginDataRightChecks() {}
    virtual void EndDataRightChecks() {}
    // One operation runs between these, during which the operator's rights cannot change: the
    // host may read the rights and the receipt types' rights once and answer from memory.
    // Pairs nest as the calendar's do.
    virtual void BeginRightChecks() {}
    virtual void EndRightChecks() {}
    // The right number that allows entering bills of a receipt type.
    virtual long lngReceiptRight(long lngReceiptTypeID, long lngReserved1 = -1,
                                 long lngReserved2 = 0) = 0;
    // The printing sub-object's flag: the operator may print without restriction.
    virtual bool blnPrintFlag() = 0;
};

// ---------------------------------------------------------------------------------------
class clsSys {
  public:
    virtual ~clsSys() = default;
    // The handle of the active child window, as decimal text.
    virtual void SetActiveChild(const std::string& strHandle) = 0;
    virtual std::string strActiveChild() = 0;
    // Registers a child window and hands out its main-control object (the same one while
    // registered); with blnRegister false forgets the window and returns nullptr.
    virtual std::shared_ptr<clsMainControl> ChildRegistry(qv::ui::Form* form,
                                                          bool blnRegister = true) = 0;
    // A notice from a child window (code 265: a bill was written, deleted or voided).
    virtual void SendNotice(long hWnd, long lngCode) = 0;
};

// ---------------------------------------------------------------------------------------
// Screen metrics of the environment, in twips.
class clsEniv {
  public:
    virtual ~clsEniv() = default;
    virtual long HScrollBarHeight() = 0;
    virtual long VScrollBarWidth() = 0;
    virtual long TwipsPerPixelX() = 0;
    virtual long TwipsPerPixelY() = 0;
};

// ---------------------------------------------------------------------------------------
// PRINTING-BLOCK: the host's printing component, created for each print and released after.
// It reads the stored bill through the connection it is given, decides whether the signed-in
// operator may print it, writes the printed bill and records the print on the bill.
class clsBillPrinter {
  public:
    // The document kind of a print call: one bill of a receipt type, header and lines.
    static constexpr long kBillDocument = 50;

    virtual ~clsBillPrinter() = default;

    // The first setting: true makes a preview. The output is marked "预览", no bill is
    // marked printed and the printed flag stays false.
    virtual void SetPreview(bool blnPreview) = 0;
    virtual bool Preview() const = 0;

    // Form A prints the template's own visible header fields and grid columns; form B the
    // header fields of the template and the columns of the print layout lngPrintFormatID (the
    // template's own columns when the layout has none). lngDocumentKind: kBillDocument;
    // strBillID: the bill's id as decimal text; blnPrintPrinted: the operator may print a
    // printed bill again (right 1325); blnRecordPrint: a bill that was printed is marked
    // printed (blnIsPrinted 1, blnIsPrint 0) in one committed write. blnPrinted comes back
    // true only when the printed bill is complete (and recorded, when asked); a refusal or a
    // failure tells the operator why and leaves neither output nor mark.
    virtual void PrintFormA(db::Connection& conn, long lngDocumentKind, long lngReceiptTypeID,
                            const std::string& strBillID, long lngPrintFormatID,
                            bool blnPrintPrinted, bool blnRecordPrint, bool& blnPrinted) = 0;
    virtual void PrintFormB(db::Connection& conn, long lngDocumentKind, long lngReceiptTypeID,
                            const std::string& strBillID, long lngPrintFormatID,
                            bool blnPrintPrinted, bool blnRecordPrint, bool& blnPrinted) = 0;
};
// END-PRINTING-BLOCK

// ---------------------------------------------------------------------------------------
// Shared host dialogs.
class clsPublicForm {
  public:
    virtual ~clsPublicForm() = default;
    // The host's bill dialog: the id picked, 0 when cancelled.
    virtual long lngPickBill(long lngReceiptTypeID, long lngCurrentID, long lngReserved1 = 0,
                             long lngReserved2 = 0, long lngReserved3 = 0, long lngReserved4 = 0,
                             long lngReserved5 = 0, long lngReserved6 = 0,
                             long lngReserved7 = 0) = 0;
    // The number query and reorganisation form of a receipt type.
    virtual void ShowReceiptNoForm(long lngReceiptTypeID) = 0;
    // Batch printing of a list kind.
    virtual void ShowBatchPrint(long lngListKind, long lngReserved1, bool blnFlag,
                                long lngReserved2) = 0;
    // PRINTING-BLOCK: a new printing component for one print.
    virtual std::unique_ptr<clsBillPrinter> NewBillPrinter() = 0;
    // END-PRINTING-BLOCK
    // Restores the template's grid column widths for a window.
    virtual void RestoreColumnWidths(qv::ui::Form* form, long lngTemplateID) = 0;
};

// Kept for the host; the component calls nothing on it.
class clsFilter {
  public:
    virtual ~clsFilter() = default;
};

// ---------------------------------------------------------------------------------------
// Master records behind the reference editors.
class clsRecordClass {
  public:
    virtual ~clsRecordClass() = default;
    // The list a reference editor offers for a lookup type: id, code, name (and extra
    // columns per type), active records only. Kind -19: the item list of a bill.
    virtual ReferQuery GetReferQuery(long lngReferType, const ReferFilter& filter) = 0;
    // The host's new-record dialog, pre-filled with a text; the new id when one was added.
    virtual bool blnAddRecord(long lngReferType, const std::string& strText, long lngCustomerID,
                              long lngReceiptTypeID, long& lngNewID) = 0;
    // The host's edit dialog for a record; true when it was changed.
    virtual bool blnEditRecord(long lngReferType, long lngID) = 0;
    // Takes a record out of use; false when the type has no such record.
    virtual bool blnDeleteRecord(long lngReferType, long lngID) = 0;
    // A reference editor changed its choice.
    virtual void RecordChanged(long lngReferType, long lngID) = 0;
    // The flexible-accounting codes an organization may use: code, name.
    virtual ReferQuery GetFlexibleQuery(long lngOrganizationID, long lngOperatorID) = 0;
};

// ---------------------------------------------------------------------------------------
// Approval workflow (MYgclsFlowModule and MYgclsFlow). The workflow writes the bill's
// bytStatus: 1 submitted, 2 approved, 3 ended without approval, 0 out of the workflow.
class clsFlowModule {
  public:
    virtual ~clsFlowModule() = default;
    virtual bool blnSubmitFlow(qv::ui::Form* form, long lngBillID, long lngReceiptTypeID,
                               long lngReserved = 0) = 0;
    // Withdraws a submission or cancels an approval; strMessage stays empty on success and
    // says why not otherwise. Returns true on success.
    virtual bool strCancelFlow(long lngBillID, long lngReceiptTypeID, long lngReserved, bool blnAsk,
                               std::string& strOut1, std::string& strOut2,
                               std::string& strMessage) = 0;
    // Removes the bill's workflow records; true on success.
    virtual bool blnClearFlow(long lngBillID, long lngReceiptTypeID, long lngReserved = 0) = 0;
};

class clsFlow {
  public:
    virtual ~clsFlow() = default;
    // Shows the bill's approval details.
    virtual void ShowFlowInfo(long& lngBillID, long& lngReceiptTypeID, long& lngReserved) = 0;
};

// ---------------------------------------------------------------------------------------
// The late-bound object of the host main window.
class clsDllInterface {
  public:
    virtual ~clsDllInterface() = default;
    // A picture of the host's resources by number (its handle; 0 when unknown).
    virtual long loadPictureRes(long lngPictureID, int intKind = 0) = 0;
    // The order wizard for a bill.
    virtual void ShowWizard(long lngReceiptTypeID, long lngBillID) = 0;
    // The host's bill list of a receipt type, with its filter or without.
    virtual void BillCallList(long lngReceiptTypeID, bool blnFilter = false) = 0;
    virtual void ShowRelationCodeList() = 0;
    // Creates the host's item information component and initialises it with the account-set
    // and base services (what it shows then is the host's).
    virtual void StartItemInformation(clsAccountBase* accountBase, clsBaseClass* baseClass) = 0;
};

// The host main window: active child, menus and toolbar, late-bound services.
class HostMainForm {
  public:
    virtual ~HostMainForm() = default;
    virtual qv::ui::Form* ActiveForm() = 0;
    virtual void SetActiveForm(qv::ui::Form* form) = 0;
    // Exchanges the record service: the caller's object goes in, the host's comes back.
    virtual void InitRecordClass(clsRecordClass*& recordClass) = 0;
    // true: refresh the toolbar from the menus.
    virtual void SetToolBar(bool blnRefresh) = 0;
    // Every key release of a child window.
    virtual void sendkey(int intKeyCode, int intShift) = 0;
    // Menu entries by name, and menu arrays by name and index (created on first use).
    virtual HostMenuItem& MenuItem(const std::string& strName) = 0;
    virtual std::map<int, HostMenuItem>& MenuArray(const std::string& strName) = 0;
    // Copies caption-independent look (separator, visibility) of one entry onto another.
    virtual void CopyMenuLook(const std::string& strFrom, HostMenuItem& to) = 0;
    // Shows a pop-up menu; returns when it is closed.
    virtual void PopupMenu(const std::string& strName) = 0;
    // Opens a stored bill of another kind (a purchase order).
    virtual void showbill1(long lngBillID, int intKind) = 0;
    virtual clsDllInterface& mclsDllInterface() = 0;
};

// The host frame window that owns the child windows.
class HostFrameForm {
  public:
    virtual ~HostFrameForm() = default;
    virtual void ChildActive(long hWnd) = 0;
    // The window that owns shown child windows (nullptr: none).
    virtual qv::ui::Form* FrameForm() = 0;
};

}  // namespace qv::shell

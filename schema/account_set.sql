-- The account set: every table of one set of books.
-- Portable SQL: runs unchanged on the embedded engine and on the server engine.
-- Ids are written explicitly (new ids come from TableID), texts are never stored
-- empty (a single blank stands for "none"), flags are 0 and 1, dates are
-- "yyyy-mm-dd" texts. Columns that hold 0 for "none" carry no foreign key.
-- No semicolons inside comments or literals: the script is split on them.

-- =====================================================================
-- Host tables: modules, receipt types, organizations, operators, rights,
-- options, settings, id and number bookkeeping, workflow, periods
-- =====================================================================

-- Business modules of the system, when each was started and whether it is in use
-- (bytStatus 0 not started, 1 in use, 2 stopped).
CREATE TABLE MODULE (
    lngModuleID BIGINT PRIMARY KEY,
    strModuleName VARCHAR(40) NOT NULL,
    bytStatus SMALLINT NOT NULL DEFAULT 0,
    intYear SMALLINT NOT NULL DEFAULT 0,
    bytPeriod SMALLINT NOT NULL DEFAULT 0
);

-- Kinds of business documents: display name, owning module, default number prefix
-- and the right number that allows entering documents of the kind.
CREATE TABLE ReceiptType (
    lngReceiptTypeID BIGINT PRIMARY KEY,
    strReceiptTypeName VARCHAR(40) NOT NULL,
    lngModuleID BIGINT NOT NULL REFERENCES MODULE (lngModuleID),
    strPrefix VARCHAR(6) NOT NULL DEFAULT ' ',
    lngRightID BIGINT NOT NULL DEFAULT 0,
    lngApproveRightID BIGINT NOT NULL DEFAULT 0
);

-- Organizations (companies and branches). A sub-organization's code starts with
-- its parent's code and "-". blnIsEntry: documents may be entered in it.
CREATE TABLE Organization (
    lngOrganizationID BIGINT PRIMARY KEY,
    strOrganizationCode VARCHAR(40) NOT NULL UNIQUE,
    strOrganizationName VARCHAR(100) NOT NULL,
    blnIsEntry SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Operators who sign in, with the organization they work in.
CREATE TABLE Operator (
    lngOperatorID BIGINT PRIMARY KEY,
    strOperatorCode VARCHAR(20) NOT NULL UNIQUE,
    strOperatorName VARCHAR(40) NOT NULL,
    lngOrganizationID BIGINT NOT NULL REFERENCES Organization (lngOrganizationID),
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Catalogue of numbered rights that can be granted to operators.
CREATE TABLE RightItem (
    lngRightID BIGINT PRIMARY KEY,
    strRightName VARCHAR(60) NOT NULL,
    lngReceiptTypeID BIGINT NOT NULL DEFAULT 0
);

-- Rights granted to each operator.
CREATE TABLE OperatorRight (
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    lngRightID BIGINT NOT NULL REFERENCES RightItem (lngRightID),
    PRIMARY KEY (lngOperatorID, lngRightID)
);

-- Data rights: an operator is restricted on a kind of master record exactly when
-- rows exist for that operator and kind, and may then use only the listed records.
-- Kinds: 2 department, 3 and 55 employee, 4 statistics class, 8 item, 17 project
-- class, 20 and 12 to 16 the six custom items.
CREATE TABLE OperatorDataRight (
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    intKind SMALLINT NOT NULL,
    lngRecordID BIGINT NOT NULL,
    PRIMARY KEY (lngOperatorID, intKind, lngRecordID)
);

-- Per-operator switches, stored under the account set's registry name
-- (for example section "lngReceiptTypeID" plus the operator id, key "Quick").
CREATE TABLE OperatorSetting (
    strRegistryName VARCHAR(100) NOT NULL,
    strSection VARCHAR(100) NOT NULL,
    strKey VARCHAR(100) NOT NULL,
    strValue VARCHAR(255) NOT NULL DEFAULT ' ',
    PRIMARY KEY (strRegistryName, strSection, strKey)
);

-- Window layouts that operators left behind (sizes, column widths).
CREATE TABLE FormLayout (
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    strFormName VARCHAR(60) NOT NULL,
    intLayoutKind SMALLINT NOT NULL,
    strLayout TEXT NOT NULL,
    PRIMARY KEY (lngOperatorID, strFormName, intLayoutKind)
);

-- Options of the account set by name (numbering switches, decimal places,
-- base currency, registry name, administrator, account-set name).
CREATE TABLE AccountOption (
    strName VARCHAR(60) PRIMARY KEY,
    strValue VARCHAR(255) NOT NULL DEFAULT ' '
);

-- The last id handed out per table, for new ids.
CREATE TABLE TableID (
    strTableName VARCHAR(60) PRIMARY KEY,
    lngLastID BIGINT NOT NULL DEFAULT 0
);

-- Bill numbers proposed (bytState 1) and used (bytState 2), per receipt type,
-- accounting year and period, prefix and organization.
CREATE TABLE ReceiptNumber (
    lngReceiptTypeID BIGINT NOT NULL REFERENCES ReceiptType (lngReceiptTypeID),
    intYear SMALLINT NOT NULL,
    bytPeriod SMALLINT NOT NULL,
    strPrefix VARCHAR(6) NOT NULL,
    lngNumber BIGINT NOT NULL,
    lngOrganizationID BIGINT NOT NULL,
    bytState SMALLINT NOT NULL DEFAULT 1,
    lngOperatorID BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (lngReceiptTypeID, intYear, bytPeriod, strPrefix, lngNumber, lngOrganizationID)
);

-- Approval workflow records of documents: one row per step taken
-- (bytStatus 1 submitted, 2 approved, 3 refused).
CREATE TABLE FlowRecord (
    lngFlowRecordID BIGINT PRIMARY KEY,
    lngReceiptTypeID BIGINT NOT NULL REFERENCES ReceiptType (lngReceiptTypeID),
    lngBillID BIGINT NOT NULL,
    intStep SMALLINT NOT NULL DEFAULT 1,
    bytStatus SMALLINT NOT NULL DEFAULT 1,
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    strDate VARCHAR(10) NOT NULL,
    strNote VARCHAR(255) NOT NULL DEFAULT ' '
);
CREATE INDEX IX_FlowRecord_Bill ON FlowRecord (lngReceiptTypeID, lngBillID);

-- Accounting periods with their dates. lngCloseID<module id> above 0 marks the
-- period closed for that module: one such column per row of MODULE.
CREATE TABLE AccountPeriod (
    intYear SMALLINT NOT NULL,
    bytPeriod SMALLINT NOT NULL,
    strStartDate VARCHAR(10) NOT NULL,
    strEndDate VARCHAR(10) NOT NULL,
    lngCloseID1 BIGINT NOT NULL DEFAULT 0,
    lngCloseID2 BIGINT NOT NULL DEFAULT 0,
    lngCloseID3 BIGINT NOT NULL DEFAULT 0,
    lngCloseID4 BIGINT NOT NULL DEFAULT 0,
    lngCloseID5 BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (intYear, bytPeriod)
);

-- =====================================================================
-- Master records
-- =====================================================================

-- Currencies with their amount and rate decimals. blnIsIndirect: the rate is
-- quoted as foreign units per base unit. bytMatchMethod picks the rate of a date:
-- 2 the latest on or before it, 3 the first on or after it, others the same day.
CREATE TABLE Currencys (
    lngCurrencyID BIGINT PRIMARY KEY,
    strCurrencyCode VARCHAR(10) NOT NULL UNIQUE,
    strCurrencyName VARCHAR(40) NOT NULL,
    bytCurrencyDec SMALLINT NOT NULL DEFAULT 2,
    bytRateDec SMALLINT NOT NULL DEFAULT 4,
    blnIsIndirect SMALLINT NOT NULL DEFAULT 0,
    bytMatchMethod SMALLINT NOT NULL DEFAULT 2,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Dated exchange rates of the currencies.
CREATE TABLE Rate (
    lngRateID BIGINT PRIMARY KEY,
    lngCurrencyID BIGINT NOT NULL REFERENCES Currencys (lngCurrencyID),
    strDate VARCHAR(10) NOT NULL,
    dblRate DOUBLE PRECISION NOT NULL,
    UNIQUE (lngCurrencyID, strDate)
);

-- Taxes with their purchase and sale rates in percent.
CREATE TABLE Tax (
    lngTaxID BIGINT PRIMARY KEY,
    strTaxCode VARCHAR(20) NOT NULL UNIQUE,
    strTaxName VARCHAR(40) NOT NULL,
    dblPurchaseTaxRate DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblSaleTaxRate DOUBLE PRECISION NOT NULL DEFAULT 0,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Payment terms: days from the invoice date to the due date.
CREATE TABLE Term (
    lngTermID BIGINT PRIMARY KEY,
    strTermCode VARCHAR(20) NOT NULL UNIQUE,
    strTermName VARCHAR(60) NOT NULL,
    intDueDay SMALLINT NOT NULL DEFAULT 0,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Departments, as a tree (lngParentID 0 at the top, blnIsDetail 1 for a leaf).
CREATE TABLE Department (
    lngDepartmentID BIGINT PRIMARY KEY,
    strDepartmentCode VARCHAR(20) NOT NULL UNIQUE,
    strDepartmentName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Employees and the department each belongs to (0 for none).
CREATE TABLE Employee (
    lngEmployeeID BIGINT PRIMARY KEY,
    strEmployeeCode VARCHAR(20) NOT NULL UNIQUE,
    strEmployeeName VARCHAR(40) NOT NULL,
    lngDepartmentID BIGINT NOT NULL DEFAULT 0,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_Employee_Department ON Employee (lngDepartmentID);

-- Statistics classes, as a tree.
CREATE TABLE Class1 (
    lngClassID BIGINT PRIMARY KEY,
    strClassCode VARCHAR(20) NOT NULL UNIQUE,
    strClassName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Project classes, as a tree.
CREATE TABLE Class2 (
    lngClassID BIGINT PRIMARY KEY,
    strClassCode VARCHAR(20) NOT NULL UNIQUE,
    strClassName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Storage positions in the warehouses, as a tree.
CREATE TABLE Position (
    lngPositionID BIGINT PRIMARY KEY,
    strPositionCode VARCHAR(20) NOT NULL UNIQUE,
    strPositionName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Jobs (construction and works projects that costs are charged to).
CREATE TABLE job (
    lngJobID BIGINT PRIMARY KEY,
    strJobCode VARCHAR(20) NOT NULL UNIQUE,
    strJobName VARCHAR(60) NOT NULL,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- The six custom analysis items, each a tree of values.
CREATE TABLE Custom0 (
    lngCustomID BIGINT PRIMARY KEY,
    strCustomCode VARCHAR(20) NOT NULL UNIQUE,
    strCustomName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE Custom1 (
    lngCustomID BIGINT PRIMARY KEY,
    strCustomCode VARCHAR(20) NOT NULL UNIQUE,
    strCustomName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE Custom2 (
    lngCustomID BIGINT PRIMARY KEY,
    strCustomCode VARCHAR(20) NOT NULL UNIQUE,
    strCustomName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE Custom3 (
    lngCustomID BIGINT PRIMARY KEY,
    strCustomCode VARCHAR(20) NOT NULL UNIQUE,
    strCustomName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE Custom4 (
    lngCustomID BIGINT PRIMARY KEY,
    strCustomCode VARCHAR(20) NOT NULL UNIQUE,
    strCustomName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE Custom5 (
    lngCustomID BIGINT PRIMARY KEY,
    strCustomCode VARCHAR(20) NOT NULL UNIQUE,
    strCustomName VARCHAR(60) NOT NULL,
    lngParentID BIGINT NOT NULL DEFAULT 0,
    blnIsDetail SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Item natures. bytCalcTax above 0 selects the alternative tax arithmetic.
CREATE TABLE ItemNature (
    lngItemNatureID BIGINT PRIMARY KEY,
    strItemNatureCode VARCHAR(20) NOT NULL UNIQUE,
    strItemNatureName VARCHAR(60) NOT NULL,
    bytCalcTax SMALLINT NOT NULL DEFAULT 0
);

-- Items (goods and materials). Prices are per base unit (lngUnitID) and include
-- tax. lngPurchaseUnitID is the unit a purchase line starts with. For each custom
-- item k: blnUseCustomk the item uses it, blnFixedCustomk its value is fixed to
-- lngCustomIDk, blnIsAllCustomk every value may be used (else only the values
-- listed in ItemAssignCustomk). strPackUnit and dblPackFactor describe the
-- packing. strCostMethod: "1" monthly average to "8" last purchase price.
CREATE TABLE Item (
    lngItemID BIGINT PRIMARY KEY,
    strItemCode VARCHAR(40) NOT NULL UNIQUE,
    strItemName VARCHAR(100) NOT NULL,
    strItemStyle VARCHAR(100) NOT NULL DEFAULT ' ',
    lngItemNatureID BIGINT NOT NULL DEFAULT 0,
    lngUnitID BIGINT NOT NULL DEFAULT 0,
    lngPurchaseUnitID BIGINT NOT NULL DEFAULT 0,
    lngStockUnitID BIGINT NOT NULL DEFAULT 0,
    lngPositionID BIGINT NOT NULL DEFAULT 0,
    lngTaxID BIGINT NOT NULL DEFAULT 0,
    lngCustomID0 BIGINT NOT NULL DEFAULT 0,
    lngCustomID1 BIGINT NOT NULL DEFAULT 0,
    lngCustomID2 BIGINT NOT NULL DEFAULT 0,
    lngCustomID3 BIGINT NOT NULL DEFAULT 0,
    lngCustomID4 BIGINT NOT NULL DEFAULT 0,
    lngCustomID5 BIGINT NOT NULL DEFAULT 0,
    blnUseCustom0 SMALLINT NOT NULL DEFAULT 0,
    blnUseCustom1 SMALLINT NOT NULL DEFAULT 0,
    blnUseCustom2 SMALLINT NOT NULL DEFAULT 0,
    blnUseCustom3 SMALLINT NOT NULL DEFAULT 0,
    blnUseCustom4 SMALLINT NOT NULL DEFAULT 0,
    blnUseCustom5 SMALLINT NOT NULL DEFAULT 0,
    blnFixedCustom0 SMALLINT NOT NULL DEFAULT 0,
    blnFixedCustom1 SMALLINT NOT NULL DEFAULT 0,
    blnFixedCustom2 SMALLINT NOT NULL DEFAULT 0,
    blnFixedCustom3 SMALLINT NOT NULL DEFAULT 0,
    blnFixedCustom4 SMALLINT NOT NULL DEFAULT 0,
    blnFixedCustom5 SMALLINT NOT NULL DEFAULT 0,
    blnIsAllCustom0 SMALLINT NOT NULL DEFAULT 1,
    blnIsAllCustom1 SMALLINT NOT NULL DEFAULT 1,
    blnIsAllCustom2 SMALLINT NOT NULL DEFAULT 1,
    blnIsAllCustom3 SMALLINT NOT NULL DEFAULT 1,
    blnIsAllCustom4 SMALLINT NOT NULL DEFAULT 1,
    blnIsAllCustom5 SMALLINT NOT NULL DEFAULT 1,
    strPackUnit VARCHAR(20) NOT NULL DEFAULT ' ',
    dblPackFactor DOUBLE PRECISION NOT NULL DEFAULT 1,
    dblPurchasePrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblSalePrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblRetailPrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblPlanPrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    strCostMethod VARCHAR(2) NOT NULL DEFAULT '1',
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Units of each item: dblFactor converts to the item's base unit (factor 1),
-- bytDigit is the number of decimals of quantities in the unit.
CREATE TABLE ItemUnit (
    lngUnitID BIGINT PRIMARY KEY,
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    strUnitName VARCHAR(20) NOT NULL,
    dblFactor DOUBLE PRECISION NOT NULL DEFAULT 1,
    bytDigit SMALLINT NOT NULL DEFAULT 0,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_ItemUnit_Item ON ItemUnit (lngItemID);

-- Values of custom item k that an item may use, for items whose blnIsAllCustomk is 0.
CREATE TABLE ItemAssignCustom0 (
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngCustomID BIGINT NOT NULL REFERENCES Custom0 (lngCustomID),
    PRIMARY KEY (lngItemID, lngCustomID)
);

CREATE TABLE ItemAssignCustom1 (
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngCustomID BIGINT NOT NULL REFERENCES Custom1 (lngCustomID),
    PRIMARY KEY (lngItemID, lngCustomID)
);

CREATE TABLE ItemAssignCustom2 (
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngCustomID BIGINT NOT NULL REFERENCES Custom2 (lngCustomID),
    PRIMARY KEY (lngItemID, lngCustomID)
);

CREATE TABLE ItemAssignCustom3 (
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngCustomID BIGINT NOT NULL REFERENCES Custom3 (lngCustomID),
    PRIMARY KEY (lngItemID, lngCustomID)
);

CREATE TABLE ItemAssignCustom4 (
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngCustomID BIGINT NOT NULL REFERENCES Custom4 (lngCustomID),
    PRIMARY KEY (lngItemID, lngCustomID)
);

CREATE TABLE ItemAssignCustom5 (
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngCustomID BIGINT NOT NULL REFERENCES Custom5 (lngCustomID),
    PRIMARY KEY (lngItemID, lngCustomID)
);

-- Business partners (suppliers and clients) with their defaults: payment term,
-- employee in charge, discount rate in percent, currency. blnIsAllItem 0 limits
-- the partner to the items listed in CustomerAssignItem.
CREATE TABLE Customer (
    lngCustomerID BIGINT PRIMARY KEY,
    strCustomerCode VARCHAR(40) NOT NULL UNIQUE,
    strCustomerName VARCHAR(100) NOT NULL,
    lngTermID BIGINT NOT NULL DEFAULT 0,
    lngEmployeeID BIGINT NOT NULL DEFAULT 0,
    lngCurrencyID BIGINT NOT NULL DEFAULT 0,
    dblDiscountRate DOUBLE PRECISION NOT NULL DEFAULT 0,
    strBillToAddress VARCHAR(255) NOT NULL DEFAULT ' ',
    strOfficePhoneNumber VARCHAR(40) NOT NULL DEFAULT ' ',
    strFaxNumber VARCHAR(40) NOT NULL DEFAULT ' ',
    strContactName VARCHAR(40) NOT NULL DEFAULT ' ',
    blnIsSupplier SMALLINT NOT NULL DEFAULT 1,
    blnIsClient SMALLINT NOT NULL DEFAULT 0,
    blnIsAllItem SMALLINT NOT NULL DEFAULT 1,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0
);

-- Delivery addresses of the partners.
CREATE TABLE CustomerAddress (
    lngCustomerAddressID BIGINT PRIMARY KEY,
    lngCustomerID BIGINT NOT NULL REFERENCES Customer (lngCustomerID),
    strCustomerAddressCode VARCHAR(20) NOT NULL,
    strCustomerAddressName VARCHAR(100) NOT NULL,
    strAddress VARCHAR(255) NOT NULL DEFAULT ' ',
    strContactName VARCHAR(40) NOT NULL DEFAULT ' ',
    strPhoneNumber VARCHAR(40) NOT NULL DEFAULT ' ',
    UNIQUE (lngCustomerID, strCustomerAddressCode)
);

-- Items a partner restricted to assigned items may trade.
CREATE TABLE CustomerAssignItem (
    lngCustomerID BIGINT NOT NULL REFERENCES Customer (lngCustomerID),
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    PRIMARY KEY (lngCustomerID, lngItemID)
);

-- A supplier's own code and name for an item.
CREATE TABLE ItemSupplyDetail (
    lngItemSupplyDetailID BIGINT PRIMARY KEY,
    lngCustomerID BIGINT NOT NULL REFERENCES Customer (lngCustomerID),
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    strSupplyItemCode VARCHAR(40) NOT NULL DEFAULT ' ',
    strSupplyItemName VARCHAR(100) NOT NULL DEFAULT ' ',
    UNIQUE (lngCustomerID, lngItemID)
);

-- Flexible accounting codes and their display names, per organization
-- (organization 0: valid in every organization).
CREATE TABLE FlexibleAccount (
    strFlexibleID VARCHAR(100) NOT NULL,
    lngOrganizationID BIGINT NOT NULL DEFAULT 0,
    strFlexibleName VARCHAR(100) NOT NULL,
    blnIsInActive SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (strFlexibleID, lngOrganizationID)
);

-- =====================================================================
-- Bill templates
-- =====================================================================

-- Layout templates of the bills of a receipt type, one default per type.
-- strPrefix: the number prefix last used with the template. bytPrintMode 1 prints
-- the template's own fields and columns, 0 the columns of print layout
-- lngPrintFormatID (0: none, the template's own columns).
CREATE TABLE Template (
    lngTemplateID BIGINT PRIMARY KEY,
    strTemplateCode VARCHAR(20) NOT NULL,
    strTemplateName VARCHAR(60) NOT NULL,
    lngReceiptTypeID BIGINT NOT NULL REFERENCES ReceiptType (lngReceiptTypeID),
    blnIsDefault SMALLINT NOT NULL DEFAULT 0,
    strPrefix VARCHAR(6) NOT NULL DEFAULT ' ',
    lngPrintFormatID BIGINT NOT NULL DEFAULT 0,
    bytPrintMode SMALLINT NOT NULL DEFAULT 0,
    UNIQUE (lngReceiptTypeID, strTemplateCode)
);

-- The elements of a template: the title ("T"), header and footer fields ("F",
-- bytOrder = field index) and grid columns ("C", bytOrder = column), each with
-- caption, shown flag, sizes in characters and read-only flag. A null size
-- means the default size.
CREATE TABLE templateformat (
    lngtemplateId BIGINT NOT NULL REFERENCES Template (lngTemplateID),
    strControlType VARCHAR(1) NOT NULL,
    bytOrder SMALLINT NOT NULL,
    strControlLabel VARCHAR(60),
    blnIsScreen SMALLINT NOT NULL DEFAULT 1,
    bytFieldSize SMALLINT,
    bytfieldminsize SMALLINT,
    blnIsReadOnly SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (lngtemplateId, strControlType, bytOrder)
);

-- Print layouts: the grid columns a printed bill shows, left to right, each with
-- its caption (null or blank: the template's) and its width in characters. The
-- header fields of a printed bill are always those the template shows.
CREATE TABLE PrintFormat (
    lngPrintFormatID BIGINT PRIMARY KEY,
    strPrintFormatName VARCHAR(60) NOT NULL,
    lngReceiptTypeID BIGINT NOT NULL REFERENCES ReceiptType (lngReceiptTypeID)
);

CREATE TABLE PrintFormatColumn (
    lngPrintFormatID BIGINT NOT NULL REFERENCES PrintFormat (lngPrintFormatID),
    intOrder SMALLINT NOT NULL,
    bytColumn SMALLINT NOT NULL,
    strCaption VARCHAR(60),
    intWidth SMALLINT NOT NULL DEFAULT 8,
    PRIMARY KEY (lngPrintFormatID, intOrder)
);

-- =====================================================================
-- Quotations (price-inquiry bills)
-- =====================================================================

-- Quotation headers: one row per bill. The number is strReceiptNo (prefix, a
-- blank when none) plus lngReceiptNo, unique per year, period, prefix and
-- organization. intYear and bytPeriod 0 mark a bill of the opening period.
-- bytStatus: 0 not in the workflow, 1 submitted, 2 approved, 3 ended unapproved.
CREATE TABLE AskPrice (
    lngAskPriceID BIGINT PRIMARY KEY,
    lngCustomerID BIGINT NOT NULL REFERENCES Customer (lngCustomerID),
    intYear SMALLINT NOT NULL DEFAULT 0,
    bytPeriod SMALLINT NOT NULL DEFAULT 0,
    strReceiptNo VARCHAR(6) NOT NULL DEFAULT ' ',
    lngReceiptNo BIGINT NOT NULL DEFAULT 0,
    lngTemplateID BIGINT NOT NULL REFERENCES Template (lngTemplateID),
    lngEmployeeID BIGINT NOT NULL DEFAULT 0,
    lngDepartmentID BIGINT NOT NULL DEFAULT 0,
    lngClassID2 BIGINT NOT NULL DEFAULT 0,
    lngClassID1 BIGINT NOT NULL DEFAULT 0,
    lngCustomerAddressID BIGINT NOT NULL DEFAULT 0,
    dblRate DOUBLE PRECISION NOT NULL DEFAULT 1,
    lngCurrencyID BIGINT NOT NULL DEFAULT 0,
    strDate VARCHAR(10) NOT NULL,
    strDueDate VARCHAR(10) NOT NULL DEFAULT ' ',
    strReceiptDate VARCHAR(10) NOT NULL DEFAULT ' ',
    lngTermID BIGINT NOT NULL DEFAULT 0,
    strContractNo VARCHAR(255) NOT NULL DEFAULT ' ',
    strPrepare2 VARCHAR(255) NOT NULL DEFAULT ' ',
    strPrepare1 VARCHAR(255) NOT NULL DEFAULT ' ',
    strFlexibleID VARCHAR(100) NOT NULL DEFAULT ' ',
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    lngOrganizationID BIGINT NOT NULL REFERENCES Organization (lngOrganizationID),
    blnIsPrinted SMALLINT NOT NULL DEFAULT 0,
    blnIsPrint SMALLINT NOT NULL DEFAULT 0,
    blnIsVoid SMALLINT NOT NULL DEFAULT 0,
    blnIsClose SMALLINT NOT NULL DEFAULT 0,
    bytStatus SMALLINT NOT NULL DEFAULT 0,
    strErrorMsg VARCHAR(255) NOT NULL DEFAULT ' ',
    strNote VARCHAR(80) NOT NULL DEFAULT ' ',
    UNIQUE (intYear, bytPeriod, strReceiptNo, lngReceiptNo, lngOrganizationID)
);
CREATE INDEX IX_AskPrice_OrgDate ON AskPrice (lngOrganizationID, strDate);
CREATE INDEX IX_AskPrice_Customer ON AskPrice (lngCustomerID);

-- Quotation lines, read in lngRowID order. Quantities and prices are per base
-- unit of the item, lngUnitID is the unit the line was entered in. The source
-- columns link the line to the requisition, plan or sale-order line it came
-- from (0 for none). Lines go with their bill when it is deleted.
CREATE TABLE AskPriceDetail (
    lngAskPriceDetailID BIGINT PRIMARY KEY,
    lngAskPriceID BIGINT NOT NULL REFERENCES AskPrice (lngAskPriceID) ON DELETE CASCADE,
    lngRowID SMALLINT NOT NULL DEFAULT 0,
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngUnitID BIGINT NOT NULL DEFAULT 0,
    dblQuantityLow DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblQuantityHigh DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblPriceTax DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblPrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblDiscountRate DOUBLE PRECISION NOT NULL DEFAULT 100,
    lngTaxID BIGINT NOT NULL DEFAULT 1 REFERENCES Tax (lngTaxID),
    strPromiseDate VARCHAR(10) NOT NULL DEFAULT ' ',
    lngJobID BIGINT NOT NULL DEFAULT 0,
    lngCustomID0 BIGINT NOT NULL DEFAULT 0,
    lngCustomID1 BIGINT NOT NULL DEFAULT 0,
    lngCustomID2 BIGINT NOT NULL DEFAULT 0,
    lngCustomID3 BIGINT NOT NULL DEFAULT 0,
    lngCustomID4 BIGINT NOT NULL DEFAULT 0,
    lngCustomID5 BIGINT NOT NULL DEFAULT 0,
    lngPositionID BIGINT NOT NULL DEFAULT 0,
    blnClientSign SMALLINT NOT NULL DEFAULT 0,
    strReserve1 VARCHAR(30) NOT NULL DEFAULT ' ',
    strReserve2 VARCHAR(30) NOT NULL DEFAULT ' ',
    dblReserve1 DOUBLE PRECISION NOT NULL DEFAULT 0,
    lngReserve1 DOUBLE PRECISION NOT NULL DEFAULT 0,
    dateReserve VARCHAR(10) NOT NULL DEFAULT ' ',
    strPlanNo VARCHAR(40) NOT NULL DEFAULT ' ',
    strPurchasePlanNo VARCHAR(40) NOT NULL DEFAULT ' ',
    strAskPurchaseNo VARCHAR(40) NOT NULL DEFAULT ' ',
    strSaleOrderNo VARCHAR(40) NOT NULL DEFAULT ' ',
    lngPurchasePlanDetailID BIGINT NOT NULL DEFAULT 0,
    lngAskPurchaseDetailID BIGINT NOT NULL DEFAULT 0,
    lngSaleOrderDetailID BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_AskPriceDetail_Bill ON AskPriceDetail (lngAskPriceID, lngRowID);
CREATE INDEX IX_AskPriceDetail_AskPurchase ON AskPriceDetail (lngAskPurchaseDetailID);
CREATE INDEX IX_AskPriceDetail_PurchasePlan ON AskPriceDetail (lngPurchasePlanDetailID);

-- =====================================================================
-- Source documents: purchase requisitions, purchase plans, sale orders
-- =====================================================================

-- Purchase requisition headers.
CREATE TABLE AskPurchase (
    lngAskPurchaseID BIGINT PRIMARY KEY,
    intYear SMALLINT NOT NULL DEFAULT 0,
    bytPeriod SMALLINT NOT NULL DEFAULT 0,
    strReceiptNO VARCHAR(6) NOT NULL DEFAULT ' ',
    lngReceiptNO BIGINT NOT NULL DEFAULT 0,
    strDate VARCHAR(10) NOT NULL,
    lngOrganizationID BIGINT NOT NULL REFERENCES Organization (lngOrganizationID),
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    lngDepartmentID BIGINT NOT NULL DEFAULT 0,
    lngEmployeeID BIGINT NOT NULL DEFAULT 0,
    lngCurrencyID BIGINT NOT NULL DEFAULT 0,
    dblRate DOUBLE PRECISION NOT NULL DEFAULT 1,
    blnIsVoid SMALLINT NOT NULL DEFAULT 0,
    blnIsClose SMALLINT NOT NULL DEFAULT 0,
    bytStatus SMALLINT NOT NULL DEFAULT 0,
    strNote VARCHAR(80) NOT NULL DEFAULT ' ',
    UNIQUE (intYear, bytPeriod, strReceiptNO, lngReceiptNO, lngOrganizationID)
);

-- Purchase requisition lines: requested quantity (dblQuantity) and the part
-- already ordered (dblOrderQuantity), both in base units, prices per base unit
-- in the bill's currency, and the supplier suggested (0 for none).
CREATE TABLE AskPurchaseDetail (
    lngAskPurchaseDetailID BIGINT PRIMARY KEY,
    lngAskPurchaseID BIGINT NOT NULL REFERENCES AskPurchase (lngAskPurchaseID),
    lngRowID SMALLINT NOT NULL DEFAULT 0,
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngUnitID BIGINT NOT NULL DEFAULT 0,
    lngCustomID0 BIGINT NOT NULL DEFAULT 0,
    lngCustomID1 BIGINT NOT NULL DEFAULT 0,
    lngCustomID2 BIGINT NOT NULL DEFAULT 0,
    lngCustomID3 BIGINT NOT NULL DEFAULT 0,
    lngCustomID4 BIGINT NOT NULL DEFAULT 0,
    lngCustomID5 BIGINT NOT NULL DEFAULT 0,
    lngPositionID BIGINT NOT NULL DEFAULT 0,
    lngJobID BIGINT NOT NULL DEFAULT 0,
    lngCustomerID BIGINT NOT NULL DEFAULT 0,
    lngTaxID BIGINT NOT NULL DEFAULT 0,
    dblQuantity DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblOrderQuantity DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblCurrPrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblCurrTaxPrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    strNeedDate VARCHAR(10) NOT NULL DEFAULT ' ',
    strReserve1 VARCHAR(30) NOT NULL DEFAULT ' ',
    strReserve2 VARCHAR(30) NOT NULL DEFAULT ' ',
    dblReserve1 DOUBLE PRECISION NOT NULL DEFAULT 0,
    lngReserve1 DOUBLE PRECISION NOT NULL DEFAULT 0,
    dateReserve VARCHAR(10) NOT NULL DEFAULT ' ',
    lngSaleOrderDetailID BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_AskPurchaseDetail_Bill ON AskPurchaseDetail (lngAskPurchaseID);

-- Purchase plan headers, with the plan's own number strPlanNo.
CREATE TABLE PurchasePlan (
    lngPurchasePlanID BIGINT PRIMARY KEY,
    strPlanNo VARCHAR(40) NOT NULL DEFAULT ' ',
    intYear SMALLINT NOT NULL DEFAULT 0,
    bytPeriod SMALLINT NOT NULL DEFAULT 0,
    strReceiptNO VARCHAR(6) NOT NULL DEFAULT ' ',
    lngReceiptNO BIGINT NOT NULL DEFAULT 0,
    strDate VARCHAR(10) NOT NULL,
    lngOrganizationID BIGINT NOT NULL REFERENCES Organization (lngOrganizationID),
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    lngDepartmentID BIGINT NOT NULL DEFAULT 0,
    lngEmployeeID BIGINT NOT NULL DEFAULT 0,
    lngCurrencyID BIGINT NOT NULL DEFAULT 0,
    dblRate DOUBLE PRECISION NOT NULL DEFAULT 1,
    blnIsVoid SMALLINT NOT NULL DEFAULT 0,
    blnIsClose SMALLINT NOT NULL DEFAULT 0,
    bytStatus SMALLINT NOT NULL DEFAULT 0,
    strNote VARCHAR(80) NOT NULL DEFAULT ' ',
    UNIQUE (intYear, bytPeriod, strReceiptNO, lngReceiptNO, lngOrganizationID)
);

-- Purchase plan lines: planned quantity (dblQuantity) and the part already
-- executed (dblExecQuantity), in base units, prices per base unit.
CREATE TABLE PurchasePlanDetail (
    lngPurchasePlanDetailID BIGINT PRIMARY KEY,
    lngPurchasePlanID BIGINT NOT NULL REFERENCES PurchasePlan (lngPurchasePlanID),
    lngRowID SMALLINT NOT NULL DEFAULT 0,
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngUnitID BIGINT NOT NULL DEFAULT 0,
    lngCustomID0 BIGINT NOT NULL DEFAULT 0,
    lngCustomID1 BIGINT NOT NULL DEFAULT 0,
    lngCustomID2 BIGINT NOT NULL DEFAULT 0,
    lngCustomID3 BIGINT NOT NULL DEFAULT 0,
    lngCustomID4 BIGINT NOT NULL DEFAULT 0,
    lngCustomID5 BIGINT NOT NULL DEFAULT 0,
    lngPositionID BIGINT NOT NULL DEFAULT 0,
    lngJobID BIGINT NOT NULL DEFAULT 0,
    lngCustomerID BIGINT NOT NULL DEFAULT 0,
    lngTaxID BIGINT NOT NULL DEFAULT 0,
    dblQuantity DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblExecQuantity DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblCurrPrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblCurrPriceTax DOUBLE PRECISION NOT NULL DEFAULT 0,
    strNeedDate VARCHAR(10) NOT NULL DEFAULT ' ',
    strReserve1 VARCHAR(30) NOT NULL DEFAULT ' ',
    strReserve2 VARCHAR(30) NOT NULL DEFAULT ' ',
    dblReserve1 DOUBLE PRECISION NOT NULL DEFAULT 0,
    lngReserve1 DOUBLE PRECISION NOT NULL DEFAULT 0,
    dateReserve VARCHAR(10) NOT NULL DEFAULT ' ',
    lngSaleOrderDetailID BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_PurchasePlanDetail_Bill ON PurchasePlanDetail (lngPurchasePlanID);

-- Sale order headers.
CREATE TABLE SaleOrder (
    lngSaleOrderID BIGINT PRIMARY KEY,
    intYear SMALLINT NOT NULL DEFAULT 0,
    bytPeriod SMALLINT NOT NULL DEFAULT 0,
    strReceiptNO VARCHAR(6) NOT NULL DEFAULT ' ',
    lngReceiptNO BIGINT NOT NULL DEFAULT 0,
    strDate VARCHAR(10) NOT NULL,
    lngCustomerID BIGINT NOT NULL REFERENCES Customer (lngCustomerID),
    lngOrganizationID BIGINT NOT NULL REFERENCES Organization (lngOrganizationID),
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    lngDepartmentID BIGINT NOT NULL DEFAULT 0,
    lngEmployeeID BIGINT NOT NULL DEFAULT 0,
    lngCurrencyID BIGINT NOT NULL DEFAULT 0,
    dblRate DOUBLE PRECISION NOT NULL DEFAULT 1,
    blnIsVoid SMALLINT NOT NULL DEFAULT 0,
    blnIsClose SMALLINT NOT NULL DEFAULT 0,
    bytStatus SMALLINT NOT NULL DEFAULT 0,
    strNote VARCHAR(80) NOT NULL DEFAULT ' ',
    UNIQUE (intYear, bytPeriod, strReceiptNO, lngReceiptNO, lngOrganizationID)
);

-- Sale order lines, quantities in base units, prices per base unit.
CREATE TABLE SaleOrderDetail (
    lngSaleOrderDetailID BIGINT PRIMARY KEY,
    lngSaleOrderID BIGINT NOT NULL REFERENCES SaleOrder (lngSaleOrderID),
    lngRowID SMALLINT NOT NULL DEFAULT 0,
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngUnitID BIGINT NOT NULL DEFAULT 0,
    lngTaxID BIGINT NOT NULL DEFAULT 0,
    dblQuantity DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblPrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblPriceTax DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblDiscountRate DOUBLE PRECISION NOT NULL DEFAULT 100,
    dblCurrAmount DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblCurrTaxAmount DOUBLE PRECISION NOT NULL DEFAULT 0,
    strDeliveryDate VARCHAR(10) NOT NULL DEFAULT ' '
);
CREATE INDEX IX_SaleOrderDetail_Bill ON SaleOrderDetail (lngSaleOrderID);

-- =====================================================================
-- Follow-up documents: purchase orders, stock bills
-- =====================================================================

-- Purchase order headers.
CREATE TABLE PurchaseOrder (
    lngPurchaseOrderID BIGINT PRIMARY KEY,
    intYear SMALLINT NOT NULL DEFAULT 0,
    bytPeriod SMALLINT NOT NULL DEFAULT 0,
    strReceiptNO VARCHAR(6) NOT NULL DEFAULT ' ',
    lngReceiptNO BIGINT NOT NULL DEFAULT 0,
    strDate VARCHAR(10) NOT NULL,
    lngCustomerID BIGINT NOT NULL REFERENCES Customer (lngCustomerID),
    lngOrganizationID BIGINT NOT NULL REFERENCES Organization (lngOrganizationID),
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    lngDepartmentID BIGINT NOT NULL DEFAULT 0,
    lngEmployeeID BIGINT NOT NULL DEFAULT 0,
    lngCurrencyID BIGINT NOT NULL DEFAULT 0,
    dblRate DOUBLE PRECISION NOT NULL DEFAULT 1,
    blnIsVoid SMALLINT NOT NULL DEFAULT 0,
    blnIsClose SMALLINT NOT NULL DEFAULT 0,
    bytStatus SMALLINT NOT NULL DEFAULT 0,
    strNote VARCHAR(80) NOT NULL DEFAULT ' ',
    UNIQUE (intYear, bytPeriod, strReceiptNO, lngReceiptNO, lngOrganizationID)
);

-- Purchase order lines: quantity in base units, price without tax per base
-- unit, amount and tax in the order's currency, and the quotation,
-- requisition or plan line each came from (0 for none).
CREATE TABLE PurchaseOrderDetail (
    lngPurchaseOrderDetailID BIGINT PRIMARY KEY,
    lngPurchaseOrderID BIGINT NOT NULL REFERENCES PurchaseOrder (lngPurchaseOrderID),
    lngRowID SMALLINT NOT NULL DEFAULT 0,
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngUnitID BIGINT NOT NULL DEFAULT 0,
    lngTaxID BIGINT NOT NULL DEFAULT 0,
    dblQuantity DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblPrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblPriceTax DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblDiscountRate DOUBLE PRECISION NOT NULL DEFAULT 100,
    dblCurrAmount DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblCurrTaxAmount DOUBLE PRECISION NOT NULL DEFAULT 0,
    strPromiseDate VARCHAR(10) NOT NULL DEFAULT ' ',
    lngAskPriceDetailID BIGINT NOT NULL DEFAULT 0,
    lngAskPurchaseDetailID BIGINT NOT NULL DEFAULT 0,
    lngPurchasePlanDetailID BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_PurchaseOrderDetail_Bill ON PurchaseOrderDetail (lngPurchaseOrderID);
CREATE INDEX IX_PurchaseOrderDetail_AskPrice ON PurchaseOrderDetail (lngAskPriceDetailID);

-- Stock bills (goods received and issued). blnIsPosted: entered in the books.
CREATE TABLE ItemActivity (
    lngActivityID BIGINT PRIMARY KEY,
    lngReceiptTypeID BIGINT NOT NULL REFERENCES ReceiptType (lngReceiptTypeID),
    intYear SMALLINT NOT NULL DEFAULT 0,
    bytPeriod SMALLINT NOT NULL DEFAULT 0,
    strReceiptNO VARCHAR(6) NOT NULL DEFAULT ' ',
    lngReceiptNO BIGINT NOT NULL DEFAULT 0,
    strDate VARCHAR(10) NOT NULL,
    lngOrganizationID BIGINT NOT NULL REFERENCES Organization (lngOrganizationID),
    lngOperatorID BIGINT NOT NULL REFERENCES Operator (lngOperatorID),
    lngDepartmentID BIGINT NOT NULL DEFAULT 0,
    lngEmployeeID BIGINT NOT NULL DEFAULT 0,
    blnIsVoid SMALLINT NOT NULL DEFAULT 0,
    blnIsPosted SMALLINT NOT NULL DEFAULT 0,
    bytStatus SMALLINT NOT NULL DEFAULT 0,
    strNote VARCHAR(80) NOT NULL DEFAULT ' ',
    UNIQUE (lngReceiptTypeID, intYear, bytPeriod, strReceiptNO, lngReceiptNO, lngOrganizationID)
);

-- Stock bill lines, quantities in base units.
CREATE TABLE ItemActivityDetail (
    lngActivityDetailID BIGINT PRIMARY KEY,
    lngActivityID BIGINT NOT NULL REFERENCES ItemActivity (lngActivityID),
    lngRowID SMALLINT NOT NULL DEFAULT 0,
    lngItemID BIGINT NOT NULL REFERENCES Item (lngItemID),
    lngUnitID BIGINT NOT NULL DEFAULT 0,
    lngPositionID BIGINT NOT NULL DEFAULT 0,
    dblQuantity DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblPrice DOUBLE PRECISION NOT NULL DEFAULT 0,
    dblAmount DOUBLE PRECISION NOT NULL DEFAULT 0
);
CREATE INDEX IX_ItemActivityDetail_Bill ON ItemActivityDetail (lngActivityID);

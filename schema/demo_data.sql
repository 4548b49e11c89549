-- The demo account set: a small trading and manufacturing company in 2026.
-- Ids are written explicitly, TableID at the end records the highest per table.
-- Quantities and prices of bill lines are per base unit of the item.
-- No semicolons inside comments or literals: the script is split on them.

-- =====================================================================
-- Modules, periods, receipt types
-- =====================================================================

-- Purchasing (3) owns the quotation. Accounts payable (2) is not started.
INSERT INTO MODULE (lngModuleID, strModuleName, bytStatus, intYear, bytPeriod) VALUES
    (1, '总账', 1, 2026, 1),
    (2, '应付管理', 0, 0, 0),
    (3, '采购管理', 1, 2026, 1),
    (4, '销售管理', 1, 2026, 1),
    (5, '库存管理', 1, 2026, 1);

-- Calendar months of 2026. Purchasing, sales and stock are closed from January
-- to October, the general ledger only to September, November and December are open.
INSERT INTO AccountPeriod (intYear, bytPeriod, strStartDate, strEndDate,
                           lngCloseID1, lngCloseID2, lngCloseID3, lngCloseID4, lngCloseID5) VALUES
    (2026, 1, '2026-01-01', '2026-01-31', 1, 0, 1, 1, 1),
    (2026, 2, '2026-02-01', '2026-02-28', 1, 0, 1, 1, 1),
    (2026, 3, '2026-03-01', '2026-03-31', 1, 0, 1, 1, 1),
    (2026, 4, '2026-04-01', '2026-04-30', 1, 0, 1, 1, 1),
    (2026, 5, '2026-05-01', '2026-05-31', 1, 0, 1, 1, 1),
    (2026, 6, '2026-06-01', '2026-06-30', 1, 0, 1, 1, 1),
    (2026, 7, '2026-07-01', '2026-07-31', 1, 0, 1, 1, 1),
    (2026, 8, '2026-08-01', '2026-08-31', 1, 0, 1, 1, 1),
    (2026, 9, '2026-09-01', '2026-09-30', 1, 0, 1, 1, 1),
    (2026, 10, '2026-10-01', '2026-10-31', 0, 0, 1, 1, 1),
    (2026, 11, '2026-11-01', '2026-11-30', 0, 0, 0, 0, 0),
    (2026, 12, '2026-12-01', '2026-12-31', 0, 0, 0, 0, 0);

-- Right 1316 lets an operator enter quotations, right 1326 approve them.
INSERT INTO ReceiptType (lngReceiptTypeID, strReceiptTypeName, lngModuleID, strPrefix, lngRightID,
                         lngApproveRightID) VALUES
    (101, '销售订单', 4, 'XS', 0, 0),
    (119, '询价单', 3, 'XJ', 1316, 1326),
    (120, '请购单', 3, 'QG', 0, 0),
    (121, '采购订单', 3, 'CD', 0, 0),
    (131, '自制入库单', 5, 'RK', 0, 0),
    (151, '采购计划', 3, 'JH', 0, 0);

-- =====================================================================
-- Organizations, operators, rights, options
-- =====================================================================

-- The head office enters no bills itself, its two branches do.
INSERT INTO Organization (lngOrganizationID, strOrganizationCode, strOrganizationName, blnIsEntry) VALUES
    (1, '01', '华信实业集团总部', 0),
    (2, '01-01', '华信实业北京分公司', 1),
    (3, '01-02', '华信实业上海分公司', 1);

-- 1 holds every right, 2 may only look at quotations, 3 has no right on them,
-- 4 is a purchaser who enters quotations within her data rights, 5 is the
-- purchasing manager who approves quotations.
INSERT INTO Operator (lngOperatorID, strOperatorCode, strOperatorName, lngOrganizationID) VALUES
    (1, '001', '系统管理员', 2),
    (2, '002', '李明', 1),
    (3, '003', '赵强', 3),
    (4, '004', '王芳', 2),
    (5, '005', '陈静', 2);

INSERT INTO RightItem (lngRightID, strRightName, lngReceiptTypeID) VALUES
    (1316, '询价单录入与修改', 119),
    (1317, '查询他人制作的询价单', 119),
    (1322, '打印未审批的询价单', 119),
    (1323, '删除已打印的询价单', 119),
    (1324, '修改已打印的询价单', 119),
    (1325, '重复打印已打印的询价单', 119),
    (1326, '审批询价单', 119),
    (1560, '单据编号查询及整理', 0);

INSERT INTO OperatorRight (lngOperatorID, lngRightID) VALUES
    (1, 1316), (1, 1317), (1, 1322), (1, 1323), (1, 1324), (1, 1325), (1, 1326), (1, 1560),
    (2, 1317),
    (4, 1316), (4, 1317), (4, 1322),
    (5, 1317), (5, 1326);

-- Operator 4 may use only her own department and employee record, and the
-- office, canteen and safety items.
INSERT INTO OperatorDataRight (lngOperatorID, intKind, lngRecordID) VALUES
    (4, 2, 3),
    (4, 3, 2),
    (4, 55, 2),
    (4, 8, 1), (4, 8, 2), (4, 8, 9), (4, 8, 10), (4, 8, 11), (4, 8, 12);

INSERT INTO AccountOption (strName, strValue) VALUES
    ('strAccountSetName', '华信实业2026年度账套'),
    ('strRegistryName', 'QvAskPrice.Demo2026'),
    ('lngAdminOperatorID', '1'),
    ('lngBaseCurrencyID', '1'),
    ('blnAutoReceiptNo', '0'),
    ('blnCheckReceiptNoOrder', '1'),
    ('bytPriceDec', '4'),
    ('bytAmountDec', '2'),
    ('bytDiscountRateDec', '2');

-- Operator 4 works with quick entry on.
INSERT INTO OperatorSetting (strRegistryName, strSection, strKey, strValue) VALUES
    ('QvAskPrice.Demo2026', 'lngReceiptTypeID1', 'Quick', 'False'),
    ('QvAskPrice.Demo2026', 'lngReceiptTypeID4', 'Quick', 'True');

-- =====================================================================
-- Currencies, rates, taxes, terms
-- =====================================================================

-- Renminbi is the base currency. The yen is quoted indirectly (yen per yuan).
INSERT INTO Currencys (lngCurrencyID, strCurrencyCode, strCurrencyName, bytCurrencyDec, bytRateDec,
                       blnIsIndirect, bytMatchMethod) VALUES
    (1, 'RMB', '人民币', 2, 4, 0, 2),
    (2, 'USD', '美元', 2, 4, 0, 2),
    (3, 'JPY', '日元', 0, 4, 1, 2),
    (4, 'EUR', '欧元', 2, 4, 0, 3);

INSERT INTO Rate (lngRateID, lngCurrencyID, strDate, dblRate) VALUES
    (1, 2, '2026-01-01', 7.05),
    (2, 2, '2026-06-01', 7.08),
    (3, 2, '2026-11-01', 7.12),
    (4, 2, '2026-12-01', 7.10),
    (5, 3, '2026-11-01', 21.35),
    (6, 3, '2026-12-01', 21.08),
    (7, 4, '2026-11-30', 7.75),
    (8, 4, '2026-12-31', 7.82);

-- Tax 1 is the zero rate that a line without tax is stored with.
-- The 17% rate is kept for old documents only.
INSERT INTO Tax (lngTaxID, strTaxCode, strTaxName, dblPurchaseTaxRate, dblSaleTaxRate, blnIsInActive) VALUES
    (1, '00', '免税', 0, 0, 0),
    (2, '01', '增值税13%', 13, 13, 0),
    (3, '02', '增值税9%', 9, 9, 0),
    (4, '03', '增值税3%', 3, 3, 0),
    (5, '04', '增值税17%', 17, 17, 1);

INSERT INTO Term (lngTermID, strTermCode, strTermName, intDueDay) VALUES
    (1, '01', '现金结算', 0),
    (2, '02', '月结30天', 30),
    (3, '03', '月结60天', 60),
    (4, '04', '预付货款', 0);

-- =====================================================================
-- Departments, employees, classes, positions, jobs, custom items
-- =====================================================================

-- Purchasing (2) is a parent department with two sections. Quality control is closed.
INSERT INTO Department (lngDepartmentID, strDepartmentCode, strDepartmentName, lngParentID,
                        blnIsDetail, blnIsInActive) VALUES
    (1, '01', '行政部', 0, 1, 0),
    (2, '02', '采购部', 0, 0, 0),
    (3, '0201', '国内采购科', 2, 1, 0),
    (4, '0202', '进口采购科', 2, 1, 0),
    (5, '03', '销售部', 0, 1, 0),
    (6, '04', '仓储部', 0, 1, 0),
    (7, '05', '质检部', 0, 1, 1);

INSERT INTO Employee (lngEmployeeID, strEmployeeCode, strEmployeeName, lngDepartmentID, blnIsInActive) VALUES
    (1, 'E001', '张伟', 3, 0),
    (2, 'E002', '王芳', 3, 0),
    (3, 'E003', '刘洋', 4, 0),
    (4, 'E004', '陈静', 5, 0),
    (5, 'E005', '杨磊', 6, 0),
    (6, 'E006', '赵敏', 1, 0),
    (7, 'E007', '周杰', 5, 1);

-- Statistics classes.
INSERT INTO Class1 (lngClassID, strClassCode, strClassName, lngParentID, blnIsDetail) VALUES
    (1, '01', '办公用品采购', 0, 1),
    (2, '02', '生产物料采购', 0, 1),
    (3, '03', '设备备件采购', 0, 1),
    (4, '04', '后勤物资采购', 0, 1);

-- Project classes: the new site (1) is a parent with two sub-projects.
INSERT INTO Class2 (lngClassID, strClassCode, strClassName, lngParentID, blnIsDetail) VALUES
    (1, 'P01', '新厂区建设', 0, 0),
    (2, 'P0101', '主体厂房', 1, 1),
    (3, 'P0102', '配套设施', 1, 1),
    (4, 'P02', '年度技术改造', 0, 1);

-- The raw material store (1) is divided into two areas.
INSERT INTO Position (lngPositionID, strPositionCode, strPositionName, lngParentID, blnIsDetail) VALUES
    (1, 'A', '原料库', 0, 0),
    (2, 'A01', '原料库一区', 1, 1),
    (3, 'A02', '原料库二区', 1, 1),
    (4, 'B', '五金配件库', 0, 1),
    (5, 'C', '办公劳保库', 0, 1),
    (6, 'D', '食品库', 0, 1);

INSERT INTO job (lngJobID, strJobCode, strJobName) VALUES
    (1, 'J01', '一号车间改造'),
    (2, 'J02', '成品仓库扩建'),
    (3, 'J03', '办公楼装修');

-- Custom item 1: colour.
INSERT INTO Custom0 (lngCustomID, strCustomCode, strCustomName, lngParentID, blnIsDetail, blnIsInActive) VALUES
    (1, '01', '黑色', 0, 1, 0),
    (2, '02', '红色', 0, 1, 0),
    (3, '03', '蓝色', 0, 1, 0),
    (4, '04', '白色', 0, 1, 0),
    (5, '09', '杂色', 0, 1, 1);

-- Custom item 2: origin. Imports (4) is a parent of two countries.
INSERT INTO Custom1 (lngCustomID, strCustomCode, strCustomName, lngParentID, blnIsDetail, blnIsInActive) VALUES
    (1, '01', '江苏', 0, 1, 0),
    (2, '02', '浙江', 0, 1, 0),
    (3, '03', '广东', 0, 1, 0),
    (4, '04', '进口', 0, 0, 0),
    (5, '0401', '德国', 4, 1, 0),
    (6, '0402', '日本', 4, 1, 0);

-- Custom item 3: brand.
INSERT INTO Custom2 (lngCustomID, strCustomCode, strCustomName) VALUES
    (1, '01', '晨光'),
    (2, '02', '得力'),
    (3, '03', '中石化'),
    (4, '04', '道达尔');

-- Custom item 4: material.
INSERT INTO Custom3 (lngCustomID, strCustomCode, strCustomName) VALUES
    (1, '01', '304不锈钢'),
    (2, '02', '碳钢'),
    (3, '03', '工程塑料');

-- Custom item 5: grade.
INSERT INTO Custom4 (lngCustomID, strCustomCode, strCustomName) VALUES
    (1, '01', '优等品'),
    (2, '02', '一等品'),
    (3, '03', '合格品');

-- Custom item 6: packing.
INSERT INTO Custom5 (lngCustomID, strCustomCode, strCustomName) VALUES
    (1, '01', '纸箱'),
    (2, '02', '编织袋'),
    (3, '03', '木托盘');

-- =====================================================================
-- Items and their units
-- =====================================================================

-- Agricultural products (2) compute tax the other way.
INSERT INTO ItemNature (lngItemNatureID, strItemNatureCode, strItemNatureName, bytCalcTax) VALUES
    (1, '01', '库存商品', 0),
    (2, '02', '农产品', 1),
    (3, '03', '低值易耗品', 0);

-- Prices are per base unit, tax included. Items without custom-item settings first.
INSERT INTO Item (lngItemID, strItemCode, strItemName, strItemStyle, lngItemNatureID,
                  lngUnitID, lngPurchaseUnitID, lngStockUnitID, lngPositionID, lngTaxID,
                  strPackUnit, dblPackFactor,
                  dblPurchasePrice, dblSalePrice, dblRetailPrice, dblPlanPrice, strCostMethod, blnIsInActive) VALUES
    (6, '0301002', '工业酒精', '95% 25L/桶', 1, 12, 13, 13, 3, 2, '桶', 25, 6.5, 8, 0, 6.2, '1', 0),
    (8, '0401002', '三角皮带', 'A-1250', 1, 16, 17, 16, 4, 2, '箱', 10, 15, 19, 22, 14, '8', 0),
    (10, '0501002', '大豆油', '一级 5L/桶', 1, 20, 20, 20, 6, 3, '箱', 4, 68, 80, 89, 65, '1', 0),
    (11, '0601001', '劳保手套', '棉纱 600g 加厚', 3, 22, 23, 22, 5, 2, '双', 1, 2.5, 3.5, 4, 2.3, '1', 0),
    (12, '0601002', '安全帽', 'ABS V型 白色', 3, 24, 24, 24, 5, 2, '箱', 12, 25, 32, 38, 24, '1', 0),
    (13, '0601003', '一次性防护服', '连体式 L号', 3, 26, 26, 26, 5, 2, '箱', 50, 12, 16, 18, 11, '1', 1);

-- Items with custom-item settings: the pen uses a colour (black by default,
-- three colours allowed), the paper any brand, the bolt and the nut fix origin
-- and material, the granules use a brand (two allowed), the bearing needs a
-- grade but has no default, the rice fixes its packing.
INSERT INTO Item (lngItemID, strItemCode, strItemName, strItemStyle, lngItemNatureID,
                  lngUnitID, lngPurchaseUnitID, lngStockUnitID, lngPositionID, lngTaxID,
                  strPackUnit, dblPackFactor,
                  dblPurchasePrice, dblSalePrice, dblRetailPrice, dblPlanPrice, strCostMethod, blnIsInActive,
                  lngCustomID0, lngCustomID1, lngCustomID2, lngCustomID3, lngCustomID4, lngCustomID5,
                  blnUseCustom0, blnUseCustom1, blnUseCustom2, blnUseCustom3, blnUseCustom4, blnUseCustom5,
                  blnFixedCustom0, blnFixedCustom1, blnFixedCustom2, blnFixedCustom3, blnFixedCustom4, blnFixedCustom5,
                  blnIsAllCustom0, blnIsAllCustom1, blnIsAllCustom2, blnIsAllCustom3, blnIsAllCustom4, blnIsAllCustom5) VALUES
    (1, '0101001', '中性笔', '0.5mm 黑色 按动式', 1, 1, 2, 1, 5, 2, '盒', 12, 1.5, 2, 2.5, 1.4, '1', 0,
     1, 0, 0, 0, 0, 0,  1, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0,  0, 1, 1, 1, 1, 1),
    (2, '0101002', 'A4复印纸', '70g 500张/包', 1, 3, 4, 3, 5, 2, '箱', 5, 23, 28, 32, 22, '2', 0,
     0, 0, 2, 0, 0, 0,  0, 0, 1, 0, 0, 0,  0, 0, 0, 0, 0, 0,  1, 1, 1, 1, 1, 1),
    (3, '0201001', '不锈钢螺栓', 'M8×40 GB5783', 1, 5, 6, 6, 4, 2, '盒', 100, 0.35, 0.5, 0.6, 0.3, '3', 0,
     0, 1, 0, 1, 0, 0,  0, 1, 0, 1, 0, 0,  0, 1, 0, 1, 0, 0,  1, 0, 1, 0, 1, 1),
    (4, '0201002', '不锈钢六角螺母', 'M8 GB6170', 1, 7, 8, 8, 4, 2, '盒', 100, 0.085, 0.12, 0.15, 0.08, '3', 0,
     0, 0, 0, 1, 0, 0,  0, 0, 0, 1, 0, 0,  0, 0, 0, 1, 0, 0,  1, 1, 1, 0, 1, 1),
    (5, '0301001', '高密度聚乙烯颗粒', 'HDPE 5000S', 1, 9, 11, 10, 2, 2, '袋', 25, 9.6, 11, 0, 9.2, '1', 0,
     0, 0, 3, 0, 0, 0,  0, 0, 1, 0, 0, 0,  0, 0, 0, 0, 0, 0,  1, 1, 0, 1, 1, 1),
    (7, '0401001', '深沟球轴承', '6205-2RS', 1, 14, 15, 14, 4, 2, '箱', 12, 28, 35, 40, 26, '3', 0,
     0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 1, 0,  0, 0, 0, 0, 0, 0,  1, 1, 1, 1, 0, 1),
    (9, '0501001', '东北大米', '五常稻花香 25kg/袋', 2, 18, 19, 19, 6, 3, '袋', 25, 4.5, 5.2, 6, 4.3, '1', 0,
     0, 0, 0, 0, 0, 2,  0, 0, 0, 0, 0, 1,  0, 0, 0, 0, 0, 1,  1, 1, 1, 1, 1, 0);

-- Units: the base unit (factor 1) and the pack units of each item.
INSERT INTO ItemUnit (lngUnitID, lngItemID, strUnitName, dblFactor, bytDigit) VALUES
    (1, 1, '支', 1, 0),
    (2, 1, '盒', 12, 0),
    (3, 2, '包', 1, 0),
    (4, 2, '箱', 5, 0),
    (5, 3, '个', 1, 0),
    (6, 3, '盒', 100, 0),
    (7, 4, '个', 1, 0),
    (8, 4, '盒', 100, 0),
    (9, 5, '千克', 1, 3),
    (10, 5, '吨', 1000, 3),
    (11, 5, '袋', 25, 0),
    (12, 6, '升', 1, 2),
    (13, 6, '桶', 25, 0),
    (14, 7, '套', 1, 0),
    (15, 7, '箱', 12, 0),
    (16, 8, '条', 1, 0),
    (17, 8, '箱', 10, 0),
    (18, 9, '千克', 1, 3),
    (19, 9, '袋', 25, 0),
    (20, 10, '桶', 1, 0),
    (21, 10, '箱', 4, 0),
    (22, 11, '双', 1, 0),
    (23, 11, '打', 12, 0),
    (24, 12, '顶', 1, 0),
    (25, 12, '箱', 12, 0),
    (26, 13, '件', 1, 0),
    (27, 13, '箱', 50, 0);

INSERT INTO ItemAssignCustom0 (lngItemID, lngCustomID) VALUES (1, 1), (1, 2), (1, 3);
INSERT INTO ItemAssignCustom1 (lngItemID, lngCustomID) VALUES (3, 1), (3, 2);
INSERT INTO ItemAssignCustom2 (lngItemID, lngCustomID) VALUES (5, 3), (5, 4);
INSERT INTO ItemAssignCustom3 (lngItemID, lngCustomID) VALUES (3, 1), (4, 1);
INSERT INTO ItemAssignCustom4 (lngItemID, lngCustomID) VALUES (7, 1), (7, 2), (7, 3);
INSERT INTO ItemAssignCustom5 (lngItemID, lngCustomID) VALUES (9, 2);

-- =====================================================================
-- Partners
-- =====================================================================

-- Suppliers S001 to S005 and one client. S003 may supply only its assigned
-- items, S004 quotes in dollars, S005 gives no discount and has no address.
INSERT INTO Customer (lngCustomerID, strCustomerCode, strCustomerName, lngTermID, lngEmployeeID, lngCurrencyID,
                      dblDiscountRate, strBillToAddress, strOfficePhoneNumber, strFaxNumber, strContactName,
                      blnIsSupplier, blnIsClient, blnIsAllItem) VALUES
    (1, 'S001', '北京华联办公用品有限公司', 2, 1, 1, 95, '北京市朝阳区建国路88号', '010-65880001', '010-65880002', '孙丽', 1, 0, 1),
    (2, 'S002', '上海精工五金制品有限公司', 3, 1, 1, 98, '上海市嘉定区墨玉路185号', '021-59570011', '021-59570012', '钱进', 1, 0, 1),
    (3, 'S003', '广州南方化工原料有限公司', 2, 3, 1, 100, '广州市黄埔区化工路18号', '020-82210086', ' ', '黄海', 1, 0, 0),
    (4, 'S004', '美国环球配件贸易有限公司', 4, 3, 2, 100, '1200 Harbor Blvd, Los Angeles, CA', '+1-213-5550100', ' ', 'John Smith', 1, 0, 1),
    (5, 'S005', '黑龙江五常粮油有限公司', 1, 2, 1, 0, '黑龙江省五常市民乐乡', '0451-53312345', ' ', '刘春', 1, 0, 1),
    (6, 'C001', '天津宏达食品有限公司', 2, 4, 1, 100, '天津市西青区津港公路23号', '022-27390088', ' ', '何敏', 0, 1, 1);

INSERT INTO CustomerAddress (lngCustomerAddressID, lngCustomerID, strCustomerAddressCode, strCustomerAddressName,
                             strAddress, strContactName, strPhoneNumber) VALUES
    (1, 1, '01', '华联朝阳仓库', '北京市朝阳区东三环南路19号', '孙丽', '010-65880001'),
    (2, 1, '02', '华联亦庄仓库', '北京市大兴区亦庄经济开发区科创街6号', '马超', '010-67881234'),
    (3, 2, '01', '精工嘉定工厂', '上海市嘉定区墨玉路185号', '钱进', '021-59570011'),
    (4, 3, '01', '南方化工黄埔仓库', '广州市黄埔区化工路18号', '黄海', '020-82210086'),
    (5, 4, '01', '洛杉矶仓库', '1200 Harbor Blvd, Los Angeles, CA', 'John Smith', '+1-213-5550100'),
    (6, 6, '01', '宏达西青工厂', '天津市西青区津港公路23号', '何敏', '022-27390088');

INSERT INTO CustomerAssignItem (lngCustomerID, lngItemID) VALUES (3, 5), (3, 6);

INSERT INTO ItemSupplyDetail (lngItemSupplyDetailID, lngCustomerID, lngItemID, strSupplyItemCode, strSupplyItemName) VALUES
    (1, 1, 1, 'HL-ZXB05', '晨光按动中性笔0.5黑'),
    (2, 1, 2, 'HL-A4-70', '得力A4复印纸70克'),
    (3, 1, 11, 'HL-LB600', '棉纱劳保手套600克'),
    (4, 2, 3, 'JG-LS0840', '304螺栓M8*40'),
    (5, 2, 4, 'JG-LM08', '304螺母M8'),
    (6, 2, 7, 'JG-ZC6205', '6205密封轴承'),
    (7, 2, 8, 'JG-PD1250', 'A型三角带1250'),
    (8, 3, 5, 'NF-HDPE5000S', '高密度聚乙烯5000S'),
    (9, 3, 6, 'NF-JJ95', '95%工业酒精'),
    (10, 4, 7, 'GP-6205RS', 'Ball Bearing 6205-2RS'),
    (11, 5, 9, 'WC-DM25', '五常大米25公斤'),
    (12, 5, 10, 'WC-DY5L', '一级大豆油5升');

INSERT INTO FlexibleAccount (strFlexibleID, lngOrganizationID, strFlexibleName) VALUES
    ('101', 0, '管理费用-办公费'),
    ('102', 0, '生产成本-直接材料'),
    ('103', 0, '在建工程-设备安装');

-- =====================================================================
-- Quotation templates
-- =====================================================================

-- The standard template prints the columns of print layout 1, the simple one
-- prints its own.
INSERT INTO Template (lngTemplateID, strTemplateCode, strTemplateName, lngReceiptTypeID, blnIsDefault, strPrefix,
                      lngPrintFormatID, bytPrintMode) VALUES
    (1, '01', '询价单标准模板', 119, 1, 'XJ', 1, 0),
    (2, '02', '询价单简易模板', 119, 0, 'XJ', 0, 1);

-- Standard template: every field and every grid column has a row.
INSERT INTO templateformat (lngtemplateId, strControlType, bytOrder, strControlLabel, blnIsScreen,
                            bytFieldSize, bytfieldminsize, blnIsReadOnly) VALUES
    (1, 'T', 0, '报价单', 1, NULL, NULL, 0),
    (1, 'F', 0, '往来单位', 0, 0, 0, 0),
    (1, 'F', 1, '备用', 0, 0, 0, 0),
    (1, 'F', 2, '单据号', 1, 16, 14, 0),
    (1, 'F', 3, '制单日期', 1, 16, 14, 0),
    (1, 'F', 4, '来源机构', 1, 24, 20, 1),
    (1, 'F', 5, '职员', 1, 16, 14, 0),
    (1, 'F', 6, '科室', 1, 16, 14, 0),
    (1, 'F', 7, '保留', 0, 0, 0, 0),
    (1, 'F', 8, '项目', 1, 16, 14, 0),
    (1, 'F', 9, '统计', 1, 16, 14, 0),
    (1, 'F', 10, '发货地址', 1, 16, 14, 0),
    (1, 'F', 11, '汇率', 1, 16, 10, 0),
    (1, 'F', 12, '币种', 1, 16, 14, 0),
    (1, 'F', 13, '到期日', 1, 16, 14, 0),
    (1, 'F', 14, '开票日', 1, 16, 14, 0),
    (1, 'F', 15, '付款条件', 1, 16, 14, 0),
    (1, 'F', 16, '合同号', 1, 60, 16, 0),
    (1, 'F', 17, '联系人', 1, 60, 16, 0),
    (1, 'F', 18, '联系电话', 1, 60, 16, 0),
    (1, 'F', 19, '智能核算', 1, 60, 16, 0),
    (1, 'C', 0, '行号', 0, 0, NULL, 0),
    (1, 'C', 1, '物资', 1, 24, NULL, 0),
    (1, 'C', 2, '颜色', 1, 6, NULL, 0),
    (1, 'C', 3, '产地', 1, 6, NULL, 0),
    (1, 'C', 4, '品牌', 1, 6, NULL, 0),
    (1, 'C', 5, '材质', 1, 8, NULL, 0),
    (1, 'C', 6, '等级', 1, 6, NULL, 0),
    (1, 'C', 7, '包装方式', 1, 6, NULL, 0),
    (1, 'C', 8, '包装规格', 1, 10, NULL, 1),
    (1, 'C', 9, '对方编码', 1, 10, NULL, 1),
    (1, 'C', 10, '对方名称', 1, 12, NULL, 1),
    (1, 'C', 11, '货位', 1, 8, NULL, 0),
    (1, 'C', 12, '单位', 1, 5, NULL, 0),
    (1, 'C', 13, '最低数量', 1, 8, NULL, 0),
    (1, 'C', 14, '最高数量', 1, 8, NULL, 0),
    (1, 'C', 15, '含税单价', 1, 9, NULL, 0),
    (1, 'C', 16, '税种', 1, 8, NULL, 0),
    (1, 'C', 17, '不含税单价', 1, 9, NULL, 0),
    (1, 'C', 18, '扣率%', 1, 6, NULL, 0),
    (1, 'C', 19, '有效日期', 1, 9, NULL, 0),
    (1, 'C', 20, '工程', 1, 8, NULL, 0),
    (1, 'C', 21, '备注1', 1, 10, NULL, 0),
    (1, 'C', 22, '备注2', 0, 10, NULL, 0),
    (1, 'C', 23, '自定义数字1', 0, 8, NULL, 0),
    (1, 'C', 24, '自定义数字2', 0, 8, NULL, 0),
    (1, 'C', 25, '自定义日期', 0, 9, NULL, 0),
    (1, 'C', 26, '对方确认', 1, 4, NULL, 0),
    (1, 'C', 27, '计划号', 1, 10, NULL, 1),
    (1, 'C', 28, '采购计划单号', 1, 12, NULL, 1),
    (1, 'C', 29, '请购单号', 1, 12, NULL, 1),
    (1, 'C', 30, '销售订单号', 0, 12, NULL, 1),
    (1, 'C', 31, '物资ID', 0, 0, NULL, 0),
    (1, 'C', 32, '颜色ID', 0, 0, NULL, 0),
    (1, 'C', 33, '产地ID', 0, 0, NULL, 0),
    (1, 'C', 34, '品牌ID', 0, 0, NULL, 0),
    (1, 'C', 35, '材质ID', 0, 0, NULL, 0),
    (1, 'C', 36, '等级ID', 0, 0, NULL, 0),
    (1, 'C', 37, '包装方式ID', 0, 0, NULL, 0),
    (1, 'C', 38, '货位ID', 0, 0, NULL, 0),
    (1, 'C', 39, '单位ID', 0, 0, NULL, 0),
    (1, 'C', 40, '税种ID', 0, 0, NULL, 0),
    (1, 'C', 41, '工程ID', 0, 0, NULL, 0),
    (1, 'C', 42, '销售订单行ID', 0, 0, NULL, 0),
    (1, 'C', 43, '请购单行ID', 0, 0, NULL, 0),
    (1, 'C', 44, '采购计划行ID', 0, 0, NULL, 0),
    (1, 'C', 45, '备用列1', 0, 0, NULL, 0),
    (1, 'C', 46, '备用列2', 0, 0, NULL, 0);

-- Simple template: only a few rows, so everything it does not name stays hidden.
-- Captions carry colons, some sizes are left to their defaults, and the price
-- with tax is hidden so that lines are priced without tax.
INSERT INTO templateformat (lngtemplateId, strControlType, bytOrder, strControlLabel, blnIsScreen,
                            bytFieldSize, bytfieldminsize, blnIsReadOnly) VALUES
    (2, 'T', 0, '询价单', 1, NULL, NULL, 0),
    (2, 'F', 2, '单据号：', 1, 16, 14, 0),
    (2, 'F', 3, '日期:', 1, 16, 14, 0),
    (2, 'F', 4, '机构', 1, NULL, NULL, 1),
    (2, 'F', 5, '业务员', 1, 16, 14, 0),
    (2, 'F', 6, '部门', 1, 16, 14, 0),
    (2, 'F', 11, '汇率', 1, 16, 10, 0),
    (2, 'F', 12, '币种', 1, 16, 14, 0),
    (2, 'F', 16, '合同号', 1, 60, 16, 0),
    (2, 'C', 1, '物资名称', 1, 28, NULL, 0),
    (2, 'C', 9, '供应商编码', 1, 12, NULL, 1),
    (2, 'C', 12, '单位', 1, 5, NULL, 0),
    (2, 'C', 13, '起订量', 1, 8, NULL, 0),
    (2, 'C', 14, '最大量', 1, 8, NULL, 0),
    (2, 'C', 15, '含税单价', 0, 9, NULL, 0),
    (2, 'C', 16, '税率', 1, 8, NULL, 0),
    (2, 'C', 17, '单价', 1, 10, NULL, 0),
    (2, 'C', 18, '折扣%', 1, 6, NULL, 0),
    (2, 'C', 19, '报价有效期', 1, 10, NULL, 0),
    (2, 'C', 26, '确认', 1, 4, NULL, 0);

-- Print layout of the standard template: what a supplier needs to see, the
-- captions of the template except where a printed caption reads better.
INSERT INTO PrintFormat (lngPrintFormatID, strPrintFormatName, lngReceiptTypeID) VALUES
    (1, '询价单打印格式', 119);

INSERT INTO PrintFormatColumn (lngPrintFormatID, intOrder, bytColumn, strCaption, intWidth) VALUES
    (1, 1, 1, '物资名称及规格', 26),
    (1, 2, 9, NULL, 10),
    (1, 3, 12, NULL, 5),
    (1, 4, 13, NULL, 8),
    (1, 5, 14, NULL, 8),
    (1, 6, 15, NULL, 9),
    (1, 7, 16, '税率', 8),
    (1, 8, 17, NULL, 9),
    (1, 9, 18, NULL, 6),
    (1, 10, 19, '报价有效期', 10),
    (1, 11, 21, '备注', 10);

-- =====================================================================
-- Source documents
-- =====================================================================

-- Sale order of the canteen client, planned for in purchase plan 2.
INSERT INTO SaleOrder (lngSaleOrderID, intYear, bytPeriod, strReceiptNO, lngReceiptNO, strDate, lngCustomerID,
                       lngOrganizationID, lngOperatorID, lngDepartmentID, lngEmployeeID, lngCurrencyID, dblRate,
                       bytStatus, strNote) VALUES
    (1, 2026, 11, 'XS', 1, '2026-11-12', 6, 2, 1, 5, 4, 1, 1, 2, '宏达食品年底福利采购');

INSERT INTO SaleOrderDetail (lngSaleOrderDetailID, lngSaleOrderID, lngRowID, lngItemID, lngUnitID, lngTaxID,
                             dblQuantity, dblPrice, dblPriceTax, dblDiscountRate, dblCurrAmount, dblCurrTaxAmount,
                             strDeliveryDate) VALUES
    (1, 1, 1, 9, 19, 3, 5000, 4.770642, 5.2, 100, 23853.21, 2146.79, '2026-12-20'),
    (2, 1, 2, 10, 20, 3, 200, 73.394495, 80, 100, 14678.9, 1321.1, '2026-12-20');

-- Purchase requisitions. Open quantity = dblQuantity - dblOrderQuantity.
INSERT INTO AskPurchase (lngAskPurchaseID, intYear, bytPeriod, strReceiptNO, lngReceiptNO, strDate,
                         lngOrganizationID, lngOperatorID, lngDepartmentID, lngEmployeeID, lngCurrencyID, dblRate,
                         bytStatus, strNote) VALUES
    (1, 2026, 11, 'QG', 1, '2026-11-02', 2, 1, 6, 5, 1, 1, 2, '注塑车间原料补充'),
    (2, 2026, 11, 'QG', 2, '2026-11-20', 2, 1, 1, 6, 1, 1, 2, '行政部十二月办公及劳保用品'),
    (3, 2026, 12, 'QG', 1, '2026-12-01', 2, 4, 6, 5, 1, 1, 0, '五金库安全库存补货');

INSERT INTO AskPurchaseDetail (lngAskPurchaseDetailID, lngAskPurchaseID, lngRowID, lngItemID, lngUnitID,
                               lngCustomID0, lngCustomID1, lngCustomID2, lngCustomID3, lngCustomID4, lngCustomID5,
                               lngPositionID, lngJobID, lngCustomerID, lngTaxID, dblQuantity, dblOrderQuantity,
                               dblCurrPrice, dblCurrTaxPrice, strNeedDate, strReserve1) VALUES
    (1, 1, 1, 5, 11, 0, 0, 3, 0, 0, 0, 2, 0, 3, 2, 2000, 500, 8.495575, 9.6, '2026-11-30', '注塑车间'),
    (2, 1, 2, 6, 13, 0, 0, 0, 0, 0, 0, 3, 0, 3, 2, 500, 0, 5.752212, 6.5, '2026-11-30', '清洗工序'),
    (3, 2, 1, 1, 2, 1, 0, 0, 0, 0, 0, 5, 0, 1, 2, 600, 240, 1.327434, 1.5, '2026-12-10', ' '),
    (4, 2, 2, 11, 23, 0, 0, 0, 0, 0, 0, 5, 0, 1, 2, 360, 0, 2.212389, 2.5, '2026-12-10', ' '),
    (5, 2, 3, 12, 24, 0, 0, 0, 0, 0, 0, 5, 0, 0, 2, 100, 100, 22.123894, 25, '2026-12-10', '已全部订货'),
    (6, 3, 1, 3, 5, 0, 1, 0, 1, 0, 0, 4, 2, 2, 2, 20000, 5000, 0.283186, 0.32, '2026-12-25', ' '),
    (7, 3, 2, 4, 7, 0, 0, 0, 1, 0, 0, 4, 2, 2, 2, 20000, 0, 0.075221, 0.085, '2026-12-25', ' ');

-- Purchase plans. Open quantity = dblQuantity - dblExecQuantity.
-- Plan 1 (imported parts) is in dollars.
INSERT INTO PurchasePlan (lngPurchasePlanID, strPlanNo, intYear, bytPeriod, strReceiptNO, lngReceiptNO, strDate,
                          lngOrganizationID, lngOperatorID, lngDepartmentID, lngEmployeeID, lngCurrencyID, dblRate,
                          bytStatus, strNote) VALUES
    (1, '2026-12进口备件计划', 2026, 12, 'JH', 1, '2026-12-01', 2, 1, 4, 3, 2, 7.1, 2, '设备维修备件'),
    (2, '2026-11食堂物资计划', 2026, 11, 'JH', 1, '2026-11-15', 2, 1, 3, 1, 1, 1, 2, '含宏达食品订单备货');

INSERT INTO PurchasePlanDetail (lngPurchasePlanDetailID, lngPurchasePlanID, lngRowID, lngItemID, lngUnitID,
                                lngCustomID0, lngCustomID1, lngCustomID2, lngCustomID3, lngCustomID4, lngCustomID5,
                                lngPositionID, lngJobID, lngCustomerID, lngTaxID, dblQuantity, dblExecQuantity,
                                dblCurrPrice, dblCurrPriceTax, strNeedDate, lngSaleOrderDetailID) VALUES
    (1, 1, 1, 7, 15, 0, 0, 0, 0, 1, 0, 4, 1, 4, 2, 240, 0, 3.539823, 4, '2027-01-15', 0),
    (2, 1, 2, 8, 16, 0, 0, 0, 0, 0, 0, 4, 1, 4, 2, 100, 20, 1.946903, 2.2, '2027-01-15', 0),
    (3, 2, 1, 9, 19, 0, 0, 0, 0, 0, 2, 6, 0, 5, 3, 5000, 1000, 4.12844, 4.5, '2026-12-15', 1),
    (4, 2, 2, 10, 20, 0, 0, 0, 0, 0, 0, 6, 0, 5, 3, 200, 0, 62.385321, 68, '2026-12-15', 2),
    (5, 2, 3, 2, 4, 0, 0, 2, 0, 0, 0, 5, 0, 1, 2, 100, 0, 20.353982, 23, '2026-12-15', 0);

-- =====================================================================
-- Stored quotations
-- =====================================================================

-- 1 October, closed period, approved and printed.
-- 2 November, approved, its lines ordered in purchase orders 1 and 3 (and 4, voided).
-- 3 November, from requisition 1, submitted for approval.
-- 4 November, voided.
-- 5 November, made and printed by operator 4, one line in the voided order 2.
-- 6 December, in dollars, from purchase plan 1, its lines in the voided order 5.
-- 7 December, Shanghai branch: its own number sequence.
-- 8 December, approval ended without approval.
INSERT INTO AskPrice (lngAskPriceID, lngCustomerID, intYear, bytPeriod, strReceiptNo, lngReceiptNo, lngTemplateID,
                      lngEmployeeID, lngDepartmentID, lngClassID2, lngClassID1, lngCustomerAddressID, dblRate,
                      lngCurrencyID, strDate, strDueDate, strReceiptDate, lngTermID, strContractNo, strPrepare2,
                      strPrepare1, strFlexibleID, lngOperatorID, lngOrganizationID, blnIsPrinted, blnIsPrint,
                      blnIsVoid, blnIsClose, bytStatus, strErrorMsg, strNote) VALUES
    (1, 2, 2026, 10, 'XJ', 1, 1, 1, 3, 4, 2, 3, 1, 1, '2026-10-15', ' ', ' ', 3, 'HT-2026-1015', '钱进',
     '021-59570011', '102', 1, 2, 1, 0, 0, 0, 2, '同意采购', '十月份五金件询价'),
    (2, 1, 2026, 11, 'XJ', 1, 1, 1, 3, 0, 1, 1, 1, 1, '2026-11-03', '2026-12-03', '2026-11-03', 2, ' ', '孙丽',
     '010-65880001', '101', 1, 2, 0, 0, 0, 0, 2, '同意', '第四季度办公用品询价'),
    (3, 3, 2026, 11, 'XJ', 2, 1, 1, 3, 0, 2, 4, 1, 1, '2026-11-10', ' ', ' ', 2, ' ', '黄海',
     '020-82210086', '102', 1, 2, 0, 1, 0, 0, 1, ' ', '注塑原料询价'),
    (4, 2, 2026, 11, 'XJ', 3, 1, 1, 3, 0, 3, 3, 1, 1, '2026-11-18', ' ', ' ', 3, ' ', ' ',
     ' ', ' ', 1, 2, 0, 0, 1, 0, 0, ' ', '供应商报价有误，作废'),
    (5, 5, 2026, 11, 'XJ', 4, 1, 2, 3, 0, 4, 0, 1, 1, '2026-11-25', ' ', ' ', 1, ' ', '刘春',
     '0451-53312345', ' ', 4, 2, 1, 0, 0, 0, 0, ' ', '食堂用油询价'),
    (6, 4, 2026, 12, 'XJ', 1, 1, 3, 4, 4, 3, 5, 7.1, 2, '2026-12-02', ' ', ' ', 4, 'GP-2026-118', 'John Smith',
     '+1-213-5550100', '103', 1, 2, 0, 0, 0, 0, 0, ' ', '进口轴承及皮带询价'),
    (7, 1, 2026, 12, 'XJ', 1, 1, 1, 3, 0, 1, 2, 1, 1, '2026-12-05', ' ', ' ', 2, ' ', '马超',
     '010-67881234', '101', 1, 3, 0, 0, 0, 0, 0, ' ', '上海分公司办公用品'),
    (8, 2, 2026, 12, 'XJ', 2, 2, 1, 3, 2, 2, 3, 1, 1, '2026-12-08', ' ', ' ', 3, ' ', '钱进',
     '021-59570011', ' ', 1, 2, 0, 0, 0, 0, 3, '价格偏高，请重新询价', '新厂房五金件及安全帽');

-- Lines: prices with tax per base unit, prices without tax derived at the
-- line's tax rate, unit the line was entered in.
INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, lngItemID, lngUnitID,
                            dblQuantityLow, dblQuantityHigh, dblPriceTax, dblPrice, dblDiscountRate, lngTaxID,
                            strPromiseDate, lngJobID, lngCustomID0, lngCustomID1, lngCustomID2, lngCustomID3,
                            lngCustomID4, lngCustomID5, lngPositionID, blnClientSign, strReserve1, strReserve2,
                            dblReserve1, lngReserve1, dateReserve, strPlanNo, strPurchasePlanNo, strAskPurchaseNo,
                            strSaleOrderNo, lngPurchasePlanDetailID, lngAskPurchaseDetailID, lngSaleOrderDetailID) VALUES
    -- bill 1
    (1, 1, 1, 3, 6, 1000, 5000, 0.35, 0.309735, 100, 2, '2026-12-31', 1, 0, 1, 0, 1, 0, 0, 4, 1,
     '含运费', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    (2, 1, 2, 4, 8, 1000, 5000, 0.085, 0.075221, 98, 2, '2026-12-31', 1, 0, 0, 0, 1, 0, 0, 4, 1,
     '含运费', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    -- bill 2
    (3, 2, 1, 1, 2, 120, 600, 1.5, 1.327434, 95, 2, '2026-12-31', 0, 1, 0, 0, 0, 0, 0, 5, 1,
     ' ', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    (4, 2, 2, 2, 4, 50, 200, 23, 20.353982, 95, 2, '2026-12-31', 0, 0, 0, 2, 0, 0, 0, 5, 1,
     ' ', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    (5, 2, 3, 11, 23, 120, 240, 2.5, 2.212389, 100, 2, '2026-11-30', 0, 0, 0, 0, 0, 0, 0, 5, 0,
     '加厚款', ' ', 0.25, -0.5, '2026-11-20', ' ', ' ', ' ', ' ', 0, 0, 0),
    -- bill 3
    (6, 3, 1, 5, 11, 1500, 1500, 9.6, 8.495575, 100, 2, '2026-11-30', 0, 0, 0, 3, 0, 0, 0, 2, 0,
     ' ', ' ', 0, 0, ' ', ' ', ' ', '202611-QG 0001', ' ', 0, 1, 0),
    (7, 3, 2, 6, 13, 500, 500, 6.5, 5.752212, 100, 2, '2026-11-30', 0, 0, 0, 0, 0, 0, 0, 3, 0,
     ' ', ' ', 0, 0, ' ', ' ', ' ', '202611-QG 0001', ' ', 0, 2, 0),
    -- bill 4
    (8, 4, 1, 7, 14, 100, 500, 28, 24.778761, 100, 2, ' ', 0, 0, 0, 0, 0, 2, 0, 4, 0,
     ' ', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    (9, 4, 2, 8, 16, 50, 200, 15, 13.274336, 100, 2, ' ', 0, 0, 0, 0, 0, 0, 0, 4, 0,
     ' ', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    -- bill 5: one item, two quantity tiers in two units
    (10, 5, 1, 10, 20, 1, 49, 68, 62.385321, 100, 3, '2026-12-31', 0, 0, 0, 0, 0, 0, 0, 6, 1,
     '小批量', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    (11, 5, 2, 10, 21, 200, 800, 65, 59.633028, 100, 3, '2026-12-31', 0, 0, 0, 0, 0, 0, 0, 6, 1,
     '整箱批量', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    -- bill 6: prices in dollars
    (12, 6, 1, 7, 15, 240, 240, 4, 3.539823, 100, 2, '2027-01-31', 1, 0, 0, 0, 0, 1, 0, 4, 0,
     ' ', ' ', 0, 0, ' ', '2026-12进口备件计划', '202612-JH 0001', ' ', ' ', 1, 0, 0),
    (13, 6, 2, 8, 16, 80, 80, 2.2, 1.946903, 100, 2, '2027-01-31', 1, 0, 0, 0, 0, 0, 0, 4, 0,
     ' ', ' ', 0, 0, ' ', '2026-12进口备件计划', '202612-JH 0001', ' ', ' ', 2, 0, 0),
    -- bill 7
    (14, 7, 1, 2, 3, 20, 100, 24, 21.238938, 95, 2, '2027-03-31', 0, 0, 0, 1, 0, 0, 0, 5, 0,
     ' ', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    (15, 7, 2, 1, 1, 100, 1000, 1.6, 1.415929, 95, 2, '2027-03-31', 0, 3, 0, 0, 0, 0, 0, 5, 0,
     ' ', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    -- bill 8
    (16, 8, 1, 3, 5, 5000, 20000, 0.32, 0.283186, 98, 2, '2027-01-31', 2, 0, 1, 0, 1, 0, 0, 4, 0,
     ' ', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0),
    (17, 8, 2, 12, 24, 50, 100, 25, 22.123894, 100, 2, '2027-01-31', 2, 0, 0, 0, 0, 0, 0, 5, 0,
     ' ', ' ', 0, 0, ' ', ' ', ' ', ' ', ' ', 0, 0, 0);

-- Approval steps of bills 1, 2, 3 and 8.
INSERT INTO FlowRecord (lngFlowRecordID, lngReceiptTypeID, lngBillID, intStep, bytStatus, lngOperatorID, strDate, strNote) VALUES
    (1, 119, 1, 1, 1, 1, '2026-10-15', '提交审批'),
    (2, 119, 1, 2, 2, 1, '2026-10-16', '同意采购'),
    (3, 119, 2, 1, 1, 1, '2026-11-03', '提交审批'),
    (4, 119, 2, 2, 2, 1, '2026-11-04', '同意'),
    (5, 119, 3, 1, 1, 1, '2026-11-10', '提交审批'),
    (6, 119, 8, 1, 1, 1, '2026-12-08', '提交审批'),
    (7, 119, 8, 2, 3, 1, '2026-12-09', '价格偏高，请重新询价');

-- =====================================================================
-- Follow-up documents
-- =====================================================================

-- Orders 1 and 3 were generated from quotation 2 (4 from it too, then voided), order 2
-- (voided) from quotation 5, order 5 (in dollars, voided) from quotation 6.
INSERT INTO PurchaseOrder (lngPurchaseOrderID, intYear, bytPeriod, strReceiptNO, lngReceiptNO, strDate, lngCustomerID,
                           lngOrganizationID, lngOperatorID, lngDepartmentID, lngEmployeeID, lngCurrencyID, dblRate,
                           blnIsVoid, bytStatus, strNote) VALUES
    (1, 2026, 11, 'CD', 1, '2026-11-06', 1, 2, 1, 3, 1, 1, 1, 0, 2, '办公用品第一批'),
    (2, 2026, 11, 'CD', 2, '2026-11-27', 5, 2, 4, 3, 2, 1, 1, 1, 0, '数量有误，作废'),
    (3, 2026, 11, 'CD', 3, '2026-11-20', 1, 2, 1, 3, 1, 1, 1, 0, 1, '劳保手套，普通发票'),
    (4, 2026, 11, 'CD', 4, '2026-11-21', 1, 2, 1, 3, 1, 1, 1, 1, 0, '重复下单，作废'),
    (5, 2026, 12, 'CD', 1, '2026-12-03', 4, 2, 1, 4, 3, 2, 7.1, 1, 0, '汇率变动，重新下单');

INSERT INTO PurchaseOrderDetail (lngPurchaseOrderDetailID, lngPurchaseOrderID, lngRowID, lngItemID, lngUnitID, lngTaxID,
                                 dblQuantity, dblPrice, dblPriceTax, dblDiscountRate, dblCurrAmount, dblCurrTaxAmount,
                                 strPromiseDate, lngAskPriceDetailID) VALUES
    (1, 1, 1, 1, 2, 2, 240, 1.327434, 1.5, 95, 302.65, 39.34, '2026-11-15', 3),
    (2, 1, 2, 2, 4, 2, 100, 20.353982, 23, 95, 1933.63, 251.37, '2026-11-15', 4),
    (3, 2, 1, 10, 20, 3, 30, 62.385321, 68, 100, 1871.56, 168.44, '2026-12-05', 10),
    (4, 3, 1, 11, 23, 1, 240, 2.212389, 2.212389, 100, 530.97, 0, '2026-11-30', 5),
    (5, 4, 1, 2, 4, 2, 50, 20.353982, 23, 95, 966.81, 125.69, '2026-11-30', 4),
    (6, 5, 1, 7, 15, 2, 240, 3.539823, 4, 100, 849.56, 110.44, '2027-01-31', 12),
    (7, 5, 2, 8, 16, 2, 80, 1.946903, 2.2, 100, 155.75, 20.25, '2027-01-31', 13);

-- Stock-in bills: one in the closed October, one voided, one posted.
INSERT INTO ItemActivity (lngActivityID, lngReceiptTypeID, intYear, bytPeriod, strReceiptNO, lngReceiptNO, strDate,
                          lngOrganizationID, lngOperatorID, lngDepartmentID, lngEmployeeID, blnIsVoid, blnIsPosted,
                          strNote) VALUES
    (1, 131, 2026, 10, 'RK', 1, '2026-10-20', 2, 1, 6, 5, 0, 1, '劳保手套入库'),
    (2, 131, 2026, 11, 'RK', 1, '2026-11-08', 2, 1, 6, 5, 0, 0, '劳保手套入库'),
    (3, 131, 2026, 11, 'RK', 2, '2026-11-12', 2, 1, 6, 5, 1, 0, '录入错误，作废'),
    (4, 131, 2026, 11, 'RK', 3, '2026-11-15', 2, 1, 6, 5, 0, 1, '中性笔入库');

INSERT INTO ItemActivityDetail (lngActivityDetailID, lngActivityID, lngRowID, lngItemID, lngUnitID, lngPositionID,
                                dblQuantity, dblPrice, dblAmount) VALUES
    (1, 1, 1, 11, 23, 5, 120, 2.3, 276),
    (2, 2, 1, 11, 23, 5, 240, 2.3, 552),
    (3, 3, 1, 12, 24, 5, 50, 24, 1200),
    (4, 4, 1, 1, 2, 5, 240, 1.4, 336);

-- =====================================================================
-- Number bookkeeping and id counters
-- =====================================================================

-- Every stored bill's number is recorded as used.
INSERT INTO ReceiptNumber (lngReceiptTypeID, intYear, bytPeriod, strPrefix, lngNumber, lngOrganizationID,
                           bytState, lngOperatorID) VALUES
    (119, 2026, 10, 'XJ', 1, 2, 2, 1),
    (119, 2026, 11, 'XJ', 1, 2, 2, 1),
    (119, 2026, 11, 'XJ', 2, 2, 2, 1),
    (119, 2026, 11, 'XJ', 3, 2, 2, 1),
    (119, 2026, 11, 'XJ', 4, 2, 2, 4),
    (119, 2026, 12, 'XJ', 1, 2, 2, 1),
    (119, 2026, 12, 'XJ', 2, 2, 2, 1),
    (119, 2026, 12, 'XJ', 1, 3, 2, 1),
    (101, 2026, 11, 'XS', 1, 2, 2, 1),
    (120, 2026, 11, 'QG', 1, 2, 2, 1),
    (120, 2026, 11, 'QG', 2, 2, 2, 1),
    (120, 2026, 12, 'QG', 1, 2, 2, 4),
    (121, 2026, 11, 'CD', 1, 2, 2, 1),
    (121, 2026, 11, 'CD', 2, 2, 2, 4),
    (121, 2026, 11, 'CD', 3, 2, 2, 1),
    (121, 2026, 11, 'CD', 4, 2, 2, 1),
    (121, 2026, 12, 'CD', 1, 2, 2, 1),
    (131, 2026, 10, 'RK', 1, 2, 2, 1),
    (131, 2026, 11, 'RK', 1, 2, 2, 1),
    (131, 2026, 11, 'RK', 2, 2, 2, 1),
    (131, 2026, 11, 'RK', 3, 2, 2, 1),
    (151, 2026, 11, 'JH', 1, 2, 2, 1),
    (151, 2026, 12, 'JH', 1, 2, 2, 1);

-- The highest id used per table: new ids continue from here.
INSERT INTO TableID (strTableName, lngLastID) VALUES
    ('AskPrice', 8),
    ('AskPriceDetail', 17),
    ('AskPurchase', 3),
    ('AskPurchaseDetail', 7),
    ('Class1', 4),
    ('Class2', 4),
    ('Currencys', 4),
    ('Custom0', 5),
    ('Custom1', 6),
    ('Custom2', 4),
    ('Custom3', 3),
    ('Custom4', 3),
    ('Custom5', 3),
    ('Customer', 6),
    ('CustomerAddress', 6),
    ('Department', 7),
    ('Employee', 7),
    ('FlowRecord', 7),
    ('Item', 13),
    ('ItemActivity', 4),
    ('ItemActivityDetail', 4),
    ('ItemNature', 3),
    ('ItemSupplyDetail', 12),
    ('ItemUnit', 27),
    ('job', 3),
    ('Operator', 5),
    ('Organization', 3),
    ('Position', 6),
    ('PurchaseOrder', 5),
    ('PurchaseOrderDetail', 7),
    ('PurchasePlan', 2),
    ('PurchasePlanDetail', 5),
    ('Rate', 8),
    ('SaleOrder', 1),
    ('SaleOrderDetail', 2),
    ('Tax', 5),
    ('Template', 2),
    ('Term', 4);

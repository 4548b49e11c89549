// Layout templates applied to the bill window, and the catalogue's shown names.
#include <gtest/gtest.h>

#include <utility>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReferenceList.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::FlexGrid;
using qv::ui::Label;

constexpr long kTestTemplate = 90;

class TemplateChangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        account_.Conn().Execute(
            "INSERT INTO Template (lngTemplateID, strTemplateCode, strTemplateName, "
            "lngReceiptTypeID) VALUES ($1, 'T90', '测试模板', 119)",
            {db::Value{std::int64_t{kTestTemplate}}});
        session_ = account_.SignIn();
        session_.component->ShowNewBill(119, true);
    }

    // type, order, caption (nullptr: NULL), shown, size (-1: NULL), min size (-1: NULL), read-only
    void Row(const char* type, int order, const char* caption, int shown, int size, int minSize,
             int readOnly = 0) {
        auto v = [](int n) { return n < 0 ? db::Value{} : db::Value{std::int64_t{n}}; };
        account_.Conn().Execute(
            "INSERT INTO templateformat (lngtemplateId, strControlType, bytOrder, strControlLabel, "
            "blnIsScreen, bytFieldSize, bytfieldminsize, blnIsReadOnly) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
            {db::Value{std::int64_t{kTestTemplate}}, db::Value{std::string(type)},
             db::Value{std::int64_t{order}},
             caption ? db::Value{std::string(caption)} : db::Value{}, v(shown), v(size), v(minSize),
             v(readOnly)});
    }

    CAskPrice& C() { return session_.Controller(); }
    qv::ui::Form& F() { return session_.Window().Form(); }
    FlexGrid& Grid() { return F().Get<FlexGrid>("grdCol"); }

    DemoAccountSet account_;
    DemoAccountSet::Session session_;
};

TEST_F(TemplateChangeTest, TemplateWithoutRowsHidesEverythingAndKeepsTheTitle) {
    const std::string title = F().Get<Label>("lblCaption").Caption();
    C().TemplateChange(kTestTemplate);
    for (const FieldInfo& f : C().Fields) EXPECT_FALSE(f.blnVisible);
    for (int c = 0; c < kColumnCount; ++c) {
        EXPECT_FALSE(C().Columns[static_cast<std::size_t>(c)].blnVisible) << c;
        EXPECT_EQ(Grid().ColWidth(c), 0) << c;
    }
    EXPECT_EQ(F().Get<Label>("lblCaption").Caption(), title);
    EXPECT_TRUE(C().blnRefresh);
    EXPECT_TRUE(C().blnCtrlBinding);
}

TEST_F(TemplateChangeTest, RowsSetCaptionsSizesAndState) {
    F().SetFontSize(9);
    const std::int32_t formerWidth = C().Columns[17].lngWidth;
    Row("T", 0, "供应商报价单", 1, -1, -1);
    Row("F", 3, "日期：", 1, -1, -1);
    Row("F", 5, "职:员:", 1, 20, 8, 1);
    Row("F", 6, nullptr, 0, 16, 14);
    Row("C", 1, "物资", 1, 12, -1);
    Row("C", 15, "含税单价", 1, 10, -1, 1);
    Row("C", 17, "无税单价", 0, 10, -1);
    Row("C", 0, "行号", 1, 30, -1);
    Row("C", 47, "越界", 1, 30, -1);
    Row("X", 2, "其他", 1, 30, -1);
    C().TemplateChange(kTestTemplate);

    EXPECT_EQ(F().Get<Label>("lblCaption").Caption(), "供应商报价单");
    auto captions = F().Array<Label>("lblFieldCaption");
    const struct {
        int field;
        bool visible;
        const char* caption;
        int size, minSize;
        bool readOnly;
    } fields[] = {{3, true, "日期", 12, 1, false},
                  {5, true, "职员", 20, 8, true},
                  {6, false, "", 16, 14, false}};
    for (const auto& e : fields) {
        const FieldInfo& f = C().Fields[static_cast<std::size_t>(e.field)];
        EXPECT_EQ(f.blnVisible, e.visible) << e.field;
        EXPECT_EQ(captions(e.field).Caption(), e.caption) << e.field;
        EXPECT_EQ(f.bytFieldSize, e.size) << e.field;
        EXPECT_EQ(f.bytFieldMinSize, e.minSize) << e.field;
        EXPECT_EQ(f.blnReadOnly, e.readOnly) << e.field;
    }
    // 10 x 9 points x 12 characters; a hidden column keeps its width but shows none.
    EXPECT_EQ(C().Columns[1].lngWidth, 1080);
    // The shown window lays itself out: the two shown columns are stretched to the grid in
    // proportion to their widths (1080 and 900).
    EXPECT_NEAR(Grid().ColWidth(1) * 900.0 / Grid().ColWidth(15), 1080, 1);
    EXPECT_EQ(C().Columns[17].lngWidth, formerWidth);
    EXPECT_FALSE(C().Columns[17].blnVisible);
    EXPECT_EQ(Grid().ColWidth(17), 0);
    EXPECT_TRUE(C().Columns[15].blnReadOnly);
    EXPECT_EQ(Grid().TextMatrix(0, 15), "含税单价");
    // Column rows of order 0 and 47 change nothing.
    EXPECT_EQ(Grid().ColWidth(0), 0);
    EXPECT_NE(Grid().TextMatrix(0, 0), "行号");
    // Number columns align right.
    EXPECT_EQ(Grid().ColAlignment(15), qv::ui::flex::kAlignRightCenter);
    EXPECT_EQ(Grid().ColAlignment(1), qv::ui::flex::kAlignLeftCenter);
}

TEST_F(TemplateChangeTest, AFailingRowStopsTheTemplateWhereItFailed) {
    // Rows come in key order: columns before fields, each by order. A bad row is the
    // template's, not the program's: applying the template swallows it.
    account_.ExpectSwallowed("template field 25");
    account_.ExpectSwallowed("template column without a width");
    struct Case {
        const char* name;
        bool badColumn;  // a shown column without a width, else a field beyond 19
        bool field3Applied;
    };
    for (const Case& k :
         {Case{"field beyond 19", false, true}, Case{"column without width", true, false}}) {
        SCOPED_TRACE(k.name);
        account_.Conn().Execute("DELETE FROM templateformat WHERE lngtemplateId = $1",
                                {db::Value{std::int64_t{kTestTemplate}}});
        Row("C", 1, "物资", 1, 12, -1);
        if (k.badColumn) Row("C", 2, "颜色", 1, -1, -1);
        Row("F", 3, "日期", 1, 16, 14);
        if (!k.badColumn) Row("F", 25, "坏行", 1, 16, 14);
        C().TemplateChange(kTestTemplate);

        EXPECT_TRUE(C().Columns[1].blnVisible);
        EXPECT_EQ(C().Fields[3].blnVisible, k.field3Applied);
        // The column settings never reached the grid.
        EXPECT_EQ(Grid().ColWidth(1), 0);
        EXPECT_TRUE(C().blnRefresh);
        EXPECT_TRUE(C().blnCtrlBinding);
    }
}

TEST_F(TemplateChangeTest, AutomaticNumberingMakesTheNumberFieldReadOnly) {
    Row("F", 2, "单据号", 1, 16, 14, 0);
    account_.Conn().Execute("UPDATE AccountOption SET strValue = '1' WHERE strName = $1",
                            {db::Value{std::string("blnAutoReceiptNo")}});
    auto s = account_.SignIn();
    s.component->ShowNewBill(119, true);
    s.Controller().TemplateChange(kTestTemplate);
    EXPECT_TRUE(s.Controller().Fields[2].blnReadOnly);
}

TEST_F(TemplateChangeTest, ShownNamesForStoredIds) {
    // A custom item and a department whose codes are blank.
    account_.Conn().ExecuteScript(
        "INSERT INTO Custom0 (lngCustomID, strCustomCode, strCustomName) VALUES (901, ' ', "
        "'无码颜色');"
        "INSERT INTO Department (lngDepartmentID, strDepartmentCode, strDepartmentName) "
        "VALUES (901, ' ', '无码科室');");
    CAskPrice& c = C();
    c.Fields[6].lngID = 901;
    auto& grid = Grid();
    grid.SetRows(5);
    grid.SetTextMatrix(1, 1, "A001 螺丝 M6");
    grid.SetTextMatrix(1, 31, "999");
    // Lines sharing an id, another id of the same kind, and an id without a record (its cell
    // keeps its text).
    for (const auto& [row, id] : {std::pair{1, "901"}, {2, "2"}, {3, "901"}, {4, "777"}}) {
        grid.SetTextMatrix(row, 2, "旧名");
        grid.SetTextMatrix(row, 32, id);
    }
    auto head = F().Array<Label>("lblHead");
    head(0).SetTag("1");

    c.ctrID2Name();

    EXPECT_EQ(grid.TextMatrix(1, 2), "无码颜色");
    EXPECT_EQ(grid.TextMatrix(2, 2), "02 红色");
    EXPECT_EQ(grid.TextMatrix(3, 2), "无码颜色");
    EXPECT_EQ(grid.TextMatrix(4, 2), "旧名");
    EXPECT_EQ(F().Array<Label>("lblField")(6).Caption(), " 无码科室");
    EXPECT_EQ(grid.TextMatrix(1, 1), "A001 螺丝 M6");
    std::string code, name;
    ASSERT_TRUE(session_.host->BusinessPub().GetCodeName(1, 1, code, name));
    EXPECT_EQ(head(1).Caption(), code + " " + name);
}

TEST_F(TemplateChangeTest, ShownNamesOfOneLineLeaveTheOthers) {
    account_.Conn().ExecuteScript(
        "INSERT INTO Custom0 (lngCustomID, strCustomCode, strCustomName) VALUES (902, 'C2', "
        "'深灰');");
    CAskPrice& c = C();
    c.Fields[6].lngID = 0;
    auto& grid = Grid();
    grid.SetRows(4);
    for (int r = 1; r <= 3; ++r) {
        grid.SetTextMatrix(r, 2, "旧名");
        grid.SetTextMatrix(r, 32, "902");
    }
    grid.SetTextMatrix(3, 32, "0");  // no such custom item: the cell keeps its text

    c.ctrID2NameOfRow(2);
    c.ctrID2NameOfRow(3);
    c.ctrID2NameOfRow(9);  // beyond the lines: nothing

    EXPECT_EQ(grid.TextMatrix(1, 2), "旧名");
    EXPECT_EQ(grid.TextMatrix(2, 2), "C2 深灰");
    EXPECT_EQ(grid.TextMatrix(3, 2), "旧名");
    EXPECT_EQ(F().Array<Label>("lblField")(6).Caption(), "");  // the header is not touched
}

TEST(FieldIds, OutOfRangeIndexesAreIgnored) {
    DemoAccountSet account;
    auto s = account.SignIn();
    s.component->ShowNewBill(119, true);
    CAskPrice& c = s.Controller();
    c.setFieldID(5, 42);
    c.setFieldID(20, 7);
    EXPECT_EQ(c.getFieldID(5), 42);
    EXPECT_EQ(c.getFieldID(20), 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// What the host's record dialogs were asked, in order.
struct DialogCall {
    long type;
    long id;
    std::string text;
};

TEST(LookupMaintenance, NewEditDeleteReachTheHostForTheEditorsLookupType) {
    qv::testing::DemoAccountSet account;
    auto s = account.SignIn();
    s.component->ShowNewBill(119, true);
    std::vector<DialogCall> calls;
    s.host->SetRecordDialog([&](long type, long id, const std::string& text, long& newId) {
        calls.push_back({type, id, text});
        newId = 0;
        return false;
    });
    CAskPrice& c = s.Controller();
    auto& editor = s.Window().Form().Array<qv::ui::ReferenceList>("refInput")(0);
    editor.SetRows({{3, "0201 国内采购科", {"0201", "国内采购科"}}});
    editor.SeekId(3);
    c.SetCurrentEditor(&editor);
    c.bytRegion = 2;
    c.bytIndex = 6;  // the department field, lookup type 2

    c.refNewEditDel(0);
    c.refNewEditDel(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].type, 2);
    EXPECT_EQ(calls[0].text, " ");  // a new record starts from one blank
    EXPECT_EQ(calls[1].type, 2);
    EXPECT_EQ(calls[1].id, 3);

    // Deleting takes the department out of use; nothing happens while events are held back.
    c.blnChangeEvent = false;
    c.refNewEditDel(2);
    EXPECT_EQ(
        account.Conn().QueryLong("SELECT blnIsInActive FROM Department WHERE lngDepartmentID = 3"),
        0);
    c.blnChangeEvent = true;
    c.refNewEditDel(2);
    EXPECT_EQ(
        account.Conn().QueryLong("SELECT blnIsInActive FROM Department WHERE lngDepartmentID = 3"),
        1);
}

}  // namespace
}  // namespace qv

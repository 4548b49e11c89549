// The list grid controller on a plain window: sorting by header clicks, incremental search,
// loading from a result set, in-cell editing, column resizing and exchange, the layout.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

#include "platform/db/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Input.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TextBox.h"
#include "sourcing/Grid.h"
#include "tests/shell/ComponentFixture.h"

namespace qv {
namespace {

using qv::testing::DemoAccountSet;
using qv::ui::FlexGrid;
using qv::ui::Label;
using qv::ui::TextBox;
namespace keys = qv::ui::keys;
using namespace std::chrono_literals;

// Rows for sorting and searching: a key column 0, a name (text) and a quantity (number).
constexpr const char* kFruitSql =
    "SELECT 1 AS k, 'cherry' AS name, 10 AS qty UNION ALL SELECT 2, 'Apple', 9"
    " UNION ALL SELECT 3, 'date', 100 UNION ALL SELECT 4, 'banana', 0"
    " UNION ALL SELECT 5, 'cranberry', 55";

// n generated rows: k, name "row i", qty i.
std::string CountingSql(int n) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(n) + ") SELECT i AS k, 'row ' || i AS name, i AS qty FROM n";
}

class ListGrid : public ::testing::Test {
  protected:
    ListGrid() : grid(form.Add<FlexGrid>("grdList")), editor(form.Add<TextBox>("txtEdit")) {
        form.Add<Label>("hlb", 0);
        form.Move(0, 0, 9000, 6000);
        grid.Move(100, 100, 8000, 3000);
        grid.SetAllowUserResizing(qv::ui::flex::kResizeColumns);
        editor.SetVisible(false);
        form.Show();
        list = std::make_unique<Grid>(session.component->Context());
        list->SetClock([this] { return now; });
        list->SetShowTotal(true);
        list->SetGrid(&grid);
        list->SetForm(&form);
    }
    ~ListGrid() override {
        list.reset();
        qv::ui::MessageQueue::Discard();
    }

    void Load(const std::string& sql) {
        list->Setrdo(std::make_shared<db::ResultSet>(account.Conn().Query(sql)));
        list->rdoLoadData(false);
        list->SetupStyle();
    }
    std::string Column(int col) const {
        std::string out;
        for (int r = 1; r < grid.Rows(); ++r) out += (r > 1 ? "," : "") + grid.TextMatrix(r, col);
        return out;
    }
    void ClickHeader(int col) {
        qv::ui::ClickAt(grid, grid.ColPos(col) + grid.ColWidth(col) / 2, grid.RowHeight(0) / 2);
    }
    Label& Total(int i) { return form.Array<Label>("hlb")(i); }

    DemoAccountSet account;
    DemoAccountSet::Session session = account.SignIn();
    qv::ui::Form form{"frmList"};
    FlexGrid& grid;
    TextBox& editor;
    std::unique_ptr<Grid> list;
    std::chrono::steady_clock::time_point now{};
};

TEST_F(ListGrid, HeaderClicksSortAscendingThenDescendingAndTheArrowFollows) {
    Load(kFruitSql);
    list->SetColSort(1, true);
    list->SetColSort(2, true);
    list->SetColType(2, 1);
    int sorted = 0;
    list->OnAfterSort = [&](long col) { sorted = static_cast<int>(col); };

    ClickHeader(1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "name↑");
    EXPECT_EQ(Column(1), "Apple,banana,cherry,cranberry,date");  // letter case ignored
    EXPECT_EQ(sorted, 1);
    ClickHeader(1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "name↓");
    EXPECT_EQ(Column(1), "date,cranberry,cherry,banana,Apple");
    EXPECT_EQ(list->SortedType(), 2);

    ClickHeader(2);  // a number column sorts by value; the mark moves over
    EXPECT_EQ(grid.TextMatrix(0, 1), "name");
    EXPECT_EQ(grid.TextMatrix(0, 2), "qty↑");
    EXPECT_EQ(Column(2), "0,9,10,55,100");
    EXPECT_EQ(list->SortedCol(), 2);
}

TEST_F(ListGrid, ColumnsThatAreNotSortableIgnoreHeaderClicks) {
    Load(kFruitSql);
    ClickHeader(1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "name");
    EXPECT_EQ(Column(1), "cherry,Apple,date,banana,cranberry");
    EXPECT_EQ(list->SortedCol(), 0);
}

TEST_F(ListGrid, SearchRestartsAfterHalfASecondAndFollowsTheSortDirection) {
    grid.SetSelectionMode(qv::ui::flex::kSelectionByRow);
    Load(kFruitSql);
    list->SetColSort(1, true);
    list->Sort(1, 1);  // Apple, banana, cherry, cranberry, date
    const auto type = [&](char c, std::chrono::milliseconds after) {
        now += after;
        qv::ui::KeyPress(grid, c);
        return grid.TextMatrix(grid.Row(), 1);
    };
    EXPECT_EQ(type('c', 1s), "cherry");
    EXPECT_EQ(type('r', 400ms), "cranberry");  // "cr"
    EXPECT_EQ(type('d', 600ms), "date");       // a new search for "d", not "crd"
    EXPECT_EQ(type('x', 100ms), "date");       // "dx" finds nothing: the row stays
    EXPECT_EQ(grid.RowSel(), grid.Row());
    EXPECT_EQ(grid.ColSel(), grid.Cols() - 1);  // the whole row is selected

    list->Sort(1, 2);  // date, cranberry, cherry, banana, Apple
    EXPECT_EQ(type('b', 1s), "banana");
    EXPECT_EQ(type('A', 1s), "Apple");
}

TEST_F(ListGrid, NumberColumnsSearchForTheNearestValueAndIgnoreText) {
    Load(kFruitSql);
    list->SetColSort(2, true);
    list->SetColType(2, 1);
    list->Sort(2, 1);  // 0, 9, 10, 55, 100
    EXPECT_TRUE(list->FindKey("11"));
    EXPECT_EQ(grid.TextMatrix(grid.Row(), 2), "55");
    EXPECT_FALSE(list->FindKey("abc"));
    EXPECT_FALSE(list->FindKey("101"));
    EXPECT_EQ(grid.TextMatrix(grid.Row(), 2), "55");
}

TEST_F(ListGrid, LoadingStopsAt15000Rows) {
    list->Setrdo(std::make_shared<db::ResultSet>(account.Conn().Query(CountingSql(20000))));
    int changes = 0;
    list->OnDataChanged = [&] { ++changes; };
    list->rdoLoadData(false);
    EXPECT_EQ(grid.Rows(), 15001);
    EXPECT_EQ(grid.TextMatrix(0, 1), "name");
    EXPECT_EQ(grid.TextMatrix(15000, 1), "row 15000");
    list->rdoLoadData(false);
    list->RefreshGridData();
    EXPECT_EQ(grid.Rows(), 15001);
    EXPECT_EQ(changes, 1);
}

TEST_F(ListGrid, PagesLoadAsTheLastRowComesIntoViewAndASortTakesEveryRow) {
    list->Setrdo(std::make_shared<db::ResultSet>(account.Conn().Query(CountingSql(200))));
    list->rdoLoadData(true);
    list->SetupStyle();
    const int firstPage = grid.Rows() - 1;
    ASSERT_GT(firstPage, 1);
    ASSERT_LT(firstPage, 200);
    qv::ui::ScrollGrid(grid, grid.Rows() - 1, grid.LeftCol());
    EXPECT_GT(grid.Rows() - 1, firstPage);

    list->SetColSort(2, true);
    list->SetColType(2, 1);
    list->Sort(2, 2);
    ASSERT_EQ(grid.Rows(), 201);
    EXPECT_EQ(grid.TextMatrix(1, 2), "200");
    EXPECT_EQ(grid.TextMatrix(200, 2), "1");
}

TEST_F(ListGrid, HeaderOnlyGridHasNoCurrentDataRow) {
    Load("SELECT 1 AS k, 'x' AS name WHERE 1 = 0");
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_FALSE(list->RowSelected());
    EXPECT_FALSE(list->IsSelected());
}

// In-cell editing: a letter opens the editor showing it; more typing goes into the editor;
// the key that ends the edit decides what the cell keeps.
struct EditCase {
    const char* name;
    int key;
    const char* cell;  // what the edited cell reads afterwards
    int saves;         // AfterSave events
};

// A case prints as its name in the test list and in failure messages.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class ListGridEditing : public ListGrid, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ListGridEditing, KeysCommitOrCancel) {
    const EditCase& c = GetParam();
    Load(kFruitSql);
    list->SetEditText("name", "", "", "", &editor);
    int saves = 0;
    list->OnAfterSave = [&] { ++saves; };
    grid.SetCurrentCell(2, 1);
    grid.SetFocus();

    qv::ui::PressKey(grid, keys::kA + ('x' - 'a'));
    ASSERT_TRUE(editor.Visible());
    EXPECT_TRUE(editor.HasFocus());
    EXPECT_EQ(editor.Text(), "x");
    qv::ui::TypeText(form, "yz");
    EXPECT_EQ(editor.Text(), "xyz");

    qv::ui::PressKey(form, c.key);
    EXPECT_EQ(grid.TextMatrix(2, 1), c.cell);
    EXPECT_FALSE(editor.Visible());
    EXPECT_TRUE(grid.HasFocus());
    EXPECT_EQ(saves, c.saves);
    EXPECT_TRUE(form.Visible());  // Escape closed the edit, not the window
}

INSTANTIATE_TEST_SUITE_P(Keys, ListGridEditing,
                         ::testing::Values(EditCase{"Tab", keys::kTab, "xyz", 1},
                                           EditCase{"Enter", keys::kReturn, "xyz", 1},
                                           EditCase{"Escape", keys::kEscape, "Apple", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListGrid, ValidationCanKeepTheEditorOpen) {
    Load(kFruitSql);
    list->SetEditText("name", "", "", "", &editor);
    bool refuse = true;
    list->OnValidateEdit = [&](bool& cancel) { cancel = refuse; };
    grid.SetCurrentCell(1, 1);
    grid.SetFocus();
    qv::ui::PressKey(grid, keys::kSpace);
    EXPECT_EQ(editor.Text(), "cherry");  // a space starts from the cell's text
    qv::ui::PressKey(form, keys::kReturn);
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(grid.TextMatrix(1, 1), "cherry");
    refuse = false;
    editor.SetText("plum");
    qv::ui::PressKey(form, keys::kDown);  // commits and moves one row down
    EXPECT_EQ(grid.TextMatrix(1, 1), "plum");
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(ListGrid, ReadOnlyColumnsAndRowSelectionOpenNoEditor) {
    Load(kFruitSql);
    list->SetEditText("name", "", "", "", &editor);
    grid.SetCurrentCell(1, 2);  // qty is read-only
    grid.SetFocus();
    qv::ui::PressKey(grid, keys::k0 + 5);
    EXPECT_FALSE(editor.Visible());
    grid.SetSelectionMode(qv::ui::flex::kSelectionByRow);
    grid.SetCurrentCell(1, 1);
    qv::ui::PressKey(grid, keys::k0 + 5);
    EXPECT_FALSE(editor.Visible());
}

TEST_F(ListGrid, TotalsRowFollowsTheColumnsAndAResizeDoesNotSort) {
    Load(kFruitSql);
    list->SetColSort(1, true);
    EXPECT_EQ(Total(0).Caption(), "合计");
    EXPECT_EQ(Total(0).Top(), grid.Top() + grid.Height() + 15);
    const int base = grid.Left() + grid.ClientOffset();
    EXPECT_EQ(Total(1).Left(), base + grid.ColPos(1) + 30);
    EXPECT_EQ(Total(1).Width(), grid.ColWidth(1) - 30);
    ASSERT_TRUE(form.Array<Label>("hlb").Exists(grid.Cols()));

    long resized = -1;
    list->OnAfterColResize = [&](long col) { resized = col; };
    const int right = grid.ColPos(1) + grid.ColWidth(1);
    const int y = grid.RowHeight(0) / 2;
    qv::ui::MouseDown(grid, qv::ui::kLeftButton, 0, right - 5, y);
    qv::ui::MouseUp(grid, qv::ui::kLeftButton, 0, right + 595, y);
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "name");
    EXPECT_EQ(Column(1), "cherry,Apple,date,banana,cranberry");
    EXPECT_EQ(Total(2).Left(), base + grid.ColPos(2) + 30);
}

// A list with a column layout from the host: number formatting of the visible rows, column
// exchange by dragging a header, and the layout stored for the operator.
class ListGridLayout : public ListGrid {
  protected:
    static constexpr const char* kList = "测试清单";
    void SetUp() override {
        session.host->Business().Lists()[kList] = host::ListDefinition{
            {{"k", "LONG", 600}, {"name", "TEXT", 1500, true}, {"qty", "DOUBLE", 1200, true, 0, 2}},
            0};
        ASSERT_TRUE(list->ListSet()->Load(kList));
    }
    // The layout columns are 1..3 after a hidden column 0.
    void LoadWithLayout(const std::string& sql) {
        Load("SELECT 0 AS hidden, * FROM (" + sql + ") AS rows");
        list->ListSetToGrid();
    }
};

TEST_F(ListGridLayout, VisibleRowsShowNumbersWithTheirDecimals) {
    LoadWithLayout(CountingSql(300));
    EXPECT_EQ(grid.TextMatrix(1, 3), "1.00");
    EXPECT_EQ(grid.TextMatrix(2, 3), "2.00");
    EXPECT_EQ(grid.TextMatrix(1, 1), "1");      // a LONG without decimals stays as it is
    EXPECT_EQ(grid.TextMatrix(300, 3), "300");  // not shown yet, not formatted yet
    qv::ui::ScrollGrid(grid, 290, grid.LeftCol());
    EXPECT_EQ(grid.TextMatrix(300, 3), "300.00");

    grid.SetTextMatrix(1, 3, "0");
    list->FormatCell(1, 3);
    EXPECT_EQ(grid.TextMatrix(1, 3), "");
}

TEST_F(ListGridLayout, DraggingAHeaderMovesTheColumnAndTheStoredLayout) {
    LoadWithLayout(kFruitSql);
    list->Sort(2, 1);  // name ascending: its column moves one place to the left below
    Total(2).SetCaption("名称合计");
    long movedTo = -1, moved = -1;
    list->OnAfterColChange = [&](long to, long from) {
        movedTo = to;
        moved = from;
    };
    const int y = grid.RowHeight(0) / 2;
    const auto middle = [&](int c) { return grid.ColPos(c) + grid.ColWidth(c) / 2; };
    qv::ui::MouseDown(grid, qv::ui::kLeftButton, 0, middle(1), y);
    qv::ui::MouseMove(grid, qv::ui::kLeftButton, 0, middle(3), y);
    qv::ui::MouseUp(grid, qv::ui::kLeftButton, 0, middle(3), y);

    EXPECT_EQ(movedTo, 2);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "name↑");
    EXPECT_EQ(grid.TextMatrix(0, 2), "k");
    EXPECT_EQ(list->SortedCol(), 1);
    EXPECT_EQ(Total(1).Caption(), "名称合计");
    EXPECT_EQ(list->ListSet()->strFieldName(1), "name");

    list.reset();  // a changed layout is saved when the controller goes
    Grid again(session.component->Context());
    ASSERT_TRUE(again.ListSet()->Load(kList));
    EXPECT_EQ(again.ListSet()->strFieldName(1), "name");
    EXPECT_EQ(again.ListSet()->strFieldName(2), "k");
    EXPECT_EQ(again.ListSet()->bytSortOrder(1), 1);
}

}  // namespace
}  // namespace qv

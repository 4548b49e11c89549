// A small bill-like form, built here, seen as the JSON contract and as SVG.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormJson.h"
#include "platform/ui/FormSvg.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Utf8Text.h"

namespace qv::ui {
namespace {

// SetUp builds a bill-like form: a title, header labels, two label arrays whose element 1 is
// loaded at run time, a button array, a check box and a four-column grid. It also adds a parked
// text box and a number editor, adds paint hooks, shows the form, places the editor over a grid
// cell and queues a message box. DoEvents then runs before any test reads the form.
class ExampleForm : public testing::Test {
  protected:
    void SetUp() override {
        // The message queue and the message box service are shared by the whole process, so
        // anything left by other tests is cleared first.
        MessageQueue::Discard();
        MessageBoxService::Instance().Reset();
        form.SetCaption("询价单");
        form.Move(0, 0, 9120, 6465);  // client 9000 x 6000

        auto& title = form.Add<Label>("lblCaption");
        title.Move(3300, 150, 2400, 420);
        title.SetCaption("报价单");
        title.SetFontSize(18);
        title.SetFontUnderline(true);
        title.SetAlignment(alignment::kCenter);
        title.SetForeColor(colors::kDarkGreen);

        // Both lblHead elements are added at design time with explicit indexes, so neither needs
        // Load.
        auto& headCaption = form.Add<Label>("lblHead", 0);
        headCaption.Move(300, 735, 630, 210);
        headCaption.SetCaption("单位(C)");
        auto& head = form.Add<Label>("lblHead", 1);
        head.Move(980, 700, 2580, 285);
        head.SetBorderStyle(1);
        head.SetBackColor(colors::kWhite);
        head.SetCaption("北京华联商贸有限公司");

        auto& caption0 = form.Add<Label>("lblFieldCaption", 0);
        caption0.Move(300, 1150, 1800, 195);
        caption0.SetCaption("单据号");
        caption0.SetAlignment(alignment::kCenter);
        auto& field0 = form.Add<Label>("lblField", 0);
        field0.Move(300, 1345, 1800, 270);
        field0.SetBorderStyle(1);
        field0.SetBackColor(colors::kWhite);
        field0.SetCaption("XJ0001");
        // Field 1 is loaded at run time, as the bill's field labels are.
        auto fields = form.Array<Label>("lblField");
        auto captions = form.Array<Label>("lblFieldCaption");
        // Load returns the new element, so Move can follow it directly. Loaded elements start
        // hidden, so each one needs SetVisible(true) before the SVG test can find its text.
        captions.Load(1).Move(2200, 1150, 1800, 195);
        captions(1).SetCaption("日期");
        captions(1).SetVisible(true);
        fields.Load(1).Move(2200, 1345, 1800, 270);
        fields(1).SetCaption("2024-03-05");
        fields(1).SetVisible(true);

        auto& save = form.Add<CommandButton>("cmdButton", 0);
        save.Move(7600, 700, 1215, 350);
        // The ampersand marks an access key. The SVG test expects the text drawn as "保存(S)",
        // without it.
        save.SetCaption("保存(&S)");
        auto& next = form.Add<CommandButton>("cmdButton", 1);
        next.Move(7600, 1100, 1215, 350);
        next.SetPicture(1004);
        auto& print = form.Add<CheckBox>("chkPrint", 0);
        print.Move(7600, 1550, 1215, 255);
        print.SetCaption("待打印(&P)");
        print.SetValue(1);

        // The grid is kept as a pointer so the paint hooks and the test bodies can reach it after
        // SetUp.
        grid = &form.Add<FlexGrid>("grdCol");
        grid->SetAppearance(0);
        grid->Move(300, 2100, 6930, 1830);
        grid->SetCols(4);
        grid->SetRows(5);
        // Column 0 gets zero width, so only columns 1 to 3 take up room.
        grid->SetColWidth(0, 0);
        grid->SetColWidth(1, 2400);
        grid->SetColWidth(2, 1200);
        grid->SetColWidth(3, 1500);
        const char* header[] = {"", "物资名称", "单位", "含税单价"};
        for (int c = 0; c < 4; ++c) grid->SetTextMatrix(0, c, header[c]);
        grid->SetTextMatrix(1, 1, "办公椅");
        grid->SetTextMatrix(1, 2, "把");
        grid->SetTextMatrix(1, 3, "350.00");
        grid->SetTextMatrix(2, 1, "打印纸 A4");
        grid->SetTextMatrix(2, 2, "箱");
        grid->SetTextMatrix(2, 3, "12.50");
        // The JSON test reads this cell back under "red" as [[2,3]].
        grid->SetCellForeColorAt(2, 3, colors::kRed);  // a negative price shows red
        // The SVG test finds this column's text right-aligned, 45 twips in from the column's right
        // edge.
        grid->SetColAlignment(3, 7);

        auto& parked = form.Add<TextBox>("txtInput");
        // Placed at -32000, -32000, the box is left out of the SVG but still appears in the JSON
        // with its text.
        parked.Move(-32000, -32000, 1200, 285);
        parked.SetText("看不见");
        auto& cur = form.Add<NumberEdit>("curInput");
        cur.SetText("350.00");

        // Only Paint is handled, and false is returned for every other message. The hook first
        // runs the default painting, then draws a grey frame around the grid and a green line
        // under the title.
        form.AddMessageHook([this](Message& m) {
            if (m.id != MessageId::Paint) return false;
            m.CallDefault();
            const Rect g = grid->Bounds();
            // The frame starts 15 twips outside the grid's left and top edges. The line spans 3300
            // to 5700, the title's left plus its width of 2400, at y 600, just below the title's
            // bottom at 150 + 420 = 570.
            m.surface->Frame(g.left - 15, g.top - 15, g.right, g.bottom, colors::kGray);
            m.surface->Line(3300, 600, 5700, 600, colors::kDarkGreen);
            return true;
        });
        // Draws two blue lines, 15 twips above the top and the bottom of the current row, across
        // the grid's client width in the grid's own coordinates.
        grid->AddMessageHook([this](Message& m) {
            if (m.id != MessageId::Paint) return false;
            m.CallDefault();
            const int w = grid->ClientWidth();
            const int top = grid->RowPos(grid->Row());
            const int bottom = top + grid->RowHeight(grid->Row());
            m.surface->Line(0, top - 15, w, top - 15, colors::kBlue);
            m.surface->Line(0, bottom - 15, w, bottom - 15, colors::kBlue);
            return true;
        });
        form.Show();
        // The amount editor placed over the price of line 1.
        cur.Move(300 + 15 + grid->ColPos(3), 2100 + 15 + grid->RowPos(1), grid->ColWidth(3),
                 grid->RowHeight(1));
        cur.SetFocus();
        // The JSON test reads this message back with flags 8240 and answer 1.
        HostMsgBox(&form, "此单据已被删除！", 8240, "显示单据");
        DoEvents();
    }

    Form form{"FrmAskPrice"};
    FlexGrid* grid = nullptr;
};

TEST_F(ExampleForm, SerialisesToTheJsonContract) {
    FormJsonOptions options;
    // "state" is added to the output, while "form" collides with a key the form writes itself. The
    // last check expects the form's own object to remain.
    options.extra = {{"state", {{"lngNowID", 0}, {"bytRegion", 4}}}, {"form", "not replaced"}};
    const nlohmann::json j = FormToJson(form, options);

    EXPECT_EQ(j["form"]["caption"], "询价单");
    EXPECT_EQ(j["form"]["scaleWidth"], 9000);
    EXPECT_EQ(j["form"]["scaleHeight"], 6000);
    EXPECT_EQ(j["form"]["windowState"], "normal");
    // Each control is keyed by its name, plus "(index)" for array elements. A duplicate key would
    // make byName smaller than the controls list.
    std::map<std::string, nlohmann::json> byName;
    for (const auto& c : j["controls"]) {
        // A numeric index dumps as digits, so lblField index 1 becomes "lblField(1)". Controls
        // outside arrays have a null index and keep their bare name.
        const std::string key = c["name"].get<std::string>() +
                                (c["index"].is_null() ? "" : "(" + c["index"].dump() + ")");
        byName[key] = c;
    }
    EXPECT_EQ(byName.size(), j["controls"].size());
    EXPECT_EQ(byName["lblField(1)"]["caption"], "2024-03-05");
    EXPECT_EQ(byName["lblField(1)"]["kind"], "Label");
    EXPECT_EQ(byName["lblField(1)"]["left"], 2200);
    EXPECT_TRUE(byName["lblCaption"]["index"].is_null());
    EXPECT_EQ(byName["chkPrint(0)"]["value"], 1);
    EXPECT_EQ(byName["txtInput"]["text"], "看不见");
    EXPECT_EQ(j["grid"]["name"], "grdCol");
    EXPECT_EQ(j["grid"]["cells"][2][1], "打印纸 A4");
    EXPECT_EQ(j["grid"]["colWidth"][1], 2400);
    EXPECT_EQ(j["grid"]["red"], nlohmann::json::parse("[[2,3]]"));
    EXPECT_EQ(j["editor"]["name"], "curInput");
    EXPECT_EQ(j["editor"]["text"], "350.00");
    // SetUp queued exactly one message box, so exactly one entry is expected.
    ASSERT_EQ(j["messages"].size(), 1U);
    EXPECT_EQ(j["messages"][0]["flags"], 8240);
    EXPECT_EQ(j["messages"][0]["answer"], 1);
    EXPECT_EQ(j["state"]["bytRegion"], 4);
    EXPECT_TRUE(j["form"].is_object());  // extra keys never replace the form's own
}

// One drawn text found in the SVG: its x and y attributes and its content.
struct TextAt {
    int x = 0;
    int y = 0;
    std::string text;
};

// Collects each <text> element whose first attributes are data-for, x and y, in that order, and
// whose content has no nested tags. Results are keyed by data-for; the multimap keeps repeated
// keys, and find returns one of them.
std::multimap<std::string, TextAt> Texts(const std::string& svg) {
    std::multimap<std::string, TextAt> out;
    const std::regex re(
        R"re(<text data-for="([^"]+)" x="(-?\d+)" y="(-?\d+)"[^>]*>([^<]*)</text>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), re); it != std::sregex_iterator();
         ++it) {
        out.emplace((*it)[1].str(),
                    TextAt{std::stoi((*it)[2].str()), std::stoi((*it)[3].str()), (*it)[4].str()});
    }
    return out;
}

// Each search resumes one character past the previous hit, so overlapping matches count too. "<g"
// counts every tag that begins with it.
std::size_t Count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

TEST_F(ExampleForm, RendersEveryShownControlWithItsTextInPlace) {
    // TempDir returns a path ending in a separator, so the file name is appended directly.
    const std::string path = testing::TempDir() + "askprice_example_form.svg";
    ASSERT_TRUE(WriteFormSvg(form, path));
    std::ifstream in(path);
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string svg = buf.str();

    // Well formed enough: one root, balanced groups and texts, a CJK-capable font.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0U);
    // The file must end in "</svg>" followed by a newline, seven characters in all.
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(Count(svg, "<g"), Count(svg, "</g>"));
    EXPECT_EQ(Count(svg, "<text"), Count(svg, "</text>"));
    EXPECT_NE(svg.find("Noto Sans CJK SC"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 9000 6345\""), std::string::npos);

    const auto texts = Texts(svg);
    // Every label's text lies inside its box (client coordinates, as its twips say).
    for (const char* name :
         {"lblCaption", "lblHead(0)", "lblHead(1)", "lblFieldCaption(0)", "lblField(0)",
          "lblFieldCaption(1)", "lblField(1)", "cmdButton(0)", "chkPrint(0)", "curInput"}) {
        auto it = texts.find(name);
        ASSERT_NE(it, texts.end()) << name;
        // Names such as "lblHead(1)" are split into base name and index. Plain names keep index -1
        // for the Find call.
        int index = -1;
        std::string base = name;
        if (auto p = base.find('('); p != std::string::npos) {
            index = std::stoi(base.substr(p + 1));
            base = base.substr(0, p);
        }
        const Control* c = form.Find(base, index);
        ASSERT_NE(c, nullptr) << name;
        // x may lie on the box's edge, but y must lie strictly below the top, because an SVG
        // text's y is its baseline.
        EXPECT_GE(it->second.x, c->Left()) << name;
        EXPECT_LE(it->second.x, c->Left() + c->Width()) << name;
        EXPECT_GT(it->second.y, c->Top()) << name;
        EXPECT_LE(it->second.y, c->Top() + c->Height()) << name;
    }
    EXPECT_EQ(texts.find("lblField(1)")->second.text, "2024-03-05");
    EXPECT_EQ(texts.find("lblField(1)")->second.x, 2200 + 30);   // border and padding
    // 3300 + 1200 is the title's left plus half of its 2400 width, which is its centre.
    EXPECT_EQ(texts.find("lblCaption")->second.x, 3300 + 1200);  // centred
    EXPECT_EQ(texts.find("cmdButton(0)")->second.text, "保存(S)");
    EXPECT_EQ(texts.find("chkPrint(0)")->second.text, "待打印(P)");
    // Grid cells in the grid's client coordinates, the price right-aligned in its column.
    const auto price = texts.find("grdCol[2,3]")->second;
    EXPECT_EQ(price.text, "12.50");
    // Right-aligned text ends 45 twips inside the column's right edge: ColPos(3) + ColWidth(3) -
    // 45.
    EXPECT_EQ(price.x, grid->ColPos(3) + grid->ColWidth(3) - 45);
    EXPECT_GT(price.y, grid->RowPos(2));
    EXPECT_LE(price.y, grid->RowPos(2) + grid->RowHeight(2));
    // The parked editor is not drawn; the recorded drawing comes after the controls.
    EXPECT_EQ(svg.find("data-name=\"txtInput\""), std::string::npos);
    EXPECT_EQ(texts.count("txtInput"), 0U);
    // The hooks' recorded drawing, tagged with the form's name, must come after the grid's group.
    // The line checked next is the form hook's dark green line.
    EXPECT_GT(svg.find("data-drawing=\"FrmAskPrice\""), svg.find("data-name=\"grdCol\""));
    EXPECT_NE(svg.find("<line x1=\"3300\" y1=\"600\" x2=\"5700\" y2=\"600\" stroke=\"#008000\""),
              std::string::npos);
}

// Text from outside that is not UTF-8 (a name stored in GBK, a stray byte, a truncated
// character) and characters XML cannot hold: the JSON can be written and the SVG is still
// UTF-8 without them, while the controls keep their own bytes.
TEST_F(ExampleForm, ShowsTextThatIsNotUtf8WithReplacementCharacters) {
    const std::string gbk = "\xB1\xB1\xBE\xA9\xBB\xAA\xC1\xAA";  // 北京华联 in GBK
    const std::string cut = "\xE5\x8C";                          // 北 without its last byte
    auto head = form.Array<Label>("lblHead");
    head(1).SetCaption(gbk);
    form.SetCaption("询价单" + cut);
    // Mixes an invalid byte, a control character, XML-special characters and U+FFFF. The JSON
    // replaces only the invalid byte, while the SVG also drops the other two and escapes the
    // specials.
    grid->SetTextMatrix(1, 1, std::string("椅\xFF\x01<&>\xEF\xBF\xBF"));
    HostMsgBox(&form, "供应商 " + gbk + " 已停用", 8240, "显示单据");
    DoEvents();
    // The control keeps its GBK bytes; only the JSON and SVG output are repaired.
    EXPECT_EQ(head(1).Caption(), gbk);

    const nlohmann::json j = FormToJson(form);
    const std::string text = j.dump();  // throws on text that is not UTF-8
    // The cut-off character becomes a single U+FFFD.
    EXPECT_EQ(j["form"]["caption"], "询价单\uFFFD");
    EXPECT_EQ(j["grid"]["cells"][1][1], "椅\uFFFD\x01<&>\uFFFF");
    // The message text in the JSON keeps no byte of the GBK name.
    EXPECT_EQ(j["messages"].back()["text"].get<std::string>().find("\xB1"), std::string::npos);
    const std::string shownHead = ControlToJson(head(1))["caption"];
    // ValidUtf8 returns valid input unchanged, so this equality shows the caption needed no
    // further repair.
    EXPECT_EQ(ValidUtf8(shownHead), shownHead);
    EXPECT_NE(shownHead.find("\uFFFD"), std::string::npos);
    EXPECT_NO_THROW(GridToJson(*grid).dump());

    const std::string svg = FormToSvg(form);
    EXPECT_EQ(ValidUtf8(svg), svg);
    EXPECT_EQ(svg.find('\x01'), std::string::npos);
    EXPECT_EQ(svg.find("\xEF\xBF\xBF"), std::string::npos);
    EXPECT_NE(svg.find("椅\uFFFD&lt;&amp;&gt;"), std::string::npos);
    EXPECT_NE(svg.find("询价单\uFFFD"), std::string::npos);
}

}  // namespace
}  // namespace qv::ui

/*
 * Renders a form as an SVG string whose coordinates are twips: the viewBox is in twips, and the
 * width and height attributes are converted to pixels through the screen metrics. FormToSvg draws
 * an optional title bar. It then walks the z-order list and hands each visible, unparked control
 * that touches the client area to a drawer for its kind, inside a group carrying its name and
 * kind. One Writer accumulates all markup and numbers the clip paths, so clip ids stay unique
 * across the document. Editors are collected during the walk, and their open popups are drawn
 * after the form's own drawing records, so they sit above everything else.
 */
#include "platform/ui/FormSvg.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexibleInput.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ReferenceList.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/TextEditBase.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8Text.h"

namespace qv::ui {

namespace {

// Written once on the root svg element, so every text element inherits it.
constexpr const char* kFontFamily =
    "'Noto Sans CJK SC','Noto Sans SC','WenQuanYi Micro Hei',sans-serif";
// Width in twips of the drop button on list and date editors; an editor no wider than twice this
// width gets no button.
constexpr int kDropButtonWidth = 285;

// Text as XML character data: markup characters escaped, bytes that are not UTF-8 shown as
// U+FFFD, and what XML may not hold (control characters but the tab, U+FFFE, U+FFFF) left out.
std::string Esc(std::string_view raw) {
    // Validating first means the loop sees only well-formed UTF-8, so the bytes of multibyte
    // characters are copied unchanged.
    const std::string s = ValidUtf8(raw);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                // Drops the whole three-byte sequence, since i advances by two here and the loop
                // adds one. Bytes below 0x20 other than tab, newline and carriage return included,
                // are dropped as well.
                if (s.compare(i, 2, "\xEF\xBF") == 0 && i + 2 < s.size() &&
                    (s[i + 2] == '\xBE' || s[i + 2] == '\xBF')) {
                    i += 2;
                } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
                    out += c;
                }
        }
    }
    return out;
}

// Sizes are in points and the viewBox is in twips, 20 to a point, so size 9 becomes 180.
int FontTwips(double size) {
    return static_cast<int>(std::lround(size * 20));
}
// Baseline of a line whose top is given: the ascent of our text is about 0.88 em.
int Ascent(double size) {
    // For size 9: 9 * 20 * 0.88 = 158.4, which rounds to 158 twips below the line top.
    return static_cast<int>(std::lround(size * 20 * 0.88));
}
// Baseline of one line centred vertically in a box.
int CenterBaseline(int top, int height, double size) {
    // Half the box height plus about a third of an em: top 0, height 330 and size 9 give 165 +
    // lround(61.2) = 226.
    return top + height / 2 + static_cast<int>(std::lround(size * 20 * 0.34));
}

class Writer {
  public:
    explicit Writer(const FormSvgOptions& o) : options(o) {}

    std::ostringstream out;
    const FormSvgOptions& options;

    // Each call writes a clipPath with a fresh id (clip1, clip2 and so on) for the life of this
    // Writer; negative sizes are clamped to 0.
    std::string NewClip(const Rect& r) {
        const std::string id = "clip" + std::to_string(++clips_);
        out << "<clipPath id=\"" << id << "\"><rect x=\"" << r.left << "\" y=\"" << r.top
            << "\" width=\"" << std::max(0, r.Width()) << "\" height=\"" << std::max(0, r.Height())
            << "\"/></clipPath>";
        return id;
    }

    // A stroke of "none" leaves the stroke attributes out. extra is pasted raw as attribute text,
    // for example a clip-path attribute.
    void Box(const Rect& r, const std::string& fill, const std::string& stroke = "none",
             int strokeWidth = 15, const std::string& extra = "") {
        out << "<rect x=\"" << r.left << "\" y=\"" << r.top << "\" width=\""
            << std::max(0, r.Width()) << "\" height=\"" << std::max(0, r.Height()) << "\" fill=\""
            << fill << "\"";
        if (stroke != "none")
            out << " stroke=\"" << stroke << "\" stroke-width=\"" << strokeWidth << "\"";
        if (!extra.empty()) out << ' ' << extra;
        out << "/>";
    }

    void Line(int x1, int y1, int x2, int y2, const std::string& color, int width = 15,
              const std::string& extra = "") {
        out << "<line x1=\"" << x1 << "\" y1=\"" << y1 << "\" x2=\"" << x2 << "\" y2=\"" << y2
            << "\" stroke=\"" << color << "\" stroke-width=\"" << width << "\"";
        if (!extra.empty()) out << ' ' << extra;
        out << "/>";
    }

    // One text element; anchor "start", "middle" or "end".
    void Text(const std::string& forName, int x, int y, std::string_view text, double size,
              Color color, const char* anchor, bool bold = false, bool underline = false,
              const std::string& clip = "") {
        // Empty text writes nothing, not even an empty element. forName and text are escaped, but
        // anchor and clip are written raw.
        if (text.empty()) return;
        out << "<text data-for=\"" << Esc(forName) << "\" x=\"" << x << "\" y=\"" << y
            << "\" font-size=\"" << FontTwips(size) << "\" fill=\"" << CssColor(color) << "\"";
        // start is SVG's default anchor, so it is not written.
        if (std::string_view(anchor) != "start") out << " text-anchor=\"" << anchor << "\"";
        if (bold) out << " font-weight=\"bold\"";
        if (underline) out << " text-decoration=\"underline\"";
        if (!clip.empty()) out << " clip-path=\"url(#" << clip << ")\"";
        out << " xml:space=\"preserve\">" << Esc(text) << "</text>";
    }

    void DropButton(const Rect& r) {
        Box(r, CssColor(colors::kButtonFace), "#a0a0a0");
        const int cx = r.left + r.Width() / 2;
        const int cy = r.top + r.Height() / 2;
        // The arrow's half-width is a fifth of the shorter side, but at least 15 twips. For a 285
        // by 300 button, s = 57, giving a downward triangle 114 wide and 56 tall.
        const int s = std::max(15, std::min(r.Width(), r.Height()) / 5);
        out << "<path d=\"M" << cx - s << ' ' << cy - s / 2 << " L" << cx + s << ' ' << cy - s / 2
            << " L" << cx << ' ' << cy + s / 2 << " Z\" fill=\"#000000\"/>";
    }

    // Draws text lines of a label-like control inside a box.
    void TextBlock(const Control& c, const std::string& text, const Rect& box, int align, bool wrap,
                   bool vcenter) {
        const double size = c.FontSize();
        // One pixel of padding, in twips, on each side, so the wrap width loses two of them.
        const int pad = Screen().twipsPerPixelX;
        const auto lines = WrapLines(text, box.Width() - 2 * pad, size, wrap);
        const int lineHeight = TextHeightTwips(size);
        // All lines share one clip on the box, so overflowing text is cut at its edges.
        const std::string clip = NewClip(box);
        // Only a lone line is centred vertically. Several lines, or vcenter false, start one
        // ascent below the padded top and step down by the text height.
        int y = vcenter && lines.size() == 1 ? CenterBaseline(box.top, box.Height(), size)
                                             : box.top + pad + Ascent(size);
        for (const auto& line : lines) {
            int x = box.left + pad;
            const char* anchor = "start";
            if (align == alignment::kRight) {
                x = box.right - pad;
                anchor = "end";
            } else if (align == alignment::kCenter) {
                x = box.left + box.Width() / 2;
                anchor = "middle";
            }
            // A disabled control draws gray text whatever its ForeColor.
            Text(c.DisplayName(), x, y, line, size, c.Enabled() ? c.ForeColor() : colors::kGrayText,
                 anchor, c.FontBold(), c.FontUnderline(), clip);
            y += lineHeight;
        }
    }

  private:
    int clips_ = 0;
};

void DrawRecords(Writer& w, const Drawing& d) {
    for (const DrawRecord& r : d.Records()) {
        const Rect box = Rect::FromCorners(r.x1, r.y1, r.x2, r.y2);
        std::string clipAttr;
        // Lines and fills are never clipped; other records get a clip only when their box reaches
        // outside their clip rectangle.
        if (r.kind != DrawKind::Line && r.kind != DrawKind::Fill && !r.clip.ContainsRect(box)) {
            // Closed clip: one twip more on the right and bottom keeps edges lying on them.
            Rect c = r.clip;
            c.right += 1;
            c.bottom += 1;
            clipAttr = "clip-path=\"url(#" + w.NewClip(c) + ")\"";
        }
        // Pen width is in pixels, at least 1, converted to twips.
        const int pen = std::max(1, r.penWidth) * Screen().twipsPerPixelX;
        switch (r.kind) {
            case DrawKind::Line:
                // An inverted line ignores the record's colour and is drawn black at half opacity.
                if (r.invert)
                    w.Line(r.x1, r.y1, r.x2, r.y2, "#000000", pen, "stroke-opacity=\"0.5\"");
                else
                    w.Line(r.x1, r.y1, r.x2, r.y2, CssColor(r.color), pen);
                break;
            case DrawKind::Frame:
                // A frame uses a fixed one-pixel stroke, not the pen width.
                w.Box(box, "none", CssColor(r.color), Screen().twipsPerPixelX, clipAttr);
                break;
            case DrawKind::Fill:
                w.Box(box, CssColor(r.color));
                break;
            case DrawKind::DropButton:
                // DropButton writes both a rect and a path, so the clip goes on a wrapping group.
                if (!clipAttr.empty()) w.out << "<g " << clipAttr << ">";
                w.DropButton(box);
                if (!clipAttr.empty()) w.out << "</g>";
                break;
            case DrawKind::Picture: {
                Rect p = box;
                // A box narrower than 300 twips is widened to 900, and one shorter than 300 is
                // made 450 tall, so a small or empty picture still shows a readable placeholder.
                if (p.Width() < 300) p.right = p.left + 900;
                if (p.Height() < 300) p.bottom = p.top + 450;
                w.out << "<g data-picture=\"" << r.picture << "\" " << clipAttr << ">";
                w.Box(p, "#fff7e0", "#c08000", 15, "stroke-dasharray=\"45,30\"");
                w.Text("picture", p.left + 45, p.top + 240, "#" + std::to_string(r.picture), 9,
                       Rgb(192, 128, 0), "start");
                w.out << "</g>";
                break;
            }
        }
    }
}

void DrawLabel(Writer& w, const Label& l) {
    const Rect r = l.Bounds();
    // BackStyle 0 draws no background, so whatever lies beneath shows through.
    if (l.BackStyle() != 0) w.Box(r, CssColor(l.BackColor()));
    Rect inner = r;
    if (l.BorderStyle()) {
        w.Box(r, "none", "#808080");
        // A border takes 15 twips off each side of the text area.
        inner = Rect{r.left + 15, r.top + 15, r.right - 15, r.bottom - 15};
    }
    w.TextBlock(l, VisibleCaption(l.Caption(), l.UseMnemonic()), inner, l.Alignment(), l.WordWrap(),
                false);
}

void DrawButton(Writer& w, const CommandButton& b) {
    const Rect r = b.Bounds();
    w.Box(r, CssColor(b.BackColor()), "#707070");
    w.Line(r.left + 15, r.top + 15, r.right - 15, r.top + 15, "#ffffff");
    w.Line(r.left + 15, r.top + 15, r.left + 15, r.bottom - 15, "#ffffff");
    // Focus adds a dashed rectangle 45 twips inside the edge.
    if (b.HasFocus())
        w.Box(Rect{r.left + 45, r.top + 45, r.right - 45, r.bottom - 45}, "none", "#000000", 8,
              "stroke-dasharray=\"15,15\"");
    // A picture with no caption shows its number in brackets in place of an image; when a caption
    // exists, only the caption is drawn.
    if (b.Picture() && b.Caption().empty()) {
        w.Text(b.DisplayName(), r.left + r.Width() / 2, CenterBaseline(r.top, r.Height(), 8),
               "[" + std::to_string(b.Picture()) + "]", 8, colors::kGray, "middle");
        return;
    }
    w.TextBlock(b, VisibleCaption(b.Caption()), r, alignment::kCenter, false, true);
}

void DrawCheckBox(Writer& w, const CheckBox& k) {
    const Rect r = k.Bounds();
    w.Box(r, CssColor(k.BackColor()));
    // The check square is 195 twips, centred vertically and 15 twips from the left edge.
    const int s = 195;
    const int top = r.top + (r.Height() - s) / 2;
    const Rect box = Rect::FromSize(r.left + 15, top, s, s);
    // Value 2 greys the square; any nonzero value, 2 included, also draws the tick.
    w.Box(box, k.Value() == 2 ? "#d0d0d0" : "#ffffff", "#333333");
    if (k.Value() != 0) {
        w.out << "<path d=\"M" << box.left + 40 << ' ' << box.top + 100 << " L" << box.left + 80
              << ' ' << box.top + 145 << " L" << box.left + 155 << ' ' << box.top + 50
              << "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"25\"/>";
    }
    // The caption starts 45 twips right of the square and runs to the control's right edge.
    const Rect caption{box.right + 45, r.top, r.right, r.bottom};
    w.TextBlock(k, VisibleCaption(k.Caption()), caption, alignment::kLeft, false, true);
}

void DrawPictureBox(Writer& w, const PictureBox& p) {
    const Rect r = p.Bounds();
    w.Box(r, CssColor(p.BackColor()), p.BorderStyle() ? "#808080" : "none");
    // A zero picture draws no placeholder; otherwise a dashed box 60 twips inside the frame shows
    // its number.
    if (p.Picture()) {
        w.Box(Rect{r.left + 60, r.top + 60, r.right - 60, r.bottom - 60}, "#fff7e0", "#c08000", 15,
              "stroke-dasharray=\"45,30\"");
        w.Text(p.DisplayName(), r.left + r.Width() / 2, CenterBaseline(r.top, r.Height(), 9),
               "picture " + std::to_string(p.Picture()), 9, Rgb(192, 128, 0), "middle");
    }
}

bool HasDropButton(const Control& c) {
    return c.Kind() == ControlKind::ReferenceList || c.Kind() == ControlKind::DateEdit ||
           c.Kind() == ControlKind::ComboBox;
}

void DrawEditor(Writer& w, const TextEditBase& e, bool caret) {
    const Rect r = e.Bounds();
    w.Box(r, CssColor(e.BackColor()), e.BorderStyle() ? "#7a7a7a" : "none");
    Rect textBox = r;
    // The button is drawn only for editors wider than 570 twips, and the text area then loses the
    // button width.
    if (HasDropButton(e) && r.Width() > kDropButtonWidth * 2) {
        w.DropButton(Rect{r.right - kDropButtonWidth, r.top + 15, r.right - 15, r.bottom - 15});
        textBox.right -= kDropButtonWidth;
    }
    // Alignment 1 maps to right, 2 to centre, and any other value to left.
    const int align = e.Alignment() == 1
                          ? alignment::kRight
                          : (e.Alignment() == 2 ? alignment::kCenter : alignment::kLeft);
    w.TextBlock(e, e.Text(), textBox, align, false, true);
    // A caret is drawn only for a focused, left-aligned editor, because its x is measured from the
    // left edge.
    if (caret && e.HasFocus() && align == alignment::kLeft) {
        const std::u32string t = ToU32(e.Text());
        // SelStart is taken as a count of code points, so the text is cut in UTF-32 and re-encoded
        // before it is measured; a count past the end is clamped by substr.
        const std::string before = ToU8(t.substr(0, static_cast<std::size_t>(e.SelStart())));
        const int x = r.left + 15 + TextWidthTwips(before, e.FontSize());
        w.Line(x, r.top + 45, x, r.bottom - 45, "#000000", 15, "data-caret=\"1\"");
    }
}

// Lists and panels that open below an editor, drawn over everything.
void DrawPopup(Writer& w, const Control& c) {
    const Rect r = c.Bounds();
    const int rowH = 255;
    // Each branch needs both the type and its open state; a control that matches none of them
    // draws nothing.
    if (const auto* ref = dynamic_cast<const ReferenceList*>(&c); ref && ref->ListShown()) {
        const auto shown = ref->ShownColumns();
        std::vector<int> widths;
        int total = 0;
        for (int col : shown) {
            // A negative column width means unset and becomes 1200 twips; a zero width keeps its
            // slot but draws no text.
            const int cw = ref->ColWidth(col) >= 0 ? ref->ColWidth(col) : 1200;
            widths.push_back(cw);
            total += cw;
        }
        // The popup is never narrower than the editor.
        total = std::max(total, r.Width());
        // At most 12 rows are drawn, row 0 included, starting at the editor's bottom edge.
        const int rows = std::min(ref->ReferRows(), 12);
        const Rect box = Rect::FromSize(r.left, r.bottom, total, rows * rowH);
        w.out << "<g data-popup=\"" << Esc(c.DisplayName()) << "\">";
        w.Box(box, "#ffffff", "#404040");
        for (int row = 0; row < rows; ++row) {
            const int top = box.top + row * rowH;
            // Row 0 is shaded as a header and is never highlighted; ReferRow is highlighted only
            // when it is above 0.
            if (row == 0) w.Box(Rect::FromSize(box.left, top, total, rowH), "#e8e8e8");
            if (row > 0 && row == ref->ReferRow())
                w.Box(Rect::FromSize(box.left, top, total, rowH), CssColor(colors::kHighlight));
            const Color fg =
                row > 0 && row == ref->ReferRow() ? colors::kHighlightText : colors::kBlack;
            // A fixed row shows the text of column 1, unclipped across the whole width, ignoring
            // the shown columns.
            if (ref->IsFixedRow(row)) {
                // A fixed entry reads once across the row.
                w.Text(c.DisplayName() + ".list", box.left + 30, CenterBaseline(top, rowH, 9),
                       ref->TextMatrix(row, 1), 9, fg, "start");
                continue;
            }
            int x = box.left;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                if (widths[i] > 0) {
                    const std::string clip = w.NewClip(Rect::FromSize(x, top, widths[i], rowH));
                    w.Text(c.DisplayName() + ".list", x + 30, CenterBaseline(top, rowH, 9),
                           ref->TextMatrix(row, shown[i]), 9, fg, "start", false, false, clip);
                }
                x += widths[i];
            }
        }
        w.out << "</g>";
    } else if (const auto* cb = dynamic_cast<const ComboBox*>(&c); cb && cb->ListShown()) {
        const int rows = std::min(cb->ListCount(), 12);
        // An empty list still draws a one-row box, but rows stays 0, so no entries are drawn.
        const Rect box = Rect::FromSize(r.left, r.bottom, r.Width(), std::max(1, rows) * rowH);
        w.out << "<g data-popup=\"" << Esc(c.DisplayName()) << "\">";
        w.Box(box, "#ffffff", "#404040");
        for (int i = 0; i < rows; ++i) {
            const int top = box.top + i * rowH;
            // A ListIndex outside 0 to rows - 1 highlights nothing.
            const bool sel = i == cb->ListIndex();
            if (sel)
                w.Box(Rect::FromSize(box.left, top, box.Width(), rowH),
                      CssColor(colors::kHighlight));
            w.Text(c.DisplayName() + ".list", box.left + 30, CenterBaseline(top, rowH, 9),
                   cb->List(i), 9, sel ? colors::kHighlightText : colors::kBlack, "start");
        }
        w.out << "</g>";
    } else if (const auto* de = dynamic_cast<const DateEdit*>(&c); de && de->CalendarShown()) {
        // A fixed 2700 by 2400 twip box with only a highlighted header, which shows the date text
        // or a placeholder when the date text is empty.
        const Rect box = Rect::FromSize(r.left, r.bottom, 2700, 2400);
        w.out << "<g data-popup=\"" << Esc(c.DisplayName()) << "\">";
        w.Box(box, "#ffffff", "#404040");
        w.Box(Rect::FromSize(box.left, box.top, box.Width(), 330), CssColor(colors::kHighlight));
        w.Text(c.DisplayName() + ".calendar", box.left + box.Width() / 2,
               CenterBaseline(box.top, 330, 9), de->Text().empty() ? "日历" : de->Text(), 9,
               colors::kHighlightText, "middle");
        w.out << "</g>";
    } else if (const auto* fi = dynamic_cast<const FlexibleInput*>(&c); fi && fi->PanelShown()) {
        // At least 2400 twips wide and 1200 tall, showing the strID text.
        const Rect box = Rect::FromSize(r.left, r.bottom, std::max(r.Width(), 2400), 1200);
        w.out << "<g data-popup=\"" << Esc(c.DisplayName()) << "\">";
        w.Box(box, "#ffffe8", "#404040");
        w.Text(c.DisplayName() + ".panel", box.left + 45, box.top + 240, fi->strID(), 9,
               colors::kBlack, "start");
        w.out << "</g>";
    } else if (const auto* ne = dynamic_cast<const NumberEdit*>(&c); ne && ne->DropDownShown()) {
        // Only an empty button-face box is drawn for an open drop-down.
        const Rect box = Rect::FromSize(r.left, r.bottom, 2400, 1800);
        w.out << "<g data-popup=\"" << Esc(c.DisplayName()) << "\">";
        w.Box(box, CssColor(colors::kButtonFace), "#404040");
        w.out << "</g>";
    }
}

// The selection is the rectangle spanned by (Row, Col) and (RowSel, ColSel), whichever corner
// comes first.
bool InSelection(const FlexGrid& g, int r, int c) {
    return r >= std::min(g.Row(), g.RowSel()) && r <= std::max(g.Row(), g.RowSel()) &&
           c >= std::min(g.Col(), g.ColSel()) && c <= std::max(g.Col(), g.ColSel());
}

// Digits mixed only with '.', ',', '-' and spaces count as numeric, so "1,234.5" and "-3" pass; a
// string of separators alone does not.
bool LooksNumeric(const std::string& s) {
    if (s.empty()) return false;
    bool digit = false;
    for (char ch : s) {
        if (ch >= '0' && ch <= '9')
            digit = true;
        else if (ch != '.' && ch != ',' && ch != '-' && ch != ' ')
            return false;
    }
    return digit;
}

void DrawGrid(Writer& w, const FlexGrid& g) {
    const Rect outer = g.Bounds();
    const int b = g.BorderWidth();
    // The border stroke is at least 15 twips, even when BorderWidth is smaller but nonzero.
    w.Box(outer, CssColor(g.BackColorBkg()), b ? "#707070" : "none", std::max(15, b));
    const int ox = outer.left + b;
    const int oy = outer.top + b;
    const int cw = g.ClientWidth();
    const int ch = g.ClientHeight();
    // The group is shifted past the border and clipped to the client size, so RowPos and ColPos
    // are used directly as positions inside it.
    const std::string clip = w.NewClip(Rect::FromSize(0, 0, cw, ch));
    w.out << "<g transform=\"translate(" << ox << ',' << oy << ")\" clip-path=\"url(#" << clip
          << ")\">";
    std::vector<int> rows;
    std::vector<int> cols;
    // The fixed rows, then the rows from TopRow down to the bottom of the client area.
    for (int r = 0; r < g.FixedRows() && r < g.Rows(); ++r)
        if (g.RowIsVisible(r)) rows.push_back(r);
    // A row whose position reaches the client height is still added before the scan stops; hidden
    // rows are skipped without ending the scan.
    for (int r = std::max(g.FixedRows(), g.TopRow()); r < g.Rows(); ++r) {
        if (g.RowIsVisible(r)) rows.push_back(r);
        if (g.RowPos(r) >= ch) break;
    }
    for (int c = 0; c < g.Cols(); ++c) {
        // Fixed columns always qualify, and so does every column from LeftCol on, with no width
        // cutoff; the group clip cuts whatever lies past the right edge.
        if ((c < g.FixedCols() || c >= g.LeftCol()) && g.ColIsVisible(c)) cols.push_back(c);
    }
    // Selection colours apply only when more than one cell is selected.
    const bool multi = g.Row() != g.RowSel() || g.Col() != g.ColSel();
    for (int r : rows) {
        const int top = g.RowPos(r);
        const int h = g.RowHeight(r);
        for (int c : cols) {
            const int left = g.ColPos(c);
            const int wd = g.ColWidth(c);
            const bool fixed = r < g.FixedRows() || c < g.FixedCols();
            Color back = fixed ? g.BackColorFixed() : g.BackColor();
            Color fore = fixed ? g.ForeColorFixed() : g.ForeColor();
            // A cell colour of 0 counts as unset and keeps the fixed or normal default.
            if (g.CellBackColorAt(r, c) != 0) back = g.CellBackColorAt(r, c);
            if (g.CellForeColorAt(r, c) != 0) fore = g.CellForeColorAt(r, c);
            // Fixed cells never take selection colours, and the current cell keeps its own colours
            // inside a highlighted selection.
            if (!fixed && multi && g.HighLight() && InSelection(g, r, c) &&
                !(r == g.Row() && c == g.Col())) {
                back = g.BackColorSel();
                fore = g.ForeColorSel();
            }
            const Rect cell = Rect::FromSize(left, top, wd, h);
            w.Box(cell, CssColor(back));
            const bool lines = fixed ? g.GridLinesFixed() != 0 : g.GridLines() != 0;
            if (lines) {
                const std::string lc = CssColor(fixed ? g.GridColorFixed() : g.GridColor());
                // Lines sit 8 twips inside the right and bottom edges, about half of the 15-twip
                // stroke, so they stay within the cell.
                w.Line(cell.right - 8, cell.top, cell.right - 8, cell.bottom, lc);
                w.Line(cell.left, cell.bottom - 8, cell.right, cell.bottom - 8, lc);
            }
            const std::string& text = g.TextMatrix(r, c);
            if (text.empty()) continue;
            int align = g.ColAlignment(c);
            // Alignment 9 picks 7 (right) for numeric text outside fixed cells and 1 (left)
            // otherwise, and every cell in a fixed row is forced to 4 (centre). Values of 6 and
            // above anchor 45 twips from the right edge, 3 to 5 at the middle, and below 3 at 45
            // twips from the left edge.
            if (align == 9) align = LooksNumeric(text) && !fixed ? 7 : 1;
            if (fixed && r < g.FixedRows()) align = 4;
            const char* anchor = align >= 6 ? "end" : (align >= 3 ? "middle" : "start");
            const int x =
                align >= 6 ? cell.right - 45 : (align >= 3 ? cell.left + wd / 2 : cell.left + 45);
            // Each text gets its own clip on its cell, so long text does not spill into the next
            // cell.
            const std::string cellClip = w.NewClip(cell);
            w.Text(g.DisplayName() + "[" + std::to_string(r) + "," + std::to_string(c) + "]", x,
                   CenterBaseline(top, h, g.FontSize()), text, g.FontSize(), fore, anchor,
                   g.FontBold(), false, cellClip);
        }
    }
    // The focus rectangle needs focus, a current cell in a visible row and column, and FocusRect
    // set.
    if (g.HasFocus() && g.Row() >= 0 && g.Col() >= 0 && g.RowIsVisible(g.Row()) &&
        g.ColIsVisible(g.Col()) && g.FocusRect()) {
        const Rect cur = Rect::FromSize(g.ColPos(g.Col()), g.RowPos(g.Row()), g.ColWidth(g.Col()),
                                        g.RowHeight(g.Row()));
        // The inset is 15 twips on the left and top but 30 on the right and bottom.
        w.Box(Rect{cur.left + 15, cur.top + 15, cur.right - 30, cur.bottom - 30}, "none", "#000000",
              10, "stroke-dasharray=\"15,15\"");
    }
    // Drawing records go inside the shifted, clipped group, so they share the cells' coordinates
    // and clip.
    if (w.options.drawings) DrawRecords(w, g.GetDrawing());
    w.out << "</g>";
    // Scroll bars outside the client area.
    const ScreenMetrics& s = Screen();
    const bool hs = g.HScrollBarShown();
    const bool vs = g.VScrollBarShown();
    // The bars sit just outside the client area and inside the border, below it and to its right;
    // the corner square is filled only when both bars show.
    if (hs)
        w.Box(Rect::FromSize(ox, oy + ch, cw, s.hScrollBarHeight), CssColor(colors::kScrollBars),
              "#a0a0a0");
    if (vs)
        w.Box(Rect::FromSize(ox + cw, oy, s.vScrollBarWidth, ch), CssColor(colors::kScrollBars),
              "#a0a0a0");
    if (hs && vs)
        w.Box(Rect::FromSize(ox + cw, oy + ch, s.vScrollBarWidth, s.hScrollBarHeight),
              CssColor(colors::kButtonFace));
}

}  // namespace

std::string FormToSvg(const Form& form, const FormSvgOptions& options) {
    Writer w(options);
    const ScreenMetrics& s = Screen();
    // Both sizes are at least 15 twips, so the image is never zero-sized.
    const int width = std::max(form.ScaleWidth(), 15);
    const int client = std::max(form.ScaleHeight(), 15);
    const int bar = options.titleBar ? s.captionHeight : 0;
    const int height = client + bar;
    // Pixel sizes use integer division: 9600 twips at 15 per pixel give 640 pixels.
    w.out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width / s.twipsPerPixelX
          << "\" height=\"" << height / s.twipsPerPixelY << "\" viewBox=\"0 0 " << width << ' '
          << height << "\" font-family=\"" << kFontFamily << "\" data-form=\"" << Esc(form.Name())
          << "\">";
    if (bar) {
        // The title colour shows whether the form is active.
        w.Box(Rect::FromSize(0, 0, width, bar), form.IsActive() ? "#1f5fa8" : "#8aa3c2");
        w.Text("form.caption", 120, CenterBaseline(0, bar, 9), form.Caption(), 9, colors::kWhite,
               "start");
    }
    // Everything after this point is shifted down by the title bar height, so controls draw in
    // client coordinates.
    w.out << "<g data-client=\"1\" transform=\"translate(0," << bar << ")\">";
    w.Box(Rect::FromSize(0, 0, width, client), CssColor(form.BackColor()));
    const Rect clientRect = Rect::FromSize(0, 0, width, client);
    std::vector<const Control*> popups;
    for (const Control* c : form.ZOrderList()) {
        // Hidden or parked controls, and those wholly outside the client area, get no group at
        // all.
        if (!c->Visible() || c->IsParked()) continue;
        if (c->Bounds().Intersect(clientRect).Empty()) continue;
        w.out << "<g data-name=\"" << Esc(c->DisplayName()) << "\" data-kind=\""
              << KindName(c->Kind()) << "\">";
        // Label is tested first and TextEditBase last; a control of any other kind gets an empty
        // group.
        if (const auto* l = dynamic_cast<const Label*>(c)) {
            DrawLabel(w, *l);
        } else if (const auto* b = dynamic_cast<const CommandButton*>(c)) {
            DrawButton(w, *b);
        } else if (const auto* k = dynamic_cast<const CheckBox*>(c)) {
            DrawCheckBox(w, *k);
        } else if (const auto* p = dynamic_cast<const PictureBox*>(c)) {
            DrawPictureBox(w, *p);
            // Picture box drawings are offset by the control's position plus its client offset,
            // and they are not clipped to the box.
            if (options.drawings && !p->GetDrawing().Records().empty()) {
                const int off = p->ClientOffset();
                w.out << "<g transform=\"translate(" << p->Left() + off << ',' << p->Top() + off
                      << ")\">";
                DrawRecords(w, p->GetDrawing());
                w.out << "</g>";
            }
        } else if (const auto* g = dynamic_cast<const FlexGrid*>(c)) {
            DrawGrid(w, *g);
        } else if (const auto* e = dynamic_cast<const TextEditBase*>(c)) {
            DrawEditor(w, *e, options.caret);
            // Only editors are queued; DrawPopup decides whether one of them has a popup open.
            popups.push_back(c);
        }
        w.out << "</g>";
    }
    // Form-level drawings go above all controls but below the popups.
    if (options.drawings) {
        w.out << "<g data-drawing=\"" << Esc(form.Name()) << "\">";
        DrawRecords(w, form.GetDrawing());
        w.out << "</g>";
    }
    // Popups are drawn in z-order, after everything else.
    for (const Control* c : popups) DrawPopup(w, *c);
    w.out << "</g></svg>\n";
    return w.out.str();
}

bool WriteFormSvg(const Form& form, const std::string& path, const FormSvgOptions& options) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    f << FormToSvg(form, options);
    f.close();  // a full disk shows when the last bytes are written
    // Returns false when the file cannot be opened or when a write or the close fails; a partly
    // written file may remain.
    return !f.fail();
}

}  // namespace qv::ui

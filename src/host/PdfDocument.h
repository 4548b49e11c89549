#pragma once
// A PDF file drawn with cairo and pango: pages in points, wrapped text in the Chinese face,
// lines. The file is written under a temporary name beside its path and only takes that path
// when Commit() renames it; a document that is not committed leaves nothing behind.
#include <memory>
#include <string>
#include <vector>

#include "host/PrintError.h"

namespace qv::host {

// The text as pango may take it: every byte sequence that is not UTF-8 (and every NUL)
// becomes U+FFFD, so the printed bill shows where the stored text is damaged.
std::string PrintableText(const std::string& text);

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    double dblSize = 9;  // points
    bool blnBold = false;
    TextAlign align = TextAlign::Left;
    double dblGray = 0;  // 0 black … 1 white
};

// Wrapped text, measured. Lines are the vertical spans of its lines, from its top.
class TextBlock {
  public:
    struct Line {
        double dblTop = 0;
        double dblBottom = 0;
    };
    double Width() const { return width_; }
    double Height() const { return height_; }
    const std::vector<Line>& Lines() const { return lines_; }

  private:
    friend class PdfDocument;
    std::shared_ptr<void> layout_;
    double width_ = 0;
    double height_ = 0;
    std::vector<Line> lines_;
};

class PdfDocument {
  public:
    static constexpr double kA4Short = 595.28;
    static constexpr double kA4Long = 841.89;
    // The face every text is set in, and the language that picks its Chinese glyph shapes.
    static constexpr const char* kFontFamily = "Noto Sans CJK SC";
    static constexpr const char* kLanguage = "zh-cn";

    // Opens the temporary file beside `path`; throws PrintError when it cannot.
    explicit PdfDocument(std::string path);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    const std::string& Path() const { return path_; }
    void SetTitle(const std::string& title);

    // Starts a page of the size given in points; the previous page is closed.
    void BeginPage(double width, double height);
    int PageCount() const { return pages_; }

    // Text wrapped at characters or words to `width` (no wrapping when width <= 0). Never
    // cut: a block is as tall as its text needs.
    TextBlock Layout(const std::string& text, double width, const TextStyle& style);
    // Draws the block with its top left at (x, y); with a span, only the lines that lie
    // wholly within [fromY, toY) of the block, moved up by fromY.
    void Draw(const TextBlock& block, double x, double y);
    void Draw(const TextBlock& block, double x, double y, double fromY, double toY);
    void Line(double x1, double y1, double x2, double y2, double width = 0.5);

    // Completes the file under its temporary name; throws PrintError on any write error.
    void Finish();
    // Gives the finished file its path (replacing an older file there); throws PrintError.
    void Commit();
    // Removes whatever was written: the temporary file, or the committed file.
    void Discard();

  private:
    struct Cairo;
    std::string path_;
    std::string tempPath_;
    std::unique_ptr<Cairo> cairo_;
    int pages_ = 0;
    bool finished_ = false;
    bool committed_ = false;
};

}  // namespace qv::host

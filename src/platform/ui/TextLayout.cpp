/*
 * Prepares caption and label text for display: it strips ampersand mnemonic markers, finds the
 * access key, and splits text into lines that fit a width. Wrapping measures each growing line in
 * twips with the font metrics, one character at a time.
 */
#include "platform/ui/TextLayout.h"

#include <cctype>

#include "platform/ui/FontMetrics.h"
#include "platform/ui/Utf8Text.h"

namespace qv::ui {

std::string VisibleCaption(std::string_view caption, bool useMnemonic) {
    // A single '&' is dropped and "&&" becomes a literal '&'. For example, "&Save && Exit" shows
    // as "Save & Exit".
    if (!useMnemonic) return std::string(caption);
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

char MnemonicOf(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(caption[i + 1]);
        // Only the first single '&' counts. If the character after it is not a letter or digit,
        // there is no mnemonic, and later markers are not examined.
        if (std::isalnum(c)) return static_cast<char>(std::toupper(c));
        return 0;
    }
    return 0;
}

std::vector<std::string> WrapLines(std::string_view text, int width, double fontSize, bool wrap) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Using <= lets an empty text, or a text ending in '\n', still produce a final empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view para = text.substr(start, end - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (!wrap || width <= 0) {
            lines.emplace_back(para);
        } else {
            // Break between wide characters anywhere, between narrow ones at blanks.
            const std::u32string chars = ToU32(para);
            std::u32string line;
            std::size_t lastBreak = std::u32string::npos;
            for (char32_t ch : chars) {
                line.push_back(ch);
                // The break point lies after a blank or a wide character, so a line may end there.
                if (ch == U' ' || IsWideChar(ch)) lastBreak = line.size();
                // The size check keeps one character that is wider than the width on its own line
                // instead of cutting nothing.
                if (TextWidthTwips(ToU8(line), fontSize) > width && line.size() > 1) {
                    std::size_t cut = line.size() - 1;
                    // A narrow character that overflows goes back to the last break point. For
                    // example, "ab cde" becomes "ab" and "cde". A wide character or a blank is cut
                    // off by itself.
                    if (!IsWideChar(ch) && ch != U' ' && lastBreak != std::u32string::npos &&
                        lastBreak < line.size())
                        cut = lastBreak;
                    std::u32string head = line.substr(0, cut);
                    while (!head.empty() && head.back() == U' ') head.pop_back();
                    lines.push_back(ToU8(head));
                    line = line.substr(cut);
                    while (!line.empty() && line.front() == U' ') line.erase(line.begin());
                    lastBreak = std::u32string::npos;
                }
            }
            lines.push_back(ToU8(line));
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace qv::ui

/*
 * Reads one script line at a time against the action table and turns it into an action name and
 * its words, or into nothing for a blank or comment line. Each line is checked for valid UTF-8,
 * and its argument count is checked against the action's row. The line counter goes up on every
 * call, blank and comment lines included, so LineNumber() matches the line in the file.
 */
#include "ScriptReader.h"

#include <utf8cpp/utf8.h>

#include "CommandError.h"
#include "CommandText.h"
#include "Commands.h"

namespace askprice {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// For example, a row with minArgs 1 and maxArgs 3 given 4 words gives "… 应有 1 到 3 个参数，这里有 4 个"; a
// rest-of-line action only says that text is needed.
std::string Malformed(const ScriptAction& a, std::size_t given) {
    if (a.maxArgs == kRestOfLine) return std::string(a.name) + " 后面应有文字";
    std::string want;
    if (a.minArgs == a.maxArgs)
        want = "应有 " + std::to_string(a.minArgs) + " 个参数";
    else if (a.maxArgs == kAnyNumber)
        want = "至少应有 " + std::to_string(a.minArgs) + " 个参数";
    else
        want = "应有 " + std::to_string(a.minArgs) + " 到 " + std::to_string(a.maxArgs) + " 个参数";
    return std::string(a.name) + " " + want + "，这里有 " + std::to_string(given) + " 个";
}

}  // namespace

const ScriptAction* ScriptReader::Find(std::string_view name) const {
    for (const ScriptAction& a : actions_)
        if (a.name == name) return &a;
    return nullptr;
}

const ScriptAction* ScriptReader::Read(std::string_view text, ScriptLine& line) {
    // The counter goes up before anything can throw, so an error names the line that caused it.
    ++lineNumber_;
    // The line is cleared first, so a nullptr return leaves it empty and no words from an earlier
    // line are kept.
    line = {};
    if (lineNumber_ == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(3);
    // The end of a line written with CR LF is not part of its text.
    if (text.ends_with('\r')) text.remove_suffix(1);
    if (!utf8::is_valid(text.begin(), text.end()))
        throw CommandError(kExitMalformed, "不是有效的 UTF-8 文字");

    std::size_t pos = 0;
    auto skipSpace = [&] {
        while (pos < text.size() && IsScriptSpace(text[pos])) ++pos;
    };
    auto word = [&] {
        const std::size_t start = pos;
        while (pos < text.size() && !IsScriptSpace(text[pos])) ++pos;
        return text.substr(start, pos - start);
    };

    skipSpace();
    // "#" starts a comment only as the first non-space character; in "click a#b" the "#" is part
    // of a word.
    if (pos == text.size() || text[pos] == '#') return nullptr;
    const std::string_view name = word();
    const ScriptAction* action = Find(name);
    if (!action) throw CommandError(kExitMalformed, "未知的操作 " + Shown(name));
    line.action = std::string(name);

    if (action->maxArgs == kRestOfLine) {
        // The text starts one character after the name, so "type  ab" gives " ab" with the second
        // space kept. A name followed by a single separator gives no argument, and the count check
        // then rejects it.
        if (pos + 1 < text.size()) line.args.emplace_back(text.substr(pos + 1));
    } else {
        for (skipSpace(); pos < text.size(); skipSpace()) line.args.emplace_back(word());
    }
    const auto given = line.args.size();
    // A rest-of-line action takes at most one argument, because kRestOfLine is negative and cannot
    // be used as a count.
    const auto most =
        action->maxArgs == kRestOfLine ? 1 : static_cast<std::size_t>(action->maxArgs);
    if (given < static_cast<std::size_t>(action->minArgs) || given > most)
        throw CommandError(kExitMalformed, Malformed(*action, given));
    return action;
}

}  // namespace askprice

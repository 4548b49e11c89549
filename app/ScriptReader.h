#pragma once
// Reading an operator script: one action a line, words separated by ASCII whitespace (space,
// tab, CR, LF, VT, FF), "#" after any leading whitespace starts a comment line, a blank line
// is skipped and a byte-order mark before the first line is ignored. Each action is a row of
// a table (name, smallest and largest argument count, handler): adding an action is adding
// its row and writing its handler.
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace askprice {

class ScriptRunner;

// One action as read from its line.
struct ScriptLine {
    std::string action;
    // The words after the action; for a rest-of-line action its one text, as written.
    std::vector<std::string> args;
};

using ScriptHandler = void (*)(ScriptRunner& runner, const ScriptLine& line);

// Largest argument counts with a meaning of their own.
inline constexpr int kRestOfLine = -1;  // one argument: the line after the action and one
                                        // separator, kept as written (spaces, full-width
                                        // spaces and "#" are text)
inline constexpr int kAnyNumber = std::numeric_limits<int>::max();

struct ScriptAction {
    std::string_view name;
    int minArgs;
    int maxArgs;  // a count, kAnyNumber or kRestOfLine
    ScriptHandler run;
};

// Reads a script line by line against a table of actions. A line it cannot read throws
// CommandError (exit code 2) whose text says why; LineNumber() names the line.
class ScriptReader {
  public:
    explicit ScriptReader(std::span<const ScriptAction> actions) : actions_(actions) {}

    // The action of the next line and its arguments in line; nullptr for a line without one.
    const ScriptAction* Read(std::string_view text, ScriptLine& line);
    // The number of the line read last, from 1.
    int LineNumber() const { return lineNumber_; }

  private:
    const ScriptAction* Find(std::string_view name) const;

    std::span<const ScriptAction> actions_;
    int lineNumber_ = 0;
};

// True for the ASCII whitespace that separates words in a script.
constexpr bool IsScriptSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace askprice

// Generated input, seeded and reproducible (QV_RANDOM_SEED=n repeats a run): thousands of
// script lines through the reader, texts through the date and number parsers, and short
// scripts through the whole runner on the demo account set in memory. Nothing crashes; a line
// either runs or is refused with a reason naming it, and no proposed number is left behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandError.h"
#include "app/CommandText.h"
#include "app/ScriptReader.h"
#include "app/ScriptRunner.h"
#include "platform/text/DateText.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/MessageBox.h"
#include "shell/MainControl.h"
#include "tests/shell/ComponentFixture.h"

namespace askprice {
namespace {

// strtoul gives 0 for text it cannot read, which is still a fixed seed; with no variable set, the
// default seed makes every run the same.
unsigned Seed() {
    const char* given = std::getenv("QV_RANDOM_SEED");
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20261210u;
}

// Every draw comes from the one mt19937, so for a given seed the order of calls fixes the output.
// Adding or moving any draw changes every value drawn after it.
class Generator {
  public:
    // A mistake is made about once in `mistakes` chances (1: as often as anything else).
    explicit Generator(unsigned seed, std::size_t mistakes = 1) : rng_(seed), mistakes_(mistakes) {}

    std::size_t Below(std::size_t n) {
        // n must be at least 1, because n - 1 is the upper bound of the range.
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }
    bool OneIn(std::size_t n) { return Below(n) == 0; }
    // Example: the script test passes 6 as mistakes, so Mistake(3) fires about once in 18 draws
    // instead of once in 3.
    bool Mistake(std::size_t n) { return OneIn(n * mistakes_); }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[Below(from.size())];
    }

    // A number as an operator might type it, or mistype it.
    std::string Number() {
        static const std::vector<std::string> edges = {"0",
                                                       "1",
                                                       "-1",
                                                       "+1",
                                                       "6",
                                                       "8",
                                                       "99",
                                                       "2147483647",
                                                       "2147483648",
                                                       "-2147483648",
                                                       "4294967296",
                                                       "9223372036854775807",
                                                       "9223372036854775808",
                                                       "-9223372036854775809",
                                                       "99999999999999999999999",
                                                       "1e5",
                                                       "0x10",
                                                       "1.5",
                                                       "１２",
                                                       "--1",
                                                       "+-1",
                                                       "00007",
                                                       "",
                                                       "491505",
                                                       "491506"};
        // The plain case is a whole number from -1000 to 18999, because Below(20000) gives 0 to
        // 19999 before 1000 is subtracted.
        if (Mistake(3)) return Pick(edges);
        return std::to_string(static_cast<long>(Below(20000)) - 1000);
    }

    std::string Junk() {
        std::string s;
        const std::size_t n = Below(8);
        for (std::size_t i = 0; i < n; ++i) {
            switch (Below(6)) {
                case 0:
                    s += static_cast<char>(Below(256));  // any byte, invalid UTF-8 included
                    break;
                case 1:
                    s += "　";  // full-width space
                    break;
                case 2:
                    s += "询价";
                    break;
                case 3:
                    s += "#";
                    break;
                default:
                    s += static_cast<char>('a' + Below(26));
            }
        }
        return s;
    }

    std::string Space() {
        static const std::vector<std::string> spaces = {" ", "  ", "\t", "\v", "\f", "\r", " \t"};
        return Mistake(20) ? "\xC2\xA0" : Pick(spaces);  // now and then a no-break space
    }

    // The words that follow an action, mostly of the kind it takes.
    std::vector<std::string> Args(std::string_view action) {
        static const std::vector<std::string> keys = {"Enter", "Tab",  "Esc",   "F2",   "PageDown",
                                                      "Up",    "Down", "Home",  "End",  "Delete",
                                                      "A",     "7",    "Space", "Nokey"};
        static const std::vector<std::string> mods = {"shift", "ctrl", "alt"};
        static const std::vector<std::string> answers = {"Yes", "No",  "Cancel",
                                                         "OK",  "yes", "Maybe"};
        std::vector<std::string> a;
        // Each known action is mostly given a sensible value and otherwise gets a number from
        // Number, which may be an edge case.
        if (action == "open" || action == "choose")
            a = {OneIn(2) ? std::to_string(1 + Below(10)) : Number()};
        else if (action == "operator")
            a = {OneIn(2) ? std::to_string(1 + Below(5)) : Number()};
        else if (action == "button")
            a = {OneIn(2) ? std::to_string(Below(10)) : Number()};
        else if (action == "notify")
            a = {OneIn(2) ? Pick(std::vector<std::string>{"1", "5", "9", "26", "62", "71"})
                          : Number()};
        else if (action == "resize")
            a = {OneIn(2) ? std::to_string(1 + Below(20000)) : Number(),
                 OneIn(2) ? std::to_string(1 + Below(20000)) : Number()};
        else if (action == "key") {
            a = {Mistake(8) ? "Nokey" : Pick(keys)};
            for (std::size_t n = Below(4); n > 0; --n)
                a.push_back(Mistake(4) ? "hyper" : Pick(mods));
        } else if (action == "answer")
            a = {Mistake(6) ? "Maybe" : Pick(answers)};
        else if (action == "host") {
            a = {Mistake(8) ? Junk() : Pick(qv::shell::clsMainControl::EventNames())};
            if (OneIn(3)) a.push_back(Number());
        } else if (a.empty())
            for (const ScriptAction& row : ScriptActions())
                if (row.name == action)
                    for (int n = 0; n < row.minArgs; ++n) a.push_back(std::to_string(1 + Below(9)));
        if (Mistake(6)) a.push_back(OneIn(2) ? Number() : Junk());  // one word too many
        if (Mistake(10) && !a.empty()) a.pop_back();                // or one too few
        return a;
    }

    std::string Line() {
        std::string line;
        if (OneIn(15)) line += Space();
        // About one line in 25 is blank or a comment, sometimes after leading space, so the
        // reader's skip path is reached.
        if (OneIn(25)) return line + (OneIn(2) ? "# " + Junk() : "");
        std::string action;
        // Junk actions are rarest. Next come any registered action and then the working set, so
        // most lines name an action the runner can carry out.
        if (Mistake(12)) {
            action = Junk();
        } else if (Mistake(2)) {
            const auto actions = ScriptActions();
            action = std::string(actions[Below(actions.size())].name);
        } else {
            static const std::vector<std::string> working = {
                "new",    "open", "operator", "answer", "notify", "host",
                "resize", "key",  "choose",   "button", "dump"};
            action = Pick(working);
        }
        line += action;
        // type takes the rest of the line, so its junk follows one plain space and no generated
        // arguments are added.
        if (action == "type") return line + " " + Junk();
        for (const std::string& arg : Args(action)) line += Space() + arg;
        if (OneIn(5)) line += Space();
        return line;
    }

    std::string Text() {
        static const std::vector<std::string> dates = {
            "2026-12-10",   "2026/2/28",  "2026.02.29",  "2024-02-29", "0000-01-01",
            "9999-12-31",   "2026-13-01", "2026-12-32",  "2026-1-1",   "2026/12-10",
            " 2026-12-10 ", "20261210",   "2026-012-10", "1,234.5",    "-1e308",
            "1e309",        "  -0012  ",  "NaN",         "inf",        "0x1A"};
        // A third of the texts come from the fixed list: bad months and days, leap days, an
        // overflowing exponent, NaN, inf and hex. The rest are up to 13 characters from a numeric
        // alphabet, with a random byte about one time in ten.
        if (OneIn(3)) return Pick(dates);
        std::string s;
        const std::size_t n = Below(14);
        const std::string alphabet = "0123456789-/.,+-eE x";
        for (std::size_t i = 0; i < n; ++i)
            s += OneIn(10) ? static_cast<char>(Below(256)) : alphabet[Below(alphabet.size())];
        return s;
    }

  private:
    std::mt19937 rng_;
    std::size_t mistakes_;
};

TEST(RandomInput, TheReaderReadsOrRefusesEveryLine) {
    const unsigned seed = Seed();
    SCOPED_TRACE("QV_RANDOM_SEED=" + std::to_string(seed));
    Generator g(seed);
    ScriptReader reader(ScriptActions());
    int read = 0, skipped = 0, refused = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = g.Line();
        ScriptLine line;
        try {
            // A null action means the line was skipped; a refused line throws CommandError instead
            // of returning.
            const ScriptAction* a = reader.Read(text, line);
            if (!a) {
                ++skipped;
                continue;
            }
            ++read;
            // A rest-of-line action holds the whole remaining text as one argument, so at most one
            // is allowed, and that one may contain spaces.
            const std::size_t most = a->maxArgs == kRestOfLine ? 1 : a->maxArgs;
            ASSERT_GE(line.args.size(), static_cast<std::size_t>(a->minArgs)) << text;
            ASSERT_LE(line.args.size(), most) << text;
            for (const std::string& arg : line.args) {
                ASSERT_FALSE(arg.empty()) << text;
                if (a->maxArgs != kRestOfLine) {
                    for (const char c : arg) ASSERT_FALSE(IsScriptSpace(c)) << text;
                }
            }
        } catch (const CommandError& e) {
            ++refused;
            // Exit code 2 is the one a malformed line must produce, the same code the script test
            // counts as malformed.
            ASSERT_EQ(e.ExitCode(), 2) << text;
            ASSERT_FALSE(std::string(e.what()).empty()) << text;
        }
        // The reader counts every line it is given, including skipped and refused lines, so its
        // count always matches i + 1.
        ASSERT_EQ(reader.LineNumber(), i + 1);
    }
    // The generator reaches every outcome.
    EXPECT_GT(read, 1000);
    EXPECT_GT(skipped, 100);
    EXPECT_GT(refused, 1000);
}

TEST(RandomInput, DatesAndNumbersReadOrCountAsNone) {
    const unsigned seed = Seed();
    SCOPED_TRACE("QV_RANDOM_SEED=" + std::to_string(seed));
    Generator g(seed);
    int dates = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = g.Text();
        if (qv::text::IsDate(text)) {
            ++dates;
            // Any text that IsDate accepts must read as a 10-character date that reads back as
            // itself.
            const std::string date = qv::text::TextToDate(text);
            ASSERT_EQ(date.size(), 10u) << text;
            ASSERT_EQ(qv::text::TextToDate(date), date) << text;
            // Within the years a date text can hold, days move there and back.
            if (const std::string later = qv::text::AddDays(date, 40); qv::text::IsDate(later)) {
                ASSERT_EQ(qv::text::AddDays(later, -40), date) << text;
            }
        } else {
            ASSERT_EQ(qv::text::TextToDate(text), "") << text;
        }
        const double d = qv::text::TextToDbl(text);
        // TextToDbl must never return NaN or infinity, even for "NaN", "inf" or "1e309".
        ASSERT_TRUE(std::isfinite(d)) << text;
        // A whole number within the range of long, or the nearest end of it.
        const long n = qv::text::TextToLng(text);
        // The 9e18 bound stays below the end of long's range, near 9.22e18, where rounding a
        // double could step past the range.
        if (std::abs(d) < 9e18) {
            ASSERT_EQ(n, static_cast<long>(std::round(d))) << text;
        } else {
            ASSERT_EQ(n,
                      d < 0 ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max())
                << text;
        }
        if (const auto whole = WholeNumber(text, std::numeric_limits<long>::min(),
                                           std::numeric_limits<long>::max())) {
            // A whole number written back out must read as the same value, even when the allowed
            // range is narrowed to that single value.
            ASSERT_EQ(WholeNumber(std::to_string(*whole), *whole, *whole), whole) << text;
            ASSERT_EQ(qv::text::TextToLng(std::to_string(*whole)), *whole) << text;
        }
        // Any size that is read must be at least 1 wide and no higher than kMaxWindowTwips.
        if (const auto size = ParseWindowSize(text)) {
            ASSERT_GE(size->width, 1) << text;
            ASSERT_LE(size->height, kMaxWindowTwips) << text;
        }
    }
    EXPECT_GT(dates, 100);
}

TEST(RandomInput, ScriptsRunOrStopAtALineAndGiveTheirNumbersBack) {
    const unsigned seed = Seed();
    SCOPED_TRACE("QV_RANDOM_SEED=" + std::to_string(seed));
    // Mistakes are six times rarer here, so most scripts get far enough to run several lines.
    Generator g(seed, 6);
    qv::testing::DemoAccountSet account;
    // After every script this count must be 0, so a script that stops partway through must still
    // give back any number it proposed.
    auto proposed = [&] {
        return account.Conn().QueryLong("SELECT COUNT(*) FROM ReceiptNumber WHERE bytState = 1");
    };
    // A print a script asks for goes to a folder of the test's own, not the working folder.
    const std::filesystem::path prints =
        std::filesystem::temp_directory_path() / ("qv-random-prints-" + std::to_string(::getpid()));
    std::filesystem::create_directories(prints);
    // The destructor removes the folder even when a failed ASSERT leaves the test early.
    struct Removed {
        std::filesystem::path dir;
        ~Removed() { std::filesystem::remove_all(dir); }
    } removed{prints};
    int outcomes[3] = {0, 0, 0};
    for (int s = 0; s < 400; ++s) {
        std::string script = g.OneIn(4) ? "\xEF\xBB\xBF" : "";
        // Most scripts start by opening the window, as operators do.
        const std::size_t lines = 1 + g.Below(10);
        for (std::size_t i = 0; i < lines; ++i) {
            std::string line = g.Line();
            // Three first lines in four are replaced by new, or by open with an id from 1 to 9.
            if (i == 0 && !g.OneIn(4))
                line = g.OneIn(2) ? "new" : "open " + std::to_string(1 + g.Below(9));
            // Line endings mix "\n" and "\r\n" within one script.
            script += line + (g.OneIn(3) ? "\r\n" : "\n");
        }
        SCOPED_TRACE(script);
        const char* dates[] = {"2026-12-10", "2025-06-01", "2026-09-10"};
        std::ostringstream out, err;
        int code = -1;
        {
            ScriptRunner runner(
                account.Conn(),
                {1 + static_cast<long>(g.Below(2)), dates[g.Below(3)], prints.string()}, out);
            std::istringstream in(script);
            code = runner.Run(in, err);
        }
        // The code also indexes outcomes: 0 done, 1 failed, 2 malformed, as the summary below
        // prints them.
        ASSERT_TRUE(code == 0 || code == 1 || code == 2) << err.str();
        ++outcomes[code];
        if (code != 0) {
            const std::string said = err.str();
            ASSERT_EQ(said.rfind("askprice script: 第", 0), 0u) << said;
            // atoi reads the line number that follows the fixed prefix, and that line number must
            // fall within the lines the script has.
            const int at = std::atoi(said.c_str() + std::string("askprice script: 第").size());
            ASSERT_GE(at, 1) << said;
            ASSERT_LE(at, static_cast<int>(lines)) << said;
        } else {
            // A script that finishes must write nothing to the error stream.
            ASSERT_EQ(err.str(), "");
        }
        ASSERT_EQ(proposed(), 0) << out.str() << err.str();
    }
    std::cout << "scripts done " << outcomes[0] << ", failed " << outcomes[1] << ", malformed "
              << outcomes[2] << "\n";
    // Over 400 scripts for this seed, each of the three outcomes must occur more than five times.
    EXPECT_GT(outcomes[0], 5);
    EXPECT_GT(outcomes[1], 5);
    EXPECT_GT(outcomes[2], 5);
}

}  // namespace
}  // namespace askprice

// Operator scripts as data: every tests/e2e/scripts/NAME.script runs with askprice script on a
// fresh demo account set, and what it printed must read as NAME.expected (see the README in
// that folder). Set QV_UPDATE_TRANSCRIPTS=1 to write the transcripts from what the scripts
// print now, then read the difference before committing it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestAccountSet.h"

namespace qv::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(QV_SOURCE_DIR) / "tests" / "e2e" / "scripts";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a script asks of its run, from its "#!" directive lines.
struct Directives {
    std::string date = "2026-12-10";
    std::string operatorId;           // empty: the account set's administrator
    std::vector<std::string> fields;  // JSON pointers printed for every dump
};

Directives ReadDirectives(const std::string& script) {
    Directives d;
    for (const std::string& line : Lines(script)) {
        if (line.rfind("#!", 0) != 0) continue;
        std::istringstream in(line.substr(2));
        std::string word;
        in >> word;
        if (word == "date") {
            in >> d.date;
        } else if (word == "operator") {
            in >> d.operatorId;
        } else if (word == "dump") {
            for (std::string pointer; in >> pointer;) d.fields.push_back(pointer);
        } else {
            ADD_FAILURE() << "unknown directive #! " << word;
        }
    }
    return d;
}

// A JSON pointer, with one convenience: under /controls a segment NAME or NAME(INDEX) picks
// the control of that name and index ("lblHead(5)"), so a pointer does not depend on the
// order of the controls.
nlohmann::json Select(const nlohmann::json& window, const std::string& pointer) {
    static const std::regex kControl(R"(^/controls/([A-Za-z_][A-Za-z0-9_]*)(?:\((\d+)\))?(/.*)?$)");
    std::smatch m;
    if (std::regex_match(pointer, m, kControl)) {
        const nlohmann::json index =
            m[2].matched ? nlohmann::json(std::stoi(m[2].str())) : nlohmann::json(nullptr);
        for (const auto& control : window["controls"]) {
            if (control["name"] != m[1].str() || control["index"] != index) continue;
            const std::string rest = m[3].str();
            return rest.empty() ? control : control.at(nlohmann::json::json_pointer(rest));
        }
        return "(no such control)";
    }
    return window.at(nlohmann::json::json_pointer(pointer));
}

struct Run {
    int exitCode = -1;
    std::string out;
    std::string err;
};

Run RunScript(const fs::path& dir, const fs::path& script, const Directives& d) {
    const std::string db = qv::testing::FreshTarget(dir / "demo.sqlite");
    const fs::path out = dir / "stdout.txt";
    const fs::path err = dir / "stderr.txt";
    // Run in the script's folder: prints go there also for an account set on a server.
    std::string cmd = "cd '" + dir.string() + "' && " + ASKPRICE_EXE + " init --db '" + db +
                      "' --demo > /dev/null 2>&1 && " + ASKPRICE_EXE + " script --db '" + db +
                      "' --date " + d.date;
    if (!d.operatorId.empty()) cmd += " --operator " + d.operatorId;
    cmd += " '" + script.string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
    Run r;
    const int status = std::system(cmd.c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
}

// The transcript: printed lines as they are, each dump as its selected fields, the standard
// error's lines, the exit code.
std::string Transcript(const Run& r, const Directives& d) {
    std::ostringstream t;
    const std::vector<std::string> lines = Lines(r.out);
    int dumps = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "{") {
            t << lines[i] << "\n";
            continue;
        }
        std::string json = "{\n";
        while (++i < lines.size() && lines[i] != "}") json += lines[i] + "\n";
        json += "}";
        t << "dump " << ++dumps << "\n";
        const nlohmann::json window = nlohmann::json::parse(json, nullptr, false);
        if (window.is_discarded()) {
            t << "  (not JSON)\n";
            continue;
        }
        for (const std::string& pointer : d.fields) {
            std::string value;
            try {
                value = Select(window, pointer).dump();
            } catch (const nlohmann::json::exception&) {
                value = "(none)";
            }
            t << "  " << pointer << " = " << value << "\n";
        }
    }
    for (const std::string& line : Lines(r.err)) t << "stderr: " << line << "\n";
    t << "exit " << r.exitCode << "\n";
    return t.str();
}

struct ScriptCase {
    std::string name;
    fs::path script;
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<ScriptCase> AllScripts() {
    std::vector<ScriptCase> cases;
    if (!fs::exists(kScripts)) return cases;
    for (const auto& entry : fs::directory_iterator(kScripts))
        if (entry.path().extension() == ".script")
            cases.push_back(
                ScriptCase{.name = entry.path().stem().string(), .script = entry.path()});
    std::sort(cases.begin(), cases.end(),
              [](const ScriptCase& a, const ScriptCase& b) { return a.name < b.name; });
    return cases;
}

class OperatorScript : public ::testing::TestWithParam<ScriptCase> {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("qv_script_" + GetParam().name + "_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(OperatorScript, PrintsItsTranscript) {
    const ScriptCase& c = GetParam();
    const Directives d = ReadDirectives(ReadFile(c.script));
    const std::string actual = Transcript(RunScript(dir_, c.script, d), d);
    fs::path expectedFile = c.script;
    expectedFile.replace_extension(".expected");
    const char* update = std::getenv("QV_UPDATE_TRANSCRIPTS");
    if (update && std::string(update) == "1") {
        std::ofstream(expectedFile, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(fs::exists(expectedFile))
        << expectedFile << " is missing; what the script printed:\n"
        << actual;
    EXPECT_EQ(ReadFile(expectedFile), actual) << c.script;
}

INSTANTIATE_TEST_SUITE_P(Scripts, OperatorScript, ::testing::ValuesIn(AllScripts()),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace qv::e2e

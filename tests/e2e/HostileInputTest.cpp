// askprice under malformed and hostile input, as an operator or another program meets it:
// for each case the exit code, what the command says, and the named file's bytes before and
// after. Files that are not account sets stay byte for byte as they were; account sets keep
// their records (no proposed number is left reserved, whatever way the command ended).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "platform/db/Connection.h"
#include "platform/ui/Utf8Text.h"
#include "schema/AccountSet.h"

namespace qv::e2e {
namespace {

namespace fs = std::filesystem;

// What one run gave back. exitCode stays -1 when popen fails.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs askprice in dir with arguments given to the shell; standard output and error apart.
Outcome RunIn(const fs::path& dir, const std::string& args) {
    // Standard error goes to a file in the case folder while standard output comes through the
    // pipe, so the two can be checked apart. Each run in that folder overwrites the file.
    const fs::path errFile = dir / "stderr.txt";
    // The cd makes relative names such as bill.svg, none.txt and '.' resolve inside the case
    // folder.
    const std::string cmd = "cd '" + dir.string() + "' && " + ASKPRICE_EXE + " " + args + " 2>'" +
                            errFile.string() + "'";
    Outcome r;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    // Reads until fread returns 0, appending each partial read as it arrives.
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0;)
        r.out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    // A command ended by a signal reports 128 plus the signal number, the way shells do. A crash
    // therefore never matches the 0, 1 or 2 the cases expect.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Read only after pclose, once the command has exited and its error file is complete.
    std::ifstream in(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

// The whole file as raw bytes. A missing or unreadable file gives an empty string.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Size and FNV-1a hash of a file, as the table shows them; "-" when there is no file.
std::string Fingerprint(const fs::path& p) {
    // The error_code overloads keep a folder, a device or a missing path from throwing.
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return fs::exists(p, ec) ? "(not a file)" : "-";
    const std::string b = Bytes(p);
    // FNV-1a, 64-bit: start from the offset basis, then for each byte xor it in and multiply by
    // the FNV prime. Unsigned overflow wraps modulo 2^64.
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : b) h = (h ^ c) * 1099511628211ULL;
    char text[48];
    // Only the low 32 bits are shown, as 8 hex digits. A 12-byte file therefore reads as "12 B "
    // followed by eight hex digits.
    std::snprintf(text, sizeof text, "%zu B %08llx", b.size(),
                  static_cast<unsigned long long>(h & 0xffffffffULL));
    return text;
}

// Every record of every table, read without changing the file; the window places the host
// remembers when a window closes are left out.
std::string Records(const fs::path& p) {
    auto conn = db::Open(p.string(), db::OpenMode::ReadOnly);
    // Tables are taken from sqlite_master in name order, so two dumps of the same data come out in
    // the same order.
    const db::ResultSet tables = conn->Query(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'FormLayout' "
        "ORDER BY name");
    std::ostringstream all;
    for (std::size_t t = 0; t < tables.RowCount(); ++t) {
        const std::string name = db::ToText(tables.ValueAt(t, 0));
        // Rows are ordered by their first two columns, so the dump does not depend on storage
        // order. This needs every table to have at least two columns, or SQLite rejects ORDER BY
        // 2.
        const db::ResultSet rows = conn->Query("SELECT * FROM " + name + " ORDER BY 1, 2");
        all << name << ":" << rows.RowCount() << "\n";
        for (std::size_t r = 0; r < rows.RowCount(); ++r) {
            for (std::size_t c = 0; c < rows.ColumnCount(); ++c)
                all << db::ToText(rows.ValueAt(r, c), "NULL") << "|";
            all << "\n";
        }
    }
    return all.str();
}

// The lines of one record dump that the other lacks, for a short failure message.
std::string Difference(const std::string& before, const std::string& after) {
    // Multisets keep duplicate lines, so a record that appears twice before and once after still
    // shows up.
    auto lines = [](const std::string& text) {
        std::multiset<std::string> set;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) set.insert(line);
        return set;
    };
    const auto a = lines(before), b = lines(after);
    std::string diff;
    // The loop visits every copy in the multiset, so a line with 2 copies before and 1 after is
    // printed twice. Removed lines come first, then added ones, each in sorted order.
    for (const auto& l : a)
        if (b.count(l) < a.count(l)) diff += "- " + l + "\n";
    for (const auto& l : b)
        if (a.count(l) < b.count(l)) diff += "+ " + l + "\n";
    // An empty result means both dumps hold the same lines the same number of times.
    return diff;
}

// What the named file is when the case starts.
enum class Target {
    Demo,          // the demo account set
    GbkPartner,    // the demo account set, bill 6's partner name stored in GBK
    LongNumber,    // the demo account set, bill 1 numbered with 19 digits
    NoLines,       // the demo account set without its lines table
    OtherProgram,  // another program's SQLite database, rollback journal
    OtherWal,      // another program's SQLite database in WAL mode
    Empty,         // a 0-byte file
    Text,          // a text file
    Folder,        // a folder
    Missing,       // nothing
};

// What the command may do to the named file.
enum class After {
    SameBytes,    // byte for byte as before, nothing beside it
    // Compared through the Records dump, so the file's bytes may change as long as every record
    // outside FormLayout stays the same.
    SameRecords,  // an account set whose records are as before
    Created,      // a new account set
    Nothing,      // still no file
};

// One case. The designated initialisers leave target at Demo, script empty, after at SameBytes and
// no extra check unless the case sets them.
struct Case {
    const char* name;
    Target target = Target::Demo;
    const char* args;         // {db} the named file, {script} the script file
    const char* script = "";  // written to the script file
    int exitCode;
    // The stream searched depends on exitCode: standard output when it is 0, standard error
    // otherwise. An empty said matches anything.
    const char* said;  // in standard error, or standard output when it succeeds
    After after = After::SameBytes;
    std::function<void(const Outcome&, const fs::path& dir)> check = nullptr;
};

// The table the issue asks for: one line per case.
struct Row {
    // One printed line of the table. before and after hold Fingerprint results, and kept holds the
    // After label.
    std::string name, exit, said, before, after, kept;
};

class HostileInput : public ::testing::Test {
  protected:
    // Builds one demo account set for the whole suite, and each case copies it. The pid in the
    // folder name keeps runs in separate processes apart.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("qv_hostile_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        auto conn = db::Open((root_ / "demo.sqlite").string());
        schema::CreateAccountSet(*conn, true);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // A fresh folder for the case with the named file made as the case says.
    static fs::path Prepare(const Case& c, fs::path& db) {
        // The folder is named after the case, so case names must be unique and must be valid
        // folder names.
        const fs::path dir = root_ / c.name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        db = dir / "account.sqlite";
        // copy_file needs db not to exist, which holds because the folder was just emptied.
        auto demo = [&] { fs::copy_file(root_ / "demo.sqlite", db); };
        // Copies the demo set, then runs one statement on the copy through an OpenMode::Existing
        // connection.
        auto change = [&](const std::string& sql, const db::Params& params = {}) {
            demo();
            db::Open(db.string(), db::OpenMode::Existing)->Execute(sql, params);
        };
        switch (c.target) {
            case Target::Demo:
                demo();
                break;
            case Target::GbkPartner:
                change("UPDATE Customer SET strCustomerName = $1 WHERE lngCustomerID = 4",
                       {std::string("\xB1\xB1\xBE\xA9\xBB\xAA\xC1\xAA")});
                break;
            case Target::LongNumber:
                change(
                    "UPDATE AskPrice SET lngReceiptNo = 1234567890123456789 "
                    "WHERE lngAskPriceID = 1");
                break;
            case Target::NoLines:
                demo();
                db::Open(db.string(), db::OpenMode::Existing)
                    ->ExecuteScript("PRAGMA foreign_keys=OFF; DROP TABLE AskPriceDetail;");
                break;
            case Target::OtherProgram:
            case Target::OtherWal:
                // No demo copy is made here: the default open makes a new file that holds only a
                // notes table. The journal mode decides whether -wal and -shm files may appear
                // beside it.
                db::Open(db.string())
                    ->ExecuteScript(std::string("PRAGMA journal_mode=") +
                                    (c.target == Target::OtherWal ? "WAL" : "DELETE") +
                                    "; CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT);"
                                    " INSERT INTO notes (text) VALUES ('别的程序的数据');");
                break;
            case Target::Empty:
                // Constructing the stream creates the file; the flush writes nothing, so the file
                // has 0 bytes.
                std::ofstream(db).flush();
                break;
            case Target::Text:
                std::ofstream(db) << "采购备忘：不是账套\n";
                break;
            case Target::Folder:
                // The named path itself becomes a folder, so the file checks see a directory.
                fs::create_directories(db);
                break;
            case Target::Missing:
                break;
        }
        // A script file is written even when the case has none, so {script} names a file that
        // exists.
        std::ofstream(dir / "script.txt", std::ios::binary) << c.script;
        return dir;
    }

    // Replaces every {db} and {script} with the path in single quotes, so the shell passes the
    // path as one word.
    static std::string Expand(std::string args, const fs::path& db, const fs::path& dir) {
        for (const auto& [key, value] :
             {std::pair{std::string("{db}"), db.string()},
              std::pair{std::string("{script}"), (dir / "script.txt").string()}}) {
            for (auto at = args.find(key); at != std::string::npos; at = args.find(key))
                args.replace(at, key.size(), "'" + value + "'");
        }
        return args;
    }

    // Set once in SetUpTestSuite and shared by every case.
    static fs::path root_;
};

fs::path HostileInput::root_;

// ---- checks beyond exit code and message ---------------------------------------------------

void NoProposalLeft(const Outcome&, const fs::path& dir) {
    // Opens the case's account set read-only. Any ReceiptNumber row still in bytState 1 after the
    // command fails the case.
    auto conn = db::Open((dir / "account.sqlite").string(), db::OpenMode::ReadOnly);
    EXPECT_EQ(conn->QueryLong("SELECT COUNT(*) FROM ReceiptNumber WHERE bytState = 1"), 0);
}

void JsonWithReplacementCharacters(const Outcome& r, const fs::path&) {
    // The JSON starts at the first "{" followed by a newline, which skips any text printed before
    // it. parse throws if the rest is not one JSON value, and that fails the test.
    const std::size_t start = r.out.find("{\n");
    ASSERT_NE(start, std::string::npos) << r.out;
    const auto window = nlohmann::json::parse(r.out.substr(start));
    // The dumped window state must be bill 6.
    EXPECT_EQ(window["state"]["lngNowID"], 6);
    // The stored partner bytes must come out as at least one U+FFFD, and the output must equal
    // ui::ValidUtf8 of itself.
    EXPECT_NE(r.out.find("\uFFFD"), std::string::npos);
    EXPECT_EQ(ui::ValidUtf8(r.out), r.out);
}

void SvgIsUtf8(const Outcome&, const fs::path& dir) {
    // bill.svg is read from the case folder because the command ran there. The closing tag shows
    // the file was written to the end.
    const std::string svg = Bytes(dir / "bill.svg");
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_NE(svg.find("\uFFFD"), std::string::npos);
    EXPECT_EQ(ui::ValidUtf8(svg), svg);
}

void OnlyTheLiteralFileName(const Outcome&, const fs::path& dir) {
    // The name is created as a file under that literal name in the case folder, and no file
    // appears under the path part alone.
    EXPECT_TRUE(fs::exists(dir / "file:named.sqlite?mode=memory"));
    EXPECT_FALSE(fs::exists(dir / "named.sqlite"));
}

// The test below runs each entry once, in its own folder and in this order. Entries that omit
// target, script, after or check take the Case defaults.
const Case kCases[] = {
    // The script reader.
    {.name = "crlf_blank_line",
     .args = "script --db {db} --date 2026-12-10 {script}",
     .script = "new\r\n\r\ndump\r\n",
     .exitCode = 0,
     .said = "\"lngNowID\": 0",
     .after = After::SameRecords,
     .check = NoProposalLeft},
    {.name = "whitespace_only_lines",
     .args = "script --db {db} {script}",
     .script = "new\n\t\n\v\n\f\n \t\r\n",
     .exitCode = 0,
     .said = "",
     .after = After::SameRecords,
     .check = NoProposalLeft},
    {.name = "bom_and_indented_comment",
     .args = "script --db {db} {script}",
     .script = "\xEF\xBB\xBFnew\n\t# 注释\n   # 注释\n",
     .exitCode = 0,
     .said = "",
     .after = After::SameRecords},
    {.name = "wrong_argument_count",
     .args = "script --db {db} {script}",
     .script = "new\nresize 9000\n",
     .exitCode = 2,
     .said = "第2行 resize 应有 2 个参数，这里有 1 个",
     .after = After::SameRecords,
     .check = NoProposalLeft},
    {.name = "extra_argument",
     .args = "script --db {db} {script}",
     .script = "new now\n",
     .exitCode = 2,
     .said = "第1行 new 应有 0 个参数，这里有 1 个",
     .after = After::SameRecords},
    {.name = "number_that_does_not_fit",
     .args = "script --db {db} {script}",
     .script = "new\nbutton 4294967296\n",
     .exitCode = 2,
     .said = "第2行 button: 4294967296 不是 0 到 2147483647 之间的整数",
     .after = After::SameRecords,
     .check = NoProposalLeft},
    {.name = "bill_id_zero_in_script",
     .args = "script --db {db} {script}",
     .script = "open 0\n",
     .exitCode = 2,
     .said = "第1行 open: 0 不是正整数"},
    {.name = "unknown_action_after_new",
     .args = "script --db {db} --date 2026-12-10 {script}",
     .script = "new\nfly away\n",
     .exitCode = 2,
     .said = "第2行 未知的操作 fly",
     .after = After::SameRecords,
     .check = NoProposalLeft},
    {.name = "type_keeps_full_width_space",
     .args = "script --db {db} {script}",
     // A new bill opens with the cursor in the partner box: the text goes there whole.
     .script = "new\ntype 　全角 空格 \ndump\n",
     .exitCode = 0,
     .said = "\"text\": \"　全角 空格 \"",
     .after = After::SameRecords,
     .check = NoProposalLeft},
    {.name = "line_not_utf8",
     .args = "script --db {db} {script}",
     .script = "new\nopen \xB1\xB1\n",
     .exitCode = 2,
     .said = "第2行 不是有效的 UTF-8 文字",
     .after = After::SameRecords},
    {.name = "folder_as_script",
     .args = "script --db {db} .",
     .exitCode = 1,
     .said = "是一个目录，不是脚本文件"},
    {.name = "missing_script",
     .args = "script --db {db} none.txt",
     .exitCode = 1,
     .said = "脚本 none.txt 不存在"},

    // Text stored in another encoding.
    {.name = "gbk_partner_json",
     .target = Target::GbkPartner,
     .args = "show --db {db} --bill 6 --date 2026-12-10 --json",
     .exitCode = 0,
     .said = "\uFFFD",
     .after = After::SameRecords,
     .check = JsonWithReplacementCharacters},
    {.name = "gbk_partner_svg",
     .target = Target::GbkPartner,
     .args = "show --db {db} --bill 6 --date 2026-12-10 --svg bill.svg",
     .exitCode = 0,
     .said = "bill.svg",
     .after = After::SameRecords,
     .check = SvgIsUtf8},
    {.name = "gbk_partner_script_dump",
     .target = Target::GbkPartner,
     .args = "script --db {db} --date 2026-12-10 {script}",
     .script = "open 6\ndump\n",
     .exitCode = 0,
     .said = "\uFFFD",
     .after = After::SameRecords,
     .check = JsonWithReplacementCharacters},

    // Files that are not account sets: refused, unchanged.
    {.name = "info_other_program",
     .target = Target::OtherProgram,
     .args = "info --db {db}",
     .exitCode = 1,
     .said = "不是账套文件"},
    {.name = "show_other_wal_program",
     .target = Target::OtherWal,
     .args = "show --db {db} --new --json",
     .exitCode = 1,
     .said = "不是账套文件"},
    {.name = "script_other_program",
     .target = Target::OtherProgram,
     .args = "script --db {db} {script}",
     .script = "new\n",
     .exitCode = 1,
     .said = "不是账套文件"},
    {.name = "init_other_program",
     .target = Target::OtherProgram,
     .args = "init --db {db}",
     .exitCode = 2,
     .said = "已存在且不是空文件，未做任何改动"},
    {.name = "init_account_set",
     .args = "init --db {db} --demo",
     .exitCode = 2,
     .said = "已经是一个账套，未做任何改动"},
    {.name = "info_empty_file",
     .target = Target::Empty,
     .args = "info --db {db}",
     .exitCode = 1,
     .said = "是空文件，不是账套文件"},
    {.name = "show_empty_file",
     .target = Target::Empty,
     .args = "show --db {db} --new --json",
     .exitCode = 1,
     .said = "是空文件，不是账套文件"},
    {.name = "script_text_file",
     .target = Target::Text,
     .args = "script --db {db} {script}",
     .script = "new\n",
     .exitCode = 1,
     .said = "不是账套文件"},
    {.name = "info_folder",
     .target = Target::Folder,
     .args = "info --db {db}",
     .exitCode = 1,
     .said = "是一个目录，不是账套文件"},
    {.name = "info_missing",
     .target = Target::Missing,
     .args = "info --db {db}",
     .exitCode = 1,
     .said = "不存在",
     .after = After::Nothing},
    {.name = "info_device",
     .target = Target::Missing,
     .args = "info --db /dev/zero",
     .exitCode = 1,
     .said = "不是普通文件",
     .after = After::Nothing},
    {.name = "show_lines_table_missing",
     .target = Target::NoLines,
     .args = "show --db {db} --bill 6 --json",
     .exitCode = 1,
     .said = "不是完整的账套，缺少表 AskPriceDetail"},

    // Names that store nothing where named.
    {.name = "init_empty_name",
     .target = Target::Missing,
     .args = "init --db ''",
     .exitCode = 2,
     .said = "--db 不能为空",
     .after = After::Nothing},
    {.name = "init_memory",
     .target = Target::Missing,
     .args = "init --db :memory:",
     .exitCode = 2,
     .said = "“:memory:” 是内存数据库",
     .after = After::Nothing},
    {.name = "init_file_uri_name",
     .target = Target::Missing,
     .args = "init --db 'file:named.sqlite?mode=memory'",
     .exitCode = 0,
     .said = "按普通文件名处理",
     .after = After::Nothing,
     .check = OnlyTheLiteralFileName},
    {.name = "init_empty_file",
     .target = Target::Empty,
     .args = "init --db {db}",
     .exitCode = 0,
     .said = "已创建账套",
     .after = After::Created},
    {.name = "server_connection_string",
     .target = Target::Missing,
     .args = "info --db postgresql://localhost/account",
     .exitCode = 1,
     .said = "无法连接账套数据库",
     .after = After::Nothing},

    // The command line.
    {.name = "no_subcommand", .args = "", .exitCode = 2, .said = "需要一个子命令"},
    {.name = "unknown_subcommand",
     .args = "shwo --db {db}",
     .exitCode = 2,
     .said = "未知的子命令 shwo"},
    {.name = "missing_db",
     .args = "show --new --json",
     .exitCode = 2,
     .said = "需要 --db 账套文件"},
    {.name = "option_without_value",
     .args = "show --new --json --db",
     .exitCode = 2,
     .said = "选项 --db 缺少取值"},
    {.name = "unknown_option",
     .args = "info --db {db} --verbose",
     .exitCode = 2,
     .said = "未知的选项 --verbose"},
    {.name = "extra_words",
     .args = "info --db {db} everything",
     .exitCode = 2,
     .said = "多余的参数 everything"},
    {.name = "bill_zero",
     .args = "show --db {db} --bill 0 --json",
     .exitCode = 2,
     .said = "--bill: 0 不是正整数"},
    {.name = "bill_negative",
     .args = "show --db {db} --bill -1 --json",
     .exitCode = 2,
     .said = "--bill: -1 不是正整数"},
    {.name = "new_and_bill",
     .args = "show --db {db} --new --bill 6 --json",
     .exitCode = 2,
     .said = "需要 --new 或 --bill ID（二者选一）"},
    {.name = "size_with_junk",
     .args = "show --db {db} --new --size 1e5x8000junk --json",
     .exitCode = 2,
     .said = "--size 应为 宽x高"},
    {.name = "operator_beyond_32_bits",
     .args = "show --db {db} --new --json --operator 4294967296",
     .exitCode = 1,
     .said = "账套中没有编号为 4294967296 的操作员"},
    {.name = "date_not_a_day",
     .args = "show --db {db} --new --json --date 2026-02-30",
     .exitCode = 2,
     .said = "--date: 2026-02-30 不是有效的日期"},
    {.name = "svg_over_the_account_set",
     .args = "show --db {db} --new --svg {db}",
     .exitCode = 2,
     .said = "--svg 不能写到账套文件"},
    {.name = "date_in_no_period",
     .args = "script --db {db} --date 2025-06-01 {script}",
     .script = "new\nnew\nbutton 1\n",
     .exitCode = 0,
     .said = "",
     .after = After::SameRecords,
     .check = NoProposalLeft},
    {.name = "standard_output_full",
     .args = "info --db {db} >/dev/full",
     .exitCode = 1,
     .said = "无法写入标准输出"},
    {.name = "info_long_number",
     .target = Target::LongNumber,
     .args = "info --db {db}",
     .exitCode = 0,
     .said = "XJ1234567890123456789"},
    {.name = "pending_subcommand",
     .args = "serve --db {db}",
     .exitCode = 1,
     .said = "此命令尚未实现"},
};

// For each case: prepare the folder and file, record their bytes, records and fingerprint, and run
// the command. Then check the exit code and message, check the file as After demands, run the
// extra check, and add a row to the table.
TEST_F(HostileInput, EachCaseEndsAsDocumentedAndLeavesTheFileAsItShould) {
    std::vector<Row> table;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::path db;
        const fs::path dir = Prepare(c, db);
        // Only these three targets start as account sets. Only they get a record dump, and only
        // beside them may -wal or -shm files appear.
        const bool wasAccountSet = c.target == Target::Demo || c.target == Target::GbkPartner ||
                                   c.target == Target::LongNumber;
        // Folders and missing paths have no bytes. The empty string then goes unused, because
        // SameBytes compares regular files only.
        const std::string bytesBefore = fs::is_regular_file(db) ? Bytes(db) : "";
        const std::string recordsBefore = wasAccountSet ? Records(db) : "";
        const std::string before = Fingerprint(db);

        // Cases with a literal path such as /dev/zero, or with no {db} at all, run against that
        // path. db still names the case's own file for the checks after the run.
        const Outcome r = RunIn(dir, Expand(c.args, db, dir));

        EXPECT_EQ(r.exitCode, c.exitCode) << r.err << r.out.substr(0, 400);
        const std::string& told = c.exitCode == 0 ? r.out : r.err;
        EXPECT_NE(told.find(c.said), std::string::npos)
            << "out: " << r.out.substr(0, 400) << "\nerr: " << r.err;
        // A failure message must contain neither SQL text nor the phrase " is required".
        if (c.exitCode != 0) {
            EXPECT_EQ(r.err.find("SELECT"), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find(" is required"), std::string::npos) << r.err;
        }
        switch (c.after) {
            case After::SameBytes:
                // When the named path is not a regular file, only the -wal and -shm checks apply.
                if (fs::is_regular_file(db)) {
                    EXPECT_TRUE(Bytes(db) == bytesBefore) << before << " -> " << Fingerprint(db);
                }
                // Beside a file that was not an account set, neither a -wal nor a -shm file may
                // appear.
                EXPECT_FALSE(fs::exists(db.string() + "-wal") && !wasAccountSet);
                EXPECT_FALSE(fs::exists(db.string() + "-shm") && !wasAccountSet);
                break;
            case After::SameRecords:
                // An empty difference means every record is the same, even if the bytes are not.
                EXPECT_EQ(Difference(recordsBefore, Records(db)), "");
                break;
            case After::Created:
                EXPECT_TRUE(
                    schema::HoldsAccountSet(*db::Open(db.string(), db::OpenMode::ReadOnly)));
                break;
            case After::Nothing:
                EXPECT_FALSE(fs::exists(db));
                break;
        }
        if (c.check) c.check(r, dir);

        // A successful case shows its expected text, and a failed one shows the first line of
        // standard error. The case's path is replaced by {db} so the table does not depend on the
        // temp folder.
        std::string said = c.exitCode == 0 ? c.said : r.err.substr(0, r.err.find('\n'));
        for (auto at = said.find(db.string()); at != std::string::npos; at = said.find(db.string()))
            said.replace(at, db.string().size(), "{db}");
        // Indexed by the After value, so these labels must stay in the enum's order.
        const char* kept[] = {"same bytes", "same records", "new account set", "no file"};
        table.push_back({c.name, std::to_string(r.exitCode), said, before, Fingerprint(db),
                         kept[static_cast<int>(c.after)]});
    }
    // The table of cases, for a person reading the test's log.
    std::cout << "| case | exit | message | file before | file after | checked |\n"
                 "|---|---|---|---|---|---|\n";
    // The table is printed once after every case has run, whether or not each one passed.
    for (const Row& row : table)
        std::cout << "| " << row.name << " | " << row.exit << " | " << row.said << " | "
                  << row.before << " | " << row.after << " | " << row.kept << " |\n";
}

}  // namespace
}  // namespace qv::e2e

#pragma once
// The demo account set in a file of its own folder, the reference host signed in on it, and
// the PDF tools (pdftotext, pdfinfo, pdffonts) run on what was printed.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/ReferenceHost.h"
#include "platform/db/Connection.h"
#include "schema/AccountSet.h"
#include "tests/support/TestAccountSet.h"

namespace qv::printing::testing {

namespace fs = std::filesystem;

struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a command through the shell, standard output and standard error apart.
inline ToolResult RunTool(const std::string& command) {
    static std::atomic<int> counter{0};
    const fs::path errFile =
        fs::temp_directory_path() /
        ("qv_print_err_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    ToolResult r;
    FILE* pipe = ::popen((command + " 2>" + errFile.string()).c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0;)
        r.out.append(buf.data(), n);
    const int status = ::pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream err;
    err << in.rdbuf();
    r.err = err.str();
    fs::remove(errFile);
    return r;
}

inline std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// The text of a PDF (or of pages from..to), as pdftotext gives it.
inline std::string PdfText(const fs::path& pdf, const std::string& options = "-layout") {
    return RunTool("pdftotext " + options + " " + Quoted(pdf) + " -").out;
}

inline int PdfPages(const fs::path& pdf) {
    const std::string info = RunTool("pdfinfo " + Quoted(pdf)).out;
    std::smatch m;
    return std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : 0;
}

// A text without blanks and line breaks, as the tools may add or drop them.
inline std::string Squeezed(const std::string& text) {
    std::string out;
    for (char ch : text)
        if (ch != ' ' && ch != '\n' && ch != '\r' && ch != '\f') out += ch;
    return out;
}

// A word of `pdftotext -bbox`, in points from the page's top left.
struct PdfWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int page = 0;
    std::string text;
};

inline std::vector<PdfWord> PdfWords(const fs::path& pdf) {
    const std::string html = PdfText(pdf, "-bbox");
    std::vector<PdfWord> words;
    int page = 0;
    const std::regex token(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), token), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m[1].length() == 0) {
            ++page;
            continue;
        }
        words.push_back(
            {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), page, m[5]});
    }
    return words;
}

// Prints a bill as the window does: a new printer from the host, the form its template names.
struct Print {
    bool printed = false;
    host::PrintOutcome outcome;
};

inline Print PrintBill(host::ReferenceHost& host, long bill, bool printPrinted,
                       bool preview = false) {
    auto printer = host.PublicForm().NewBillPrinter();
    printer->SetPreview(preview);
    bool formA = false;
    long layout = 0;
    long templateId = static_cast<long>(
        host.Session().conn.QueryLong("SELECT lngTemplateID FROM AskPrice WHERE lngAskPriceID = $1",
                                      {db::Value{static_cast<std::int64_t>(bill)}}));
    host.BusinessPub().GetPrintFormat(templateId, formA, layout);
    Print p;
    host.Dialogs().SetPrintNotice([&p](const host::PrintOutcome& o) { p.outcome = o; });
    const std::string id = std::to_string(bill);
    auto& conn = host.AccountBase().AccountConnection();
    if (formA)
        printer->PrintFormA(conn, 50, 119, id, layout, printPrinted, true, p.printed);
    else
        printer->PrintFormB(conn, 50, 119, id, layout, printPrinted, true, p.printed);
    return p;
}

class PrintFixture {
  public:
    PrintFixture() {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("qv_print_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        target_ = qv::testing::FreshTarget(dir_ / "demo.sqlite", true);
        conn_ = db::Open(target_);
    }
    ~PrintFixture() {
        host_.reset();
        conn_.reset();
        fs::remove_all(dir_);
    }

    db::Connection& Conn() { return *conn_; }
    const fs::path& Dir() const { return dir_; }
    // The account set's file, or its connection string on the server.
    const std::string& DbPath() const { return target_; }
    fs::path Out(const std::string& name) const { return dir_ / name; }

    host::ReferenceHost& SignIn(long operatorId = 1, const std::string& date = "2026-12-10") {
        host_ = host::ReferenceHost::Open(*conn_, operatorId, date);
        host_->Dialogs().SetPrintDirectory(dir_.string());
        return *host_;
    }

    std::int64_t Flag(long bill, const char* column) {
        return conn_->QueryLong(
            std::string("SELECT ") + column + " FROM AskPrice WHERE lngAskPriceID = $1",
            {db::Value{static_cast<std::int64_t>(bill)}});
    }

    // Files of the folder other than the account set (and its journal).
    std::vector<std::string> OutputFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("demo.sqlite", 0) != 0) names.push_back(name);
        }
        return names;
    }

    // A stored bill of `lines` lines (ids from 1000), for the partner, unapproved and not printed.
    long AddBill(int lines, long partner = 2) {
        const std::int64_t bill = 100;
        conn_->Execute(
            "INSERT INTO AskPrice (lngAskPriceID, lngCustomerID, intYear, bytPeriod, strReceiptNo, "
            "lngReceiptNo, lngTemplateID, strDate, lngOperatorID, lngOrganizationID, strNote) "
            "VALUES ($1, $2, 2026, 12, 'XJ', 90, 1, '2026-12-09', 1, 2, '多页测试')",
            {db::Value{bill}, db::Value{static_cast<std::int64_t>(partner)}});
        const struct { std::int64_t item, unit; } items[] = {{1, 2}, {2, 4}, {11, 23}, {3, 6}};
        for (int i = 0; i < lines; ++i) {
            const auto& it = items[i % 4];
            conn_->Execute(
                "INSERT INTO AskPriceDetail (lngAskPriceDetailID, lngAskPriceID, lngRowID, "
                "lngItemID, lngUnitID, dblQuantityLow, dblQuantityHigh, dblPriceTax, dblPrice, "
                "lngTaxID, strPromiseDate, strReserve1) VALUES ($1, $2, $3, $4, $5, $6, $7, 2.5, "
                "2.2, 2, '2026-12-31', $8)",
                {db::Value{std::int64_t{1000} + i}, db::Value{bill}, db::Value{std::int64_t{i + 1}},
                 db::Value{it.item}, db::Value{it.unit}, db::Value{double(i + 1)},
                 db::Value{double(10 * (i + 1))}, db::Value{"第" + std::to_string(i + 1) + "行"}});
        }
        return static_cast<long>(bill);
    }

  private:
    fs::path dir_;
    std::string target_;
    std::unique_ptr<db::Connection> conn_;
    std::unique_ptr<host::ReferenceHost> host_;
};

}  // namespace qv::printing::testing

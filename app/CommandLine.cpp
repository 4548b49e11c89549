/*
 * Registers the options every subcommand shares as plain strings and checks them only when a
 * subcommand runs, so each mistake becomes a CommandError with exit code 2 and the operator's
 * wording instead of CLI11's. Main calls PrepareMainCommand before any subcommand is added and
 * FinishMainCommand after all of them, and CommandLineText rewords the parse errors CLI11 still
 * raises itself.
 */
#include "CommandLine.h"

#include <climits>

#include "CommandError.h"
#include "CommandText.h"
#include "Commands.h"
#include "platform/text/DateText.h"

namespace askprice {

void AddDbOption(CLI::App& cmd, std::string& db) {
    cmd.add_option("--db", db, "账套文件（必需）")->type_name("FILE");
}

void AddSessionOptions(CLI::App& cmd, SessionArgs& args) {
    AddDbOption(cmd, args.db);
    // Bound to a string rather than a number, so CLI11 never converts it; ReadSession checks it
    // later with its own message.
    cmd.add_option("--operator", args.operatorId, "操作员编号（默认：账套管理员）")
        ->type_name("ID");
    cmd.add_option("--date", args.date, "登录日期 YYYY-MM-DD（默认：今天）")->type_name("DATE");
}

const std::string& RequiredDb(const CLI::App& cmd, const std::string& db) {
    // count() tells a missing --db from one given empty, such as --db "", so each gets its own
    // message.
    if (cmd.count("--db") == 0) throw CommandError(kExitMalformed, "需要 --db 账套文件");
    if (db.empty()) throw CommandError(kExitMalformed, "--db 不能为空，请给出账套文件");
    return db;
}

SessionOptions ReadSession(const CLI::App& cmd, const SessionArgs& args) {
    SessionOptions o;
    // An option not given keeps the SessionOptions default (operator 0, empty date); a given
    // --operator must be at least 1, so "--operator 0" is malformed even though 0 is the default.
    if (cmd.count("--operator") > 0)
        o.operatorId = NumberOrMalformed(args.operatorId, 1, LONG_MAX, "--operator");
    if (cmd.count("--date") > 0) {
        if (!qv::text::IsDate(args.date))
            throw CommandError(kExitMalformed, "--date: " + Shown(args.date) +
                                                   " 不是有效的日期（应为 YYYY-MM-DD）");
        o.date = qv::text::TextToDate(args.date);
    }
    return o;
}

void RejectExtras(const CLI::App& cmd) {
    const std::vector<std::string> extras = cmd.remaining();
    if (extras.empty()) return;
    const std::string& first = extras.front();
    // Only the first extra word decides: "-x" is an unknown option, while a lone "-" or any other
    // word lists every extra, e.g. "a b" gives 多余的参数 a b.
    if (first.size() > 1 && first[0] == '-')
        throw CommandError(kExitMalformed, "未知的选项 " + Shown(first));
    std::string words;
    for (const auto& e : extras) words += (words.empty() ? "" : " ") + Shown(e);
    throw CommandError(kExitMalformed, "多余的参数 " + words);
}

void PrepareMainCommand(CLI::App& app) {
    app.option_defaults()->group("选项");
    app.set_help_flag("-h,--help", "显示帮助并退出");
    auto f = app.get_formatter();
    f->label("Usage", "用法");
    f->label("OPTIONS", "选项");
    f->label("SUBCOMMAND", "子命令");
    f->label("SUBCOMMANDS", "子命令");
    f->label("Positionals", "参数");
    f->label("REQUIRED", "（必需）");
    f->label("TEXT", "文本");
    // Unknown words are ours to report, in the operator's words.
    app.allow_extras();
}

void FinishMainCommand(CLI::App& app) {
    if (app.get_help_ptr()) app.get_help_ptr()->group("选项");
    // The filter returns true for every subcommand, so each one is regrouped whether or not it was
    // used.
    for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; })) {
        sub->group("子命令");
        if (sub->get_help_ptr()) sub->get_help_ptr()->group("选项");
    }
}

std::string CommandLineText(const CLI::ParseError& e) {
    const std::string what = e.what();
    // Takes the text before the first colon as the option's name, e.g. "--bill: ..." gives
    // "--bill"; with no colon, find returns npos and the whole text is used.
    const std::string name = what.substr(0, what.find(':'));
    if (e.get_name() == "ArgumentMismatch") {
        // "At Most" in an argument mismatch means the option was given more than once.
        if (what.find("At Most") != std::string::npos) return "选项 " + Shown(name) + " 只能给一次";
        return "选项 " + Shown(name) + " 缺少取值";
    }
    if (e.get_name() == "ConversionError") return "开关选项不取值：" + Shown(what);
    return "命令行无法读取：" + Shown(what);
}

}  // namespace askprice

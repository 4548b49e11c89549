// askprice approve: the approver's decision on a submitted bill, as the host's workflow takes
// it: the operator must hold the approval right of quotations and may not decide on a bill of
// their own making; a refusal keeps the remark with the bill.
#include <climits>
#include <iostream>
#include <memory>
#include <string>

#include "AccountSetFile.h"
#include "CommandError.h"
#include "CommandLine.h"
#include "CommandText.h"
#include "Commands.h"
#include "host/ReferenceHost.h"

namespace askprice {

namespace {

struct ApproveArgs {
    SessionArgs session;
    std::string bill;
    std::string remark;
    bool reject = false;
};

void Approve(const CLI::App& cmd, const ApproveArgs& a) {
    RejectExtras(cmd);
    const std::string& db = RequiredDb(cmd, a.session.db);
    if (cmd.count("--operator") == 0) throw CommandError(kExitMalformed, "需要 --operator ID");
    const SessionOptions options = ReadSession(cmd, a.session);
    if (cmd.count("--bill") == 0) throw CommandError(kExitMalformed, "需要 --bill ID");
    const long billId = NumberOrMalformed(a.bill, 1, LONG_MAX, "--bill");

    auto conn = OpenAccountSet(db);
    auto host = qv::host::ReferenceHost::Open(*conn, options.operatorId, options.date);
    const std::string refusal = host->Workflow().Decide(billId, 119, !a.reject, a.remark);
    if (!refusal.empty()) throw CommandError(kExitFailed, refusal);
    std::cout << "询价单 " << billId << (a.reject ? " 审批未通过" : " 已审批通过") << "\n";
}

}  // namespace

void AddApproveCommand(CLI::App& app, int& exitCode) {
    auto a = std::make_shared<ApproveArgs>();
    CLI::App* cmd = app.add_subcommand("approve", "以审批人身份审批已提交的询价单");
    AddSessionOptions(*cmd, a->session);
    cmd->add_option("--bill", a->bill, "单据编号 lngAskPriceID（必需）")->type_name("ID");
    cmd->add_flag("--reject", a->reject, "审批不通过（默认：通过）");
    cmd->add_option("--remark", a->remark, "审批意见，记在单据上")->type_name("TEXT");
    cmd->callback([a, cmd, &exitCode] {
        exitCode = RunCommand(
            "approve", [&] { Approve(*cmd, *a); }, std::cout, std::cerr);
    });
}

}  // namespace askprice

#include "CommandError.h"

#include <cstdio>
#include <iostream>
#include <new>
#include <stdexcept>

#include "Commands.h"
#include "platform/db/DbError.h"
#include "shell/NotBuilt.h"

namespace askprice {

namespace {

// The database's failure told in the operator's words; what the engine said and the
// statement stay out of it.
std::string OperatorText(const qv::db::DbError& e) {
    switch (e.Number()) {
        case qv::db::kErrCannotOpen:
        case qv::db::kErrNotDatabase:
            return e.Text();  // our own words about the file
        case qv::db::kErrBusy:
            return "账套正被其他工作站使用，请稍后再试";
        default:
            return "读写账套数据库时出错（错误码 " + std::to_string(e.EngineCode()) +
                   "），操作未完成";
    }
}

}  // namespace

Failure CurrentFailure() {
    try {
        throw;
    } catch (const CommandError& e) {
        return {e.ExitCode(), e.what()};
    } catch (const qv::db::DbError& e) {
        return {kExitFailed, OperatorText(e)};
    } catch (const qv::shell::NotBuilt& e) {
        return {kExitFailed, e.what()};
    } catch (const std::runtime_error& e) {
        return {kExitFailed, e.what()};
    } catch (const std::bad_alloc&) {
        return {kExitFailed, "内存不足"};
    } catch (const std::exception& e) {
        return {kExitFailed, std::string("程序错误：") + e.what()};
    }
}

int RunCommand(const std::string& name, const std::function<void()>& work, std::ostream& out,
               std::ostream& err) {
    int code = kExitOk;
    try {
        work();
    } catch (...) {
        const Failure f = CurrentFailure();
        err << "askprice " << name << ": " << f.text << "\n";
        code = f.exitCode;
    }
    // What the operator asked to see must have arrived: a full disk or a closed pipe fails.
    out.flush();
    if (&out == &std::cout && std::fflush(stdout) != 0) out.setstate(std::ios::badbit);
    if (!out) {
        err << "askprice " << name << ": 无法写入标准输出\n";
        if (code == kExitOk) code = kExitFailed;
    }
    return code;
}

}  // namespace askprice

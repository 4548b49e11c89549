/*
 * Builds the reference host: Open signs the operator in and hands the session to the private
 * constructor, which wires every service onto that one session.
 */
#include "host/ReferenceHost.h"

namespace qv::host {

std::unique_ptr<ReferenceHost> ReferenceHost::Open(db::Connection& conn, long lngOperatorID,
                                                   const std::string& strDate) {
    return std::unique_ptr<ReferenceHost>(new ReferenceHost(SignIn(conn, lngOperatorID, strDate)));
}

// Members are built in the order the header declares them, not the order of this list; each
// service takes references to members declared earlier, so reordering the header's fields could
// hand a service an unbuilt one.
ReferenceHost::ReferenceHost(HostSession session)
    : session_(std::move(session)),
      right_(session_),
      account_(session_, &right_),
      tools_(session_.conn),
      records_(session_, log_),
      mainForm_(tools_.Pictures(), log_, records_),
      business_(session_, account_, tools_, log_),
      baseClass_(tools_, {&account_, &sys_, &eniv_, &mainForm_}),
      publicForm_({session_, account_, business_, right_, tools_}, log_),
      flowModule_(session_, account_.PeriodCalendar()),
      flow_(session_, log_) {}

}  // namespace qv::host

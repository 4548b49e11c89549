#pragma once
// Whether the signed-in operator may print a stored bill, with the texts the operator is told.
// What cannot be seen cannot be printed: a bill of another maker without right 1317, or one
// whose lines the operator's data rights hide, is refused like a missing one.
#include <string>

#include "host/HostSession.h"
#include "shell/HostServices.h"

namespace qv::host {

inline constexpr long kRightPrintUnapproved = 1322;
inline constexpr long kRightPrintPrinted = 1325;
inline constexpr long kRightQueryOthers = 1317;
inline constexpr const char* kPrintTitle = "打印单据";
inline constexpr const char* kNotVisible = "无权查看本张单据的内容，不能打印！";

struct PrintPermission {
    // The title word of the bill ("报价单"), as the messages name it.
    std::string strTitleWord;
    // A printed bill the operator may print again: the question to confirm it first.
    std::string strQuestion;
    int intQuestionFlags = 8484;
    // Why the bill may not be printed ("" when it may), with the box's title and flags.
    std::string strRefusal;
    std::string strRefusalTitle = kPrintTitle;
    int intRefusalFlags = 8240;

    bool Allowed() const { return strRefusal.empty(); }
};

// The operator may see the content of a bill made by lngMakerID.
bool MaySeeBill(HostSession& session, shell::clsBusinessPub& pub, shell::clsRight& right,
                long lngBillID, long lngMakerID);

// blnPrintPrinted: right 1325 as the caller holds it. blnPreview: only whether the bill
// exists and may be seen counts, since a preview prints nothing.
PrintPermission CheckPrintPermission(HostSession& session, shell::clsBusinessPub& pub,
                                     shell::clsRight& right, long lngBillID, bool blnPrintPrinted,
                                     bool blnPreview = false);

}  // namespace qv::host

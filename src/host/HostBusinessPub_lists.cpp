// The business service's list layouts and short header texts.
#include "host/HostBusinessPub.h"
#include "host/ShortText.h"

namespace qv::host {

std::unique_ptr<shell::clsListSet> HostBusinessPub::NewListSet() {
    return std::make_unique<HostListSet>(s_.conn, s_.op.lngOperatorID, lists_);
}

std::string HostBusinessPub::strShortText(const std::string& strText) {
    return ShortText(strText);
}

}  // namespace qv::host

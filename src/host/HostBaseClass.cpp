/*
 * Appends each report in order; the reserved third argument is ignored.
 */
#include "host/HostBaseClass.h"

namespace qv::host {

void HostBaseClass::ReportError(long lngErrNumber, const std::string& strDescription, long) {
    errors_.push_back({lngErrNumber, strDescription});
}

}  // namespace qv::host

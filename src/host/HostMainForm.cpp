/*
 * Fills in the reference host's main window and DLL interface: services the host has no window for
 * are written to the call log, and keys and pop-up menus are recorded for later checks.
 */
#include "host/HostMainForm.h"

namespace qv::host {

void HostDllInterface::ShowWizard(long lngReceiptTypeID, long lngBillID) {
    log_.Add("ShowWizard " + std::to_string(lngReceiptTypeID) + " " + std::to_string(lngBillID));
}

void HostDllInterface::BillCallList(long lngReceiptTypeID, bool blnFilter) {
    log_.Add("BillCallList " + std::to_string(lngReceiptTypeID) + (blnFilter ? " filter" : ""));
}

void HostMainFormImpl::sendkey(int intKeyCode, int intShift) {
    lastKey_ = {intKeyCode, intShift};
    ++keysSent_;
}

void HostMainFormImpl::PopupMenu(const std::string& strName) {
    // Recorded before the handler runs, so the handler already sees LastPopup.
    lastPopup_ = strName;
    if (popup_) popup_(strName);
}

void HostMainFormImpl::showbill1(long lngBillID, int intKind) {
    log_.Add("showbill1 " + std::to_string(lngBillID) + " " + std::to_string(intKind));
}

}  // namespace qv::host

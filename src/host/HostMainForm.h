#pragma once
// The host main window and frame window of the reference host: the active child, menus by
// name, the toolbar, and the late-bound services, which are logged (the reference host has
// no bill list, wizard or other bill windows of its own).
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "host/HostCallLog.h"
#include "host/PictureRegistry.h"
#include "shell/HostServices.h"

namespace qv::host {

class HostDllInterface : public shell::clsDllInterface {
  public:
    HostDllInterface(PictureRegistry& pictures, HostCallLog& log)
        : pictures_(pictures), log_(log) {}

    long loadPictureRes(long lngPictureID, int) override { return pictures_.Load(lngPictureID); }
    void ShowWizard(long lngReceiptTypeID, long lngBillID) override;
    void BillCallList(long lngReceiptTypeID, bool blnFilter = false) override;
    void ShowRelationCodeList() override { log_.Add("ShowRelationCodeList"); }
    void StartItemInformation(shell::clsAccountBase*, shell::clsBaseClass*) override {
        log_.Add("StartItemInformation");
    }

  private:
    PictureRegistry& pictures_;
    HostCallLog& log_;
};

// Shows a pop-up menu of the host by name; a script answers with the item to raise.
using PopupHandler = std::function<void(const std::string& menuName)>;

class HostMainFormImpl : public shell::HostMainForm {
  public:
    HostMainFormImpl(PictureRegistry& pictures, HostCallLog& log, shell::clsRecordClass& records)
        : dll_(pictures, log), log_(log), records_(records) {}

    qv::ui::Form* ActiveForm() override { return active_; }
    void SetActiveForm(qv::ui::Form* form) override { active_ = form; }
    void InitRecordClass(shell::clsRecordClass*& recordClass) override { recordClass = &records_; }
    void SetToolBar(bool blnRefresh) override {
        if (blnRefresh) ++toolbarRefreshes_;
    }
    void sendkey(int intKeyCode, int intShift) override;
    shell::HostMenuItem& MenuItem(const std::string& strName) override { return menus_[strName]; }
    std::map<int, shell::HostMenuItem>& MenuArray(const std::string& strName) override {
        return arrays_[strName];
    }
    void CopyMenuLook(const std::string& strFrom, shell::HostMenuItem& to) override {
        to = menus_[strFrom];
    }
    void PopupMenu(const std::string& strName) override;
    void showbill1(long lngBillID, int intKind) override;
    shell::clsDllInterface& mclsDllInterface() override { return dll_; }

    void SetPopupHandler(PopupHandler handler) { popup_ = std::move(handler); }
    int ToolbarRefreshes() const { return toolbarRefreshes_; }
    const std::string& LastPopup() const { return lastPopup_; }
    // The last key release passed on (key code, shift state) and how many were.
    std::pair<int, int> LastKey() const { return lastKey_; }
    int KeysSent() const { return keysSent_; }

  private:
    HostDllInterface dll_;
    HostCallLog& log_;
    shell::clsRecordClass& records_;
    qv::ui::Form* active_ = nullptr;
    std::map<std::string, shell::HostMenuItem> menus_;
    std::map<std::string, std::map<int, shell::HostMenuItem>> arrays_;
    PopupHandler popup_;
    std::string lastPopup_;
    int toolbarRefreshes_ = 0;
    std::pair<int, int> lastKey_{0, 0};
    int keysSent_ = 0;
};

class HostFrameFormImpl : public shell::HostFrameForm {
  public:
    void ChildActive(long hWnd) override { lastChildActive_ = hWnd; }
    qv::ui::Form* FrameForm() override { return frame_; }

    void SetFrameForm(qv::ui::Form* form) { frame_ = form; }
    long LastChildActive() const { return lastChildActive_; }

  private:
    qv::ui::Form* frame_ = nullptr;
    long lastChildActive_ = 0;
};

}  // namespace qv::host

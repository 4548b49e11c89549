#pragma once
// The host's component-wide routines: text conversion, number patterns, message boxes,
// per-operator settings, window look, pictures and drawing on the window model.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/PictureRegistry.h"
#include "host/SettingsStore.h"
#include "shell/HostServices.h"

namespace qv::host {

// How the host shows a message box: window, text, Windows flags, title → the button pressed.
using MessageBoxFunction =
    std::function<int(qv::ui::Form*, const std::string& text, int flags, const std::string& title)>;

struct HostMessageRecord {
    std::string strTitle;
    std::string strText;
    int intFlags = 0;
    int intAnswer = 0;
};

// The button a box answers with when nobody presses one: its default button.
int DefaultButton(int intFlags);

class HostBaseTools : public shell::clsBaseTools {
  public:
    explicit HostBaseTools(db::Connection& conn) : settings_(conn) {}

    double TextToDbl(const std::string& strText) override;
    long TextToLng(const std::string& strText) override;
    std::string TextToDate(const std::string& strText) override;
    std::string strDecFormat(int intDecimals, bool blnGrouping = true) override;
    std::string RemoveChar(const std::string& strText, const std::string& strChar) override;

    int HostMsgBox(qv::ui::Form* window, const std::string& strText, int intFlags,
                   const std::string& strTitle) override;

    std::string GetSetting(const std::string& strAppName, const std::string& strSection,
                           const std::string& strKey, const std::string& strDefault = "") override;
    void SaveSetting(const std::string& strAppName, const std::string& strSection,
                     const std::string& strKey, const std::string& strValue) override;

    void PrepareFormLook(qv::ui::Form* form) override;
    void ReleaseFormLook(qv::ui::Form* form) override;
    long LoadResPicture(long lngPictureID) override { return pictures_.Load(lngPictureID); }
    void ReleasePicture(long lngPictureID) override { pictures_.Release(lngPictureID); }

    bool DrawLine(long hWnd, long x1, long y1, long x2, long y2, long lngColor, int intPenWidth = 1,
                  const shell::HostRect* clipPixels = nullptr) override;
    bool DrawRect(long hWnd, const shell::HostRect& rect, long lngColor, bool blnFilled,
                  const shell::HostRect* clipPixels = nullptr) override;
    bool DrawDropButton(long hWnd, const shell::HostRect& rect,
                        const shell::HostRect* clipPixels = nullptr) override;
    bool DrawPicture(long hWnd, long lngPictureID, long x, long y,
                     const shell::HostRect* clipPixels = nullptr) override;
    void InvalidateRect(long hWnd, const shell::HostRect& rect) override;

    // Wiring and what tests read.
    void SetMessageBox(MessageBoxFunction fn) { msgBox_ = std::move(fn); }
    const std::vector<HostMessageRecord>& Messages() const { return messages_; }
    void ClearMessages() { messages_.clear(); }
    PictureRegistry& Pictures() { return pictures_; }
    // Windows whose look is prepared and not yet released.
    bool LookPrepared(const qv::ui::Form* form) const { return prepared_.count(form) > 0; }

  private:
    SettingsStore settings_;
    PictureRegistry pictures_;
    MessageBoxFunction msgBox_;
    std::vector<HostMessageRecord> messages_;
    std::map<const qv::ui::Form*, int> prepared_;
};

}  // namespace qv::host

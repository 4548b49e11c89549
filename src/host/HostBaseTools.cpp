/*
 * Implements the host's shared tools on top of the platform and the host stores. Text conversion
 * and number patterns pass straight to the platform text routines, and settings go to a
 * SettingsStore built on the connection. Message boxes call an injectable function, or fall back
 * to the box's default button, and every answer is recorded for tests to read. Drawing calls look
 * up the window by its handle and draw on its surface, turning any pixel clip rectangle into twips
 * first.
 */
#include "host/HostBaseTools.h"

#include <optional>

#include "platform/text/DateText.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/Paint.h"
#include "platform/ui/ScreenMetrics.h"
#include "platform/ui/Window.h"

namespace qv::host {

namespace {

// A null clip means "no clipping" and yields an empty optional. Otherwise each edge is scaled by
// the screen's twips per pixel on its own axis; with 15 twips per pixel, a left edge of 10 becomes
// 150.
std::optional<ui::Rect> ClipTwips(const shell::HostRect* clipPixels) {
    if (!clipPixels) return std::nullopt;
    const int px = ui::Screen().twipsPerPixelX;
    const int py = ui::Screen().twipsPerPixelY;
    return ui::Rect{static_cast<int>(clipPixels->left) * px, static_cast<int>(clipPixels->top) * py,
                    static_cast<int>(clipPixels->right) * px,
                    static_cast<int>(clipPixels->bottom) * py};
}

}  // namespace

// The low four bits choose a row of kButtons and bits 8–9 choose a position in that row. For
// example, 0x104 picks row 4 {6, 7} and position 1, giving 7; 0x304 asks for position 3, which
// that row lacks, so it gives 6. A row number of 6 or more gives 1.
int DefaultButton(int intFlags) {
    static const std::vector<std::vector<int>> kButtons = {{1},       {1, 2}, {3, 4, 5},
                                                           {6, 7, 2}, {6, 7}, {4, 2}};
    const int set = intFlags & 0xF;
    if (set >= static_cast<int>(kButtons.size())) return 1;
    const auto& buttons = kButtons[static_cast<std::size_t>(set)];
    const auto which = static_cast<std::size_t>((intFlags >> 8) & 0x3);
    return which < buttons.size() ? buttons[which] : buttons.front();
}

// Each text routine only forwards to the platform text function of the same name, so this class
// and the platform functions always give the same results.
double HostBaseTools::TextToDbl(const std::string& strText) {
    return text::TextToDbl(strText);
}

long HostBaseTools::TextToLng(const std::string& strText) {
    return text::TextToLng(strText);
}

std::string HostBaseTools::TextToDate(const std::string& strText) {
    return text::TextToDate(strText);
}

std::string HostBaseTools::strDecFormat(int intDecimals, bool blnGrouping) {
    return text::strDecFormat(intDecimals, blnGrouping);
}

std::string HostBaseTools::RemoveChar(const std::string& strText, const std::string& strChar) {
    return text::RemoveChar(strText, strChar);
}

int HostBaseTools::HostMsgBox(qv::ui::Form* window, const std::string& strText, int intFlags,
                              const std::string& strTitle) {
    // With no function wired, as in tests, the box is not shown and it answers as if its default
    // button were pressed.
    const int answer =
        msgBox_ ? msgBox_(window, strText, intFlags, strTitle) : DefaultButton(intFlags);
    // Each call is kept, shown or not, until ClearMessages is called.
    messages_.push_back({strTitle, strText, intFlags, answer});
    return answer;
}

std::string HostBaseTools::GetSetting(const std::string& strAppName, const std::string& strSection,
                                      const std::string& strKey, const std::string& strDefault) {
    return settings_.Get(strAppName, strSection, strKey, strDefault);
}

void HostBaseTools::SaveSetting(const std::string& strAppName, const std::string& strSection,
                                const std::string& strKey, const std::string& strValue) {
    settings_.Save(strAppName, strSection, strKey, strValue);
}

void HostBaseTools::PrepareFormLook(qv::ui::Form* form) {
    // Counts each prepare per form; LookPrepared only asks whether the count is above zero.
    ++prepared_[form];
}

void HostBaseTools::ReleaseFormLook(qv::ui::Form* form) {
    // The whole entry is erased, so a single release ends the prepared state however many prepares
    // came before.
    prepared_.erase(form);
}

bool HostBaseTools::DrawLine(long hWnd, long x1, long y1, long x2, long y2, long lngColor,
                             int intPenWidth, const shell::HostRect* clipPixels) {
    // An unknown handle makes each drawing call return false without drawing anything.
    ui::Window* w = ui::Window::FromHandle(hWnd);
    if (!w) return false;
    // The line's coordinates go through as given, narrowed to int; only the clip rectangle is
    // converted from pixels.
    return w->Surface().Line(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                             static_cast<int>(y2), lngColor, intPenWidth, ClipTwips(clipPixels));
}

bool HostBaseTools::DrawRect(long hWnd, const shell::HostRect& r, long lngColor, bool blnFilled,
                             const shell::HostRect* clipPixels) {
    ui::Window* w = ui::Window::FromHandle(hWnd);
    if (!w) return false;
    auto surface = w->Surface();
    const int x1 = static_cast<int>(r.left), y1 = static_cast<int>(r.top);
    const int x2 = static_cast<int>(r.right), y2 = static_cast<int>(r.bottom);
    // blnFilled chooses between painting the whole rectangle and drawing only its outline, with
    // the same corners and clip either way.
    return blnFilled ? surface.Fill(x1, y1, x2, y2, lngColor, ClipTwips(clipPixels))
                     : surface.Frame(x1, y1, x2, y2, lngColor, ClipTwips(clipPixels));
}

bool HostBaseTools::DrawDropButton(long hWnd, const shell::HostRect& r,
                                   const shell::HostRect* clipPixels) {
    ui::Window* w = ui::Window::FromHandle(hWnd);
    if (!w) return false;
    return w->Surface().DropButton(static_cast<int>(r.left), static_cast<int>(r.top),
                                   static_cast<int>(r.right), static_cast<int>(r.bottom),
                                   ClipTwips(clipPixels));
}

bool HostBaseTools::DrawPicture(long hWnd, long lngPictureID, long x, long y,
                                const shell::HostRect* clipPixels) {
    ui::Window* w = ui::Window::FromHandle(hWnd);
    // A picture id that the registry does not know fails the same way as an unknown window.
    if (!w || !pictures_.Known(lngPictureID)) return false;
    return w->Surface().Picture(static_cast<int>(lngPictureID), static_cast<int>(x),
                                static_cast<int>(y), 0, 0, ClipTwips(clipPixels));
}

void HostBaseTools::InvalidateRect(long hWnd, const shell::HostRect& r) {
    // Unlike the drawing calls, this reports nothing: for an unknown handle it simply does
    // nothing.
    if (ui::Window* w = ui::Window::FromHandle(hWnd)) {
        w->Invalidate(ui::Rect{static_cast<int>(r.left), static_cast<int>(r.top),
                               static_cast<int>(r.right), static_cast<int>(r.bottom)});
    }
}

}  // namespace qv::host

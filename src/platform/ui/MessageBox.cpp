/*
 * Maps message-box flags to their buttons and default answer, and converts answer names and values
 * both ways. Every box goes through one service, which takes its answer from the presenter, else
 * the queue, else the default button. Each box is recorded before the notice runs, so a notice
 * already finds it in Records.
 */
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/ui/Form.h"

namespace qv::ui {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 7> kAnswerNames{{
    {"OK", mb::kOK},
    {"Cancel", mb::kCancel},
    {"Abort", mb::kAbort},
    {"Retry", mb::kRetry},
    {"Ignore", mb::kIgnore},
    {"Yes", mb::kYes},
    {"No", mb::kNo},
}};

}  // namespace

std::vector<int> ButtonsOf(int flags) {
    // Only the low four bits choose the set; any value without a case, 0 included, gives OK alone.
    switch (flags & 0xF) {
        case 1:
            return {mb::kOK, mb::kCancel};
        case 2:
            return {mb::kAbort, mb::kRetry, mb::kIgnore};
        case 3:
            return {mb::kYes, mb::kNo, mb::kCancel};
        case 4:
            return {mb::kYes, mb::kNo};
        case 5:
            return {mb::kRetry, mb::kCancel};
        default:
            return {mb::kOK};
    }
}

int DefaultAnswer(int flags) {
    const auto buttons = ButtonsOf(flags);
    // Bits 8 to 11 index the buttons: flags 0x104 (Yes, No, second default) give No; 0x300 on an
    // OK-only box is out of range and gives OK.
    const auto which = static_cast<std::size_t>((flags & 0xF00) >> 8);
    return which < buttons.size() ? buttons[which] : buttons.front();
}

int AnswerFromName(std::string_view name) {
    for (const auto& [n, v] : kAnswerNames) {
        // Names are compared letter by letter without regard to case, after a quick length check.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < n.size(); ++i) {
            same = same && std::tolower(static_cast<unsigned char>(n[i])) ==
                               std::tolower(static_cast<unsigned char>(name[i]));
        }
        if (same) return v;
    }
    return 0;
}

std::string AnswerName(int answer) {
    for (const auto& [n, v] : kAnswerNames) {
        if (v == answer) return std::string(n);
    }
    // An answer without a name comes back as its number, such as "8".
    return std::to_string(answer);
}

MessageBoxService& MessageBoxService::Instance() {
    static MessageBoxService service;
    return service;
}

void MessageBoxService::Reset() {
    queue_.clear();
    records_.clear();
}

int MessageBoxService::Show(long hwnd, const std::string& text, int flags,
                            const std::string& title) {
    MessageBoxRecord r;
    r.hwnd = hwnd;
    r.title = title;
    r.text = text;
    r.flags = flags;
    if (Presenter) {
        r.answer = Presenter(r);
    } else if (!queue_.empty()) {
        const int queued = queue_.front();
        // The queued answer is used up even when the box refuses it.
        queue_.pop_front();
        const auto buttons = ButtonsOf(flags);
        if (std::find(buttons.begin(), buttons.end(), queued) != buttons.end()) {
            r.answer = queued;
        } else {
            r.answer = DefaultAnswer(flags);
            r.refusedAnswer = queued;
        }
    } else {
        r.answer = DefaultAnswer(flags);
    }
    records_.push_back(r);
    if (OnShown) {
        // Calling a copy keeps the function alive even if the notice replaces OnShown while it
        // runs.
        auto notice = OnShown;
        notice(r);
    }
    return r.answer;
}

int HostMsgBox(long hwnd, const std::string& text, int flags, const std::string& title) {
    return MessageBoxService::Instance().Show(hwnd, text, flags, title);
}

int HostMsgBox(const Form* form, const std::string& text, int flags, const std::string& title) {
    // No form gives handle 0.
    return HostMsgBox(form ? form->hWnd() : 0L, text, flags, title);
}

}  // namespace qv::ui

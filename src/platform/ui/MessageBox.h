#pragma once
// The one message-box service. Flags and answers are the Windows values (flags such as 8240,
// 8227, 8484; answers 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No). Without a
// presenter (tests and scripts) a box takes the next queued answer, or its default button
// when none is queued; every box is recorded with its answer.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::ui {

class Form;

namespace mb {
constexpr int kOK = 1;
constexpr int kCancel = 2;
constexpr int kAbort = 3;
constexpr int kRetry = 4;
constexpr int kIgnore = 5;
constexpr int kYes = 6;
constexpr int kNo = 7;
}  // namespace mb

struct MessageBoxRecord {
    long hwnd = 0;
    std::string title;
    std::string text;
    int flags = 0;
    int answer = 0;
    // A queued answer the box does not offer; the box took its default button instead.
    int refusedAnswer = 0;
};

// The buttons a box shows, in order, from the low four bits of its flags.
std::vector<int> ButtonsOf(int flags);
// The button chosen by the default-button bits (0x100 second, 0x200 third, 0x300 fourth);
// the first when the box has no such button.
int DefaultAnswer(int flags);
// "OK", "Cancel", "Yes", "No", ... (any letter case) to the answer value; 0 when unknown.
int AnswerFromName(std::string_view name);
std::string AnswerName(int answer);

class MessageBoxService {
  public:
    static MessageBoxService& Instance();

    int Show(long hwnd, const std::string& text, int flags, const std::string& title);

    void QueueAnswer(int answer) { queue_.push_back(answer); }
    std::size_t PendingAnswers() const { return queue_.size(); }
    const std::vector<MessageBoxRecord>& Records() const { return records_; }
    // Forgets queued answers and recorded boxes (presenter and notice stay).
    void Reset();

    // Answers instead of the queue when set (a browser dialog, later).
    std::function<int(const MessageBoxRecord&)> Presenter;
    // Told of every box once it is answered (a script prints it).
    std::function<void(const MessageBoxRecord&)> OnShown;

  private:
    std::deque<int> queue_;
    std::vector<MessageBoxRecord> records_;
};

// The host's message box: window (handle or form), text, flags, title → the button pressed.
int HostMsgBox(long hwnd, const std::string& text, int flags, const std::string& title);
int HostMsgBox(const Form* form, const std::string& text, int flags, const std::string& title);

}  // namespace qv::ui

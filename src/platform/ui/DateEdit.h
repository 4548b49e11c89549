#pragma once
// The date box with a drop-down calendar (`dtmInput`). Typing takes digits and the separators
// "-", "/", "."; F4 or Alt+Down opens the calendar, Escape closes it, a date picked in it
// becomes the text.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/TextEditBase.h"

namespace qv::ui {

class DateEdit : public TextEditBase {
  public:
    DateEdit() : TextEditBase(ControlKind::DateEdit) {}
    std::unique_ptr<Control> Clone() const override { return std::make_unique<DateEdit>(*this); }

    bool CalendarShown() const { return calendarShown_; }
    void SetCalendarShown(bool v) { calendarShown_ = v; }
    void DropDown() { calendarShown_ = true; }
    // The operator picks a day in the calendar ("yyyy-mm-dd"): it becomes the text and the
    // calendar closes.
    void PickDate(const std::string& date);

    void DefaultKeyDown(int keyCode, int shift) override;

    std::function<void()> OnDatePicked;

  protected:
    bool AcceptChar(char32_t ch) const override {
        return (ch >= U'0' && ch <= U'9') || ch == U'-' || ch == U'/' || ch == U'.';
    }

  private:
    bool calendarShown_ = false;
};

}  // namespace qv::ui

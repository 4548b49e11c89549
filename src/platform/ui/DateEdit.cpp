/*
 * Opens, closes or toggles the calendar flag from keys, and writes a picked date into the text
 * before raising OnDatePicked; every other key goes on to the text editor.
 */
#include "platform/ui/DateEdit.h"

#include "platform/ui/Keys.h"

namespace qv::ui {

void DateEdit::PickDate(const std::string& date) {
    // The calendar is closed before the text changes, so text handlers already see it closed.
    calendarShown_ = false;
    SetText(date);
    Fire(OnDatePicked);
}

void DateEdit::DefaultKeyDown(int keyCode, int shift) {
    if (keyCode == keys::kF4 || (keyCode == keys::kDown && (shift & kAltMask))) {
        calendarShown_ = !calendarShown_;
        return;
    }
    if (keyCode == keys::kEscape && calendarShown_) {
        calendarShown_ = false;
        return;
    }
    TextEditBase::DefaultKeyDown(keyCode, shift);
}

}  // namespace qv::ui

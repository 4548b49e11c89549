#pragma once
// The one error the database layer raises: the engine's own code, the number
// the component reacts to, and the text it shows or searches.
#include <stdexcept>
#include <string>

namespace qv::db {

// Numbers the component recognises, independent of the engine.
inline constexpr long kErrOther = -1;
inline constexpr long kErrUnique = 3022;       // duplicate key; the text holds "NOUNIQUE"
inline constexpr long kErrForeignKey = 3201;   // missing master record; the text names it
inline constexpr long kErrBusy = 3260;         // the account set is locked by another workstation
inline constexpr long kErrCannotOpen = 3024;   // the file is missing or cannot be read
inline constexpr long kErrNotDatabase = 3343;  // the file is not a database (left unchanged)

class DbError : public std::runtime_error {
  public:
    DbError(int engineCode, long number, const std::string& text)
        : std::runtime_error(text), engineCode_(engineCode), number_(number) {}

    int EngineCode() const { return engineCode_; }
    long Number() const { return number_; }
    std::string Text() const { return what(); }

  private:
    int engineCode_;
    long number_;
};

}  // namespace qv::db

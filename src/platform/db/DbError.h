#pragma once
// The errors of the database layer. DbError is the world's failure: the engine's own code, the
// number the component reacts to, and the text it shows or searches. UsageError is a mistake
// of our own code (a statement and its values or its readers that do not match), raised as a
// logic error so that no step that ignores its failure swallows it.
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

// A statement that names a column the schema lacks or does not parse, a `$n` without a value or
// a value without its `$n`, a placeholder not written `$n`, reading a column the result lacks.
class UsageError : public std::logic_error {
  public:
    explicit UsageError(const std::string& text) : std::logic_error(text) {}
};

}  // namespace qv::db

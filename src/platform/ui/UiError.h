#pragma once
// The errors of the window model, with the error numbers of the controls it stands in for.
// UiError is a run-time failure of a call (focus on a hidden control, a grid row that is not
// there). UsageError is a mistake of our own code (a control name the form does not have, an
// array element the design never made, a control asked for as the wrong kind), raised as a
// logic error so that no step that ignores its failure swallows it.
#include <stdexcept>
#include <string>

namespace qv::ui {

// Error numbers of the controls stood in for, so a caller can tell the cases apart.
namespace uierr {
constexpr int kInvalidCall = 5;      // invalid procedure call (focus on a hidden control, ...)
constexpr int kTypeMismatch = 13;    // a control asked for as the wrong kind
constexpr int kNoElement = 340;      // control array element does not exist
constexpr int kAlreadyLoaded = 360;  // control array element already loaded
constexpr int kCannotUnload = 362;   // design-time element cannot be unloaded
constexpr int kInvalidValue = 380;   // invalid property value (a negative size)
constexpr int kSubscript = 381;      // subscript out of range
constexpr int kNoControl = 730;      // no control of that name on the form
constexpr int kInvalidRow = 30009;   // grid: invalid row value
constexpr int kInvalidCol = 30010;   // grid: invalid column value
constexpr int kLastRow = 30015;      // grid: cannot remove the last non-fixed row
}  // namespace uierr

class UiError : public std::runtime_error {
  public:
    UiError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
    int Number() const { return number_; }

  private:
    int number_;
};

class UsageError : public std::logic_error {
  public:
    UsageError(int number, const std::string& text) : std::logic_error(text), number_(number) {}
    int Number() const { return number_; }

  private:
    int number_;
};

}  // namespace qv::ui

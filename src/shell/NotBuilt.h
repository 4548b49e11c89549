#pragma once
// Raised by an operation of the bill whose work is not available in this build, so that
// a caller (an operator script) can say clearly which operation it was.
#include <stdexcept>
#include <string>

namespace qv::shell {

class NotBuilt : public std::logic_error {
  public:
    explicit NotBuilt(const std::string& operation)
        : std::logic_error(operation + ": 此功能尚未提供"), operation_(operation) {}
    const std::string& Operation() const { return operation_; }

  private:
    std::string operation_;
};

}  // namespace qv::shell

#pragma once
// A print that could not be completed; the text tells the operator why.
#include <stdexcept>

namespace qv::host {

class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace qv::host

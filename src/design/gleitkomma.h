// The floating-point rule: an invalid operation, a division by zero or an overflow raises
// GleitkommaFehler instead of producing an infinity or NaN. Underflow and inexact results pass.
#pragma once
#include <stdexcept>
#include <string>

namespace holdeq {

class GleitkommaFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace holdeq

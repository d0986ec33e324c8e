// Test helper: the coefficients the program's design engine gives for an order and a band edge,
// on the fine band grid df = 0.0005. The one place the circuit tests touch the design engine.
#pragma once
#include "app/state.h"
#include "design/entwurf.h"

namespace holdeq::test {

struct Entwurf {
  long double K, a, b;
};

inline Entwurf FensterEntwurf(int ordnung_, long double fmax_) {
  ZustandZuruecksetzen();
  ordnung = static_cast<byte>(ordnung_);
  fmax = fmax_;
  df = 0.0005L;
  Entwurfslauf();
  const Entwurf e{koeff[1], koeff[2], koeff[3]};
  ZustandZuruecksetzen();
  return e;
}

}  // namespace holdeq::test

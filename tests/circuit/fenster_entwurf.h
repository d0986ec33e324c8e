// Test helper: the coefficients the program's design engine gives for an order and a band edge,
// on the fine band grid df = 0.0005. The one place the circuit tests touch the design engine.
#pragma once
#include "design/entwurf.h"

namespace holdeq::test {

struct Entwurf {
  long double K, a, b;
};

inline Entwurf FensterEntwurf(int ordnung, long double fmax) {
  const holdeq::Entwurf e = Entwerfen({static_cast<byte>(ordnung), {fmax, 0.0005L}});
  return {e.koeff[1], e.koeff[2], e.koeff[3]};
}

}  // namespace holdeq::test

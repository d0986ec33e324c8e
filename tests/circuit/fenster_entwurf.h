// Test helper: the coefficients the program's design engine gives for an order and a band edge,
// on the fine band grid df = 0.0005, and the task the program builds a circuit for from them. The
// one place the circuit tests touch the design engine.
#pragma once
#include <cmath>

#include "circuit/schaltung.h"
#include "design/entwurf.h"
#include "design/minimax.h"

namespace holdeq::test {

struct Entwurf {
  long double K, a, b;
};

inline Entwurf FensterEntwurf(int ordnung, long double fmax) {
  const holdeq::Entwurf e = Entwerfen({static_cast<byte>(ordnung), {fmax, 0.0005L}});
  return {e.koeff[1], e.koeff[2], e.koeff[3]};
}

// The window's design as the program builds it: an order-1 design whose |a| exceeds 10·|b| gives
// way to the minimax optimum under that bound. Sallen-Key for order 2, E24, 48 kHz.
inline SchaltungsAufgabe FensterAufgabe(int ordnung, long double fmax) {
  const Entwurf e = FensterEntwurf(ordnung, fmax);
  Koeffizienten k{e.K, e.a, e.b};
  if (ordnung == 1 && std::fabs(k.a) > kVerhaeltnisMax * std::fabs(k.b)) {
    MinimaxSchranken schranken;
    schranken.a_durch_b_max = kVerhaeltnisMax;
    k = MinimaxOptimumUnter(1, fmax, schranken).k;
  }
  SchaltungsAufgabe A;
  A.ordnung = ordnung;
  A.topologie = ordnung == 1 ? Topologie::lead : Topologie::sk;
  A.k.K = k.K, A.k.a = k.a, A.k.b = k.b;
  A.fmax = fmax;
  return A;
}

}  // namespace holdeq::test

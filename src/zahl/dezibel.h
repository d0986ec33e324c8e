// The in-band error in dB, one formula for the readout, the minimax optimum and the circuit.
#pragma once
#include <cmath>

namespace holdeq {

// 20·log10(1 + m) for the largest in-band deviation m = max |G − 1| >= 0 of a gain from 1, in
// the caller's real type.
template <class Real>
Real BetragsfehlerDb(Real m) {
  using std::log10;
  return Real(20) * log10(Real(1) + m);
}

}  // namespace holdeq

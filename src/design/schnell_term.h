// Guete's term at one band sample, with Guete's operations in Guete's order, and the coefficient
// range in which no sample can fault: the pieces the fast criteria share.
#pragma once
#include <cmath>
#include <limits>
#include <vector>

#include "design/guete.h"
#include "design/typen.h"

namespace holdeq {

// The bounds below rest on x87's exponent range.
static_assert(std::numeric_limits<extended>::max_exponent10 >= 4932, "the terms need x87's exponent range");

// Coefficients within these bounds, with 0 <= f_k <= 1e3 and f_1 >= 1e-100, keep every
// intermediate of the model and the term far from overflow (terms stay below 1e2400), and for
// order 2 with |a| >= 1e-100 the radicand is at least (f_1·a)² > 0: no sample can fault.
inline constexpr extended koeff_grenze = 1.0e100L;
inline constexpr extended a_untergrenze = 1.0e-100L;

// Whether (K, a, b) lies in that range for the order: then the unchecked operations below give
// exactly the values of Guete's checked ones.
inline bool SicherOhneFehler(byte ordnung, extended K, extended a, extended b) {
  if (!(fabsl(K) <= koeff_grenze && fabsl(a) <= koeff_grenze && fabsl(b) <= koeff_grenze)) return false;
  return ordnung != 2 || fabsl(a) >= a_untergrenze;
}

// The model's √ piece at f = x (xx = x·x) with the operations of BetragEntz.
template <int Ordnung>
inline extended Wurzel(extended x, extended xx, extended a, extended b) {
  if constexpr (Ordnung == 1) {
    (void)xx;
    const extended xa = x * a;
    const extended p = 1.0L + xa * xa;
    const extended xb = x * b;
    const extended q = 1.0L + xb * xb;
    return sqrtl(p / q);
  } else {
    const extended r = 1.0L - xx * b;
    const extended xa = x * a;
    return sqrtl(r * r + xa * xa);
  }
}

// (si·betrag − 1)^potenz, one multiplication after the other. Guete's first one, 1·e, is e
// exactly for the finite e of this range, so it is left out.
static_assert(potenz >= 1);
inline extended Potenzterm(extended si, extended betrag) {
  const extended e = si * betrag - 1.0L;
  extended p = e;
  for (int j = 1; j < potenz; ++j) p = p * e;
  return p;
}

// Guete's term for K from the √ piece w of Wurzel<Ordnung>.
template <int Ordnung>
inline extended Term(extended si, extended w, extended K) {
  if constexpr (Ordnung == 1)
    return Potenzterm(si, w * K);
  else
    return Potenzterm(si, K / w);
}

// Guete for an order other than 1 and 2 (BetragEntz 1): the same for every vector.
inline extended SummeOhneEntzerrer(const std::vector<extended>& si) {
  extended sum = 0.0L;
  for (extended s : si) sum += Potenzterm(s, 1.0L);
  return sum;
}

}  // namespace holdeq

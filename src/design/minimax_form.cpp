// The forms of a design the minimax optimiser works in: the stable, minimum-phase signs, and a
// design brought within its bounds.
#include <cmath>

#include "design/minimax.h"

namespace holdeq {

Koeffizienten Realisierbar(int ordnung, const Koeffizienten& k) {
  if (ordnung == 1 || k.b >= 0.0L) return {k.K, fabsl(k.a), fabsl(k.b)};
  return {k.K, sqrtl(k.a * k.a + 4.0L * fabsl(k.b)), fabsl(k.b)};
}

Koeffizienten Eingeschraenkt(int ordnung, const Koeffizienten& k, const MinimaxSchranken& schranken) {
  Koeffizienten r = Realisierbar(ordnung, k);
  if (schranken.K) r.K = *schranken.K;
  if (ordnung == 1 && schranken.a_durch_b_max) r.b = std::max(r.b, r.a / *schranken.a_durch_b_max);
  return r;
}

void MinimaxSchrankenPruefen(const MinimaxSchranken& schranken) {
  using std::isfinite;
  const bool k_falsch = schranken.K && !(*schranken.K > 0.0L && isfinite(*schranken.K));
  const bool q_falsch =
      schranken.a_durch_b_max && !(*schranken.a_durch_b_max > 1.0L && isfinite(*schranken.a_durch_b_max));
  if (k_falsch || q_falsch) throw MinimaxAufgabeFehler(MinimaxAufgabeFehler::Grund::schranken);
}

}  // namespace holdeq

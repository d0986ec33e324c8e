/*
 * Computes both magnitudes through the Gk helpers, one operation at a time; Wurzel and Term in
 * schnell_term.h repeat BetragEntz's order unchecked, so a reordering here would break their
 * bit-for-bit agreement.
 */
#include "design/models.h"

#include <cmath>

#include "design/gleitkomma.h"

namespace holdeq {

extended Si(extended x) {
  GkEingabe(x);
  if (x == 0.0L) return 1.0L;
  const extended u = GkMal(pi_extended, x);
  return GkDurch(sinl(u), u);
}

extended BetragEntz(KoeffVektor k, extended x, byte ordnung) {
  extended ergebnis = 1.0L;
  if (ordnung == 1) {
    const extended K = GkEingabe(k[1]), a = GkEingabe(k[2]), b = GkEingabe(k[3]);
    GkEingabe(x);
    const extended xa = GkMal(x, a);
    const extended p = GkPlus(1.0L, GkMal(xa, xa));
    const extended xb = GkMal(x, b);
    const extended q = GkPlus(1.0L, GkMal(xb, xb));
    ergebnis = GkMal(GkWurzel(GkDurch(p, q)), K);
  } else if (ordnung == 2) {
    const extended K = GkEingabe(k[1]), a = GkEingabe(k[2]), b = GkEingabe(k[3]);
    GkEingabe(x);
    // With x = 0.5, a = 1, b = 2, K = 1: r = 0.5, the root is √0.5, the result about 1.414.
    const extended r = GkMinus(1.0L, GkMal(GkMal(x, x), b));
    const extended xa = GkMal(x, a);
    ergebnis = GkDurch(K, GkWurzel(GkPlus(GkMal(r, r), GkMal(xa, xa))));
  }
  return ergebnis;
}

}  // namespace holdeq

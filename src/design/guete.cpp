#include "design/guete.h"

#include <cmath>
#include <stdexcept>

#include "design/gleitkomma.h"
#include "design/kriterium.h"
#include "design/models.h"

namespace holdeq {

void BandgrenzeNichtErreichbar() {
  throw std::runtime_error("Bandgrenze fmax ist im Raster df nicht erreichbar");
}

extended Guete(KoeffVektor k) {
  ++kriterium_auswertungen;
  GkEingabe(df);
  GkEingabe(fmax);
  if (!(df > 0.0L)) BandgrenzeNichtErreichbar();
  // So fine a step would take longer than anyone waits (or stall once f + df rounds to f).
  if (fmax / guete_max_schritte > df) BandgrenzeNichtErreichbar();
  extended sum = 0.0L;
  extended f = -df;
  for (;;) {
    f = GkPlus(f, df);
    const extended e = GkMinus(GkMal(Si(f), BetragEntz(k, f)), 1.0L);
    extended p = 1.0L;
    for (int j = 0; j < potenz; ++j) p = GkMal(p, e);
    sum = GkPlus(sum, p);
    const extended abstand = GkMinus(f, fmax);
    if (fabsl(abstand) < guete_toleranz) return sum;
    // Past the edge by more than half a step: no later sample can land within the tolerance.
    if (abstand > df / 2) BandgrenzeNichtErreichbar();
  }
}

}  // namespace holdeq

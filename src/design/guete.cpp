/*
 * Adds up a power of the deviation from 1 at each band sample; a fault throws, so no partial sum
 * escapes.
 */
#include "design/guete.h"

#include <stdexcept>

#include "design/gleitkomma.h"
#include "design/models.h"

namespace holdeq {

BandgrenzeFehler::BandgrenzeFehler() : std::runtime_error("band edge fmax not reachable on the grid df") {}

void BandgrenzeNichtErreichbar() { throw BandgrenzeFehler(); }

extended Guete(KoeffVektor k, const Band& band, byte ordnung) {
  extended sum = 0.0L;
  BandAbtasten(band, [&](extended f) {
    const extended e = GkMinus(GkMal(Si(f), BetragEntz(k, f, ordnung)), 1.0L);
    extended p = 1.0L;
    // With potenz even, both signs count alike: e = -0.5 and e = 0.5 each add 0.00390625.
    for (int j = 0; j < potenz; ++j) p = GkMal(p, e);
    sum = GkPlus(sum, p);
  });
  return sum;
}

}  // namespace holdeq

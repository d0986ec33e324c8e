// Error criterion of a coefficient vector over the pass band 0 <= f <= fmax.
#pragma once
#include <cmath>
#include <stdexcept>

#include "design/gleitkomma.h"
#include "design/typen.h"

namespace holdeq {

// Exponent of the error in the criterion.
inline constexpr byte potenz = 8;

// The last sample is the first f with |f − fmax| below this (the extended value nearest to 1e-6).
inline constexpr extended guete_toleranz = 1.0e-6L;

// A band of more steps than this counts as unreachable (the program's bands have at most 2000).
inline constexpr extended guete_max_schritte = 1.0e8L;

// Sum over f = 0, df, df + df, … (accumulated) up to the sample within 1e-6 of band.fmax of
// (Si(f)·BetragEntz(k, f, ordnung) − 1)^potenz.
// Raises GleitkommaFehler on a floating-point fault, and BandgrenzeFehler when fmax is not
// reachable on the df grid (instead of looping for ever): df <= 0, fmax more than 1e8 steps
// away, or no sample within 1e-6 of fmax before f passes it by half a step.
extended Guete(KoeffVektor k, const Band& band, byte ordnung);

// An edge that the df grid does not reach (or not in time); the program puts it into words.
class BandgrenzeFehler : public std::runtime_error {
 public:
  BandgrenzeFehler();
};

// Throws BandgrenzeFehler.
[[noreturn]] void BandgrenzeNichtErreichbar();

// The band grid of Guete: calls probe(f) for f = 0, df, df + df, … (accumulated, checked) up
// to the sample within 1e-6 of fmax, and raises exactly where Guete does (probe's own faults at
// each sample come before the edge checks of that sample).
template <class Probe>
void BandAbtasten(const Band& band, Probe&& probe) {
  const extended df = GkEingabe(band.df);
  const extended fmax = GkEingabe(band.fmax);
  if (!(df > 0.0L)) BandgrenzeNichtErreichbar();
  // So fine a step would take longer than anyone waits (or stall once f + df rounds to f).
  if (fmax / guete_max_schritte > df) BandgrenzeNichtErreichbar();
  extended f = -df;
  for (;;) {
    f = GkPlus(f, df);
    probe(f);
    const extended abstand = GkMinus(f, fmax);
    if (fabsl(abstand) < guete_toleranz) return;
    // Past the edge by more than half a step: no later sample can land within the tolerance.
    if (abstand > df / 2) BandgrenzeNichtErreichbar();
  }
}

}  // namespace holdeq

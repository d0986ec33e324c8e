// Error criterion of a coefficient vector over the pass band 0 <= f <= fmax.
#pragma once
#include <cmath>

#include "app/state.h"
#include "design/gleitkomma.h"

namespace holdeq {

// The last sample is the first f with |f − fmax| below this (the extended value nearest to 1e-6).
inline constexpr extended guete_toleranz = 1.0e-6L;

// A band of more steps than this counts as unreachable (the program's bands have at most 2000).
inline constexpr extended guete_max_schritte = 1.0e8L;

// Sum over f = 0, df, 2·df, … (accumulated) up to the sample within 1e-6 of fmax of
// (Si(f)·BetragEntz(k, f) − 1)^potenz. Reads df, fmax, potenz and ordnung.
// Raises GleitkommaFehler on a floating-point fault, and std::runtime_error when fmax is not
// reachable on the df grid (instead of looping for ever): df <= 0, fmax more than 1e8 steps
// away, or no sample within 1e-6 of fmax before f passes it by half a step.
// Every call adds 1 to kriterium_auswertungen.
extended Guete(KoeffVektor k);

// Throws the std::runtime_error of an edge that the df grid does not reach.
[[noreturn]] void BandgrenzeNichtErreichbar();

// The band grid of Guete: calls probe(f) for f = 0, df, 2·df, … (accumulated, checked) up to
// the sample within 1e-6 of fmax, and raises exactly where Guete does (probe's own faults at
// each sample come before the edge checks of that sample).
template <class Probe>
void BandAbtasten(Probe&& probe) {
  GkEingabe(df);
  GkEingabe(fmax);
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

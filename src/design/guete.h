// Error criterion of a coefficient vector over the pass band 0 <= f <= fmax.
#pragma once
#include "app/state.h"

namespace holdeq {

// The last sample is the first f with |f − fmax| below this (the extended value nearest to 1e-6).
inline constexpr extended guete_toleranz = 1.0e-6L;

// Sum over f = 0, df, 2·df, … (accumulated) up to the sample within 1e-6 of fmax of
// (Si(f)·BetragEntz(k, f) − 1)^potenz. Reads df, fmax, potenz and ordnung.
// Raises GleitkommaFehler on a floating-point fault, and std::runtime_error when fmax is not
// reachable on the df grid (instead of looping for ever).
// Every call adds 1 to kriterium_auswertungen.
extended Guete(KoeffVektor k);

// Throws the std::runtime_error of an edge that the df grid does not reach.
[[noreturn]] void BandgrenzeNichtErreichbar();

}  // namespace holdeq

// Error criterion of a coefficient vector over the pass band 0 <= f <= fmax.
#pragma once
#include "app/state.h"

namespace holdeq {

// Sum over f = 0, df, 2·df, … (accumulated) up to the sample within 1e-6 of fmax of
// (Si(f)·BetragEntz(k, f) − 1)^potenz. Reads df, fmax, potenz and ordnung.
// Raises GleitkommaFehler on a floating-point fault, and std::runtime_error when fmax is not
// reachable on the df grid (instead of looping for ever).
extended Guete(KoeffVektor k);

}  // namespace holdeq

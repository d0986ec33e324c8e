// Pattern search (exploratory moves, pattern moves, step halving) that lowers Guete.
#pragma once
#include "app/state.h"

namespace holdeq {

// Varies the active entries among koeff[1..n]; leaves the best point in koeff and its criterion
// value in restwert. At most itmax + 1 passes; ends once the step is below schrittmin.
// A fault inside Guete propagates with koeff at the last base point and restwert unchanged.
void Minimieren(int n, KoeffVektor& koeff, AktivMaske aktiv, extended& restwert, byte itmax,
                extended schritt0, extended schrittmin);

}  // namespace holdeq

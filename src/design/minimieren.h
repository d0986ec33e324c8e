// Pattern search (exploratory moves, pattern moves, step halving) that lowers Guete.
#pragma once
#include "app/state.h"
#include "design/kriterium.h"

namespace holdeq {

// A trial is accepted only when its value is below this factor times the best value so far.
inline constexpr extended annahme_faktor = 0.999L;

// Varies the active entries among koeff[1..n]; leaves the best point in koeff and its criterion
// value in restwert. At most itmax + 1 passes; ends once the step is below schrittmin.
// A fault inside Guete propagates with koeff at the last base point and restwert unchanged.
void Minimieren(int n, KoeffVektor& koeff, AktivMaske aktiv, extended& restwert, byte itmax,
                extended schritt0, extended schrittmin);

// The same search on any criterion; each trial is asked with schwelle = 0.999·qbest, the start
// point with keine_schwelle. koeff is written only at the end of a pass that accepted a trial,
// restwert only at the end; a fault leaves both as they were at that moment.
void Minimieren(Kriterium& kriterium, int n, KoeffVektor& koeff, AktivMaske aktiv, extended& restwert,
                byte itmax, extended schritt0, extended schrittmin);

}  // namespace holdeq

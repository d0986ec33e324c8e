// Pattern search (exploratory moves, pattern moves, step halving) that lowers a criterion.
#pragma once
#include "design/kriterium.h"
#include "design/typen.h"

namespace holdeq {

// A trial is accepted only when its value is below this factor times the best value so far.
inline constexpr extended annahme_faktor = 0.999L;

// Varies the active entries among koeff[1..n] (1 <= n <= 10); leaves the best point in koeff and
// its criterion value in restwert. At most itmax + 1 passes; ends once the step is below
// schrittmin. Each trial is first compared from bounds (Kriterium::Vergleichen); when that stays
// open, asked with schwelle = 0.999·qbest; the start point with keine_schwelle.
// koeff is written only at the end of a pass that accepted a trial, restwert only at the end: a
// fault inside the criterion propagates with koeff at the last base point and restwert unchanged.
void Minimieren(Kriterium& kriterium, int n, KoeffVektor& koeff, AktivMaske aktiv, extended& restwert,
                byte itmax, extended schritt0, extended schrittmin);

}  // namespace holdeq

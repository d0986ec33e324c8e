// The rules before any part value: the task's ranges, the coefficients that are realised, the
// shape of the circuit, and the impedance level.
#pragma once
#include <vector>

#include "circuit/schaltung.h"
#include "circuit/teile.h"

namespace holdeq {

inline constexpr extended kKondensatorMin = 100e-12L;  // farad: smaller ones are hard to buy and to keep exact

// Raises SchaltungsFehler for a task outside the documented ranges.
void AufgabePruefen(const SchaltungsAufgabe& A);

// The stable, minimum-phase coefficients with the design's magnitude (order 1 with |a|/|b| <= 10),
// or false with the reason in `hinweise`.
bool ZielBilden(const SchaltungsAufgabe& A, Koeffizienten& z, std::vector<Hinweis>& hinweise);

// Which stage, and the divider or gain stage for K; their notes.
Aufbau AufbauFuer(const SchaltungsAufgabe& A, const Koeffizienten& z, std::vector<Hinweis>& hinweise);

// The task's impedance level, or automatically the largest of kPegelStufen at which every ideal
// capacitor is at least 100 pF, else the smallest; ohm. The automatic choice leaves a note.
extended Pegel(const SchaltungsAufgabe& A, const Aufbau& au, const Koeffizienten& z, extended omega_s,
               std::vector<Hinweis>& hinweise);

}  // namespace holdeq

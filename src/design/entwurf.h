// The design run of every redraw: start values of the order, then the pattern search.
#pragma once

namespace holdeq {

// Loads start1 or start2 (by ordnung) into koeff[1..3], sets aktiv[1..3], and runs
// Minimieren(3, koeff, aktiv, restwert, itmax, schritt0, schrittmin) on the state itself.
// Uses the fast criterion: koeff, restwert, the evaluation count and the faults are
// bit for bit those of the literal run.
void Entwurfslauf();

// The same run with the literal criterion Guete (reference for tests and benchmarks).
void EntwurfslaufWoertlich();

}  // namespace holdeq

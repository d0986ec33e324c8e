// Standard part values: the E series of IEC 60063 (E12, E24 with two digits, E48, E96 with three),
// or exact values. Rounding works on any decade.
#pragma once
#include <utility>
#include <vector>

#include "zahl/erweitert.h"

namespace holdeq {

enum class Reihe { E12, E24, E48, E96, exakt };

// The standard value of series r nearest to v > 0 by ratio (the geometric mean of two neighbours
// decides; a tie goes up); exakt returns v. Raises SchaltungsFehler (a std::invalid_argument) for
// v <= 0 or not finite.
extended Normwert(Reihe r, extended v);

// The largest standard value <= v and the smallest >= v (both v when v is a standard value of the
// series, or for exakt). Same contract for v as Normwert.
std::pair<extended, extended> Nachbarwerte(Reihe r, extended v);

// The `je_seite` largest standard values <= v and the `je_seite` smallest >= v, each once, rising
// (three values for je_seite = 2 when v is a standard value; exakt: v alone).
std::vector<extended> Nachbarn(Reihe r, extended v, int je_seite);

}  // namespace holdeq

// The scale of both windows, in pixels per unit: the steps that --scale accepts, that
// Ctrl+Plus and Ctrl+Minus walk through and that a start scale from the desktop is rounded to.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "circuit/eingabe.h"

namespace holdeq {

inline constexpr std::array<double, 9> kMassstaebe{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0};

// One of the steps written as a plain number ("1.25", "2"); anything else is refused
// (bereich for a number that is no step, the other codes as ZahlLesen gives them).
Gelesen<double> MassstabLesen(std::string_view text);
std::string MassstabLesefehlerText(Lesefehler f);

// The step `richtung` steps (+1 up, -1 down) from `s`; stays at the ends. A value between
// steps moves to the neighbouring step in that direction.
double MassstabSchritt(double s, int richtung);
// The step nearest to `wert` (half-way: the larger), within 1 … 4.
double NaechsterMassstab(double wert);
// The largest step not above `wert`, at least 1.
double GroessterMassstabBis(double wert);
// "1.25", "2": as --scale takes it.
std::string MassstabText(double s);

}  // namespace holdeq

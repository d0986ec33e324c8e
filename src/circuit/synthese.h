// Part values for a target: ideal capacitors at an impedance level, and the filter resistors that
// realise the target exactly with given capacitors. Time constants are τ = coefficient / ω_s with
// ω_s = 2π·f_s in rad/s.
#pragma once
#include "circuit/teile.h"

namespace holdeq {

// Ideal divider (Ra + Rb = r0, K = Rb/(Ra + Rb)) or gain stage (R3 = r0, K = 1 + R4/R3) for
// z.K, and the ideal capacitors, with the filter resistors near r0 (ohm).
void IdealeTeile(const Aufbau& au, const Koeffizienten& z, extended omega_s, extended r0, Teile& t);

// Sets the filter resistors (lead: R1, R2; sk: R1, R2; mfb: R1, R2, R3) so that the circuit with
// the capacitors and the divider in t has exactly the coefficients z. sk and mfb have two
// solutions, the roots of a quadratic: the larger root goes to R1 + Ra ∥ Rb (sk) or R3 (mfb), or
// with `kleine_wurzel` the smaller. False when no positive resistors do (sk needs C1/C2 >= 4·Q²,
// mfb C1/C2 >= 4·(1 + K)·Q²).
bool FilterWiderstaende(const Aufbau& au, const Koeffizienten& z, extended omega_s, Teile& t, bool kleine_wurzel = false);

}  // namespace holdeq

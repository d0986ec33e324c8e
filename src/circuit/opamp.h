// The op-amp in the analysis: ideal, or the single-pole model A(s) = A0/(1 + s·A0/(2π·GBW)) with
// A0 = 1e5. The circuit's transfer function with it as a ratio of polynomials, the loop gain of each
// op-amp with its phase margin, and the GBW the circuit needs.
#pragma once
#include <array>
#include <complex>

#include "circuit/teile.h"

namespace holdeq {

inline constexpr extended kA0 = 1.0e5L;  // open-loop gain at DC of the single-pole model

struct Opamp {
  bool ideal = true;
  extended gbw_hz = 0.0L;  // single-pole model: gain-bandwidth product in hertz, > 0
};

// N(s)/D(s) in s = j·f/f_s, coefficients from s⁰ up, D normalised to d[0] = 1.
struct Rational {
  std::array<double, 6> n{}, d{};
};

// The whole circuit's transfer function with parts t and every op-amp `op`: divider, filter
// stage, gain stage; mfb without its inversion. omega_s = 2π·f_s in rad/s.
Rational Uebertragung(const Aufbau& au, const Teile& t, extended omega_s, const Opamp& op);

// How many op-amps the circuit has: U1, and U2 with the gain stage.
int Opamps(const Aufbau& au);

// Loop gain T(s) = A(s)·β(s) of op-amp `nr` (0: U1, 1: U2) at s = j·x (x = f/f_s) with the
// single-pole model: the closed loop is A/(1 + T) up to the forward path; T > 0 at DC.
std::complex<extended> Schleifenverstaerkung(const Aufbau& au, const Teile& t, extended omega_s, extended gbw_hz,
                                             int nr, extended x);

// Phase margin in degrees of op-amp `nr`: 180° plus the phase of T, followed continuously from
// DC, where |T| falls through 1; the smallest where it does so more than once.
extended Phasenrand(const Aufbau& au, const Teile& t, extended omega_s, extended gbw_hz, int nr);

}  // namespace holdeq

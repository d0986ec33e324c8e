// Predistortion for a given op-amp: the coefficients whose ideal circuit, built with that
// op-amp, comes closest to the target (the smallest in-band error).
#pragma once
#include "circuit/analyse.h"

namespace holdeq {

// The coefficients z' whose ideal parts (IdealeTeile at impedance level r0) give, with the
// single-pole op-amp `op`, the smallest in-band error; searched by Nelder–Mead on ln K, ln a and
// ln b from z, restarted from the best point with smaller steps. K stays on its side of 1 (the
// divider or gain stage of `au` keeps its role; K = 1 stays 1 without either, except mfb); order 1
// keeps |a|/|b| <= 10. Never worse than z.
Koeffizienten Vorverzerren(const Aufbau& au, const Koeffizienten& z, extended omega_s, extended r0, const Nutzband& band,
                       const Opamp& op);

}  // namespace holdeq

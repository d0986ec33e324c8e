// Magnitude models: the sample-and-hold response and the equalizer of order 1 or 2.
// x is the frequency normalised to the sampling frequency (f/f_s); s = j·x, no factor 2π.
#pragma once
#include "design/typen.h"

namespace holdeq {

// The extended value nearest to π.
inline constexpr extended pi_extended = 3.14159265358979323846264338327950288L;

// |G_SH| = sin(π·x)/(π·x), 1 at x = 0 (also -0). Raises GleitkommaFehler for a non-finite x
// or an overflow of π·x.
extended Si(extended x);

// |G_entz| at x for the coefficients k ([1] K, [2] a, [3] b) of an equalizer of order `ordnung`:
// 1: K·√((1 + (x·a)²)/(1 + (x·b)²)); 2: K/√((1 − x²·b)² + (x·a)²); any other order: 1.
// Raises GleitkommaFehler on a division by zero, an overflow or an invalid operation.
extended BetragEntz(KoeffVektor k, extended x, byte ordnung);

}  // namespace holdeq

// The design engine's value types: extended reals, coefficient vectors and the band of the
// criterion. Frequencies are normalised to the sampling frequency (f/f_s, dimensionless).
#pragma once
#include <cstdint>

#include "design/feld.h"

namespace holdeq {

using extended = long double;  // x87 80-bit, 64-bit significand
using byte = std::uint8_t;

using KoeffVektor = Feld<extended, 1, 10>;  // [1] K, [2] a, [3] b; 4..10 unused, stay 0
using AktivMaske = Feld<bool, 1, 10>;       // which coefficients the minimiser may vary

// The pass band as the criterion samples it: f = 0, df, df + df, … up to fmax (all f/f_s).
struct Band {
  extended fmax;  // band edge, the last sample
  extended df;    // step between samples
};

}  // namespace holdeq

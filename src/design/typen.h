// The design engine's value types: extended reals, coefficient vectors and the band of the
// criterion. Frequencies are normalised to the sampling frequency (f/f_s, dimensionless).
#pragma once
#include "design/feld.h"
#include "zahl/erweitert.h"
#include "zahl/koeffizienten.h"

namespace holdeq {

using KoeffVektor = Feld<extended, 1, 10>;  // [1] K, [2] a, [3] b; 4..10 unused, stay 0
using AktivMaske = Feld<bool, 1, 10>;       // which coefficients the minimiser may vary

// K, a, b out of a coefficient vector, and into one (4..10 zero).
inline Koeffizienten KoeffizientenVon(const KoeffVektor& v) { return {v[1], v[2], v[3]}; }
inline KoeffVektor KoeffVektorVon(const Koeffizienten& k) {
  KoeffVektor v{};
  v[1] = k.K, v[2] = k.a, v[3] = k.b;
  return v;
}

// The pass band as the criterion samples it: f = 0, df, df + df, … up to fmax (all f/f_s).
struct Band {
  extended fmax;  // band edge, the last sample
  extended df;    // step between samples
};

}  // namespace holdeq

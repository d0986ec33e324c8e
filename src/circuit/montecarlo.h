// Tolerances: the in-band error of many circuits whose parts scatter uniformly around their values.
#pragma once
#include <cstdint>

#include "circuit/analyse.h"

namespace holdeq {

// Fixed generator state of the Monte-Carlo run, so its results repeat.
inline constexpr std::uint64_t kStreuungStartwert = 20240607u;

struct Streuung {
  extended median_db = 0.0L;  // median of the errors (mean of the two middle ones for even runs)
  extended p95_db = 0.0L;     // 95th percentile, nearest rank: the ceil(0.95·runs)-th smallest
};

// `laeufe` circuits (>= 1): every part of t times (1 + tol·u), u uniform in [−1, 1), tol = tol_r
// for resistors and tol_c for capacitors; each circuit's in-band error in dB on `band`.
Streuung MonteCarlo(const Aufbau& au, const Teile& t, extended omega_s, const Nutzband& band, int ordnung,
                    extended tol_r, extended tol_c, int laeufe);

}  // namespace holdeq

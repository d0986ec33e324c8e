// Tolerances: the in-band error of many circuits whose parts scatter uniformly around their values,
// with a trimmed gain too; the tolerances a target needs, and which parts carry the spread.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "circuit/analyse.h"

namespace holdeq {

// Fixed generator state of the Monte-Carlo run, so its results repeat.
inline constexpr std::uint64_t kStreuungStartwert = 20240607u;

// The tolerances the guidance chooses from, as half-widths of the uniform spread.
inline constexpr extended kToleranzstufen[] = {0.001L, 0.0025L, 0.005L, 0.01L, 0.02L, 0.05L};

struct Streuung {
  extended median_db = 0.0L;  // median of the errors (mean of the two middle ones for even runs)
  extended p95_db = 0.0L;     // 95th percentile, nearest rank: the ceil(0.95·runs)-th smallest
};

// The circuit whose tolerances are run: its shape, its parts and op-amp, where its error is taken.
struct Streulauf {
  const Aufbau& au;
  const Teile& t;
  extended omega_s;
  const Opamp& op;
  const Nutzband& band;
  int ordnung;
};

// `laeufe` circuits (>= 1): every part of L.t times (1 + tol·u), u uniform in [−1, 1), tol = tol_r
// for resistors and tol_c for capacitors; each circuit's in-band error in dB with L.op. With
// `trimm_k`, each circuit's K resistor (Rb of the divider, R4 of the gain stage, R1 of mfb) is then
// set so that its DC gain is trimm_k: the gain trimmed by one adjustable resistor.
Streuung MonteCarlo(const Streulauf& L, extended tol_r, extended tol_c, int laeufe,
                    std::optional<extended> trimm_k = std::nullopt);

// The parts of the `laeufe` circuits MonteCarlo runs without trimming, in its order.
std::vector<Teile> Streuteile(const Streulauf& L, extended tol_r, extended tol_c, int laeufe);

// Whether the 95th percentile of MonteCarlo's errors (same circuits) stays at or below ziel_db;
// stops as soon as that is decided.
bool P95Hoechstens(const Streulauf& L, extended tol_r, extended tol_c, int laeufe, extended ziel_db);

struct Toleranzen {
  extended r = 0.0L, c = 0.0L;
};

// The widest capacitor tolerance of kToleranzstufen for which a resistor tolerance of them keeps
// the 95th percentile at or below ziel_db, with the widest such resistor tolerance (capacitors of
// tight tolerance are the costly parts). None when 0.1 % for both does not.
std::optional<Toleranzen> NoetigeToleranzen(const Streulauf& L, int laeufe, extended ziel_db);

// Each part's share of the spread: its first-order contribution to the variance of ln|H| over the
// band, (∂ln|H(x_i)|/∂ln p)²·tol²/3 summed over the band's frequencies, as a share of all parts'
// (tol_r for resistors, tol_c for capacitors; the Monte-Carlo run's uniform spread has variance
// tol²/3). In the order of Rolle, the parts present only; shares sum to 1 (all 0 without spread).
std::vector<std::pair<int, extended>> Varianzanteile(const Streulauf& L, extended tol_r, extended tol_c);

}  // namespace holdeq

#include "circuit/montecarlo.h"

#include <algorithm>
#include <random>
#include <vector>

#include "circuit/meldungen.h"

namespace holdeq {

namespace {

// Uniform in [−1, 1) from the top 53 bits of one draw: the same numbers with every standard library.
extended Gleichverteilt(std::mt19937_64& zufall) {
  const extended u = static_cast<extended>(zufall() >> 11) * 0x1p-53L;  // [0, 1)
  return 2.0L * u - 1.0L;
}

}  // namespace

Streuung MonteCarlo(const Aufbau& au, const Teile& t, extended omega_s, const Nutzband& band, int ordnung,
                    extended tol_r, extended tol_c, int laeufe) {
  if (laeufe < 1) throw SchaltungsFehler(Aufgabenfehler::laeufe);
  std::mt19937_64 zufall(kStreuungStartwert);
  std::vector<extended> fehler(static_cast<std::size_t>(laeufe));
  for (extended& f : fehler) {
    Teile s = t;
    for (int r = 0; r < kRollen; ++r)
      if (Vorhanden(au, r)) s[r] *= 1.0L + (IstKondensator(r) ? tol_c : tol_r) * Gleichverteilt(zufall);
    f = band.FehlerDb(ordnung, KennwerteVon(au, s, omega_s));
  }
  std::sort(fehler.begin(), fehler.end());
  const std::size_t n = fehler.size();
  Streuung e;
  e.median_db = n % 2 == 1 ? fehler[n / 2] : (fehler[n / 2 - 1] + fehler[n / 2]) / 2.0L;
  e.p95_db = fehler[(95 * n + 99) / 100 - 1];
  return e;
}

}  // namespace holdeq

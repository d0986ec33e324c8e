#include "circuit/montecarlo.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "circuit/meldungen.h"
#include "zahl/mathe.h"

namespace holdeq {

namespace {

// Uniform in [−1, 1) from the top 53 bits of one draw: the same numbers with every standard library.
extended Gleichverteilt(std::mt19937_64& zufall) {
  const extended u = static_cast<extended>(zufall() >> 11) * 0x1p-53L;  // [0, 1)
  return 2.0L * u - 1.0L;
}

// The circuits of a run, one after the other, the same for every run with the same tolerances.
class Streuer {
 public:
  Streuer(const Streulauf& L, extended tol_r, extended tol_c)
      : L_(L), tol_r_(tol_r), tol_c_(tol_c), zufall_(kStreuungStartwert) {}
  Teile Naechste() {
    Teile s = L_.t;
    for (int r = 0; r < kRollen; ++r)
      if (Vorhanden(L_.au, r)) s[r] *= 1.0L + (IstKondensator(r) ? tol_c_ : tol_r_) * Gleichverteilt(zufall_);
    return s;
  }

 private:
  const Streulauf& L_;
  extended tol_r_, tol_c_;
  std::mt19937_64 zufall_;
};

// The K resistor set for DC gain k: Rb of the divider, R4 of the gain stage, R1 of mfb.
void Trimmen(const Aufbau& au, Teile& s, extended k) {
  if (au.teiler) s[kRb] = k * s[kRa] / (1.0L - k);
  if (au.verstaerker) s[kR4] = (k - 1.0L) * s[kR3];
  if (au.topologie == Topologie::mfb) s[kR1] = s[kR2] / k;
}

std::size_t Rang95(std::size_t n) { return (95 * n + 99) / 100; }  // ceil(0.95·n), the nearest rank

}  // namespace

std::vector<Teile> Streuteile(const Streulauf& L, extended tol_r, extended tol_c, int laeufe) {
  if (laeufe < 1) throw SchaltungsFehler(Aufgabenfehler::laeufe);
  Streuer streuer(L, tol_r, tol_c);
  std::vector<Teile> teile(static_cast<std::size_t>(laeufe));
  for (Teile& t : teile) t = streuer.Naechste();
  return teile;
}

Streuung MonteCarlo(const Streulauf& L, extended tol_r, extended tol_c, int laeufe, std::optional<extended> trimm_k) {
  if (laeufe < 1) throw SchaltungsFehler(Aufgabenfehler::laeufe);
  Streuer streuer(L, tol_r, tol_c);
  std::vector<extended> fehler(static_cast<std::size_t>(laeufe));
  for (extended& f : fehler) {
    Teile s = streuer.Naechste();
    if (trimm_k) Trimmen(L.au, s, *trimm_k);
    f = FehlerDb(L.au, s, L.omega_s, L.op, L.band, L.ordnung);
  }
  std::sort(fehler.begin(), fehler.end());
  const std::size_t n = fehler.size();
  Streuung e;
  e.median_db = n % 2 == 1 ? fehler[n / 2] : (fehler[n / 2 - 1] + fehler[n / 2]) / 2.0L;
  e.p95_db = fehler[Rang95(n) - 1];
  return e;
}

bool P95Hoechstens(const Streulauf& L, extended tol_r, extended tol_c, int laeufe, extended ziel_db) {
  // The percentile stays at or below the target while at most n − ceil(0.95·n) circuits exceed it.
  const std::size_t n = static_cast<std::size_t>(laeufe), erlaubt = n - Rang95(n);
  Streuer streuer(L, tol_r, tol_c);
  std::size_t darueber = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Teile s = streuer.Naechste();
    if (L.band.FehlerDb(Uebertragung(L.au, s, L.omega_s, L.op), ziel_db) > ziel_db && ++darueber > erlaubt)
      return false;
    if (n - 1 - i + darueber <= erlaubt) return true;  // even if all the rest exceed
  }
  return true;
}

std::optional<Toleranzen> NoetigeToleranzen(const Streulauf& L, int laeufe, extended ziel_db) {
  // A capacitor tolerance that fails with the tightest resistors fails with all: one check rules it out.
  const extended enge = kToleranzstufen[0];
  for (auto c = std::rbegin(kToleranzstufen); c != std::rend(kToleranzstufen); ++c) {
    if (!P95Hoechstens(L, enge, *c, laeufe, ziel_db)) continue;
    for (auto r = std::rbegin(kToleranzstufen); r != std::rend(kToleranzstufen); ++r)
      if (*r == enge || P95Hoechstens(L, *r, *c, laeufe, ziel_db)) return Toleranzen{*r, *c};
  }
  return std::nullopt;
}

std::vector<std::pair<int, extended>> Varianzanteile(const Streulauf& L, extended tol_r, extended tol_c) {
  constexpr extended h = 1e-5L;  // relative step of the central difference
  std::vector<std::pair<int, extended>> anteile;
  extended summe = 0.0L;
  for (int r = 0; r < kRollen; ++r) {
    if (!Vorhanden(L.au, r)) continue;
    Teile plus = L.t, minus = L.t;
    plus[r] *= 1.0L + h, minus[r] *= 1.0L - h;
    const std::vector<double> p = L.band.Betraege2(Uebertragung(L.au, plus, L.omega_s, L.op));
    const std::vector<double> m = L.band.Betraege2(Uebertragung(L.au, minus, L.omega_s, L.op));
    const extended tol = IstKondensator(r) ? tol_c : tol_r;
    extended v = 0.0L;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const extended s = log(static_cast<extended>(p[i]) / m[i]) / (4.0L * h);  // ∂ln|H|/∂ln p
      v += s * s * tol * tol / 3.0L;
    }
    anteile.push_back({r, v});
    summe += v;
  }
  for (auto& [r, v] : anteile) v = summe > 0.0L ? v / summe : 0.0L;
  return anteile;
}

}  // namespace holdeq

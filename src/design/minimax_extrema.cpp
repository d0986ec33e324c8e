// The check of a design that does not trust the optimiser: the error curve in extended,
// its extremes over the band, and how many of them alternate at the largest error.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "design/gleitkomma.h"
#include "design/minimax.h"
#include "design/models.h"
#include "zahl/dezibel.h"

namespace holdeq {
namespace {

constexpr int raster_schritte = 2000;

extended Fehler(int ordnung, const Koeffizienten& k, extended x) {
  const extended u = pi_extended * x;
  const extended si = x == 0.0L ? 1.0L : sinl(u) / u;
  extended g;
  if (ordnung == 1) {
    const extended xa = x * k.a, xb = x * k.b;
    g = k.K * sqrtl((1.0L + xa * xa) / (1.0L + xb * xb));
  } else {
    const extended r = 1.0L - x * x * k.b, xa = x * k.a;
    g = GkDurch(k.K, sqrtl(r * r + xa * xa));
  }
  return GkErgebnis(si * g - 1.0L);
}

// Golden-section search for the largest richtung·e on [l, r] (e unimodal there).
Extremum Lokalisieren(int ordnung, const Koeffizienten& k, extended l, extended r, extended richtung) {
  const extended g = 0.61803398874989484820458683436563812L;
  extended x1 = r - g * (r - l), x2 = l + g * (r - l);
  extended e1 = richtung * Fehler(ordnung, k, x1), e2 = richtung * Fehler(ordnung, k, x2);
  // 70 steps shrink the bracket (two grid steps) by 0.618^70 ≈ 2e-15: far below what moves e.
  for (int i = 0; i < 70 && x1 < x2; ++i) {
    if (e1 >= e2) {
      r = x2;
      x2 = x1;
      e2 = e1;
      x1 = r - g * (r - l);
      e1 = richtung * Fehler(ordnung, k, x1);
    } else {
      l = x1;
      x1 = x2;
      e1 = e2;
      x2 = l + g * (r - l);
      e2 = richtung * Fehler(ordnung, k, x2);
    }
  }
  return e1 >= e2 ? Extremum{x1, richtung * e1} : Extremum{x2, richtung * e2};
}

}  // namespace

MinimaxAufgabeFehler::MinimaxAufgabeFehler(Grund grund)
    : std::invalid_argument(grund == Grund::ordnung         ? "order must be 1 or 2"
                            : grund == Grund::bandgrenze   ? "fmax must lie between 0.05 and 0.5"
                            : grund == Grund::koeffizienten ? "coefficients must be finite"
                                                            : "bounds must be finite, K > 0 and a/b > 1"),
      grund_(grund) {}

void MinimaxAufgabePruefen(int ordnung, extended fmax) {
  if (ordnung != 1 && ordnung != 2) throw MinimaxAufgabeFehler(MinimaxAufgabeFehler::Grund::ordnung);
  if (!(fmax >= minimax_fmax_min && fmax <= minimax_fmax_max)) {
    throw MinimaxAufgabeFehler(MinimaxAufgabeFehler::Grund::bandgrenze);
  }
}

std::vector<Extremum> FehlerExtrema(int ordnung, extended fmax, const Koeffizienten& k) {
  MinimaxAufgabePruefen(ordnung, fmax);
  using std::isfinite;
  if (!isfinite(k.K) || !isfinite(k.a) || !isfinite(k.b)) {
    throw MinimaxAufgabeFehler(MinimaxAufgabeFehler::Grund::koeffizienten);
  }
  std::vector<extended> f(raster_schritte + 1), e(raster_schritte + 1);
  for (int i = 0; i <= raster_schritte; ++i) {
    f[i] = i == raster_schritte ? fmax : fmax * static_cast<extended>(i) / raster_schritte;
    e[i] = Fehler(ordnung, k, f[i]);
  }
  std::vector<Extremum> extrema{{0.0L, e[0]}};
  for (int i = 1; i < raster_schritte; ++i) {
    const bool maximum = e[i] > e[i - 1] && e[i] >= e[i + 1];
    const bool minimum = e[i] < e[i - 1] && e[i] <= e[i + 1];
    if (!maximum && !minimum) continue;
    const Extremum x = Lokalisieren(ordnung, k, f[i - 1], f[i + 1], maximum ? 1.0L : -1.0L);
    if (x.f > 0.0L && x.f < fmax) extrema.push_back(x);
  }
  extrema.push_back({fmax, e[raster_schritte]});
  return extrema;
}

extended FehlerDb(std::span<const Extremum> extrema) {
  extended m = 0.0L;
  for (const Extremum& x : extrema) m = std::max(m, fabsl(x.fehler));
  return BetragsfehlerDb(m);
}

int Alternanzen(std::span<const Extremum> extrema, extended toleranz) {
  extended m = 0.0L;
  for (const Extremum& x : extrema) m = std::max(m, fabsl(x.fehler));
  if (m == 0.0L) return 0;
  // Among the extremes that reach the level, the longest alternating choice takes one of each
  // run of equal signs.
  int anzahl = 0;
  bool positiv = false;
  for (const Extremum& x : extrema) {
    if (fabsl(x.fehler) < (1.0L - toleranz) * m) continue;
    if (anzahl == 0 || (x.fehler > 0.0L) != positiv) ++anzahl;
    positiv = x.fehler > 0.0L;
  }
  return anzahl;
}

}  // namespace holdeq

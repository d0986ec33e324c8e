// The minimax optimum against the window's design, and its optimality checked without trusting
// the optimiser: extremes and equioscillation, first-order conditions, an independent dense grid.
#include "design/minimax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <span>
#include <stdexcept>
#include <vector>

#include "design/entwurf.h"
#include "design/gleitkomma.h"
#include "pruefhilfe.h"
#include "support/nahe.h"

namespace holdeq {
namespace {

// The window's design after the first redraw with the default frequency axis (band step 0.0005).
Koeffizienten FensterEntwurf(int ordnung, long double fmax) {
  const Entwurf e = Entwerfen({static_cast<byte>(ordnung), {fmax, 0.0005L}});
  return {e.koeff[1], e.koeff[2], e.koeff[3]};
}

// e(x) and its derivatives by K, a² and b² (order 1) or K, a² and b (order 2), in long double.
struct Wert {
  long double e;
  std::array<long double, 3> d;
};

Wert Fehler(int ordnung_, const Koeffizienten& k, long double x) {
  const long double u = 3.14159265358979323846264338327950288L * x;
  const long double si = x == 0.0L ? 1.0L : sinl(u) / u, x2 = x * x;
  if (ordnung_ == 1) {
    const long double P = 1.0L + k.a * k.a * x2, Q = 1.0L + k.b * k.b * x2, g = k.K * sqrtl(P / Q);
    return {si * g - 1.0L, {si * g / k.K, si * g * x2 / (2.0L * P), -si * g * x2 / (2.0L * Q)}};
  }
  const long double w = 1.0L - k.b * x2, D = w * w + k.a * k.a * x2, g = k.K / sqrtl(D);
  return {si * g - 1.0L, {si * g / k.K, -si * g * x2 / (2.0L * D), si * g * w * x2 / D}};
}

// The largest |e| on 200 001 equally spaced frequencies of the band, as the readout's dB.
long double DichtesRasterDb(int ordnung_, long double fmax_, const Koeffizienten& k) {
  constexpr int n = 200000;
  long double m = 0.0L;
  for (int i = 0; i <= n; ++i) m = std::max(m, fabsl(Fehler(ordnung_, k, fmax_ * i / n).e));
  return 20.0L * log10l(1.0L + m);
}

// The weights λ, Σλ = 1, on frei + 1 extremes x with Σ λ_k·sign(e_k)·∂e_k = 0 in the first `frei`
// parameters (Gaussian elimination with pivoting), and that sum in the third parameter.
std::pair<std::vector<long double>, long double> Multiplikatoren(int ordnung_, const Koeffizienten& k,
                                                                  const std::vector<Extremum>& x, int frei) {
  const int n = frei + 1;
  std::vector<std::vector<long double>> m(n, std::vector<long double>(n + 1, 0.0L));
  std::vector<Wert> w;
  for (const Extremum& p : x) w.push_back(Fehler(ordnung_, k, p.f));
  for (int j = 0; j < n; ++j) {
    const long double s = x[j].fehler > 0.0L ? 1.0L : -1.0L;
    for (int i = 0; i < frei; ++i) m[i][j] = s * w[j].d[i];
    m[frei][j] = 1.0L;
  }
  m[frei][n] = 1.0L;
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r) if (fabsl(m[r][c]) > fabsl(m[p][c])) p = r;
    std::swap(m[p], m[c]);
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const long double f = m[r][c] / m[c][c];
      for (int j = c; j <= n; ++j) m[r][j] -= f * m[c][j];
    }
  }
  std::vector<long double> lambda(n);
  long double rest = 0.0L;
  for (int j = 0; j < n; ++j) {
    lambda[j] = m[j][n] / m[j][j];
    rest += lambda[j] * (x[j].fehler > 0.0L ? 1.0L : -1.0L) * w[j].d[2];
  }
  return {lambda, rest};
}

struct Fall {
  int ordnung, kante;
  long double fenster_db, optimum_db;  // as the README's table gives them (4 digits)
};

// Order 1 reaches its optimum on the bound b = 0 (see the degenerate case below).
const Fall faelle[] = {
    {1, 0, 0.3173L, 0.2613L},     {1, 1, 0.2043L, 0.1661L},     {1, 2, 0.1239L, 0.1008L},
    {1, 3, 0.07178L, 0.0576L},    {1, 4, 0.03746L, 0.03041L},   {1, 5, 0.01834L, 0.01439L},
    {1, 6, 0.007751L, 0.005801L}, {1, 7, 0.002401L, 0.001813L}, {1, 8, 0.0005789L, 0.000355L},
    {2, 0, 0.008478L, 0.007967L}, {2, 1, 0.05591L, 0.004059L},  {2, 2, 0.003334L, 0.00193L},
    {2, 3, 0.006553L, 0.0008395L}, {2, 4, 0.002512L, 0.0003242L}, {2, 5, 0.001339L, 0.0001062L},
    {2, 6, 0.0004005L, 2.735e-05L}, {2, 7, 0.0001862L, 4.801e-06L}, {2, 8, 1.259e-05L, 4.174e-07L},
};

void PrintTo(const Fall& f, std::ostream* os) {
  char text[32];
  std::snprintf(text, sizeof text, "Ordnung %d, fmax %.2Lf", f.ordnung, Bandgrenze(f.kante));
  *os << text;
}

class MinimaxTabelle : public ::testing::TestWithParam<Fall> {};

TEST_P(MinimaxTabelle, OptimumBeatsTheWindowAndEquioscillates) {
  const Fall f = GetParam();
  const long double band = Bandgrenze(f.kante);
  const Koeffizienten fenster = FensterEntwurf(f.ordnung, band);
  const MinimaxErgebnis opt = MinimaxOptimum(f.ordnung, band);  // as the program computes it
  const long double fenster_db = FehlerDb(FehlerExtrema(f.ordnung, band, fenster));

  // The README's figures, and never worse than the window's design (on its first band step).
  EXPECT_PRED_FORMAT3(test::Nahe, fenster_db, f.fenster_db, 5e-4L * f.fenster_db);
  EXPECT_PRED_FORMAT3(test::Nahe, opt.db, f.optimum_db, 5e-4L * f.optimum_db);
  EXPECT_LE(opt.db, fenster_db);
  EXPECT_GT(opt.auswertungen, 0u);

  // The returned dB and extremes, reproduced on a dense grid in long double.
  EXPECT_PRED_FORMAT3(test::Nahe, DichtesRasterDb(f.ordnung, band, opt.k), opt.db, 1e-6L * opt.db);
  ASSERT_GE(opt.extrema.size(), 2u);
  EXPECT_EQ(opt.extrema.front().f, 0.0L);
  EXPECT_EQ(opt.extrema.back().f, band);
  for (std::size_t i = 0; i < opt.extrema.size(); ++i) {
    if (i > 0) {
      EXPECT_LT(opt.extrema[i - 1].f, opt.extrema[i].f);
    }
    EXPECT_PRED_FORMAT3(test::Nahe, opt.extrema[i].fehler, Fehler(f.ordnung, opt.k, opt.extrema[i].f).e, 1e-15L);
  }

  // Realisable: order 1 a, b >= 0, order 2 a, b > 0 (stable, minimum phase).
  EXPECT_GT(opt.k.K, 0.0L);
  EXPECT_GT(opt.k.a, 0.0L);
  if (f.ordnung == 2) {
    EXPECT_GT(opt.k.b, 0.0L);
  }

  // Equioscillation at the largest error within 0.1 %, and the first-order conditions: weights
  // λ >= 0 on the alternating extremes that cancel the error's gradient in every free parameter.
  // Order 2: three free parameters, four extremes. Order 1 is degenerate: the optimum wants b² < 0
  // and stops on b = 0, so only K and a are free (three extremes), and the weights must make the
  // b² component non-negative: raising b² from 0 does not lower the largest error either.
  const std::vector<Extremum> x = FehlerExtrema(f.ordnung, band, opt.k);
  const int frei = f.ordnung == 1 ? 2 : 3;
  ASSERT_EQ(Alternanzen(x, 0.001L), frei + 1);
  ASSERT_EQ(x.size(), static_cast<std::size_t>(frei + 1));
  const auto [lambda, rest] = Multiplikatoren(f.ordnung, opt.k, x, frei);
  for (long double l : lambda) EXPECT_GT(l, 0.01L);
  if (f.ordnung == 1) {
    EXPECT_EQ(opt.k.b, 0.0L);
    EXPECT_GT(rest, 0.0L);
  }
}

INSTANTIATE_TEST_SUITE_P(AlleBandgrenzen, MinimaxTabelle, ::testing::ValuesIn(faelle));

TEST(Minimax, SecondOrderAtBandEdge045IsBelow0005Db) {
  EXPECT_LT(MinimaxOptimum(2, 0.45L, {}).db, 0.005L);
}

// The listing of the extremes against a plain scan of a dense grid, on curves with and without
// interior extremes: e = Si − 1 falls monotonically (|G| = 1), the start values ripple.
TEST(Minimax, ExtremaMatchADenseScan) {
  struct Probe {
    int ordnung;
    long double fmax;
    Koeffizienten k;
  };
  const Probe proben[] = {{2, 0.5L, {1.0L, 0.0L, 0.0L}}, {1, 0.3L, {1.0L, 2.0L, 2.0L}},
                          {1, 0.5L, {1.0L, 1.0L, 0.3L}}, {2, 0.5L, {1.0L, 1.0L, 2.0L}},
                          {2, 0.35L, {1.001L, 0.7L, 1.9L}}};
  for (const Probe& p : proben) {
    const std::vector<Extremum> x = FehlerExtrema(p.ordnung, p.fmax, p.k);
    constexpr int n = 100000;
    std::vector<long double> e(n + 1);
    for (int i = 0; i <= n; ++i) e[i] = Fehler(p.ordnung, p.k, p.fmax * i / n).e;
    std::vector<Extremum> scan{{0.0L, e[0]}};
    for (int i = 1; i < n; ++i) {
      if ((e[i] > e[i - 1] && e[i] >= e[i + 1]) || (e[i] < e[i - 1] && e[i] <= e[i + 1])) {
        scan.push_back({p.fmax * i / n, e[i]});
      }
    }
    scan.push_back({p.fmax, e[n]});
    ASSERT_EQ(x.size(), scan.size()) << p.ordnung << " " << Text(p.fmax);
    for (std::size_t i = 0; i < x.size(); ++i) {
      EXPECT_PRED_FORMAT3(test::Nahe, x[i].f, scan[i].f, 2e-5L);
      // The located extreme is at least as extreme as the nearest grid sample.
      EXPECT_GE(fabsl(x[i].fehler), fabsl(scan[i].fehler) - 1e-18L);
      EXPECT_PRED_FORMAT3(test::Nahe, x[i].fehler, scan[i].fehler, 1e-9L * (1.0L + fabsl(x[i].fehler)));
    }
  }
}

TEST(Minimax, AlternationsCountSignChangesAtTheLevel) {
  struct Probe {
    std::vector<Extremum> x;
    long double toleranz;
    int alternanzen;
  };
  const Probe proben[] = {
      {{}, 0.001L, 0},
      {{{0.0L, 0.0L}, {0.5L, 0.0L}}, 0.001L, 0},
      {{{0.0L, 1.0L}, {0.1L, -0.9995L}, {0.2L, 1.0L}, {0.3L, -0.5L}, {0.5L, -1.0L}}, 0.001L, 4},
      {{{0.0L, 1.0L}, {0.1L, -0.998L}, {0.2L, 1.0L}, {0.5L, -1.0L}}, 0.001L, 2},
      {{{0.0L, 1.0L}, {0.1L, 1.0L}, {0.2L, -1.0L}, {0.5L, -1.0L}}, 0.0L, 2},
      {{{0.0L, -1.0L}, {0.1L, 0.998L}, {0.5L, -1.0L}}, 0.01L, 3},
  };
  for (const Probe& p : proben) EXPECT_EQ(Alternanzen(p.x, p.toleranz), p.alternanzen);
}

// Starts that cannot be evaluated are skipped; a bad order or band edge is refused.
TEST(Minimax, BadInputs) {
  const Koeffizienten pol = {1.0L, 0.0L, 4.0L};  // order 2: a pole at f = 0.5
  EXPECT_THROW(FehlerExtrema(2, 0.5L, pol), GleitkommaFehler);
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const Koeffizienten unbrauchbar[] = {pol, {nan, 1.0L, 2.0L}, {1.0L, INFINITY, 2.0L}};
  EXPECT_EQ(MinimaxOptimum(2, 0.5L, unbrauchbar).db, MinimaxOptimum(2, 0.5L, {}).db);
  EXPECT_THROW(FehlerExtrema(1, 0.5L, {nan, 1.0L, 0.3L}), std::invalid_argument);
  for (long double band : {0.0L, -0.1L, 0.0499L, 0.5000001L, 1.0L, nan}) {
    EXPECT_THROW(MinimaxOptimum(1, band, {}), std::invalid_argument) << Text(band);
  }
  EXPECT_THROW(MinimaxOptimum(3, 0.5L, {}), std::invalid_argument);
  EXPECT_THROW(MinimaxOptimum(0, 0.5L, {}), std::invalid_argument);
}

// Never worse than a start, even one that is already the optimum or has a different sign form.
TEST(Minimax, NeverWorseThanAnyStart) {
  for (int ordnung_ : {1, 2}) {
    const MinimaxErgebnis erstes = MinimaxOptimum(ordnung_, 0.3L, {});
    const Koeffizienten starts[] = {erstes.k, {erstes.k.K, -erstes.k.a, -erstes.k.b}};
    const MinimaxErgebnis zweites = MinimaxOptimum(ordnung_, 0.3L, starts);
    EXPECT_LE(zweites.db, erstes.db);
  }
}

// The realisable form keeps the magnitude: the same error curve, signs a, b >= 0.
TEST(Minimax, RealisableFormKeepsTheMagnitude) {
  struct Probe {
    int ordnung;
    Koeffizienten k, form;
  };
  const Probe proben[] = {
      {1, {0.97L, -2.4L, -0.3L}, {0.97L, 2.4L, 0.3L}},
      {1, {0.97L, 2.4L, 0.0L}, {0.97L, 2.4L, 0.0L}},
      {2, {1.0L, -0.7L, 1.9L}, {1.0L, 0.7L, 1.9L}},
      {2, {0.9L, 0.1L, -0.5L}, {0.9L, sqrtl(2.01L), 0.5L}},
  };
  for (const Probe& p : proben) {
    const Koeffizienten r = Realisierbar(p.ordnung, p.k);
    EXPECT_EQ(r.K, p.form.K);
    EXPECT_PRED_FORMAT3(test::Nahe, r.a, p.form.a, 1e-18L);
    EXPECT_EQ(r.b, p.form.b);
    for (long double x = 0.0L; x <= 0.5L; x += 0.01L) {
      EXPECT_PRED_FORMAT3(test::Nahe, Fehler(p.ordnung, r, x).e, Fehler(p.ordnung, p.k, x).e, 1e-17L);
    }
  }
}

// Under bounds: order 1's |a|/|b| at most 10, K held at 1. The result keeps the bounds exactly, is
// no better than without them and no worse than the window's design brought within them, and
// equioscillates with one alternation more than it has free parameters (order 1 bounded: K and b
// with a = 10·b, with K = 1 only b; order 2 with K = 1: a and b).
TEST(Minimax, UnderBoundsKeepsThemAndEquioscillates) {
  struct Schrankenfall {
    int ordnung;
    long double fmax;
    bool k_fest;
  };
  const Schrankenfall schrankenfaelle[] = {{1, 0.5L, false}, {1, 0.3L, false}, {1, 0.1L, false}, {1, 0.5L, true},
                         {2, 0.5L, true},  {2, 0.45L, true}, {2, 0.2L, true}};
  for (const Schrankenfall& f : schrankenfaelle) {
    SCOPED_TRACE(::testing::Message() << f.ordnung << " " << Text(f.fmax) << " " << f.k_fest);
    MinimaxSchranken s;
    if (f.ordnung == 1) s.a_durch_b_max = 10.0L;
    if (f.k_fest) s.K = 1.0L;
    const Koeffizienten fenster = FensterEntwurf(f.ordnung, f.fmax);
    const MinimaxErgebnis m = MinimaxOptimum(f.ordnung, f.fmax, std::span<const Koeffizienten>(&fenster, 1), s);
    if (f.k_fest) {
      EXPECT_EQ(m.k.K, 1.0L);
    }
    if (f.ordnung == 1) {
      EXPECT_LE(m.k.a, 10.0L * m.k.b);
    }
    EXPECT_GE(m.db, MinimaxOptimum(f.ordnung, f.fmax, {}).db);
    EXPECT_LE(m.db, FehlerDb(FehlerExtrema(f.ordnung, f.fmax, Eingeschraenkt(f.ordnung, fenster, s))));
    EXPECT_EQ(m.db, FehlerDb(m.extrema));
    EXPECT_GE(Alternanzen(m.extrema, 1e-3L), f.ordnung == 1 && f.k_fest ? 2 : 3);
  }
  // The costs: bounding the lead stage at f_max 0.5, about 0.007 dB; K = 1 for order 2, about 0.002 dB.
  MinimaxSchranken vorhalt, eins;
  vorhalt.a_durch_b_max = 10.0L;
  eins.K = 1.0L;
  EXPECT_PRED_FORMAT3(test::Nahe, MinimaxOptimum(1, 0.5L, {}, vorhalt).db - MinimaxOptimum(1, 0.5L, {}).db, 0.007L, 0.002L);
  EXPECT_PRED_FORMAT3(test::Nahe, MinimaxOptimum(2, 0.5L, {}, eins).db - FehlerDb(FehlerExtrema(2, 0.5L, FensterEntwurf(2, 0.5L))), 0.002L,
              0.001L);
  // Bounds that cannot be met are refused.
  for (MinimaxSchranken falsch : {MinimaxSchranken{0.0L, {}}, MinimaxSchranken{{}, 1.0L},
                                  MinimaxSchranken{std::numeric_limits<long double>::infinity(), {}}}) {
    EXPECT_THROW(MinimaxOptimum(1, 0.5L, {}, falsch), std::invalid_argument);
  }
}

}  // namespace
}  // namespace holdeq

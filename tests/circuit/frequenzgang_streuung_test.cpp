// The Monte-Carlo band of the response (circuit/frequenzgang.h) against the plain definition: at
// each in-band frequency all circuits' |G_SH|·|H| in dB sorted, the nearest ranks ceil(0.05·m)
// and ceil(0.95·m) taken; for runs small and large, circuits whose curves cross, and a degenerate one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "circuit/frequenzgang.h"
#include "fenster_entwurf.h"

namespace holdeq {
namespace {

// Every circuit's |G_SH|·|H| in dB at x = f/f_s, sorted; a degenerate one (no denominator) left out.
std::vector<double> SortiertDb(const std::vector<Rational>& streu, double x) {
  std::vector<double> db;
  for (const Rational& h : streu)
    if (h.d[0] != 0.0) db.push_back(20.0 * std::log10(HalteBetrag(x) * std::sqrt(Betrag2(h, x))));
  std::sort(db.begin(), db.end());
  return db;
}

// The same numbers ranked: equal up to the rounding of the last step (sqrt, log10 of a product).
double Toleranz(double db) { return 1e-12 * std::max(1.0, std::fabs(db)); }

TEST(FrequenzgangStreuung, PercentilesAreTheNearestRanksOfAllCircuits) {
  const struct {
    int ordnung;
    long double fmax;
    int laeufe;
    long double tol;  // of resistors and capacitors alike
  } faelle[] = {{1, 0.45L, 1000, 0.05L}, {2, 0.5L, 1000, 0.2L}, {2, 0.25L, 7, 0.01L}, {1, 0.3L, 1, 0.05L},
                {2, 0.45L, 20, 0.5L}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Ordnung " << f.ordnung << ", fmax " << double(f.fmax) << ", " << f.laeufe);
    SchaltungsAufgabe A = test::FensterAufgabe(f.ordnung, f.fmax);
    A.laeufe = f.laeufe, A.tol_r = f.tol, A.tol_c = f.tol;
    const Schaltung s = SchaltungEntwerfen(A);
    ASSERT_TRUE(s.realisiert);
    const std::vector<Rational> streu = StreuUebertragungen(A, s);
    ASSERT_EQ(streu.size(), static_cast<std::size_t>(f.laeufe));
    const Frequenzgang g = FrequenzgangRechnen(double(A.fs), double(A.fmax),
                                               EntwurfsUebertragung(A.ordnung, {A.k.K, A.k.a, A.k.b}),
                                               SchaltungsUebertragung(A, s), streu, 2000);
    const std::size_t m = streu.size(), r5 = (5 * m + 99) / 100 - 1, r95 = (95 * m + 99) / 100 - 1;
    std::size_t im_band = 0;
    while (im_band < g.f_hz.size() && g.f_hz[im_band] / g.fs_hz <= g.fmax) ++im_band;
    ASSERT_EQ(g.streu_p5_db.size(), im_band);
    ASSERT_EQ(g.streu_p95_db.size(), im_band);
    for (std::size_t i = 0; i < im_band; ++i) {
      const std::vector<double> db = SortiertDb(streu, 2.0 * static_cast<double>(i) / 2000.0);
      ASSERT_NEAR(g.streu_p5_db[i], db[r5], Toleranz(db[r5])) << "f = " << g.f_hz[i];
      ASSERT_NEAR(g.streu_p95_db[i], db[r95], Toleranz(db[r95])) << "f = " << g.f_hz[i];
      ASSERT_LE(g.streu_p5_db[i], g.streu_p95_db[i]);
    }
  }
}

// Hand-made circuits whose curves cross many times, an odd number of them, one degenerate (0/0 at
// every frequency): it ranks above all others, so the 95th percentile is the largest real value.
TEST(FrequenzgangStreuung, CrossingCurvesAndADegenerateCircuit) {
  std::vector<Rational> streu;
  for (int k = 0; k < 20; ++k) {
    Rational h;
    const double c = 1.0 + 0.01 * ((k * 7) % 20), a = 0.2 + 0.13 * ((k * 11) % 20), b = 0.25 + 0.12 * ((k * 3) % 20);
    h.n = {c, c * a}, h.d = {1.0, b};
    streu.push_back(h);
  }
  streu.insert(streu.begin() + 9, Rational{});
  const Frequenzgang g = FrequenzgangRechnen(48000.0, 0.5, streu[0], std::nullopt, streu, 2000);
  ASSERT_EQ(g.streu_p5_db.size(), 501u);
  for (std::size_t i = 0; i < g.streu_p5_db.size(); ++i) {
    const std::vector<double> db = SortiertDb(streu, 2.0 * static_cast<double>(i) / 2000.0);
    // 21 circuits: ranks 1 and 19; the degenerate one is rank 20.
    ASSERT_NEAR(g.streu_p5_db[i], db[1], Toleranz(db[1])) << "f = " << g.f_hz[i];
    ASSERT_NEAR(g.streu_p95_db[i], db[19], Toleranz(db[19])) << "f = " << g.f_hz[i];
  }
}

}  // namespace
}  // namespace holdeq

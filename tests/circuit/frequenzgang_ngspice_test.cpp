// The circuit's response over frequency against ngspice's AC analysis of its netlist (magnitude
// and phase, each topology, standard values with the single-pole op-amp), and the design's group
// delay against the derivative of the simulated phase of its exact circuit.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

#include "circuit/frequenzgang.h"
#include "circuit/netzliste.h"
#include "fenster_entwurf.h"
#include "ngspice_lauf.h"

namespace holdeq {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// a − b in degrees, folded into (−180, 180].
double Winkelabstand(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

TEST(FrequenzgangNgspice, CircuitCurvesAreTheSimulatorsUpToTwiceTheRate) {
  const struct {
    Topologie t;
    long double fmax, fs;
  } faelle[] = {{Topologie::lead, 0.45L, 48000.0L}, {Topologie::sk, 0.45L, 48000.0L}, {Topologie::mfb, 0.3L, 1.0e6L}};
  for (const auto& f : faelle) {
    SchaltungsAufgabe A = test::FensterAufgabe(f.t == Topologie::lead ? 1 : 2, f.fmax);
    A.topologie = f.t, A.fs = f.fs, A.laeufe = 10;
    const Schaltung s = SchaltungEntwerfen(A);
    ASSERT_TRUE(s.realisiert);
    const int punkte = 400;
    const Frequenzgang g = FrequenzgangRechnen(double(A.fs), double(A.fmax),
                                               EntwurfsUebertragung(A.ordnung, {A.k.K, A.k.a, A.k.b}),
                                               SchaltungsUebertragung(A, s), {}, punkte);
    const auto sim = test::NgspiceAcVektor(Netzliste(s, {"Test"}),
                                           "ac lin " + std::to_string(punkte + 1) + " 0 " + std::to_string(double(2 * A.fs)),
                                           "v(out)");
    ASSERT_EQ(sim.size(), g.f_hz.size());
    SCOPED_TRACE(TopologieName(f.t));
    for (std::size_t i = 1; i < sim.size(); ++i) {
      if (i % (punkte / 2) == 0) continue;  // the hold's zeros at f_s and 2·f_s
      const double x = g.f_hz[i] / g.fs_hz;
      const double halt_db = g.sh_db[i], halt_grad = std::sin(std::numbers::pi * x) < 0.0 ? -180.0 : 0.0;
      const double db = 20.0 * std::log10(double(std::abs(sim[i].v)));
      const double grad = double(std::arg(sim[i].v) * 180.0L / kPi) + (s.invertierend ? 180.0 : 0.0);
      EXPECT_NEAR(g.schaltung_db[i] - halt_db, db, 0.01) << g.f_hz[i];
      EXPECT_NEAR(Winkelabstand(g.schaltung_phase_grad[i] - halt_grad, grad), 0.0, 0.1) << g.f_hz[i];
    }
  }
}

TEST(FrequenzgangNgspice, GroupDelayOfTheOrderTwoDesignIsTheDerivativeOfTheSimulatedPhase) {
  SchaltungsAufgabe A = test::FensterAufgabe(2, 0.5L);
  A.fs = 48000.0L, A.reihe_r = A.reihe_c = Reihe::exakt, A.opamp_ideal = true, A.laeufe = 10;
  const Schaltung s = SchaltungEntwerfen(A);
  ASSERT_TRUE(s.realisiert);
  // Steps of 6 Hz over the band; the central difference of the phase at every other point.
  const int schritte = 4000;
  const auto sim = test::NgspiceAcVektor(Netzliste(s, {"Test"}), "ac lin " + std::to_string(schritte + 1) + " 0 24000",
                                         "v(out)");
  ASSERT_EQ(sim.size(), static_cast<std::size_t>(schritte + 1));
  const Rational h = EntwurfsUebertragung(2, {A.k.K, A.k.a, A.k.b});
  for (std::size_t i = 100; i + 1 < sim.size(); i += 100) {
    const long double df = sim[i + 1].f - sim[i - 1].f;
    long double dphi = std::arg(sim[i + 1].v / sim[i - 1].v);  // the step, unwrapped
    const double simuliert = double(-dphi / (2.0L * kPi * df));  // seconds
    const double gerechnet = Laufzeit(h, double(sim[i].f / A.fs)) / double(A.fs);
    EXPECT_NEAR(gerechnet, simuliert, 0.01 * std::fabs(simuliert)) << double(sim[i].f);
  }
}

}  // namespace
}  // namespace holdeq

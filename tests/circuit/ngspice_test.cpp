// The written netlists, simulated by ngspice: with exact values and ideal op-amps the magnitude is
// the design's; with standard values and the single-pole op-amp the in-band error is the one
// stated; at the stated GBW needed the op-amp moves the response by at most 0.011 dB against ideal
// op-amps, and at two thirds of it by more than 0.01 dB; a circuit predistorted for half that GBW
// has its stated error too. The lead stage's opened loop has the phase margin stated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>

#include "circuit/netzliste.h"
#include "circuit/werttext.h"
#include "fenster_entwurf.h"
#include "ngspice_lauf.h"
#include "pruefhilfe.h"
#include "support/nahe.h"

namespace holdeq {
namespace {

using Parameter = std::tuple<Topologie, long double /* fmax */, long double /* fs */, Reihe>;

// The netlist with `.param gbw` set to `gbw`.
std::string MitGbw(const std::string& netz, long double gbw) {
  const std::size_t anfang = netz.find(".param gbw = ");
  const std::size_t ende = netz.find('\n', anfang);
  char zahl[64];
  std::snprintf(zahl, sizeof zahl, "%.17Lg", gbw);
  return netz.substr(0, anfang) + ".param gbw = " + zahl + netz.substr(ende);
}

// max |20·log10(|a|/|b|)| over the simulated points.
long double AbweichungDb(const std::vector<test::AcPunkt>& a, const std::vector<test::AcPunkt>& b) {
  long double m = 0.0L;
  for (std::size_t i = 0; i < a.size(); ++i) m = std::max(m, std::fabs(20.0L * std::log10(a[i].betrag / b[i].betrag)));
  return m;
}

class Ngspice : public ::testing::TestWithParam<Parameter> {};

TEST_P(Ngspice, StatedErrorsAndTheGbwNeededHoldInTheSimulator) {
  const auto [t, fmax, fs, reihe] = GetParam();
  SchaltungsAufgabe A = test::FensterAufgabe(t == Topologie::lead ? 1 : 2, fmax);
  A.topologie = t, A.fs = fs, A.reihe_r = A.reihe_c = reihe;
  SCOPED_TRACE(::testing::Message() << "K " << static_cast<double>(A.k.K) << " a " << static_cast<double>(A.k.a) << " b "
                                    << static_cast<double>(A.k.b));
  const auto simuliert = [&](const std::string& netz) { return test::NgspiceAc(netz, 1001, fmax * fs); };
  const auto fehler = [&](const std::vector<test::AcPunkt>& sim) {
    return test::BandfehlerDb(fmax, [&](int i, long double) { return sim[static_cast<std::size_t>(i)].betrag; });
  };

  const Schaltung s = SchaltungEntwerfen(A);
  ASSERT_TRUE(s.realisiert);
  const std::string netz = Netzliste(s, {"Test"});
  const auto sim = simuliert(netz);
  EXPECT_PRED_FORMAT3(test::Nahe, fehler(sim), s.db_op_norm, 0.01L);

  // The same parts with ideal op-amps: the GBW needed moves the response by 0.01 dB, no more.
  SchaltungsAufgabe ideal = A;
  ideal.opamp_ideal = true;
  const Schaltung si = SchaltungEntwerfen(ideal);
  ASSERT_EQ(si.bauteile.size(), s.bauteile.size());
  for (std::size_t i = 0; i < s.bauteile.size(); ++i) ASSERT_EQ(si.bauteile[i].wert, s.bauteile[i].wert);
  const auto sim_ideal = simuliert(Netzliste(si, {"Test"}));
  EXPECT_PRED_FORMAT3(test::Nahe, fehler(sim_ideal), s.db_norm, 0.01L);
  EXPECT_LE(AbweichungDb(sim, sim_ideal), 0.011L) << static_cast<double>(s.gbw_hz);
  EXPECT_GT(AbweichungDb(simuliert(MitGbw(netz, s.gbw_hz * 2.0L / 3.0L)), sim_ideal), 0.01L);

  // Half the GBW needed, the parts predistorted for it.
  A.gbw_hz = s.gbw_hz / 2.0L;
  const Schaltung v = SchaltungEntwerfen(A);
  EXPECT_PRED_FORMAT3(test::Nahe, fehler(simuliert(Netzliste(v, {"Test"}))), v.db_op_norm, 0.01L);

  // Exact values with ideal op-amps: the design's magnitude at every frequency.
  if (reihe == Reihe::E24) {
    ideal.reihe_r = ideal.reihe_c = Reihe::exakt;
    const auto exakt = simuliert(Netzliste(SchaltungEntwerfen(ideal), {"Test"}));
    const SchaltungsAufgabe soll = test::Begrenzt(ideal);
    for (const test::AcPunkt& p : exakt)
      ASSERT_PRED_FORMAT3(test::Nahe, 20.0L * std::log10(p.betrag / std::abs(test::Entwurfsantwort(soll, p.f / fs))), 0.0L, 0.001L)
          << "f = " << static_cast<double>(p.f);
  }
}

// The lead stage's loop, opened at the op-amp's inverting input and simulated: T = V(m1) with 1 V at
// the non-inverting input; where |T| falls through 1, 180° plus its phase is the margin stated.
TEST(NgspiceSchleife, TheLeadStagesPhaseMarginIsTheOpenedLoops) {
  for (long double fmax : {0.5L, 0.3L, 0.1L})
    for (long double fs : {48000.0L, 1e6L})
      for (long double anteil : {1.0L, 0.05L}) {  // the GBW needed, and an op-amp far too slow
        SchaltungsAufgabe A = test::FensterAufgabe(1, fmax);
        A.fs = fs;
        if (anteil != 1.0L) A.gbw_hz = SchaltungEntwerfen(A).gbw_hz * anteil, A.vorverzerren = false;
        const Schaltung s = SchaltungEntwerfen(A);
        SCOPED_TRACE(::testing::Message() << static_cast<double>(fmax) << " " << static_cast<double>(fs) << " "
                                          << static_cast<double>(anteil));
        const std::string netz = Netzliste(s, {"Test"});
        const std::string modell = netz.substr(netz.find(".param"), netz.find("VIN") - netz.find(".param"));
        auto wert = [&](const char* name) { return SpiceZahl(BauteilNamens(s, name)->wert); };
        const std::string offen = "* offene Schleife\n" + modell + "VIN p 0 AC 1\nXU1 p 0 o opamp1p\nR2 o m1 " +
                                  wert("R2") + "\nR1 m1 k1 " + wert("R1") + "\nC1 k1 0 " + wert("C1") + "\n.end\n";
        char bereich[96];
        std::snprintf(bereich, sizeof bereich, "ac dec 400 %.6Lg %.6Lg", s.gbw_modell_hz * 1e-4L,
                      s.gbw_modell_hz * 10.0L);
        const std::vector<test::AcWert> T = test::NgspiceAcVektor(offen, bereich, "v(m1)");
        long double phase = std::arg(T.front().v), rand = 999.0L;
        for (std::size_t i = 1; i < T.size(); ++i) {
          const long double schritt = std::arg(T[i].v / T[i - 1].v);
          const long double b0 = std::abs(T[i - 1].v), b1 = std::abs(T[i].v);
          if (b0 >= 1.0L && b1 < 1.0L) {  // |T| = 1 between the points, by log-linear interpolation
            const long double t = std::log(b0) / (std::log(b0) - std::log(b1));
            rand = std::min(rand, 180.0L + (phase + t * schritt) * 180.0L / 3.14159265358979323846L);
          }
          phase += schritt;
        }
        ASSERT_EQ(s.phasenrand_grad.size(), 1u);
        EXPECT_PRED_FORMAT3(test::Nahe, rand, s.phasenrand_grad[0], 0.1L);
      }
}

std::string Name(const ::testing::TestParamInfo<Parameter>& info) {
  const auto& [t, fmax, fs, reihe] = info.param;
  return TopologieName(t) + "_fmax" + std::to_string(static_cast<int>(fmax * 100.0L + 0.5L)) + "_fs" +
         (fs < 1e5L ? "48k" : "1M") + "_" + ReiheName(reihe);
}

INSTANTIATE_TEST_SUITE_P(AlleStufen, Ngspice,
                         ::testing::Combine(::testing::Values(Topologie::lead, Topologie::sk, Topologie::mfb),
                                            ::testing::Values(0.5L, 0.45L, 0.3L, 0.1L),
                                            ::testing::Values(48000.0L, 1e6L),
                                            ::testing::Values(Reihe::E24, Reihe::E96)),
                         Name);

}  // namespace
}  // namespace holdeq

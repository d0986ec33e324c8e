// The written netlists, simulated by ngspice: with exact values the magnitude is the design's,
// with standard values the in-band error is the one holdeq states.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "circuit/netzliste.h"
#include "fenster_entwurf.h"
#include "ngspice_lauf.h"
#include "pruefhilfe.h"
#include "support/nahe.h"

namespace holdeq {
namespace {

using Parameter = std::tuple<Topologie, long double /* fmax */, long double /* fs */>;

class Ngspice : public ::testing::TestWithParam<Parameter> {
 protected:
  // The reference designs where they fit, else the design engine's.
  static SchaltungsAufgabe Entwurf(Topologie t, long double fmax, long double fs) {
    const int ordnung = t == Topologie::lead ? 1 : 2;
    SchaltungsAufgabe A = ordnung == 1 ? test::Referenz1() : test::Referenz2(t);
    if (fmax != 0.5L) {
      const test::Entwurf e = test::FensterEntwurf(ordnung, fmax);
      A.K = e.K, A.a = e.a, A.b = e.b;
    }
    A.fmax = fmax;
    A.fs = fs;
    return A;
  }
};

TEST_P(Ngspice, SimulatedMagnitudeMatchesTheDesignAndTheStatedError) {
  const auto [t, fmax, fs] = GetParam();
  SchaltungsAufgabe A = Entwurf(t, fmax, fs);
  SCOPED_TRACE(::testing::Message() << "K " << static_cast<double>(A.K) << " a " << static_cast<double>(A.a) << " b "
                                    << static_cast<double>(A.b));

  A.reihe = Reihe::exakt;
  const Schaltung exakt = SchaltungEntwerfen(A);
  ASSERT_TRUE(exakt.realisiert);
  const auto ideal = test::NgspiceAc(Netzliste(A, exakt, "Test"), 1001, fmax * fs);
  for (int i = 0; i <= 1000; ++i) {
    const long double x = ideal[i].f / fs;
    const long double soll = std::abs(test::Entwurfsantwort(A, x));
    ASSERT_PRED_FORMAT3(test::Nahe, 20.0L * std::log10(ideal[i].betrag / soll), 0.0L, 0.001L)
        << "f = " << static_cast<double>(ideal[i].f);
  }

  // A different series for each band edge, so that all four are simulated.
  const Reihe reihe = fmax == 0.5L ? Reihe::E24 : fmax == 0.3L ? (fs < 1e5L ? Reihe::E12 : Reihe::E48) : Reihe::E96;
  A.reihe = reihe;
  const Schaltung norm = SchaltungEntwerfen(A);
  const auto sim = test::NgspiceAc(Netzliste(A, norm, "Test"), 1001, fmax * fs);
  const long double db = test::BandfehlerDb(fmax, [&](int i, long double) { return sim[i].betrag; });
  EXPECT_PRED_FORMAT3(test::Nahe, db, norm.db_norm, 0.01L) << ReiheName(reihe);
}

std::string Name(const ::testing::TestParamInfo<Parameter>& info) {
  const auto& [t, fmax, fs] = info.param;
  return TopologieName(t) + "_fmax" + std::to_string(static_cast<int>(fmax * 10.0L + 0.5L)) + "_fs" +
         (fs < 1e5L ? "48k" : "1M");
}

INSTANTIATE_TEST_SUITE_P(AlleStufen, Ngspice,
                         ::testing::Combine(::testing::Values(Topologie::lead, Topologie::sk, Topologie::mfb),
                                            ::testing::Values(0.5L, 0.3L, 0.1L), ::testing::Values(48000.0L, 1e6L)),
                         Name);

}  // namespace
}  // namespace holdeq

// The single-pole op-amp in the analysis, checked on the written netlist by the independent nodal
// solver: the stated errors with the op-amp are the netlist's, the GBW needed moves the response by
// at most 0.01 dB (and two thirds of it by more), and the phase margins are those of the opened loops.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "circuit/netzliste.h"
#include "netz_loeser.h"
#include "pruefhilfe.h"
#include "support/nahe.h"

namespace holdeq {
namespace {

using test::Aufgabe;

struct Fall {
  const char* name;
  SchaltungsAufgabe aufgabe;
};

// Every stage, with divider and gain stage, at 48 kHz and 1 MHz, E96.
std::vector<Fall> Faelle() {
  std::vector<Fall> f = {
      {"lead Teiler", Aufgabe(1, Topologie::lead, 0.97L, 2.45L, 0.245L, Reihe::E96)},
      {"lead U2", Aufgabe(1, Topologie::lead, 1.02L, 2.0L, 0.3L, Reihe::E96, 1e6L)},
      {"sk U2", test::Referenz2(Topologie::sk)},
      {"sk Teiler", Aufgabe(2, Topologie::sk, 0.98L, 0.9L, 2.05L, Reihe::E96, 1e6L, 0.3L)},
      {"mfb", test::Referenz2(Topologie::mfb)},
      {"mfb 1 MHz", Aufgabe(2, Topologie::mfb, 1.0L, 0.7L, 1.9L, Reihe::E96, 1e6L, 0.45L)},
  };
  for (Fall& x : f) x.aufgabe.reihe_r = x.aufgabe.reihe_c = Reihe::E96;
  return f;
}

long double NetzFehlerDb(const test::NetzLoeser& netz, const SchaltungsAufgabe& A) {
  return test::BandfehlerDb(A.fmax, [&](int, long double x) { return std::abs(netz.Antwort(x * A.fs)); });
}

// max over the band of |20·log10(|a|/|b|)|.
long double AbweichungDb(const test::NetzLoeser& a, const test::NetzLoeser& b, const SchaltungsAufgabe& A) {
  long double m = 0.0L;
  for (int i = 0; i <= 1000; ++i) {
    const long double f = static_cast<long double>(i) * A.fmax / 1000.0L * A.fs;
    m = std::max(m, std::fabs(20.0L * std::log10(std::abs(a.Antwort(f)) / std::abs(b.Antwort(f)))));
  }
  return m;
}

TEST(Opamp, StatedErrorsAndTheGbwNeededAreTheNetlists) {
  for (const Fall& f : Faelle()) {
    SCOPED_TRACE(f.name);
    const SchaltungsAufgabe& A = f.aufgabe;
    const Schaltung s = SchaltungEntwerfen(A);
    test::NetzLoeser netz(Netzliste(s, {}));
    EXPECT_PRED_FORMAT3(test::Nahe, NetzFehlerDb(netz, A), s.db_op_norm, 1e-6L);
    SchaltungsAufgabe ideal = A;
    ideal.opamp_ideal = true;
    const test::NetzLoeser netz_ideal(Netzliste(SchaltungEntwerfen(ideal), {}));
    EXPECT_PRED_FORMAT3(test::Nahe, NetzFehlerDb(netz_ideal, A), s.db_norm, 1e-4L);  // the VCVS's gain is 1e6
    EXPECT_LE(AbweichungDb(netz, netz_ideal, A), 0.0101L) << static_cast<double>(s.gbw_hz);
    netz.ParamSetzen("gbw", s.gbw_hz * 2.0L / 3.0L);
    EXPECT_GT(AbweichungDb(netz, netz_ideal, A), 0.01L);
  }
}

// The phase margin of the loop opened at each op-amp's input: 180° + the phase of the loop gain
// where its magnitude falls through 1, from 200 points a decade and bisection.
long double PhasenrandImNetz(const test::NetzLoeser& netz, const std::string& quelle, long double gbw) {
  auto T = [&](long double f) { return netz.Rueckfuehrung(f, quelle); };
  long double f = gbw * 1e-7L, phase = std::arg(T(f)), rand = 999.0L;
  std::complex<long double> vorher = T(f);
  for (int k = 1; k <= 200 * 11; ++k) {
    const long double g = gbw * 1e-7L * std::pow(10.0L, k / 200.0L);
    const std::complex<long double> jetzt = T(g);
    if (std::abs(vorher) >= 1.0L && std::abs(jetzt) < 1.0L) {
      long double unten = f, oben = g;
      for (int i = 0; i < 50; ++i) {
        const long double mitte = std::sqrt(unten * oben);
        (std::abs(T(mitte)) >= 1.0L ? unten : oben) = mitte;
      }
      rand = std::min(rand, 180.0L + (phase + std::arg(T(oben) / vorher)) * 180.0L / std::numbers::pi_v<long double>);
    }
    phase += std::arg(jetzt / vorher);
    vorher = jetzt, f = g;
  }
  return rand;
}

TEST(Opamp, PhaseMarginsAreThoseOfTheOpenedLoops) {
  for (const Fall& f : Faelle()) {
    for (long double anteil : {1.0L, 0.05L}) {  // the GBW needed, and a much slower op-amp
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(static_cast<double>(anteil)));
      SchaltungsAufgabe A = f.aufgabe;
      if (anteil != 1.0L) {
        A.gbw_hz = SchaltungEntwerfen(A).gbw_hz * anteil;
        A.vorverzerren = false;
      }
      const Schaltung s = SchaltungEntwerfen(A);
      const test::NetzLoeser netz(Netzliste(s, {}));
      ASSERT_EQ(s.phasenrand_grad.size(), s.verstaerker ? 2u : 1u);
      for (std::size_t i = 0; i < s.phasenrand_grad.size(); ++i)
        EXPECT_PRED_FORMAT3(test::Nahe, s.phasenrand_grad[i], PhasenrandImNetz(netz, "XU" + std::to_string(i + 1) + "/G1", s.gbw_modell_hz),
                    0.05L)
            << "U" << i + 1;
    }
  }
}

// An op-amp of a twentieth of the GBW needed spoils the error by tenths of a dB; predistorted for it,
// the exact parts give the design's error again (or better: the op-amp's pole is one more degree of
// freedom), and never worse than without.
TEST(Opamp, PredistortionForTheGbwGivenRestoresTheDesignsError) {
  const SchaltungsAufgabe faelle[] = {
      Aufgabe(1, Topologie::lead, 0.96865L, 2.4532L, 0.24532L),
      Aufgabe(2, Topologie::sk, 1.000918L, 0.6510L, 1.8061L),
      Aufgabe(2, Topologie::mfb, 1.000918L, 0.6510L, 1.8061L, Reihe::exakt, 1e6L),
      Aufgabe(2, Topologie::sk, 1.0L, 0.9426L, 2.09478L, Reihe::exakt, 48000.0L, 0.25L),
  };
  for (SchaltungsAufgabe A : faelle) {
    const Schaltung entwurf = SchaltungEntwerfen(A);
    A.gbw_hz = entwurf.gbw_hz / 20.0L;
    const Schaltung s = SchaltungEntwerfen(A);
    SCOPED_TRACE(TopologieName(s.topologie));
    EXPECT_TRUE(s.vorverzerrt);
    EXPECT_GT(s.db_op_unverzerrt, entwurf.db_norm + 0.05L);
    EXPECT_LE(s.db_op_norm, entwurf.db_norm + 1e-5L);
    A.vorverzerren = false;
    const Schaltung ohne = SchaltungEntwerfen(A);
    EXPECT_FALSE(ohne.vorverzerrt);
    EXPECT_EQ(ohne.db_op_norm, s.db_op_unverzerrt);
  }
}

}  // namespace
}  // namespace holdeq

// The circuits holdeq offers realise the design: checked on the netlist text by an independent
// nodal solver, for both orders, all topologies, K below and above 1, and negative a or b.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "circuit/netzliste.h"
#include "circuit/schaltung.h"
#include "netz_loeser.h"
#include "pruefhilfe.h"
#include "support/nahe.h"

namespace holdeq {
namespace {

using test::Aufgabe;

struct Fall {
  const char* name;
  SchaltungsAufgabe aufgabe;
  const char* hinweis;  // a note the circuit must carry ("" for none in particular)
};

const Fall kFaelle[] = {
    {"lead Referenz, K < 1, b < 0", test::Referenz1(), "b < 0"},
    {"lead K > 1", Aufgabe(1, Topologie::lead, 1.02L, 2.0L, 0.3L), "Verstärkerstufe U2"},
    {"lead K = 1", Aufgabe(1, Topologie::lead, 1.0L, 1.9L, 0.1L), ""},
    {"lead a < 0", Aufgabe(1, Topologie::lead, 0.99L, -2.1L, 0.2L), "a < 0"},
    {"lead b fast 0", Aufgabe(1, Topologie::lead, 0.98984375L, 2.1375L, 1.01643953671e-20L), "R1 entfällt"},
    {"lead b = 0", Aufgabe(1, Topologie::lead, 1.0L, 2.0L, 0.0L), "R1 entfällt"},
    {"sk Referenz, K > 1", test::Referenz2(Topologie::sk), "Verstärkerstufe U2"},
    {"sk K < 1", Aufgabe(2, Topologie::sk, 0.98L, 0.9L, 2.05L), "Spannungsteiler"},
    {"sk b < 0", Aufgabe(2, Topologie::sk, 1.0L, 0.5L, -0.3L), "α = √(a² + 4·|b|)"},
    {"sk a < 0", Aufgabe(2, Topologie::sk, 0.995L, -0.8L, 1.9L), "a < 0"},
    {"mfb Referenz, K > 1", test::Referenz2(Topologie::mfb), "invertierend"},
    {"mfb K < 1, b < 0", Aufgabe(2, Topologie::mfb, 0.97L, 0.7L, -0.4L), "b < 0"},
    {"mfb a < 0", Aufgabe(2, Topologie::mfb, 1.0L, -0.9L, 2.0L), "a < 0"},
};

// Relative difference of two complex numbers.
long double Abstand(std::complex<long double> x, std::complex<long double> y) { return std::abs(x - y) / std::abs(y); }

TEST(Synthese, TheIdealCircuitHasTheDesignedResponse) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    const SchaltungsAufgabe& A = f.aufgabe;
    const Schaltung s = SchaltungEntwerfen(A);
    ASSERT_TRUE(s.realisiert);
    const test::NetzLoeser netz(Netzliste(A, s, "heute"));
    // With negative a or b the magnitude is the design's; otherwise the response itself (mfb inverted).
    // 1e-4 leaves room for the op-amp's finite gain of 1e6 (mfb near its resonance).
    const bool gleiche_pole = A.a >= 0.0L && A.b >= 0.0L;
    for (long double x : {0.0L, 0.01L, 0.1L, 0.25L, 0.4L, 0.5L, 0.9L}) {
      const auto h = netz.Antwort(x * A.fs);
      const auto g = test::Entwurfsantwort(A, x);
      if (gleiche_pole) {
        EXPECT_LT(Abstand(s.invertierend ? -h : h, g), 1e-4L) << x;
      }
      EXPECT_PRED_FORMAT3(test::Nahe, std::abs(h) / std::abs(g), 1.0L, 1e-4L) << x;
    }
    // The in-band error of the ideal circuit is the design's.
    const long double db =
        test::BandfehlerDb(A.fmax, [&](int, long double x) { return std::abs(test::Entwurfsantwort(A, x)); });
    EXPECT_PRED_FORMAT3(test::Nahe, s.db_ideal, db, 1e-6L);
    for (const Bauteil& b : s.bauteile) {
      EXPECT_GT(b.ideal, 0.0L) << b.name;
      EXPECT_EQ(b.wert, b.ideal) << b.name;  // exakt
    }
    const bool k_extra = s.topologie != Topologie::mfb;  // mfb sets K by R2/R1
    EXPECT_EQ(s.teiler, k_extra && A.K < 1.0L);
    EXPECT_EQ(s.verstaerker, k_extra && A.K > 1.0L);
    EXPECT_EQ(s.invertierend, s.topologie == Topologie::mfb);
    if (*f.hinweis) {
      std::string alle;
      for (const std::string& h : s.hinweise) alle += h + "\n";
      EXPECT_NE(alle.find(f.hinweis), std::string::npos) << alle;
    }
  }
}

TEST(Synthese, CharacteristicFrequenciesFollowTheCoefficients) {
  const Schaltung s1 = SchaltungEntwerfen(Aufgabe(1, Topologie::lead, 1.0L, 2.0L, -0.25L, Reihe::exakt, 1e6L));
  EXPECT_PRED_FORMAT3(test::Nahe, s1.f_null, 1e6L / 2.0L, 1e-6L);  // f_s/|a|
  EXPECT_PRED_FORMAT3(test::Nahe, s1.f_pol, 1e6L / 0.25L, 1e-4L);  // f_s/|b|
  const Schaltung s0 = SchaltungEntwerfen(Aufgabe(1, Topologie::lead, 1.0L, 2.0L, 0.0L));
  EXPECT_TRUE(std::isinf(s0.f_pol));  // R1 left out: no pole
  EXPECT_EQ(BauteilNamens(s0, "R1"), nullptr);
  for (Topologie t : {Topologie::sk, Topologie::mfb}) {
    const Schaltung s2 = SchaltungEntwerfen(Aufgabe(2, t, 1.0L, 0.8L, 2.25L, Reihe::exakt, 48000.0L));
    EXPECT_PRED_FORMAT3(test::Nahe, s2.f0, 48000.0L / 1.5L, 1e-6L);  // f_s/√b
    EXPECT_PRED_FORMAT3(test::Nahe, s2.q, 1.5L / 0.8L, 1e-12L);      // √b/|a|
    EXPECT_EQ(s2.f0_norm, s2.f0);
    EXPECT_EQ(s2.q_norm, s2.q);
  }
  // b < 0: f0 and Q of 1 + α·s + |b|·s².
  const Schaltung sn = SchaltungEntwerfen(Aufgabe(2, Topologie::sk, 1.0L, 0.6L, -0.64L));
  EXPECT_PRED_FORMAT3(test::Nahe, sn.q, 0.8L / std::sqrt(0.36L + 4.0L * 0.64L), 1e-12L);
}

TEST(Synthese, GainBandwidthFollowsTheStatedRule) {
  // The lead stage's gain rises over the band: its need is largest at the edge, x = 0.5.
  const Schaltung s = SchaltungEntwerfen(Aufgabe(1, Topologie::lead, 1.0L, 2.0L, 0.3L));
  EXPECT_PRED_FORMAT3(test::Nahe, s.gbw_hz, 100.0L * 48000.0L * 0.5L * std::sqrt(2.0L / 1.0225L), 1e-6L);
  // With K = 2 the gain stage U2 (flat gain 2) needs more than U1.
  const Schaltung u2 = SchaltungEntwerfen(Aufgabe(1, Topologie::lead, 2.0L, 2.0L, 0.3L));
  EXPECT_PRED_FORMAT3(test::Nahe, u2.gbw_hz, 100.0L * 48000.0L * 0.5L * 2.0L, 1e-6L);
  EXPECT_NE(s.gbw_regel.find("40 dB"), std::string::npos);
}

TEST(Synthese, StandardValuesComeFromTheSeriesAndTheirErrorIsTheNetlists) {
  const Reihe reihen[] = {Reihe::E12, Reihe::E24, Reihe::E48, Reihe::E96};
  int n = 0;
  for (const Fall& f : kFaelle) {
    for (Reihe r : {reihen[n++ % 4], Reihe::E24}) {
      SCOPED_TRACE(std::string(f.name) + " " + ReiheName(r));
      SchaltungsAufgabe A = f.aufgabe;
      A.reihe = r;
      const Schaltung s = SchaltungEntwerfen(A);
      for (const Bauteil& b : s.bauteile) {
        EXPECT_EQ(Normwert(r, b.wert), b.wert) << b.name;
        if (b.art == 'C') {  // one of the two standard neighbours of the ideal value
          const auto [unten, oben] = Nachbarwerte(r, b.ideal);
          EXPECT_TRUE(b.wert == unten || b.wert == oben) << b.name;
        }
      }
      const test::NetzLoeser netz(Netzliste(A, s, "heute"));
      const long double db =
          test::BandfehlerDb(A.fmax, [&](int, long double x) { return std::abs(netz.Antwort(x * A.fs)); });
      EXPECT_PRED_FORMAT3(test::Nahe, s.db_norm, db, 1e-4L);
      EXPECT_GT(s.gbw_hz, 100.0L * A.fmax * A.fs * 0.999L);  // at least 40 dB above unity gain at the band edge
    }
  }
}

TEST(Synthese, DesignsWithoutACircuitSayWhy) {
  struct Ohne {
    SchaltungsAufgabe aufgabe;
    const char* grund;
  };
  const Ohne faelle[] = {
      {Aufgabe(1, Topologie::lead, 1.0L, 0.2L, 0.5L), "|a| ≤ |b|"},
      {Aufgabe(1, Topologie::lead, 1.0L, -0.5L, 0.5L), "|a| ≤ |b|"},
      {Aufgabe(2, Topologie::sk, 1.0L, 0.9L, 0.0L), "b = 0"},
      {Aufgabe(2, Topologie::mfb, 1.0L, 0.0L, 2.0L), "a = 0"},
      {Aufgabe(1, Topologie::lead, 0.0L, 2.0L, 0.1L), "K ≤ 0"},
      {Aufgabe(2, Topologie::sk, -1.0L, 0.9L, 2.0L), "K ≤ 0"},
  };
  for (const Ohne& f : faelle) {
    const Schaltung s = SchaltungEntwerfen(f.aufgabe);
    EXPECT_FALSE(s.realisiert) << f.grund;
    EXPECT_TRUE(s.bauteile.empty());
    ASSERT_EQ(s.hinweise.size(), 1u) << f.grund;
    EXPECT_NE(s.hinweise[0].find(f.grund), std::string::npos) << s.hinweise[0];
    EXPECT_NE(s.hinweise[0].find("keine Schaltung"), std::string::npos) << s.hinweise[0];
    EXPECT_THROW(Netzliste(f.aufgabe, s, "heute"), std::invalid_argument);
  }
}

TEST(Synthese, TasksOutsideTheRangesAreRefused) {
  auto mit = [](auto aendern) {
    SchaltungsAufgabe A = test::Referenz1();
    aendern(A);
    return A;
  };
  const SchaltungsAufgabe falsch[] = {
      mit([](auto& A) { A.fs = 0.5L; }),      mit([](auto& A) { A.fs = 2e10L; }),
      mit([](auto& A) { A.fmax = 0.05L; }),   mit([](auto& A) { A.fmax = 0.6L; }),
      mit([](auto& A) { A.ordnung = 3; }),    mit([](auto& A) { A.K = NAN; }),
      mit([](auto& A) { A.b = INFINITY; }),   mit([](auto& A) { A.ordnung = 2, A.topologie = Topologie::lead; }),
      mit([](auto& A) { A.tol_r = -0.01L; }), mit([](auto& A) { A.tol_c = 0.6L; }),
      mit([](auto& A) { A.laeufe = 0; }),     mit([](auto& A) { A.r_pegel = 10.0L; }),
      mit([](auto& A) { A.fmax = NAN; }),
  };
  for (const SchaltungsAufgabe& A : falsch) EXPECT_THROW(SchaltungEntwerfen(A), std::invalid_argument);
  // The band edges of the window, 0.5 − i·0.05, are all accepted.
  for (int i = 0; i <= 8; ++i)
    EXPECT_NO_THROW(SchaltungEntwerfen(mit([i](auto& A) { A.fmax = 0.5L - static_cast<long double>(i) * 0.05L; })));
}

}  // namespace
}  // namespace holdeq

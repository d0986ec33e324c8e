// The circuits holdeq offers realise the design: checked on the netlist text (ideal op-amps) by an
// independent nodal solver, for both orders, all topologies, K below and above 1, negative a or b,
// and an order-1 design whose gain above the band is bounded to 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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
  std::optional<Hinweisart> hinweis;  // a note the circuit must carry
};

using H = Hinweisart;
const Fall kFaelle[] = {
    {"lead Referenz, K < 1, b < 0", test::Referenz1(), H::b_negativ_lead},
    {"lead K > 1", Aufgabe(1, Topologie::lead, 1.02L, 2.0L, 0.3L), H::verstaerker},
    {"lead K = 1", Aufgabe(1, Topologie::lead, 1.0L, 1.9L, 0.1L), std::nullopt},
    {"lead a < 0", Aufgabe(1, Topologie::lead, 0.99L, -2.1L, 0.2L), H::a_negativ_lead},
    {"lead b fast 0", Aufgabe(1, Topologie::lead, 0.98984375L, 2.1375L, 1.01643953671e-20L), H::b_angehoben},
    {"lead b = 0", Aufgabe(1, Topologie::lead, 1.0L, 2.0L, 0.0L), H::b_angehoben},
    {"sk Referenz, K > 1", test::Referenz2(Topologie::sk), H::verstaerker},
    {"sk K < 1", Aufgabe(2, Topologie::sk, 0.98L, 0.9L, 2.05L), H::teiler},
    {"sk b < 0", Aufgabe(2, Topologie::sk, 1.0L, 0.5L, -0.3L), H::b_negativ},
    {"sk a < 0", Aufgabe(2, Topologie::sk, 0.995L, -0.8L, 1.9L), H::a_negativ},
    {"mfb Referenz, K > 1", test::Referenz2(Topologie::mfb), H::invertierend},
    {"mfb K < 1, b < 0", Aufgabe(2, Topologie::mfb, 0.97L, 0.7L, -0.4L), H::b_negativ},
    {"mfb a < 0", Aufgabe(2, Topologie::mfb, 1.0L, -0.9L, 2.0L), H::a_negativ},
};

bool Traegt(const Schaltung& s, Hinweisart art) {
  return std::any_of(s.hinweise.begin(), s.hinweise.end(), [art](const Hinweis& h) { return h.art == art; });
}

// Relative difference of two complex numbers.
long double Abstand(std::complex<long double> x, std::complex<long double> y) { return std::abs(x - y) / std::abs(y); }

TEST(Synthese, TheIdealCircuitHasTheDesignedResponse) {
  for (const Fall& f : kFaelle) {
    SCOPED_TRACE(f.name);
    SchaltungsAufgabe A = f.aufgabe;
    A.opamp_ideal = true;
    const Schaltung s = SchaltungEntwerfen(A);
    ASSERT_TRUE(s.realisiert);
    const test::NetzLoeser netz(Netzliste(s, {}));
    // With negative a or b the magnitude is the design's; otherwise the response itself (mfb inverted).
    // 1e-4 leaves room for the op-amp's finite gain of 1e6 (mfb near its resonance).
    const bool gleiche_pole = A.k.a >= 0.0L && A.k.b >= 0.0L;
    A = test::Begrenzt(A);
    for (long double x : {0.0L, 0.01L, 0.1L, 0.25L, 0.4L, 0.5L, 0.9L}) {
      const auto h = netz.Antwort(x * A.fs);
      const auto g = test::Entwurfsantwort(A, x);
      if (gleiche_pole) {
        EXPECT_LT(Abstand(s.invertierend ? -h : h, g), 1e-4L) << x;
      }
      EXPECT_PRED_FORMAT3(test::Nahe, std::abs(h) / std::abs(g), 1.0L, 1e-4L) << x;
    }
    // The in-band error of the ideal circuit is the design's (bounded).
    const long double db =
        test::BandfehlerDb(A.fmax, [&](int, long double x) { return std::abs(test::Entwurfsantwort(A, x)); });
    EXPECT_PRED_FORMAT3(test::Nahe, s.db_ideal, db, 1e-6L);
    for (const Bauteil& b : s.bauteile) {
      EXPECT_GT(b.ideal, 0.0L) << b.name;
      EXPECT_EQ(b.wert, b.ideal) << b.name;  // exakt
    }
    const bool k_extra = s.topologie != Topologie::mfb;  // mfb sets K by R2/R1
    EXPECT_EQ(s.teiler, k_extra && A.k.K < 1.0L);
    EXPECT_EQ(s.verstaerker, k_extra && A.k.K > 1.0L);
    EXPECT_EQ(s.invertierend, s.topologie == Topologie::mfb);
    if (f.hinweis) {
      EXPECT_TRUE(Traegt(s, *f.hinweis));
    }
  }
}

TEST(Synthese, CharacteristicFrequenciesFollowTheCoefficients) {
  const Schaltung s1 = SchaltungEntwerfen(Aufgabe(1, Topologie::lead, 1.0L, 2.0L, -0.25L, Reihe::exakt, 1e6L));
  EXPECT_PRED_FORMAT3(test::Nahe, s1.f_null, 1e6L / 2.0L, 1e-6L);  // f_s/|a|
  EXPECT_PRED_FORMAT3(test::Nahe, s1.f_pol, 1e6L / 0.25L, 1e-4L);  // f_s/|b|
  const Schaltung s0 = SchaltungEntwerfen(Aufgabe(1, Topologie::lead, 1.0L, 2.0L, 0.0L));
  EXPECT_PRED_FORMAT3(test::Nahe, s0.f_pol, 48000.0L / 0.2L, 1e-6L);  // b = 0 bounded to |a|/10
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

// Order 1's gain above the band, |a|/|b| = 1 + R2/R1, is 10 at most: R1 is never left out.
TEST(Synthese, TheLeadStagesGainAboveTheBandIsBounded) {
  for (long double b : {0.0L, 1e-20L, -0.00625L, 0.1L, 0.3L}) {
    const Schaltung s = SchaltungEntwerfen(Aufgabe(1, Topologie::lead, 1.0L, 2.0L, b, Reihe::E96));
    ASSERT_NE(BauteilNamens(s, "R1"), nullptr) << static_cast<double>(b);
    const long double r1 = BauteilNamens(s, "R1")->ideal, r2 = BauteilNamens(s, "R2")->ideal;
    EXPECT_LE(1.0L + r2 / r1, 10.0L * (1.0L + 1e-12L)) << static_cast<double>(b);
    EXPECT_TRUE(std::isfinite(s.f_pol)) << static_cast<double>(b);
    EXPECT_EQ(Traegt(s, H::b_angehoben), std::fabs(b) < 0.2L) << static_cast<double>(b);
  }
}

TEST(Synthese, StandardValuesComeFromTheSeriesAndTheirErrorIsTheNetlists) {
  const Reihe reihen[] = {Reihe::E12, Reihe::E24, Reihe::E48, Reihe::E96};
  int n = 0;
  for (const Fall& f : kFaelle) {
    for (Reihe r : {reihen[n++ % 4], Reihe::E24}) {
      // Resistors and capacitors from their own series.
      const Reihe rc = n % 2 ? Reihe::E24 : r;
      SCOPED_TRACE(std::string(f.name) + " " + ReiheName(r) + " " + ReiheName(rc));
      SchaltungsAufgabe A = f.aufgabe;
      A.reihe_r = r, A.reihe_c = rc;
      A.opamp_ideal = true;
      const Schaltung s = SchaltungEntwerfen(A);
      for (const Bauteil& b : s.bauteile) {
        const Reihe reihe = b.art == 'C' ? rc : r;
        EXPECT_EQ(Normwert(reihe, b.wert), b.wert) << b.name;
        if (b.art == 'C') {  // one of the two standard values below or the two above the ideal value
          const std::vector<long double> nachbarn = Nachbarn(reihe, b.ideal, 2);
          EXPECT_NE(std::find(nachbarn.begin(), nachbarn.end(), b.wert), nachbarn.end()) << b.name;
        }
      }
      const test::NetzLoeser netz(Netzliste(s, {}));
      const long double db =
          test::BandfehlerDb(A.fmax, [&](int, long double x) { return std::abs(netz.Antwort(x * A.fs)); });
      EXPECT_PRED_FORMAT3(test::Nahe, s.db_norm, db, 1e-4L);
    }
  }
}

// Stopping before the tolerance analysis (for the response window) changes no choice: the same
// parts, notes, warnings and nominal figures as the whole analysis, with ideal op-amps, the model
// the task needs, and a slow op-amp the parts are predistorted for.
TEST(Synthese, PartsOnlyChoosesAsTheWholeAnalysis) {
  for (const Fall& f : kFaelle) {
    for (int opamp = 0; opamp < 3; ++opamp) {
      SCOPED_TRACE(std::string(f.name) + ", op-amp " + std::to_string(opamp));
      SchaltungsAufgabe A = f.aufgabe;
      A.opamp_ideal = opamp == 0;
      if (opamp == 2) A.gbw_hz = 2e6L, A.reihe_r = Reihe::E96;
      const Schaltung ganz = SchaltungEntwerfen(A), teile = SchaltungEntwerfen(A, Umfang::teile);
      ASSERT_EQ(teile.realisiert, ganz.realisiert);
      ASSERT_EQ(teile.bauteile.size(), ganz.bauteile.size());
      for (std::size_t i = 0; i < ganz.bauteile.size(); ++i) {
        EXPECT_EQ(teile.bauteile[i].name, ganz.bauteile[i].name);
        EXPECT_EQ(teile.bauteile[i].ideal, ganz.bauteile[i].ideal) << ganz.bauteile[i].name;
        EXPECT_EQ(teile.bauteile[i].wert, ganz.bauteile[i].wert) << ganz.bauteile[i].name;
      }
      EXPECT_EQ(teile.hinweise, ganz.hinweise);
      EXPECT_EQ(teile.warnungen, ganz.warnungen);
      EXPECT_EQ(teile.vorverzerrt, ganz.vorverzerrt);
      EXPECT_EQ(teile.gbw_modell_hz, ganz.gbw_modell_hz);
      EXPECT_EQ(teile.db_norm, ganz.db_norm);
      EXPECT_EQ(teile.db_op_norm, ganz.db_op_norm);
      EXPECT_EQ(teile.phasenrand_grad, ganz.phasenrand_grad);
      // And it did stop: no spread, no tolerances, no shares.
      EXPECT_EQ(teile.mc_p95_db, 0.0L);
      EXPECT_FALSE(teile.noetig.has_value());
      EXPECT_TRUE(teile.anteile.empty());
    }
  }
}

TEST(Synthese, DesignsWithoutACircuitSayWhy) {
  struct Ohne {
    SchaltungsAufgabe aufgabe;
    Hinweisart grund;
  };
  const Ohne faelle[] = {
      {Aufgabe(1, Topologie::lead, 1.0L, 0.2L, 0.5L), H::hebt_nicht_an},
      {Aufgabe(1, Topologie::lead, 1.0L, -0.5L, 0.5L), H::hebt_nicht_an},
      {Aufgabe(2, Topologie::sk, 1.0L, 0.9L, 0.0L), H::nenner_erster_ordnung},
      {Aufgabe(2, Topologie::mfb, 1.0L, 0.0L, 2.0L), H::guete_unendlich},
      {Aufgabe(1, Topologie::lead, 0.0L, 2.0L, 0.1L), H::k_nicht_positiv},
      {Aufgabe(2, Topologie::sk, -1.0L, 0.9L, 2.0L), H::k_nicht_positiv},
  };
  for (const Ohne& f : faelle) {
    const Schaltung s = SchaltungEntwerfen(f.aufgabe);
    SCOPED_TRACE(static_cast<int>(f.grund));
    EXPECT_FALSE(s.realisiert);
    EXPECT_TRUE(s.bauteile.empty());
    EXPECT_EQ(s.hinweise, std::vector<Hinweis>{{f.grund}});
    try {
      Netzliste(s, {});
      ADD_FAILURE() << "a netlist without a circuit";
    } catch (const SchaltungsFehler& e) {
      EXPECT_EQ(e.fehler, Aufgabenfehler::keine_schaltung);
    }
  }
}

TEST(Synthese, TasksOutsideTheRangesAreRefused) {
  auto mit = [](auto aendern) {
    SchaltungsAufgabe A = test::Referenz1();
    aendern(A);
    return A;
  };
  using F = Aufgabenfehler;
  const std::pair<SchaltungsAufgabe, Aufgabenfehler> falsch[] = {
      {mit([](auto& A) { A.fs = 0.5L; }), F::fs},
      {mit([](auto& A) { A.fs = 2e10L; }), F::fs},
      {mit([](auto& A) { A.fmax = 0.05L; }), F::fmax},
      {mit([](auto& A) { A.fmax = 0.6L; }), F::fmax},
      {mit([](auto& A) { A.ordnung = 3; }), F::ordnung},
      {mit([](auto& A) { A.k.K = NAN; }), F::nicht_endlich},
      {mit([](auto& A) { A.k.b = INFINITY; }), F::nicht_endlich},
      {mit([](auto& A) { A.ordnung = 2, A.topologie = Topologie::lead; }), F::topologie},
      {mit([](auto& A) { A.tol_r = -0.01L; }), F::toleranz},
      {mit([](auto& A) { A.tol_c = 0.6L; }), F::toleranz},
      {mit([](auto& A) { A.laeufe = 0; }), F::laeufe},
      {mit([](auto& A) { A.r_pegel = 10.0L; }), F::r_pegel},
      {mit([](auto& A) { A.fmax = NAN; }), F::fmax},
  };
  for (const auto& [A, fehler] : falsch) {
    SCOPED_TRACE(static_cast<int>(fehler));
    EXPECT_THROW(SchaltungEntwerfen(A), std::invalid_argument);
    try {
      SchaltungEntwerfen(A);
    } catch (const SchaltungsFehler& e) {
      EXPECT_EQ(e.fehler, fehler);
    }
  }
  // The band edges of the window, 0.5 − i·0.05, are all accepted.
  for (int i = 0; i <= 8; ++i)
    EXPECT_NO_THROW(SchaltungEntwerfen(mit([i](auto& A) { A.fmax = 0.5L - static_cast<long double>(i) * 0.05L; })));
}

}  // namespace
}  // namespace holdeq

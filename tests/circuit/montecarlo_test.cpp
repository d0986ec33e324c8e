#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "circuit/schaltung.h"
#include "pruefhilfe.h"
#include "support/nahe.h"

namespace holdeq {
namespace {

bool Gleich(long double x, long double y) { return std::memcmp(&x, &y, 10) == 0; }  // the 80 value bits

TEST(MonteCarlo, RepeatsBitForBit) {
  for (Topologie t : {Topologie::sk, Topologie::mfb}) {
    SchaltungsAufgabe A = test::Referenz2(t);
    const Schaltung s1 = SchaltungEntwerfen(A), s2 = SchaltungEntwerfen(A);
    EXPECT_TRUE(Gleich(s1.mc_median_db, s2.mc_median_db));
    EXPECT_TRUE(Gleich(s1.mc_p95_db, s2.mc_p95_db));
    EXPECT_LE(s1.mc_median_db, s1.mc_p95_db);
  }
}

TEST(MonteCarlo, WithoutToleranceEveryCircuitIsTheStandardOne) {
  for (bool ideal : {false, true}) {
    SchaltungsAufgabe A = test::Referenz1();
    A.tol_r = 0.0L, A.tol_c = 0.0L;
    A.opamp_ideal = ideal;
    const Schaltung s = SchaltungEntwerfen(A);
    EXPECT_EQ(s.mc_median_db, s.db_op_norm);  // with the op-amp of the analysis
    EXPECT_EQ(s.mc_p95_db, s.db_op_norm);
    EXPECT_PRED_FORMAT3(test::Nahe, s.mc_p95_getrimmt_db, s.db_op_norm, 1e-12L);
    if (ideal) {
      EXPECT_EQ(s.db_op_norm, s.db_norm);
    }
  }
}

TEST(MonteCarlo, WiderTolerancesSpreadTheErrorFurther) {
  SchaltungsAufgabe A = test::Referenz2(Topologie::sk);
  A.reihe_r = A.reihe_c = Reihe::exakt;  // the ideal circuit: every deviation makes the error larger
  A.tol_r = 0.001L, A.tol_c = 0.001L;
  const Schaltung eng = SchaltungEntwerfen(A);
  A.tol_r = 0.01L, A.tol_c = 0.05L;
  const Schaltung weit = SchaltungEntwerfen(A);
  EXPECT_GT(eng.mc_median_db, eng.db_norm * 0.5L);
  EXPECT_LT(eng.mc_p95_db, weit.mc_median_db);
  EXPECT_LT(weit.mc_median_db, weit.mc_p95_db);
  // One run: median and percentile are that circuit's error.
  A.laeufe = 1;
  const Schaltung eins = SchaltungEntwerfen(A);
  EXPECT_EQ(eins.mc_median_db, eins.mc_p95_db);
}

// The tolerances needed keep the 95th percentile at or below the target; the next wider capacitor
// tolerance does not with any resistor tolerance, nor the next wider resistor tolerance with these
// capacitors. Out of reach, there are none.
TEST(MonteCarlo, TheTolerancesNeededMeetTheTargetAndWiderOnesDoNot) {
  const std::vector<long double> stufen(std::begin(kToleranzstufen), std::end(kToleranzstufen));
  auto p95 = [](SchaltungsAufgabe A, long double r, long double c) {
    A.tol_r = r, A.tol_c = c;
    return SchaltungEntwerfen(A).mc_p95_db;
  };
  struct Fall {
    SchaltungsAufgabe aufgabe;
    long double ziel;
  };
  const Fall faelle[] = {
      {test::Referenz2(Topologie::sk), 0.05L},
      {test::Referenz2(Topologie::mfb), 0.1L},
      {test::Aufgabe(1, Topologie::lead, 0.9966L, 2.0057L, 0.20057L, Reihe::E24, 48000.0L, 0.3L), 0.2L}};
  for (const Fall& f : faelle) {
    SchaltungsAufgabe A = f.aufgabe;
    A.reihe_r = A.reihe_c = Reihe::E96;
    A.ziel_db = f.ziel;
    const Schaltung s = SchaltungEntwerfen(A);
    SCOPED_TRACE(TopologieName(s.topologie));
    ASSERT_TRUE(s.noetig.has_value());
    EXPECT_LE(p95(A, s.noetig->r, s.noetig->c), f.ziel);
    const auto c = std::find(stufen.begin(), stufen.end(), s.noetig->c);
    const auto r = std::find(stufen.begin(), stufen.end(), s.noetig->r);
    ASSERT_NE(c, stufen.end());
    ASSERT_NE(r, stufen.end());
    if (c + 1 != stufen.end()) {
      EXPECT_GT(p95(A, stufen.front(), *(c + 1)), f.ziel);
    }
    if (r + 1 != stufen.end()) {
      EXPECT_GT(p95(A, *(r + 1), s.noetig->c), f.ziel);
    }
  }
  // Order 1 at f_max 0.5 errs by about 0.27 dB without any tolerance.
  SchaltungsAufgabe A = test::Referenz1();
  EXPECT_FALSE(SchaltungEntwerfen(A).noetig.has_value());
}

// Trimming the gain at DC takes out what the resistors that set K spread: in the mfb stage R1 and
// R2 (K = R2/R1) spread it as much as any part; a circuit without a resistor that sets K stays as
// it is.
TEST(MonteCarlo, TheTrimmedGainTakesOutTheSpreadOfK) {
  SchaltungsAufgabe A = test::Referenz2(Topologie::mfb);
  A.tol_r = 0.05L, A.tol_c = 0.0L;
  const Schaltung mfb = SchaltungEntwerfen(A);
  EXPECT_TRUE(mfb.trimmbar);
  EXPECT_LT(mfb.mc_p95_getrimmt_db, 0.8L * mfb.mc_p95_db);
  const Schaltung eins = SchaltungEntwerfen(test::Aufgabe(2, Topologie::sk, 1.0L, 0.9L, 2.05L));
  EXPECT_FALSE(eins.trimmbar);
  EXPECT_EQ(eins.mc_p95_getrimmt_db, eins.mc_p95_db);
}

// The shares of the spread add up to 1 and follow the tolerances: in the Sallen-Key stage with 5 %
// capacitors and 1 % resistors the capacitors carry nearly all of it, with exact capacitors none.
TEST(MonteCarlo, SharesOfTheSpreadFollowTheTolerances) {
  SchaltungsAufgabe A = test::Referenz2(Topologie::sk);
  const Schaltung s = SchaltungEntwerfen(A);
  long double summe = 0.0L, kondensatoren = 0.0L;
  for (const Anteil& a : s.anteile) {
    summe += a.anteil;
    if (a.name[0] == 'C') kondensatoren += a.anteil;
  }
  EXPECT_PRED_FORMAT3(test::Nahe, summe, 1.0L, 1e-12L);
  EXPECT_GT(kondensatoren, 0.9L);
  ASSERT_EQ(s.anteile.size(), s.bauteile.size());
  A.tol_c = 0.0L;
  for (const Anteil& a : SchaltungEntwerfen(A).anteile)
    if (a.name[0] == 'C') {
      EXPECT_EQ(a.anteil, 0.0L) << a.name;
    }
}

}  // namespace
}  // namespace holdeq

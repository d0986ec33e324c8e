#include <gtest/gtest.h>

#include <cstring>

#include "circuit/schaltung.h"
#include "pruefhilfe.h"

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
  SchaltungsAufgabe A = test::Referenz1();
  A.tol_r = 0.0L, A.tol_c = 0.0L;
  const Schaltung s = SchaltungEntwerfen(A);
  EXPECT_EQ(s.mc_median_db, s.db_norm);
  EXPECT_EQ(s.mc_p95_db, s.db_norm);
}

TEST(MonteCarlo, WiderTolerancesSpreadTheErrorFurther) {
  SchaltungsAufgabe A = test::Referenz2(Topologie::sk);
  A.reihe = Reihe::exakt;  // the ideal circuit: every deviation makes the error larger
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

}  // namespace
}  // namespace holdeq

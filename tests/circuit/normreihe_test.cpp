/*
 * Pins down how values snap to the standard series: rounding to the nearest one, the pair around a
 * value, and the wider list of neighbours. Expected results are written out as literals and
 * compared exactly, so a result off by one last bit fails. One test instead walks each series
 * through Nachbarwerte and checks Normwert at every stop, tying the two functions together.
 */
#include "circuit/normreihe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace holdeq {
namespace {

TEST(Normreihe, RoundsToTheNearestValueByRatioAcrossDecadeEdges) {
  struct Fall {
    Reihe reihe;
    long double wert, erwartet;
  };
  // Ratio and plain distance part ways at 1.1 and 9.1 in E12: 9.1 lies 0.9 from both 8.2 and 10,
  // but 10/9.1 = 1.099 is less than 9.1/8.2 = 1.110, so it goes up.
  const Fall faelle[] = {
      {Reihe::E24, 9950.0L, 10000.0L},  // below a decade edge: up into the next decade
      {Reihe::E24, 1.0L, 1.0L},
      {Reihe::E24, 99.9L, 100.0L},
      {Reihe::E24, 0.0999L, 0.1L},
      {Reihe::E24, 953.0L, 910.0L},  // 953/910 = 1.0473 < 1000/953 = 1.0493
      {Reihe::E12, 1.09L, 1.0L},     // geometric mean of 1.0 and 1.2 is 1.0954
      {Reihe::E12, 1.1L, 1.2L},
      {Reihe::E12, 9.1L, 10.0L},
      {Reihe::E96, 9950.0L, 10000.0L},
      {Reihe::E96, 9850.0L, 9760.0L},
      {Reihe::E48, 4.7e-9L, 4.64e-9L},  // E48 has no 4.7
      {Reihe::E48, 1.0e-12L, 1.0e-12L},
      {Reihe::E24, 4.7e-9L, 4.7e-9L},
      {Reihe::E24, 2.7e6L, 2.7e6L},
      {Reihe::E24, 0.48L, 0.47L},
      {Reihe::exakt, 1234.5678L, 1234.5678L},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(f.reihe) << " " << static_cast<double>(f.wert));
    EXPECT_EQ(Normwert(f.reihe, f.wert), f.erwartet);
  }
}

TEST(Normreihe, EachSeriesHasItsValuesPerDecadeAndEveryValueRoundsToItself) {
  struct Fall {
    Reihe reihe;
    int je_dekade;
  };
  for (const Fall f : {Fall{Reihe::E12, 12}, Fall{Reihe::E24, 24}, Fall{Reihe::E48, 48}, Fall{Reihe::E96, 96}}) {
    for (long double dekade : {1e-12L, 1.0L, 1e5L}) {
      int anzahl = 0;
      // The factor 0.9999 ends the walk at the next decade's first value even if that lies a
      // rounding error below 10·dekade; otherwise it would be counted too.
      for (long double w = dekade; w < 10.0L * dekade * 0.9999L; ++anzahl) {
        EXPECT_EQ(Normwert(f.reihe, w), w) << static_cast<double>(w);
        EXPECT_EQ(Nachbarwerte(f.reihe, w).first, w);
        // A standard value is its own upper neighbour, so without the nudge w would never advance.
        // One millionth is far below the series' steps, so no value is skipped.
        w = Nachbarwerte(f.reihe, w * 1.000001L).second;
      }
      EXPECT_EQ(anzahl, f.je_dekade) << static_cast<int>(f.reihe) << " " << static_cast<double>(dekade);
    }
  }
}

TEST(Normreihe, NeighboursBracketTheValue) {
  EXPECT_EQ(Nachbarwerte(Reihe::E24, 9950.0L), std::make_pair(9100.0L, 10000.0L));
  EXPECT_EQ(Nachbarwerte(Reihe::E12, 0.99L), std::make_pair(0.82L, 1.0L));
  EXPECT_EQ(Nachbarwerte(Reihe::E96, 1001.0L), std::make_pair(1000.0L, 1020.0L));
  EXPECT_EQ(Nachbarwerte(Reihe::E96, 1.15e-9L), std::make_pair(1.15e-9L, 1.15e-9L));
  EXPECT_EQ(Nachbarwerte(Reihe::exakt, 3.3L), std::make_pair(3.3L, 3.3L));
  // Two on each side, across a decade edge; a standard value once.
  using W = std::vector<long double>;
  EXPECT_EQ(Nachbarn(Reihe::E24, 9950.0L, 2), (W{8200.0L, 9100.0L, 10000.0L, 11000.0L}));
  // A standard value counts as the first on both sides, so two per side gives three values here,
  // not four.
  EXPECT_EQ(Nachbarn(Reihe::E12, 1.0e-9L, 2), (W{0.82e-9L, 1.0e-9L, 1.2e-9L}));
  EXPECT_EQ(Nachbarn(Reihe::E96, 1001.0L, 1), (W{1000.0L, 1020.0L}));
  EXPECT_EQ(Nachbarn(Reihe::exakt, 3.3L, 2), (W{3.3L}));
}

TEST(Normreihe, RefusesValuesThatAreNotPositiveAndFinite) {
  // NaN fails every ordered comparison, so a plain v <= 0 test would not catch it.
  for (long double v :
       {0.0L, -1.0L, std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity()}) {
    EXPECT_THROW(Normwert(Reihe::E24, v), std::invalid_argument);
    // The exact series does no rounding, yet must refuse the same inputs.
    EXPECT_THROW(Nachbarwerte(Reihe::exakt, v), std::invalid_argument);
  }
}

}  // namespace
}  // namespace holdeq

// The band tables and their cache: a hit is the very same tables, and two threads that design
// at once on alternating bands get exactly the designs of a single thread.
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "design/band_tabellen.h"
#include "design/entwurf.h"
#include "pruefhilfe.h"

namespace holdeq {
namespace {

TEST(BandTabellen, CacheHitsOnlyOnBitwiseEqualBands) {
  const Band band{0.5L, 0.00025L};
  const auto erste = BandTabellenHolen(band);
  EXPECT_EQ(BandTabellenHolen(band).get(), erste.get());
  // One bit more in fmax: the same samples, but another key.
  EXPECT_NE(BandTabellenHolen({std::nextafter(0.5L, 1.0L), 0.00025L}).get(), erste.get());
  EXPECT_NE(BandTabellenHolen({0.5L, 0.0005L}).get(), erste.get());

  const BandTabellen neu = BandTabellenBilden(band);
  ASSERT_EQ(erste->x.size(), 2001u);
  EXPECT_EQ(neu.x, erste->x);
  EXPECT_EQ(neu.si, erste->si);
  EXPECT_EQ(neu.xx_d, erste->xx_d);
  EXPECT_EQ(erste->x_d.size(), 2004u);  // padded to whole vectors of four
  EXPECT_EQ(erste->x_d[2003], 0.0);
}

// Values that differ in one part of their representation only: the exponent (0.5 and 0.25, the
// pair that shared a key where only the low bytes were compared), the sign, the highest and the
// lowest significand bit, subnormals, the ends of the range.
TEST(BandTabellen, KeysDifferWheneverTheValuesDo) {
  using L = std::numeric_limits<extended>;
  const extended werte[] = {0.5L,
                            0.25L,
                            0.75L,
                            -0.5L,
                            0.0L,
                            -0.0L,
                            1.0e-100L,
                            0.5e-100L,
                            L::min(),
                            L::max(),
                            L::infinity(),
                            -L::infinity(),
                            L::quiet_NaN(),
                            L::denorm_min(),
                            2 * L::denorm_min(),
                            std::nextafter(0.5L, 1.0L)};
  for (const extended a : werte)
    for (const extended b : werte) {
      const bool gleich = (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
      EXPECT_EQ(BandSchluesselVon({a, 0.005L}) == BandSchluesselVon({b, 0.005L}), gleich) << Text(a) << " " << Text(b);
      EXPECT_EQ(BandSchluesselVon({0.5L, a}) == BandSchluesselVon({0.5L, b}), gleich) << Text(a) << " " << Text(b);
    }
  // The same value however it was formed.
  EXPECT_EQ(BandSchluesselVon({0.5L - 0.25L, 0.001L}), BandSchluesselVon({0.25L, 0.001L}));
}

// Two band edges in the cache at once: each design runs on its own band.
TEST(BandTabellen, EachEdgeGetsItsOwnTables) {
  const auto halb = BandTabellenHolen({0.5L, 0.005L});
  const auto viertel = BandTabellenHolen({0.25L, 0.005L});
  EXPECT_EQ(BandTabellenHolen({0.5L, 0.005L}).get(), halb.get());
  ASSERT_FALSE(halb->x.empty() || viertel->x.empty());
  EXPECT_EQ(halb->x.size(), 101u);
  EXPECT_EQ(viertel->x.size(), 51u);
}

TEST(BandTabellen, UnusableBandHasNoTables) {
  for (const Band band : {Band{0.5025L, 0.005L}, Band{0.5L, 0.0L}, Band{0.5L, 0.000001L}}) {
    const auto t = BandTabellenHolen(band);
    EXPECT_TRUE(t->woertlich);
    EXPECT_TRUE(t->x.empty() && t->si.empty() && t->x_d.empty());
  }
}

TEST(BandTabellen, TwoThreadsDesignAsOne) {
  // More bands than the cache keeps, so that the threads also evict each other's tables.
  std::vector<Entwurfsaufgabe> aufgaben;
  for (int kante : {0, 2, 4, 6, 8})
    for (extended df : {0.001L, 0.0005L}) aufgaben.push_back({static_cast<byte>(1 + kante % 2), {Bandgrenze(kante), df}});
  std::vector<Entwurf> erwartet;
  for (const Entwurfsaufgabe& a : aufgaben) erwartet.push_back(Entwerfen(a));
  std::vector<Entwurf> ergebnis[2];
  auto lauf = [&](int faden) {
    for (int runde = 0; runde < 3; ++runde)
      for (std::size_t i = 0; i < aufgaben.size(); ++i)
        ergebnis[faden].push_back(Entwerfen(aufgaben[(i + static_cast<std::size_t>(faden) * 3) % aufgaben.size()]));
  };
  std::thread zweiter(lauf, 1);
  lauf(0);
  zweiter.join();
  for (int faden = 0; faden < 2; ++faden) {
    for (std::size_t j = 0; j < ergebnis[faden].size(); ++j) {
      const Entwurf& soll = erwartet[(j % aufgaben.size() + static_cast<std::size_t>(faden) * 3) % aufgaben.size()];
      EXPECT_EQ(Bits(ergebnis[faden][j].restwert), Bits(soll.restwert)) << "Faden " << faden << " Lauf " << j;
      EXPECT_EQ(ergebnis[faden][j].koeff, soll.koeff);
    }
  }
}

}  // namespace
}  // namespace holdeq
